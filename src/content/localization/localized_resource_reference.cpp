/*
 * Maps languages to asset GUIDs and starts loads of the asset that fits a locale. The stored form
 * is two parallel lists, from which a dictionary of Info entries is built; lookups copy an Info
 * out of it, and GetResourceReference turns that into a shared ResourceReference kept in the
 * dictionary. The typed Load and LoadAsync methods pass that reference to a loader request, which
 * wraps the resource loader and keeps a failure as text instead of throwing it.
 */
#include "content/localization/localized_resource_reference.h"

#include <algorithm>
#include <exception>

#include "content/resources/resource_map.h"
#include "platform/assets/template.h"
#include "platform/assets/text_asset.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/mesh.h"

#include "platform/scene/schema.h"

namespace KavoLocalization {

ENGINE_REGISTER(LocalizedResourceReferenceBase, "KavoLocalization.LocalizedResourceReferenceBase");
ENGINE_REGISTER(LocalizedResourceReference, "KavoLocalization.LocalizedResourceReference");
ENGINE_REGISTER(LocalizedAudioClipReference, "KavoLocalization.LocalizedAudioClipReference");
ENGINE_REGISTER(LocalizedMeshReference, "KavoLocalization.LocalizedMeshReference");
ENGINE_REGISTER(LocalizedPrefabReference, "KavoLocalization.LocalizedPrefabReference");

// The loader request gets only a raw pointer, so m_Reference is kept beside it as the owner. It is
// declared before m_Request and therefore destroyed after it. The constructor parameter has been
// moved from by then, which is why the body reads the member.
LocalizedResourceReferenceLoaderRequest::LocalizedResourceReferenceLoaderRequest(
    std::shared_ptr<KavoCore::Resources::ResourceReference> reference, ResourceKind kind, bool async)
    : m_Reference(std::move(reference)) {
    try {
        m_Request = std::make_shared<KavoCore::Resources::ResourceReferenceLoaderRequest>(m_Reference.get(),
                                                                                          TypeOf(kind), async);
    } catch (const std::exception& failure) {
        // With no request made, KeepWaiting is false at once: a routine waiting on this load goes
        // on, and finds the reason in Error() and a null Asset().
        m_Error = failure.what();
    }
}

// Any, like a value outside the enum, ends at the general asset type below the switch. A new kind
// needs its own case, or it loads as a plain asset.
std::type_index LocalizedResourceReferenceLoaderRequest::TypeOf(ResourceKind kind) {
    switch (kind) {
        case ResourceKind::AudioClip:
            return typeid(Engine::AudioClip);
        case ResourceKind::Mesh:
            return typeid(Engine::Mesh);
        case ResourceKind::Prefab:
            return typeid(Engine::Template);
        case ResourceKind::Text:
            return typeid(Engine::TextAsset);
        case ResourceKind::Any:
            break;
    }
    return typeid(Engine::Asset);
}

std::shared_ptr<Engine::Object> LocalizedResourceReferenceLoaderRequest::Asset() const {
    return m_Request ? m_Request->Asset() : nullptr;
}

// Casting a null asset gives null, so a load that is missing, failed or of another type reads as
// no text.
std::optional<std::string> LocalizedResourceReferenceLoaderRequest::Text() const {
    auto text = std::dynamic_pointer_cast<Engine::TextAsset>(Asset());
    return text ? std::optional<std::string>(text->Text()) : std::nullopt;
}

std::shared_ptr<const Engine::Node> LocalizedResourceReferenceLoaderRequest::Template() const {
    auto asset = std::dynamic_pointer_cast<Engine::Template>(Asset());
    // The tree lives as long as its template asset.
    return asset ? std::shared_ptr<const Engine::Node>(asset, &asset->Root()) : nullptr;
}

const std::string& LocalizedResourceReferenceLoaderRequest::Error() const {
    return m_Request && !m_Request->Error().empty() ? m_Request->Error() : m_Error;
}

// Only the two lists are described. The dictionary is derived from them and can be rebuilt at any
// time.
void LocalizedResourceReferenceBase::Describe(Engine::Schema<LocalizedResourceReferenceBase>& schema) {
    schema.Field("m_Guids", &LocalizedResourceReferenceBase::m_Guids);
    schema.Field("m_Identifiers", &LocalizedResourceReferenceBase::m_Identifiers);
}

void LocalizedResourceReference::Describe(Engine::Schema<LocalizedResourceReference>& schema) {
    schema.Base<LocalizedResourceReferenceBase>();
}

void LocalizedAudioClipReference::Describe(Engine::Schema<LocalizedAudioClipReference>& schema) {
    schema.Base<LocalizedResourceReferenceBase>();
}

void LocalizedMeshReference::Describe(Engine::Schema<LocalizedMeshReference>& schema) {
    schema.Base<LocalizedResourceReferenceBase>();
}

void LocalizedPrefabReference::Describe(Engine::Schema<LocalizedPrefabReference>& schema) {
    schema.Base<LocalizedResourceReferenceBase>();
}

// The rebuild also drops the cached references; requests already made keep their own share of the
// old ones.
void LocalizedResourceReferenceBase::SetEntries(std::vector<std::string> identifiers, std::vector<std::string> guids) {
    m_Identifiers = std::move(identifiers);
    m_Guids = std::move(guids);
    OnAfterDeserialize();
}

void LocalizedResourceReferenceBase::OnAfterDeserialize() {
    m_Dictionary.emplace();
    // Entries pair up by position, and a surplus in the longer list is ignored: three identifiers
    // with two GUIDs give two entries.
    size_t count = std::min(m_Identifiers.size(), m_Guids.size());
    for (size_t i = 0; i < count; ++i)
        (*m_Dictionary)[m_Identifiers[i]] = Info{m_Identifiers[i], m_Guids[i], nullptr};
}

void LocalizedResourceReferenceBase::EnsureEntries() const {
    // Loaded fields arrive without a callback, so the entries are built on first use.
    if (!m_Dictionary)
        const_cast<LocalizedResourceReferenceBase*>(this)->OnAfterDeserialize();
}

// Lists and dictionary are filled together so that they agree without a rebuild. The new entries
// fail IsValid until they get a GUID, so locale lookups pass over them.
void LocalizedResourceReferenceBase::Reset() {
    m_Dictionary.emplace();
    m_Identifiers.clear();
    m_Guids.clear();
    for (const Language& language : Language::DefaultLanguages()) {
        (*m_Dictionary)[language.Identifier()] = Info{language.Identifier(), {}, nullptr};
        m_Identifiers.push_back(language.Identifier());
        m_Guids.emplace_back();
    }
}

// Returns a copy, so changing it does not touch the dictionary. An entry without a GUID is
// returned as it is; callers have to check IsValid.
LocalizedResourceReferenceBase::Info LocalizedResourceReferenceBase::GetInfo(const std::string& identifier) const {
    if (identifier.empty())
        return {};
    EnsureEntries();
    auto found = m_Dictionary->find(identifier);
    return found == m_Dictionary->end() ? Info{} : found->second;
}

LocalizedResourceReferenceBase::Info LocalizedResourceReferenceBase::GetInfo(const Locale& locale) const {
    Info info;
    for (const Language& language : locale.PreferredLanguages()) {
        // The check sits before the next lookup, so the first valid entry ends the walk. For
        // de-DE, de, en with a GUID only on de, en is never looked up. If none is valid, the
        // answer for the last language is returned, perhaps with an identifier but no GUID.
        if (info.IsValid())
            break;
        info = GetInfo(language.Identifier());
    }
    return info;
}

std::shared_ptr<KavoCore::Resources::ResourceReference> LocalizedResourceReferenceBase::GetResourceReference(
    const Info& info) const {
    if (!info.IsValid())
        return info.ResourceReference;
    if (info.ResourceReference)
        return info.ResourceReference;
    EnsureEntries();
    // The caller's info is a copy, so the new reference is written back under its identifier;
    // later lookups then share it. An Info copied out before that still has no reference, and
    // passing it again makes a second one that replaces the first in the dictionary.
    auto reference = std::make_shared<KavoCore::Resources::ResourceReference>(info.Guid);
    (*m_Dictionary)[info.Identifier] = Info{info.Identifier, info.Guid, reference};
    return reference;
}

// Worked out afresh on each call, so the answer follows Locale::SetCurrent. The three methods
// below build on it and ask the resource map only when there is a GUID.
std::optional<std::string> LocalizedResourceReferenceBase::Guid() const {
    Info info = GetInfo(Locale::Current());
    if (!info.IsValid())
        return std::nullopt;
    return info.Guid;
}

std::optional<std::string> LocalizedResourceReferenceBase::AssetBundleName() const {
    auto guid = Guid();
    return guid ? KavoCore::Resources::ResourceMap::GetAssetBundleName(*guid) : std::nullopt;
}

std::optional<std::string> LocalizedResourceReferenceBase::AssetPath() const {
    auto guid = Guid();
    return guid ? KavoCore::Resources::ResourceMap::GetAssetPath(*guid) : std::nullopt;
}

std::optional<std::string> LocalizedResourceReferenceBase::ResourcePath() const {
    auto guid = Guid();
    return guid ? KavoCore::Resources::ResourceMap::GetResourcePath(*guid) : std::nullopt;
}

}  // namespace KavoLocalization
