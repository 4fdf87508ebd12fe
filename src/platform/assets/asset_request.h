#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/assets/async_operation.h"
#include "platform/scene/object.h"

namespace Engine {

/// An asset load that finishes in a later frame: read GetAsset() once done (none, with Error(), on failure).
class AssetRequest final : public AsyncOperation {
public:
    using Load = std::function<std::shared_ptr<Object>(std::string& error)>;

    /// Queues the load; it runs in the next frame.
    static std::shared_ptr<AssetRequest> Start(Load load);

    const std::shared_ptr<Object>& GetAsset() const { return m_Asset; }
    template <class T>
    std::shared_ptr<T> As() const {
        return std::dynamic_pointer_cast<T>(m_Asset);
    }

private:
    bool Step() override;

    Load m_Load;
    std::shared_ptr<Object> m_Asset;
};

}  // namespace Engine
