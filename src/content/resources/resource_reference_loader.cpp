/*
 * Turns a reference into a running or finished load request. Load and LoadAsync differ only in the
 * flag they pass; the request's constructor chooses an adaptor, whose creation starts the load,
 * and the request then forwards the asset, the error and the waiting state from it. Problems with
 * the reference become an adaptor that carries an error, so callers check Error() instead of
 * catching.
 */
#include "content/resources/resource_reference_loader.h"

#include <exception>

#include "content/resources/record_index.h"
#include "content/resources/resource_reference.h"
#include "content/resources/resource_reference_adaptors.h"
#include "platform/scene/schema.h"

namespace KavoCore::Resources {

namespace {

// Asset() and Error() return references, so their fallbacks need objects that outlive the call.
const std::shared_ptr<Engine::Object> NO_ASSET;
const std::string NO_ERROR;

// The bundle wins: a record with both a bundle name and a resource path loads from the bundle, and
// the resource path counts only when the bundle name is absent or empty. The null test comes first
// because the later steps call through the reference.
std::shared_ptr<IResourceReferenceAdaptor> ChooseAdaptor(const IResourceReference* reference, std::type_index type,
                                                         bool async) {
    if (!reference)
        return std::make_shared<ErrorAdaptor>("Invalid resource reference: ");
    std::optional<std::string> guid = reference->Guid();
    if (!HasText(guid))
        return std::make_shared<ErrorAdaptor>("Invalid resource reference: guid = " + guid.value_or(""));
    if (!HasText(reference->AssetBundleName())) {
        if (HasText(reference->ResourcePath()))
            return ResourcesAdaptor::Create(reference, type, async);
        return std::make_shared<ErrorAdaptor>("The referenced asset is not in an asset bundle or resources folder.");
    }
    return AssetBundleAdaptor::Create(reference, type, async);
}

}  // namespace

ENGINE_REGISTER(ResourceReferenceLoader, "KavoCore.Resources.ResourceReferenceLoader");

void ResourceReferenceLoader::Describe(Engine::Schema<ResourceReferenceLoader>&) {}

ResourceReferenceLoaderRequest::ResourceReferenceLoaderRequest(const IResourceReference* resourceReference,
                                                               std::type_index resourceType, bool async) {
    // The Create functions raise std::invalid_argument for a bad reference, and a lookup with an
    // absent key does too; the message ends up in Error() of a request that is already done.
    try {
        m_Adaptor = ChooseAdaptor(resourceReference, resourceType, async);
    } catch (const std::exception& failure) {
        m_Adaptor = std::make_shared<ErrorAdaptor>(std::string("Could not create adaptor: ") + failure.what());
    }
}

const std::shared_ptr<Engine::Object>& ResourceReferenceLoaderRequest::Asset() const {
    return m_Adaptor ? m_Adaptor->Asset() : NO_ASSET;
}

const std::string& ResourceReferenceLoaderRequest::Error() const {
    return m_Adaptor ? m_Adaptor->Error() : NO_ERROR;
}

std::shared_ptr<ResourceReferenceLoaderRequest> ResourceReferenceLoader::Load(
    const IResourceReference* resourceReference, std::type_index resourceType) {
    return std::make_shared<ResourceReferenceLoaderRequest>(resourceReference, resourceType, false);
}

std::shared_ptr<ResourceReferenceLoaderRequest> ResourceReferenceLoader::LoadAsync(
    const IResourceReference* resourceReference, std::type_index resourceType) {
    return std::make_shared<ResourceReferenceLoaderRequest>(resourceReference, resourceType, true);
}

}  // namespace KavoCore::Resources
