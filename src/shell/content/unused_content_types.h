#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <queue>
#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/device/device.h"

namespace Engine {
template <class T>
class Schema;
}

// Pieces of the content description kept as data: nothing on this platform reads or calls them.

namespace KavoApp::Content {

/// A content's name and paths in a dedicated build.
struct SkinnyAlias {
    static void Describe(Engine::Schema<SkinnyAlias>& schema);
    SkinnyAlias() = default;
    SkinnyAlias(std::string contentName, std::string contentPath, std::string linkPath)
        : ContentName(std::move(contentName)), ContentPath(std::move(contentPath)), LinkPath(std::move(linkPath)) {}
    std::string ContentName;
    std::string ContentPath;
    std::string LinkPath;
};

/// The aliases of a dedicated build, the built-in resource "SkinnyAliases".
class SkinnyAliases final : public Engine::Asset {
public:
    static constexpr const char* AssetPath = "Assets/Project/Resources/SkinnyAliases.asset";
    static void Describe(Engine::Schema<SkinnyAliases>& schema);
    static std::shared_ptr<SkinnyAliases> Instance();
    std::optional<std::vector<SkinnyAlias>> AllSkinnyAliases() const;
    const std::string& SearchFilter() const { return m_SearchFilter; }
    const std::string& ModuleLinkPath() const { return m_ModuleLinkPath; }

private:
    std::string m_SearchFilter;
    std::string m_ModuleLinkPath;
    std::vector<SkinnyAlias> m_AllSkinnyAliases;
};

/// Turns a composite project's screen to portrait for a portrait content and back.
class PortraitAppHelper {
public:
    void TransitionIntoPortraitApp();
    void TransitionOutOfPortraitApp();

private:
    static void ReapplySpinnerLayout();
    Engine::ScreenOrientation m_Orientation = Engine::ScreenOrientation::LandscapeLeft;
    std::queue<bool> m_AutoRotation;
};

/// What another platform's settings page shows for a group, a toggle or a choice.
struct iOSSettingsGroupConfig {
    int Priority = 0;
    std::string TitleKey;
    std::vector<std::pair<std::string, std::string>> TitleLocalization;  // language, title
};
struct iOSToggleSwitchConfig {
    bool DefaultValue = false;
    std::string TitleKey;
    std::vector<std::pair<std::string, std::string>> TitleLocalization;
};
struct iOSMultiValueConfig {
    std::string TitleKey;
    std::vector<std::pair<std::string, std::string>> TitleLocalization;
    std::vector<std::string> Values;
};

/// Names the static operation, by its type's full name and its own, that makes one record of that page. The
/// record is made on the first read that finds the operation and kept from then on.
template <class Record>
class iOSConfigAttribute {
public:
    /// The record, or nullptr (with a warning) while the type or its operation cannot be found.
    const Record* Config();

    std::string Type;
    std::string ConfigMethodName;

protected:
    template <class Attribute>
    static void DescribeFields(Engine::Schema<Attribute>& schema);

private:
    std::optional<Record> m_Config;
};

struct iOSSettingsGroupAttribute final : iOSConfigAttribute<iOSSettingsGroupConfig> {
    static void Describe(Engine::Schema<iOSSettingsGroupAttribute>& schema);
};
struct iOSToggleSwitchAttribute final : iOSConfigAttribute<iOSToggleSwitchConfig> {
    static void Describe(Engine::Schema<iOSToggleSwitchAttribute>& schema);
};
struct iOSMultiValueAttribute final : iOSConfigAttribute<iOSMultiValueConfig> {
    static void Describe(Engine::Schema<iOSMultiValueAttribute>& schema);
};

/// Marks an entry of that page that only a project of several contents shows.
struct iOSCompositeOnlyAttribute final {
    static void Describe(Engine::Schema<iOSCompositeOnlyAttribute>& schema);
    bool IsMeadowProject() const;
};
/// Marks an entry of that page that only a project of one content shows.
struct iOSStandaloneOnlyAttribute final {
    static void Describe(Engine::Schema<iOSStandaloneOnlyAttribute>& schema);
    bool IsMeadowProject() const;
};

/// The general group of that page: news and the parents' area, both on by default.
class iOSSettingsGroupGeneral {
public:
    static constexpr const char* kavoNewsKey = "kavoNews";
    static constexpr const char* forParentsKey = "forParents";
    static void Describe(Engine::Schema<iOSSettingsGroupGeneral>& schema);
    static iOSSettingsGroupConfig Group();
    static iOSToggleSwitchConfig News();
    static iOSToggleSwitchConfig ForParents();
};

}  // namespace KavoApp::Content
