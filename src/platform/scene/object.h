#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class Object;
struct TypeInfo;

/// What a weak reference holds on to: the object's address while it lives, and its identity, which outlives it.
struct Lifetime {
    Object* Target = nullptr;
    uint64_t InstanceId = 0;
};

/// Base of nodes, components and assets: a name, an identity, and a lifetime that references can watch.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& Name() const { return m_Name ? *m_Name : NoName(); }
    void SetName(std::string name);

    /// Unique for the run; never reused.
    uint64_t InstanceId() const { return m_Lifetime->InstanceId; }

    /// The registered description of this object's dynamic type, or nullptr when it has none.
    virtual const TypeInfo* GetTypeInfo() const { return nullptr; }

    const std::shared_ptr<Lifetime>& GetLifetime() const { return m_Lifetime; }

protected:
    /// Makes every reference to this object read as none, before the memory itself goes.
    void EndLifetime();

private:
    static const std::string& NoName();

    // The base stays small, so that the first fields of a node or component share a cache line with the vtable
    // pointer: the name and the identity, rarely read in a frame, live on the heap.
    std::shared_ptr<Lifetime> m_Lifetime;
    std::unique_ptr<std::string> m_Name;  // none while the name is empty
};

}  // namespace Engine
