/*
 * Registers a test piece type with the engine by name.
 */
#include "playset/props/props_fixture.h"

ENGINE_REGISTER(PropTesting::PropPiece, "Tests.PropPiece");
