/*
 * Runs a stored load function once, in the operation's first step, and keeps its result or an
 * error.
 */
#include "platform/assets/asset_request.h"

namespace Engine {

std::shared_ptr<AssetRequest> AssetRequest::Start(Load load) {
    auto request = std::make_shared<AssetRequest>();
    request->m_Load = std::move(load);
    request->Begin();
    return request;
}

bool AssetRequest::Step() {
    std::string error;
    m_Asset = m_Load(error);
    // Frees whatever the function captured, even if the request itself is kept for long.
    m_Load = nullptr;
    if (!m_Asset)
        SetError(error.empty() ? "not found" : error);
    return true;
}

}  // namespace Engine
