#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/scene/type_info.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoCore::Submodules {

/// One module: its name, its project folder and the full name of its marker class.
struct SubmoduleMapElement {
    static void Describe(Engine::Schema<SubmoduleMapElement>& schema);

    std::string SubmoduleName;
    std::string SubmodulePath;
    std::string SubmoduleType;
};

/// The registry of modules by marker class, read from the built-in resource "SubmoduleMap". Lookups scan the
/// elements in order; the first match wins.
class SubmoduleMap final : public Engine::Asset {
public:
    static constexpr const char* RESOURCE_NAME = "SubmoduleMap";

    static void Describe(Engine::Schema<SubmoduleMap>& schema);

    /// Raises Engine::InvalidOperation when the built-in resources lack the map.
    static std::shared_ptr<SubmoduleMap> Instance();

    /// Every element's class, in order; none for a name that no registered class has.
    static std::vector<const Engine::TypeInfo*> SubmoduleTypes();
    static bool Contains(const Engine::TypeInfo& type);
    static std::optional<std::string> GetSubmoduleName(const Engine::TypeInfo& type);
    static std::optional<std::string> GetSubmodulePath(const Engine::TypeInfo& type);
    /// The module's folder under the folder that holds the app's data.
    static std::optional<std::string> GetAbsoluteSubmodulePath(const Engine::TypeInfo& type);
    /// The class of the first module whose folder begins the path.
    static const Engine::TypeInfo* GetSubmoduleType(const std::string& path);

    template <class T>
    static bool Contains() {
        return Contains(Registered<T>());
    }
    template <class T>
    static std::optional<std::string> GetSubmoduleName() {
        return GetSubmoduleName(Registered<T>());
    }
    template <class T>
    static std::optional<std::string> GetSubmodulePath() {
        return GetSubmodulePath(Registered<T>());
    }

    const std::vector<SubmoduleMapElement>& Elements() const { return m_Elements; }

private:
    template <class T>
    static const Engine::TypeInfo& Registered() {
        return *Engine::TypeRegistry::Find<T>();
    }
    const SubmoduleMapElement* Find(const Engine::TypeInfo& type) const;

    std::vector<SubmoduleMapElement> m_Elements;
};

}  // namespace KavoCore::Submodules
