#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoEngine {

enum class MeshLoadOperationState { Unknown = 0, Running = 1, Cancelled = 2, Done = 3 };

/// One mesh load that its owner steps; cancelling only marks it, and the owner stops at its next look.
class MeshLoadOperation {
public:
    MeshLoadOperationState State = MeshLoadOperationState::Unknown;
};

/// The persistent keeper of the mesh loads in flight, so that leaving a content can cancel them all at once.
class MeshLoader final : public Engine::Component {
public:
    static constexpr const char* NODE_NAME = "MeshLoader";
    static void Describe(Engine::Schema<MeshLoader>& schema);
    /// Made on first use on a persistent object; none once the app has quit.
    static MeshLoader* Instance();

    /// A new operation, Running, kept until it is Done or Cancelled.
    std::shared_ptr<MeshLoadOperation> StartLoadOperation();
    /// Marks every kept operation that is not Done as Cancelled, and forgets them.
    void CancelAllLoadOperations();
    size_t ActiveLoadOperationCount() const { return m_Operations.size(); }

protected:
    void OnQuit() override;

private:
    std::vector<std::shared_ptr<MeshLoadOperation>> m_Operations;
};

}  // namespace KavoEngine
