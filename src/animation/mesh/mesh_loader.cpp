/*
 * Keeps the running mesh loads on one persistent node so that they can be cancelled together.
 * Owners share each operation through its pointer and learn of a cancel from its State.
 */
#include "animation/mesh/mesh_loader.h"

#include <algorithm>

#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "platform/scene/world.h"

namespace KavoEngine {
namespace {

Engine::Ref<MeshLoader> s_Instance;
bool s_Quit = false;

}  // namespace

ENGINE_REGISTER(MeshLoader, "KavoEngine.MeshLoader");

void MeshLoader::Describe(Engine::Schema<MeshLoader>&) {}

MeshLoader* MeshLoader::Instance() {
    if (s_Instance)
        return s_Instance.Get();
    // Quitting must not create a new node; an instance that still exists is returned above.
    if (s_Quit || Engine::World::Get().IsQuitting())
        return nullptr;
    Engine::Node& node = Engine::Node::Create(NODE_NAME);
    node.MakePersistent();
    s_Instance = &node.AddComponent<MeshLoader>();
    return s_Instance.Get();
}

std::shared_ptr<MeshLoadOperation> MeshLoader::StartLoadOperation() {
    // Finished operations stay in the list until the next start or a cancel of all, so the active
    // count includes them until then.
    std::erase_if(m_Operations, [](const auto& operation) {
        return operation->State == MeshLoadOperationState::Done ||
               operation->State == MeshLoadOperationState::Cancelled;
    });
    auto operation = std::make_shared<MeshLoadOperation>();
    operation->State = MeshLoadOperationState::Running;
    m_Operations.push_back(operation);
    return operation;
}

void MeshLoader::CancelAllLoadOperations() {
    // Done is left as it is, so an owner can tell a finished load from a cancelled one.
    for (const auto& operation : m_Operations)
        if (operation->State != MeshLoadOperationState::Done)
            operation->State = MeshLoadOperationState::Cancelled;
    m_Operations.clear();
}

void MeshLoader::OnQuit() {
    s_Quit = true;
}

}  // namespace KavoEngine
