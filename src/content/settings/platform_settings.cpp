/*
 * Finds the settings object that serves an environment and a platform variant. Two built-in
 * templates are loaded on demand and held: one names the active variant, the other maps
 * environments and variants to settings objects. A lookup picks the dictionary by the
 * environment's number, then the entry by the variant's pointer. A missing template, dictionary or
 * entry gives null along this path, so callers must check what they get.
 */
#include "content/settings/platform_settings.h"

#include <algorithm>

#include "content/settings/product_info.h"
#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "platform/scene/schema.h"

// These names repeat the table in platform.cpp; a new platform has to be added in both places.
ENGINE_ENUM(KavoPlatform::Platform, {{"Unknown", KavoPlatform::Platform::Unknown},
                                     {"iOS", KavoPlatform::Platform::iOS},
                                     {"GooglePlay", KavoPlatform::Platform::GooglePlay},
                                     {"Kindle", KavoPlatform::Platform::Kindle},
                                     {"KindleFreeTime", KavoPlatform::Platform::KindleFreeTime},
                                     {"WindowsPhone", KavoPlatform::Platform::WindowsPhone},
                                     {"WindowsStore", KavoPlatform::Platform::WindowsStore},
                                     {"Nabi", KavoPlatform::Platform::Nabi},
                                     {"AmazonTeal", KavoPlatform::Platform::AmazonTeal},
                                     {"SamsungMilk", KavoPlatform::Platform::SamsungMilk},
                                     {"GooglePlayFree", KavoPlatform::Platform::GooglePlayFree},
                                     {"SmartEducation", KavoPlatform::Platform::SmartEducation},
                                     {"tvOS", KavoPlatform::Platform::tvOS},
                                     {"Bemobi", KavoPlatform::Platform::Bemobi},
                                     {"Thales", KavoPlatform::Platform::Thales},
                                     {"PanasonicEx", KavoPlatform::Platform::PanasonicEx},
                                     {"Hatch", KavoPlatform::Platform::Hatch},
                                     {"KindleFireTV", KavoPlatform::Platform::KindleFireTV}});

namespace KavoPlatform {

using PrefabDictionary = PlatformSettingsMultiplexer::PlatformSettingsPrefabDictionary;

ENGINE_REGISTER(PlatformSettingsPrefab, "KavoPlatform.PlatformSettingsPrefab");
ENGINE_REGISTER(PlatformVariantManager, "KavoPlatform.PlatformVariantManager");
ENGINE_REGISTER(PlatformSettingsMultiplexer, "KavoPlatform.PlatformSettingsMultiplexer");
ENGINE_REGISTER(PrefabDictionary, "KavoPlatform.PlatformSettingsMultiplexer.PlatformSettingsPrefabDictionary");

// Empty unless someone assigns it; AllPlatformEnvironments then reports production alone.
std::function<std::vector<Environment>()> PlatformEnvironmentUtil::DefineSupportedEnvironments;

namespace {

/// A built-in template held for the run, with the component that was asked for on it.
template <class T>
struct HeldTemplate {
    // Component points into this tree, so the template must be held for as long as the component
    // is used.
    std::shared_ptr<const Engine::Node> Template;
    T* Component = nullptr;

    T* Load(const char* name) {
        // Only a found component ends the search. If the template is missing or lacks a T,
        // Component stays null and the next call loads again.
        if (Component)
            return Component;
        auto loaded = Engine::Resources::Load<Engine::Template>(name);
        // The tree lives as long as its template asset.
        Template = loaded ? std::shared_ptr<const Engine::Node>(loaded, &loaded->Root()) : nullptr;
        Component = Template ? Template->GetComponent<T>() : nullptr;
        return Component;
    }
};

HeldTemplate<PlatformSettingsMultiplexer> s_Multiplexer;
HeldTemplate<PlatformVariantManager> s_VariantManager;
// Set by OnQuit and not cleared in this file; from then on the multiplexer is no longer loaded.
bool s_Quitting = false;

}  // namespace

void PlatformSettingsPrefab::Describe(Engine::Schema<PlatformSettingsPrefab>& schema) {
    schema.Field("Platform", &PlatformSettingsPrefab::m_Platform);
}

void PlatformVariantManager::Describe(Engine::Schema<PlatformVariantManager>& schema) {
    schema.Field("ActivePlatformVariant", &PlatformVariantManager::m_ActivePlatformVariant);
    schema.Field("AllPlatformVariants", &PlatformVariantManager::m_AllPlatformVariants);
}

void PrefabDictionary::Describe(Engine::Schema<PrefabDictionary>& schema) {
    schema.Field("m_Keys", &PrefabDictionary::m_Keys);
    schema.Field("m_Values", &PrefabDictionary::m_Values);
}

void PlatformSettingsMultiplexer::Describe(Engine::Schema<PlatformSettingsMultiplexer>& schema) {
    // The position in this list is the environment's number: production 0, staging 1, development
    // 2. Reordering the entries would swap their settings.
    schema.Field("m_Environments", &PlatformSettingsMultiplexer::m_Environments);
}

// Compares pointers, so another object describing the same variant is not found. The first
// matching key decides. The lists may differ in length: with three keys and two values, the third
// variant gives null instead of reading past the end.
PlatformSettingsPrefab* PrefabDictionary::GetValue(const PlatformVariant* variant) const {
    if (!variant)
        return nullptr;
    for (size_t k = 0; k < m_Keys.size(); ++k)
        if (m_Keys[k].get() == variant)
            return k < m_Values.size() ? m_Values[k].Get() : nullptr;
    return nullptr;
}

void PrefabDictionary::SetValue(std::shared_ptr<PlatformVariant> variant, PlatformSettingsPrefab* value) {
    if (!variant)
        return;
    auto found = std::find(m_Keys.begin(), m_Keys.end(), variant);
    // The position is taken before the key is added, since push_back may invalidate the iterator.
    // For a new variant it equals the old key count, which is where the key lands: with two keys
    // it is 2, and the value goes into slot 2.
    size_t k = static_cast<size_t>(found - m_Keys.begin());
    if (found == m_Keys.end())
        m_Keys.push_back(std::move(variant));
    // Values may be fewer than keys, even for a known variant, so the list is padded with empty
    // references before the slot is written. A surplus of values is left alone.
    if (m_Values.size() < m_Keys.size())
        m_Values.resize(m_Keys.size());
    // A known variant has its value replaced. Passing null keeps the key and empties its value.
    m_Values[k] = value;
}

PlatformSettingsMultiplexer* PlatformSettingsMultiplexer::Instance() {
    // During shutdown this returns what is already held, possibly null, and starts no new load.
    if (s_Quitting)
        return s_Multiplexer.Component;
    return s_Multiplexer.Load(TEMPLATE_NAME);
}

void PlatformSettingsMultiplexer::OnQuit() {
    s_Quitting = true;
}

const PrefabDictionary* PlatformSettingsMultiplexer::FindDictionary(Environment environment) const {
    int index = static_cast<int>(environment);
    // The list can be shorter than the enum. With one dictionary, production is found while
    // staging and development give null.
    if (index < 0 || index >= static_cast<int>(m_Environments.size()))
        return nullptr;
    return &m_Environments[static_cast<size_t>(index)];
}

PlatformSettingsPrefab* PlatformSettingsMultiplexer::GetPrefab(Environment environment,
                                                               const PlatformVariant* variant) const {
    const auto* dictionary = FindDictionary(environment);
    return dictionary ? dictionary->GetValue(variant) : nullptr;
}

PlatformSettingsPrefab* PlatformSettingsMultiplexer::GetPrefab() const {
    // The temporary shared pointer lives until the call returns, which is enough because the
    // variant is only compared.
    return GetPrefab(Environment::Production, PlatformUtil::ActivePlatformVariant().get());
}

void PlatformSettingsMultiplexer::SetPrefab(Environment environment, std::shared_ptr<PlatformVariant> variant,
                                            PlatformSettingsPrefab* prefab) {
    // Used as a range check: an environment without a dictionary is ignored and the list does not
    // grow. The entry is then indexed directly, because FindDictionary returns it as const.
    if (!FindDictionary(environment))
        return;
    m_Environments[static_cast<size_t>(environment)].SetValue(std::move(variant), prefab);
}

std::vector<Environment> PlatformEnvironmentUtil::AllPlatformEnvironments() {
    // The installed function's answer is passed on as it is, even if it is an empty list.
    if (DefineSupportedEnvironments)
        return DefineSupportedEnvironments();
    return {Environment::Production};
}

PlatformVariantManager* PlatformVariantUtil::PrefabInstance() {
    return s_VariantManager.Load(TEMPLATE_NAME);
}

std::shared_ptr<PlatformVariant> PlatformVariantUtil::ActivePlatformVariant() {
    PlatformVariantManager* manager = PrefabInstance();
    // Without the manager the variant is null, which GetValue answers with null, so settings
    // lookups for the active variant find nothing.
    return manager ? manager->ActivePlatformVariant() : nullptr;
}

std::string PlatformUtil::AppendVersion(const std::string& value) {
    // Null when any step of the settings lookup fails, not only when the product component is
    // absent. With build 57, "1.2" becomes "1.2-57".
    ProductInfo* product = GetSettings<ProductInfo>();
    return product ? value + "-" + std::to_string(product->Build()) : value;
}

}  // namespace KavoPlatform
