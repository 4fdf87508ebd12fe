/*
 * Registers the tests' piece component with the engine by name.
 */
#include "playset/sockets/socket_fixture.h"

ENGINE_REGISTER(SocketTesting::TestPiece, "Tests.Piece");
