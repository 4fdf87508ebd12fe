#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/localization/language.h"
#include "content/localization/locale.h"
#include "content/resources/resource_reference.h"
#include "content/resources/resource_reference_loader.h"
#include "platform/assets/asset.h"
#include "platform/routines/routine.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoLocalization {

/// The kinds of asset a localised reference can name.
enum class ResourceKind { Any, AudioClip, Mesh, Prefab, Text };

/// A load started by a localised reference, through the resource loader: synchronous, or a wait condition for a
/// routine.
class LocalizedResourceReferenceLoaderRequest final : public Engine::WaitCondition {
public:
    LocalizedResourceReferenceLoaderRequest(std::shared_ptr<KavoCore::Resources::ResourceReference> reference,
                                            ResourceKind kind, bool async);

    /// The loaded asset when it is of the reference's kind; none otherwise.
    std::shared_ptr<Engine::Object> Asset() const;
    /// The loaded text for a text reference; none otherwise or when nothing loaded.
    std::optional<std::string> Text() const;
    /// The loaded object template's tree for a template reference; none otherwise.
    std::shared_ptr<const Engine::Node> Template() const;
    /// The underlying request's error when it has one, else the failure met while making it.
    const std::string& Error() const;
    bool KeepWaiting() override { return m_Request && m_Request->KeepWaiting(); }
    bool IsDone() { return !KeepWaiting(); }

    /// The asset type that a kind of reference loads.
    static std::type_index TypeOf(ResourceKind kind);

private:
    std::shared_ptr<KavoCore::Resources::ResourceReference> m_Reference;
    std::shared_ptr<KavoCore::Resources::ResourceReferenceLoaderRequest> m_Request;
    std::string m_Error;
};

/// A data asset that names one asset per language and answers for a locale by walking its preferred languages.
class LocalizedResourceReferenceBase : public Engine::Asset, public KavoCore::Resources::IResourceReference {
public:
    /// One language's entry.
    struct Info {
        std::string Identifier;
        std::string Guid;
        std::shared_ptr<KavoCore::Resources::ResourceReference> ResourceReference;

        bool IsValid() const { return !Identifier.empty() && !Guid.empty(); }
    };

    static void Describe(Engine::Schema<LocalizedResourceReferenceBase>& schema);

    std::vector<std::string> Identifiers() const { return m_Identifiers; }
    std::vector<std::string> Guids() const { return m_Guids; }
    /// Sets both lists and rebuilds the entries, as loading does.
    void SetEntries(std::vector<std::string> identifiers, std::vector<std::string> guids);

    Info GetInfo(const std::string& identifier) const;
    Info GetInfo(const Language& language) const { return GetInfo(language.Identifier()); }
    Info GetInfo(const Locale& locale) const;

    std::shared_ptr<KavoCore::Resources::ResourceReference> GetResourceReference(const Info& info) const;
    std::shared_ptr<KavoCore::Resources::ResourceReference> GetResourceReference(const std::string& identifier) const {
        return GetResourceReference(GetInfo(identifier));
    }
    std::shared_ptr<KavoCore::Resources::ResourceReference> GetResourceReference(const Language& language) const {
        return GetResourceReference(GetInfo(language));
    }
    std::shared_ptr<KavoCore::Resources::ResourceReference> GetResourceReference(const Locale& locale) const {
        return GetResourceReference(GetInfo(locale));
    }

    /// The entry of the current locale; none when no preferred language has one.
    std::optional<std::string> Guid() const override;
    std::optional<std::string> AssetBundleName() const override;
    std::optional<std::string> AssetPath() const override;
    std::optional<std::string> ResourcePath() const override;

    virtual void OnBeforeSerialize() {}
    /// Rebuilds the entries from the stored lists; a repeated identifier takes the later GUID.
    virtual void OnAfterDeserialize();
    /// One entry without a GUID for each default language.
    virtual void Reset();
    virtual ResourceKind GetResourceType() const { return ResourceKind::Any; }

private:
    void EnsureEntries() const;

    mutable std::optional<std::map<std::string, Info>> m_Dictionary;
    std::vector<std::string> m_Guids;
    std::vector<std::string> m_Identifiers;
};

/// A localised reference to assets of one kind, with its loads.
template <ResourceKind Kind>
class LocalizedResourceReferenceOf : public LocalizedResourceReferenceBase {
public:
    using Request = LocalizedResourceReferenceLoaderRequest;

    ResourceKind GetResourceType() const override { return Kind; }

    std::shared_ptr<Request> Load() const { return Load(Locale::Current()); }
    std::shared_ptr<Request> Load(const std::string& identifier) const {
        return Make(GetResourceReference(identifier), false);
    }
    std::shared_ptr<Request> Load(const Language& language) const {
        return Make(GetResourceReference(language), false);
    }
    std::shared_ptr<Request> Load(const Locale& locale) const { return Make(GetResourceReference(locale), false); }
    std::shared_ptr<Request> LoadAsync() const { return LoadAsync(Locale::Current()); }
    std::shared_ptr<Request> LoadAsync(const std::string& identifier) const {
        return Make(GetResourceReference(identifier), true);
    }
    std::shared_ptr<Request> LoadAsync(const Language& language) const {
        return Make(GetResourceReference(language), true);
    }
    std::shared_ptr<Request> LoadAsync(const Locale& locale) const { return Make(GetResourceReference(locale), true); }

private:
    static std::shared_ptr<Request> Make(std::shared_ptr<KavoCore::Resources::ResourceReference> reference,
                                         bool async) {
        return std::make_shared<Request>(std::move(reference), Kind, async);
    }
};

/// Any asset, one per language.
class LocalizedResourceReference final : public LocalizedResourceReferenceOf<ResourceKind::Any> {
public:
    static void Describe(Engine::Schema<LocalizedResourceReference>& schema);
};

class LocalizedAudioClipReference final : public LocalizedResourceReferenceOf<ResourceKind::AudioClip> {
public:
    static void Describe(Engine::Schema<LocalizedAudioClipReference>& schema);
};

class LocalizedMeshReference final : public LocalizedResourceReferenceOf<ResourceKind::Mesh> {
public:
    static void Describe(Engine::Schema<LocalizedMeshReference>& schema);
};

class LocalizedPrefabReference final : public LocalizedResourceReferenceOf<ResourceKind::Prefab> {
public:
    static void Describe(Engine::Schema<LocalizedPrefabReference>& schema);
};

}  // namespace KavoLocalization
