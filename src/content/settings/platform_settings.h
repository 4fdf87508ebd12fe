#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/settings/platform.h"
#include "content/settings/platform_variant.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoPlatform {

/// Marks an object as one build's settings; the settings are the other components on it.
class PlatformSettingsPrefab final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PlatformSettingsPrefab>& schema);
    KavoPlatform::Platform GetPlatform() const { return m_Platform; }
    void SetPlatform(KavoPlatform::Platform platform) { m_Platform = platform; }

private:
    KavoPlatform::Platform m_Platform = KavoPlatform::Platform::Unknown;
};

/// Names the variant this build is made for, among every known one.
class PlatformVariantManager final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PlatformVariantManager>& schema);
    const std::shared_ptr<PlatformVariant>& ActivePlatformVariant() const { return m_ActivePlatformVariant; }
    void SetActivePlatformVariant(std::shared_ptr<PlatformVariant> variant) {
        m_ActivePlatformVariant = std::move(variant);
    }
    const std::vector<std::shared_ptr<PlatformVariant>>& AllPlatformVariants() const { return m_AllPlatformVariants; }

private:
    std::shared_ptr<PlatformVariant> m_ActivePlatformVariant;
    std::vector<std::shared_ptr<PlatformVariant>> m_AllPlatformVariants;
};

/// Says which settings object serves which environment and platform variant.
class PlatformSettingsMultiplexer final : public Engine::Component {
public:
    /// Variants to settings objects, as two parallel lists; variants match by identity, not by name.
    struct PlatformSettingsPrefabDictionary {
        static void Describe(Engine::Schema<PlatformSettingsPrefabDictionary>& schema);
        PlatformSettingsPrefab* GetValue(const PlatformVariant* variant) const;
        void SetValue(std::shared_ptr<PlatformVariant> variant, PlatformSettingsPrefab* value);

        std::vector<std::shared_ptr<PlatformVariant>> m_Keys;
        std::vector<Engine::Ref<PlatformSettingsPrefab>> m_Values;
    };

    static void Describe(Engine::Schema<PlatformSettingsMultiplexer>& schema);
    /// The built-in "PlatformSettingsMultiplexer" template, loaded on first use; a failed load is retried.
    static PlatformSettingsMultiplexer* Instance();

    PlatformSettingsPrefab* GetPrefab(Environment environment, const PlatformVariant* variant) const;
    PlatformSettingsPrefab* GetPrefab() const;
    void SetPrefab(Environment environment, std::shared_ptr<PlatformVariant> variant, PlatformSettingsPrefab* prefab);

    /// The component of type T (or a subclass) on the settings object, or none.
    template <class T>
    T* GetPrefabComponent(Environment environment, const PlatformVariant* variant) const {
        PlatformSettingsPrefab* prefab = GetPrefab(environment, variant);
        return prefab ? prefab->GetNode().GetComponent<T>() : nullptr;
    }
    template <class T>
    T* GetPrefabComponent() const;

    std::vector<PlatformSettingsPrefabDictionary>& Environments() { return m_Environments; }

    static constexpr const char* TEMPLATE_NAME = "PlatformSettingsMultiplexer";

protected:
    void OnQuit() override;

private:
    const PlatformSettingsPrefabDictionary* FindDictionary(Environment environment) const;

    std::vector<PlatformSettingsPrefabDictionary> m_Environments;  // indexed by environment
};

/// The build's target environment; fixed while the app runs.
class PlatformEnvironmentUtil {
public:
    static constexpr const char* ENVIRONMENT_KEY = "KavoPlatformEditor.Environment";
    static Environment TargetPlatformEnvironment() { return Environment::Production; }
    static void SetTargetPlatformEnvironment(Environment) {}
    /// Not set in the app.
    static std::function<std::vector<Environment>()> DefineSupportedEnvironments;
    static bool HasDefinedSupportedEnvironments() { return static_cast<bool>(DefineSupportedEnvironments); }
    static std::vector<Environment> AllPlatformEnvironments();
};

/// The built-in "PlatformVariantManager" template and its active variant.
class PlatformVariantUtil {
public:
    static constexpr const char* TEMPLATE_NAME = "PlatformVariantManager";
    static PlatformVariantManager* PrefabInstance();
    static std::shared_ptr<PlatformVariant> ActivePlatformVariant();
};

/// Settings by type for the active environment and variant.
class PlatformUtil {
public:
    static constexpr Platform ActivePlatform() { return Platform::GooglePlay; }
    static constexpr Environment ActiveEnvironment() { return Environment::Production; }
    static std::shared_ptr<PlatformVariant> ActivePlatformVariant() {
        return PlatformVariantUtil::ActivePlatformVariant();
    }
    static std::vector<Environment> AllEnvironments() { return PlatformEnvironmentUtil::AllPlatformEnvironments(); }
    static const std::vector<Platform>& AllPlatforms() { return PlatformExtensions::All(); }
    static Platform IntToPlatform(int value) { return static_cast<Platform>(value); }
    static int PlatformToInt(Platform value) { return static_cast<int>(value); }

    template <class T>
    static T* GetSettings() {
        auto variant = ActivePlatformVariant();
        return GetSettings<T>(ActiveEnvironment(), variant.get());
    }
    template <class T>
    static T* GetSettings(Environment environment, const PlatformVariant* variant) {
        PlatformSettingsMultiplexer* multiplexer = PlatformSettingsMultiplexer::Instance();
        return multiplexer ? multiplexer->GetPrefabComponent<T>(environment, variant) : nullptr;
    }
    /// "value-build" when there is a product, else the value unchanged.
    static std::string AppendVersion(const std::string& value);
};

template <class T>
T* PlatformSettingsMultiplexer::GetPrefabComponent() const {
    auto variant = PlatformVariantUtil::ActivePlatformVariant();
    return GetPrefabComponent<T>(PlatformEnvironmentUtil::TargetPlatformEnvironment(), variant.get());
}

}  // namespace KavoPlatform
