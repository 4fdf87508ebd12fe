#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine {

class Data;
class Object;
struct TypeInfo;

/// What field readers need from whoever is loading: references by path and assets by GUID.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    /// A node or component named by a reference value, or nullptr.
    virtual Object* FindObject(const Data& reference, const TypeInfo* expected) = 0;
    /// An asset named by a reference value, or nullptr.
    virtual std::shared_ptr<Object> FindAsset(const Data& reference, std::type_index type) = 0;
    /// Reports a value that cannot be read; loading goes on.
    virtual void Fail(std::string_view field, std::string_view why) = 0;
    /// Whether the data names fields by a rule of its own rather than as the schema does. Records are then read
    /// field by field under FieldKey, nested records too, and keys that no field claims are passed over.
    virtual bool RenamesFields() const { return false; }
    virtual std::string FieldKey(std::string_view field) const { return std::string(field); }
};

/// Maps the objects of a cloned subtree to their copies; anything outside maps to itself.
class CloneContext {
public:
    virtual ~CloneContext() = default;
    virtual Object* Remap(Object* original) const = 0;
};

/// One stored field: how to read it from data, write it back, and copy it into a clone.
struct FieldInfo {
    std::string Name;
    /// Reads the field from its value; whatever cannot be read is reported under the field's name.
    void Read(void* object, const Data& value, LoadContext& context) const;
    // Each is one call into code made once for the field's type, rather than a copy of it for every field.
    std::function<void(void* object, const Data& value, LoadContext& context)> ReadValue;
    std::function<void(const void* object, Data& value)> Write;
    std::function<void(const void* from, void* to, const CloneContext& context)> Copy;
};

/// One operation that scene events and callers by name may use, with at most one argument. The argument is a
/// Data (read as the parameter's type) or a value of the parameter's type itself; none gives the type's zero
/// value. The result is the operation's return value (objects come back as Object*), and empty when it returns
/// nothing or the target is not of its type. A static operation takes no target.
struct OperationInfo {
    std::string Name;
    bool IsStatic = false;
    std::function<std::any(Object* target, const std::any& argument, LoadContext* context)> Invoke;
};

/// A registered type's one description.
struct TypeInfo {
    std::string Name;  // full dotted name
    std::type_index Cpp = typeid(void);
    std::vector<const TypeInfo*> Bases;  // filled once every type has registered
    std::vector<std::type_index> PendingBases;
    std::vector<FieldInfo> Fields;
    std::vector<OperationInfo> Operations;
    std::function<Object*()> Create;  // empty for abstract types and plain records
    bool IsComponent = false;
    bool IsAsset = false;

    /// True for this type or one that it derives from, by registered bases.
    bool Is(const TypeInfo& other) const;
    bool Is(std::string_view name) const;
    /// Fields of the bases first, then this type's own.
    void ForEachField(const std::function<void(const FieldInfo&)>& visit) const;
    const FieldInfo* FindField(std::string_view name) const;
    const OperationInfo* FindOperation(std::string_view name) const;
    /// Calls the named operation on target (nullptr for a static one); none when the type has no such operation.
    std::optional<std::any> Call(std::string_view name, Object* target, const std::any& argument = {}) const;
    /// Casts an object of this dynamic type to the registered type; nullptr when it is not one.
    std::function<bool(const Object*)> Matches;
};

/// Every registered type, by full dotted name and by C++ type.
class TypeRegistry {
public:
    static TypeInfo& Add(std::string name, std::type_index cpp);
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index cpp);
    template <class T>
    static const TypeInfo* Find() {
        return Find(std::type_index(typeid(T)));
    }
    static std::vector<const TypeInfo*> All();
    /// A type's registered name, or its C++ name.
    static std::string DisplayName(std::type_index cpp);
    /// The description of an object's dynamic type, walking up to the nearest registered one.
    static const TypeInfo* Of(const Object& object);
};

}  // namespace Engine
