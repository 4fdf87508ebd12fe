/*
 * Registers the fixture's component types with the engine under names that begin with "Tests."
 */
#include "rig_fixture.h"

namespace RigTesting {

ENGINE_REGISTER(NamedPartDriver, "Tests.NamedPartDriver");
ENGINE_REGISTER(LoggedBehaviour, "Tests.LoggedBehaviour");
ENGINE_REGISTER(LoggedLookBehaviour, "Tests.LoggedLookBehaviour");
ENGINE_REGISTER(LoggedReceiver, "Tests.LoggedReceiver");

}  // namespace RigTesting
