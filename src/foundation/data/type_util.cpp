#include "foundation/data/type_util.h"

#include <map>
#include <string>

namespace KavoUtils::TypeUtil {

const Engine::TypeInfo* GetType(std::string_view value) {
    if (value.empty())
        return nullptr;
    static std::map<std::string, const Engine::TypeInfo*, std::less<>> s_Cache;
    if (auto found = s_Cache.find(value); found != s_Cache.end())
        return found->second;
    // The registry holds the app's own types and the engine's alike: one search covers both.
    const Engine::TypeInfo* type = Engine::TypeRegistry::Find(value);
    s_Cache.emplace(std::string(value), type);
    return type;
}

}  // namespace KavoUtils::TypeUtil
