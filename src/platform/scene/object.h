#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class Object;
struct TypeInfo;

/// What a weak reference holds on to: the object's address while it lives.
struct Lifetime {
    Object* Target = nullptr;
};

/// Base of nodes, components and assets: a name, an identity, and a lifetime that references can watch.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    /// Unique for the run; never reused.
    uint64_t InstanceId() const { return m_InstanceId; }

    /// The registered description of this object's dynamic type, or nullptr when it has none.
    virtual const TypeInfo* GetTypeInfo() const { return nullptr; }

    const std::shared_ptr<Lifetime>& GetLifetime() const { return m_Lifetime; }

protected:
    /// Makes every reference to this object read as none, before the memory itself goes.
    void EndLifetime();

private:
    std::string m_Name;
    uint64_t m_InstanceId;
    std::shared_ptr<Lifetime> m_Lifetime;
};

}  // namespace Engine
