/*
 * Keeps a table of type descriptions that can be looked up by registered name or by C++ type, and
 * answers questions about inheritance, fields and operations from it. Add stores a type while its
 * bases are still bare type_index values; the next lookup turns those into pointers inside
 * GetTables. The TypeInfo methods then search the linked bases recursively.
 */
#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <unordered_map>

#include "platform/scene/object.h"
#include "platform/scene/type_info.h"

namespace Engine {
namespace {

struct Tables {
    // ByName owns the descriptions and ByCpp only points at them. The transparent std::less<> lets
    // Find search with a string_view without building a string.
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> ByName;
    std::unordered_map<std::type_index, TypeInfo*> ByCpp;
    bool Pending = false;
};

Tables& RawTables() {
    static Tables tables;
    return tables;
}

// Types register from static initialisers in any order, so bases are linked on first lookup.
Tables& GetTables() {
    Tables& tables = RawTables();
    if (tables.Pending) {
        tables.Pending = false;
        for (auto& [name, info] : tables.ByName) {
            for (std::type_index base : info->PendingBases) {
                // A base with no entry in ByCpp at this point is skipped, and the clear below
                // means it is not looked up again.
                auto found = tables.ByCpp.find(base);
                if (found != tables.ByCpp.end())
                    info->Bases.push_back(found->second);
            }
            info->PendingBases.clear();
        }
    }
    return tables;
}

}  // namespace

bool TypeInfo::Is(const TypeInfo& other) const {
    // Called for its side effect alone: Bases may still be waiting to be linked.
    GetTables();
    if (this == &other)
        return true;
    for (const TypeInfo* base : Bases)
        if (base->Is(other))
            return true;
    return false;
}

bool TypeInfo::Is(std::string_view name) const {
    const TypeInfo* other = TypeRegistry::Find(name);
    return other && Is(*other);
}

void TypeInfo::ForEachField(const std::function<void(const FieldInfo&)>& visit) const {
    for (const TypeInfo* base : Bases)
        base->ForEachField(visit);
    for (const FieldInfo& field : Fields)
        visit(field);
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    // Own fields come before inherited ones, so a derived type's field hides a base field of the
    // same name.
    for (const FieldInfo& field : Fields)
        if (field.Name == name)
            return &field;
    for (const TypeInfo* base : Bases)
        if (const FieldInfo* found = base->FindField(name))
            return found;
    return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view name) const {
    for (const OperationInfo& operation : Operations)
        if (operation.Name == name)
            return &operation;
    for (const TypeInfo* base : Bases)
        if (const OperationInfo* found = base->FindOperation(name))
            return found;
    return nullptr;
}

std::optional<std::any> TypeInfo::Call(std::string_view name, Object* target, const std::any& argument) const {
    const OperationInfo* operation = FindOperation(name);
    if (!operation)
        return std::nullopt;
    return operation->Invoke(target, argument, nullptr);
}

TypeInfo& TypeRegistry::Add(std::string name, std::type_index cpp) {
    // Uses the raw tables, since linking here would run before later types had registered.
    Tables& tables = RawTables();
    tables.Pending = true;
    auto info = std::make_unique<TypeInfo>();
    info->Name = name;
    info->Cpp = cpp;
    // The TypeInfo lives on the heap, so this reference stays good when the unique_ptr moves into
    // the map.
    TypeInfo& result = *info;
    tables.ByCpp[cpp] = &result;
    tables.ByName[std::move(name)] = std::move(info);
    return result;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    Tables& tables = GetTables();
    auto found = tables.ByName.find(name);
    return found == tables.ByName.end() ? nullptr : found->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index cpp) {
    Tables& tables = GetTables();
    auto found = tables.ByCpp.find(cpp);
    return found == tables.ByCpp.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, info] : GetTables().ByName)
        all.push_back(info.get());
    return all;
}

std::string TypeRegistry::DisplayName(std::type_index cpp) {
    if (const TypeInfo* info = Find(cpp))
        return info->Name;
    int status = 0;
    // The demangler returns a malloc'd buffer or null, hence the copy into a string and then
    // std::free, which accepts null.
    char* demangled = abi::__cxa_demangle(cpp.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : cpp.name();
    std::free(demangled);
    return name;
}

const TypeInfo* TypeRegistry::Of(const Object& object) {
    if (const TypeInfo* info = object.GetTypeInfo())
        return info;
    // The match on the dynamic type is exact: an unregistered subclass gives null even if its base
    // is registered.
    return Find(std::type_index(typeid(object)));
}

}  // namespace Engine
