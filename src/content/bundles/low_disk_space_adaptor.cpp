/*
 * Forwards a bundle source's results, and can replace its load with one fixed error. The disk test
 * runs inside KeepWaiting, so whoever polls the wait also drives the check. Once cancelled, the
 * wait ends and Error gives the low-space text, while bundle, name and progress still come from
 * the source. With no source, the getters answer with empty values.
 */
#include "content/bundles/low_disk_space_adaptor.h"

#include "platform/core/log.h"
#include "platform/scene/startup_hooks.h"

namespace KavoCore::AssetBundles {

namespace {

// The getters return references, so their fallbacks need storage that outlives the call.
const std::shared_ptr<Engine::AssetBundle> NO_BUNDLE;
const std::string NO_TEXT;
const std::string LOW_DISK_SPACE_ERROR = LowDiskSpaceAssetBundleAdaptor::LowDiskSpaceError;

}  // namespace

std::function<bool()> LowDiskSpaceAssetBundleAdaptor::IsDiskSpaceLow;

ENGINE_STARTUP_HOOK(AfterFirstSceneWake, &LowDiskSpaceAssetBundleAdaptor::OnRuntimeSetCallback)

LowDiskSpaceAssetBundleAdaptor::LowDiskSpaceAssetBundleAdaptor(std::shared_ptr<IAssetBundleAdaptor> adaptor)
    : m_Adaptor(std::move(adaptor)) {
    if (!m_Adaptor)
        Engine::Log::Warning(
            "KavoCore.AssetBundles.LowDiskSpaceAssetBundleAdaptor-> adaptor instance passed to constructor is "
            "null.");
}

void LowDiskSpaceAssetBundleAdaptor::OnRuntimeSetCallback() {
    Engine::Log::Info("KavoCore.AssetBundles.LowDiskSpaceAssetBundleAdaptor-> OnRuntimeSetCallback");
}

void LowDiskSpaceAssetBundleAdaptor::Cancel() {
    Engine::Log::Info("KavoCore.AssetBundles.LowDiskSpaceAssetBundleAdaptor-> Cancel");
    // Only the flag is set: the source is neither told nor disposed here, and nothing clears the
    // flag again.
    m_IsCancelled = true;
}

bool LowDiskSpaceAssetBundleAdaptor::KeepWaiting() {
    if (!m_Adaptor)
        return false;
    // A source that can skip the check never triggers the test, and an unset function is ruled out
    // before the call, which would otherwise throw std::bad_function_call.
    if (!m_IsCancelled && !m_Adaptor->CanSkipLowDiskSpaceCheck() && IsDiskSpaceLow && IsDiskSpaceLow())
        Cancel();
    return !m_IsCancelled && m_Adaptor->KeepWaiting();
}

const std::shared_ptr<Engine::AssetBundle>& LowDiskSpaceAssetBundleAdaptor::GetAssetBundle() const {
    return m_Adaptor ? m_Adaptor->GetAssetBundle() : NO_BUNDLE;
}

const std::string& LowDiskSpaceAssetBundleAdaptor::AssetBundleName() const {
    return m_Adaptor ? m_Adaptor->AssetBundleName() : NO_TEXT;
}

const std::string& LowDiskSpaceAssetBundleAdaptor::Error() {
    if (!m_Adaptor)
        return NO_TEXT;
    return m_IsCancelled ? LOW_DISK_SPACE_ERROR : m_Adaptor->Error();
}

float LowDiskSpaceAssetBundleAdaptor::Progress() const {
    return m_Adaptor ? m_Adaptor->Progress() : 0.0f;
}

bool LowDiskSpaceAssetBundleAdaptor::CanSkipLowDiskSpaceCheck() const {
    return m_Adaptor && m_Adaptor->CanSkipLowDiskSpaceCheck();
}

void LowDiskSpaceAssetBundleAdaptor::Dispose() {
    Engine::Log::Info("KavoCore.AssetBundles.LowDiskSpaceAssetBundleAdaptor-> Dispose");
    if (m_Adaptor)
        m_Adaptor->Dispose();
    // From here on the wrapper acts as if built without a source, so a second Dispose only logs.
    m_Adaptor.reset();
}

}  // namespace KavoCore::AssetBundles
