/*
 * Loads a referenced asset either from the built-in resources or from an asset bundle. Each Create
 * checks the reference and raises on a bad one, then makes the adaptor and hands a routine to
 * Start, which runs it on the persistent loader. The routine reports through the adaptor's shared
 * state: it fills in the asset or the error first and clears m_KeepWaiting after that, so whoever
 * waits on the adaptor finds the outcome in place.
 */
#include "content/resources/resource_reference_adaptors.h"

#include <stdexcept>

#include "content/bundles/asset_bundle_loader.h"
#include "content/bundles/asset_bundle_reference.h"
#include "content/resources/record_index.h"
#include "content/resources/resource_reference.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "platform/core/log.h"
#include "platform/scene/type_info.h"

namespace KavoCore::Resources {

namespace {

std::string TypeName(std::type_index type) {
    return Engine::TypeRegistry::DisplayName(type);
}

// A type the registry does not know counts as no component.
bool IsComponentType(std::type_index type) {
    const Engine::TypeInfo* info = Engine::TypeRegistry::Find(type);
    return info && info->IsComponent;
}

// A component type is asked of a bundle as the object template that carries it.
std::type_index AskedType(std::type_index type) {
    return IsComponentType(type) ? std::type_index(typeid(Engine::Template)) : type;
}

}  // namespace

void LoadingAdaptor::Start(Engine::Routine routine) {
    ResourceReferenceLoader* loader = ResourceReferenceLoader::Instance();
    if (!loader) {
        // The routine is dropped without being handed on, so nothing else would clear the flag and
        // a waiter would never be released.
        m_KeepWaiting = false;
        return;
    }
    loader->StartRoutine(std::move(routine));
}

std::shared_ptr<ResourcesAdaptor> ResourcesAdaptor::Create(const IResourceReference* resourceReference,
                                                           std::type_index resourceType, bool async) {
    if (!resourceReference)
        throw std::invalid_argument("resourceReference");
    std::optional<std::string> resourcePath = resourceReference->ResourcePath();
    if (!HasText(resourcePath))
        throw std::invalid_argument("resourceReference.ResourcePath cannot be null. (resourceReference)");
    auto adaptor = std::make_shared<ResourcesAdaptor>();
    // The routine gets its own shared pointer to the adaptor, which keeps the adaptor alive until
    // the load ends even if the caller lets go of it.
    adaptor->Start(LoadAsync(adaptor, *resourcePath, resourceType, async));
    return adaptor;
}

// Serves both modes: with async false no co_await is reached, so the body runs through without a
// pause. The parameters are taken by value because the routine can outlive the locals of Create.
Engine::Routine ResourcesAdaptor::LoadAsync(std::shared_ptr<ResourcesAdaptor> self, std::string resourcePath,
                                            std::type_index resourceType, bool async) {
    self->m_Asset.reset();
    self->m_Error.clear();
    self->m_KeepWaiting = true;
    if (async) {
        std::shared_ptr<Engine::AssetRequest> request = Engine::Resources::LoadAsync(resourcePath, resourceType);
        co_await request;
        self->m_Asset = request->GetAsset();
    } else {
        self->m_Asset = Engine::Resources::Load(resourcePath, resourceType);
    }
    if (!self->m_Asset)
        self->m_Error = "Could not load asset from resources: resource path = " + resourcePath +
                        ", resource type = " + TypeName(resourceType);
    self->m_KeepWaiting = false;
}

std::shared_ptr<AssetBundleAdaptor> AssetBundleAdaptor::Create(const IResourceReference* resourceReference,
                                                               std::type_index resourceType, bool async) {
    if (!resourceReference)
        throw std::invalid_argument("resourceReference");
    std::optional<std::string> bundleName = resourceReference->AssetBundleName();
    if (!HasText(bundleName))
        throw std::invalid_argument("resourceReference.AssetBundleName cannot be null. (resourceReference)");
    // A record without an asset path is not refused here; the load is tried with an empty path,
    // and a failure shows up as an error in TakeAsset.
    Target target{*bundleName, resourceReference->AssetPath().value_or(""), resourceType};
    auto adaptor = std::make_shared<AssetBundleAdaptor>();
    adaptor->Start(async ? LoadAsync(adaptor, target) : LoadNow(adaptor, target));
    return adaptor;
}

// Turns what the bundle returned into the adaptor's asset, for both the waiting and the immediate
// load. For a component type the loaded object is the template, so the component still has to be
// looked up on it.
void AssetBundleAdaptor::TakeAsset(const std::shared_ptr<Engine::Object>& loaded, const Target& target) {
    if (!loaded) {
        m_Error = "Could not load asset from asset bundle: asset bundle name = " + target.AssetBundleName +
                  ", asset path = " + target.AssetPath + ", asset type = " + TypeName(target.Type);
        Engine::Log::Error("{}", m_Error);
        return;
    }
    if (!IsComponentType(target.Type)) {
        m_Asset = loaded;
        return;
    }
    // An object without the component gives no asset and no error.
    auto* found = dynamic_cast<Engine::Template*>(loaded.get());
    Engine::Component* component = found ? found->FindComponent(*Engine::TypeRegistry::Find(target.Type)) : nullptr;
    // The new pointer points at the component but shares ownership with the template, so holding
    // the asset keeps the whole template alive.
    if (component)
        m_Asset = std::shared_ptr<Engine::Object>(loaded, component);
}

Engine::Routine AssetBundleAdaptor::LoadAsync(std::shared_ptr<AssetBundleAdaptor> self, Target target) {
    self->m_Asset.reset();
    self->m_Error.clear();
    self->m_KeepWaiting = true;
    auto request = AssetBundles::AssetBundleLoader::LoadAsync(target.AssetBundleName);
    co_await request;
    std::shared_ptr<Engine::AssetBundle> bundle = request->GetAssetBundle();
    // The request's own error is tested first, so its text wins over the general "not loaded"
    // message. Either failure leaves the asset empty.
    if (!request->Error().empty()) {
        self->m_Error = request->Error();
        Engine::Log::Error("Failed to load AssetBundle {}: {}", target.AssetBundleName, self->m_Error);
    } else if (!bundle) {
        self->m_Error = "Could not load asset from asset bundle: asset bundle not loaded: " + target.AssetBundleName;
    } else {
        std::shared_ptr<Engine::AssetRequest> load = bundle->LoadAssetAsync(target.AssetPath, AskedType(target.Type));
        co_await load;
        self->TakeAsset(load->GetAsset(), target);
    }
    self->m_KeepWaiting = false;
    // Disposed only after the asset has been taken, because the request holds the bundle for the
    // length of the load. All three branches arrive here, so a failed request is disposed too.
    request->Dispose();
}

Engine::Routine AssetBundleAdaptor::LoadNow(std::shared_ptr<AssetBundleAdaptor> self, Target target) {
    self->m_Asset.reset();
    self->m_Error.clear();
    self->m_KeepWaiting = true;
    // Only looks for a bundle that is already referenced; it neither opens one nor takes a hold of
    // its own.
    auto reference = AssetBundles::AssetBundleReference::FindReference(target.AssetBundleName);
    // A bundle still loading, or one whose load failed, is not open either.
    if (!reference || !reference->GetAssetBundle())
        self->m_Error = "Could not load asset from asset bundle: asset bundle not loaded: " + target.AssetBundleName;
    else
        self->TakeAsset(reference->GetAssetBundle()->LoadAsset(target.AssetPath, AskedType(target.Type)), target);
    self->m_KeepWaiting = false;
    // Nothing is awaited here, so this statement is what makes the function a coroutine that can
    // be passed to Start.
    co_return;
}

}  // namespace KavoCore::Resources
