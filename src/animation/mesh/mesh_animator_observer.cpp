/*
 * Registers the observer component with the engine; its methods are inline in its header.
 */
#include "animation/mesh/mesh_animator_observer.h"

#include "platform/scene/schema.h"

namespace KavoMesh {

ENGINE_REGISTER(MeshAnimatorObserver, "KavoMesh.MeshAnimatorObserver");

}  // namespace KavoMesh
