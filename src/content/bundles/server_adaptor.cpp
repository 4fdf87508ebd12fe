/*
 * Downloads a bundle over the web and opens it from the received bytes. Create checks its input
 * and starts the routine, which polls the request once a frame, copies its progress, and ends in
 * either Succeed or Fail.
 */
#include "content/bundles/server_adaptor.h"

#include <stdexcept>

#include "platform/assets/asset_bundle.h"
#include "platform/web/web_request.h"

namespace KavoCore::AssetBundles {

constexpr const char* SCENE_FILE_EXTENSION = ".scene";

std::shared_ptr<ServerAdaptor> ServerAdaptor::Create(const std::string& assetBundleName,
                                                     const ServerAdaptorOptions& options) {
    if (assetBundleName.empty())
        throw std::invalid_argument("assetBundleName");
    if (options.Token.empty())
        throw std::invalid_argument("options.Token");
    if (options.Url.empty())
        throw std::invalid_argument("options.Url");
    auto adaptor = std::make_shared<ServerAdaptor>();
    adaptor->m_AssetBundleName = assetBundleName;
    // The address is built now and passed by value, so the routine does not depend on the caller's
    // options staying alive.
    adaptor->Start(LoadAsync(adaptor, GetAssetBundleUrl(assetBundleName, options)));
    return adaptor;
}

std::string ServerAdaptor::GetAssetBundleUrl(const std::string& assetBundleName, const ServerAdaptorOptions& options) {
    // For example, Url "base", Token "app" and name "level1" give "base/app/level1.scene".
    return options.Url + "/" + options.Token + "/" + assetBundleName + SCENE_FILE_EXTENSION;
}

Engine::Routine ServerAdaptor::LoadAsync(std::shared_ptr<ServerAdaptor> self, std::string url) {
    self->m_AssetBundle.reset();
    self->m_Error.clear();
    self->m_KeepWaiting = true;
    std::shared_ptr<Engine::WebRequest> request = Engine::WebRequest::Get(url);
    // The member lets DropPendingWork let go of the request, while the local pointer keeps it
    // valid for the loop below.
    self->m_WebRequest = request;
    request->Send();
    while (!request->IsDone()) {
        self->m_Progress = request->DownloadProgress();
        co_await Engine::NextFrame();
    }
    self->m_WebRequest.reset();
    if (!request->IsSuccess()) {
        self->Fail(request->Error());
        co_return;
    }
    // A completed download can still hold bytes that do not open as a bundle, so this failure has
    // its own message.
    std::string error;
    std::shared_ptr<Engine::AssetBundle> bundle =
        Engine::AssetBundle::LoadFromBytes(self->m_AssetBundleName, request->Body(), &error);
    if (bundle)
        self->Succeed(std::move(bundle));
    else
        self->Fail("Could not load asset bundle from " + url + ": " + error);
}

void ServerAdaptor::DropPendingWork() {
    m_WebRequest.reset();
}

}  // namespace KavoCore::AssetBundles
