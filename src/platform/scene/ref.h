#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/core/log.h"
#include "platform/scene/object.h"

namespace Engine {

/// Raised when a reference is used after its object is gone.
class DeadReference : public InvalidOperation {
public:
    DeadReference() : InvalidOperation("The object of this reference has been destroyed.") {}
};

namespace Detail {
template <class T>
const Object* AsObject(const T* pointer) {
    if constexpr (std::is_base_of_v<Object, T>)
        return pointer;
    else
        return dynamic_cast<const Object*>(pointer);
}
}  // namespace Detail

/// A weak handle to a node, a component or an interface of one. It reads as none once the object is destroyed,
/// stays comparable after that, and throws when used dead.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) {
        if (const Object* object = pointer ? Detail::AsObject(pointer) : nullptr) {
            m_Lifetime = object->GetLifetime();
            m_Pointer = pointer;
        }
    }
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : m_Lifetime(other.GetLifetime()), m_Pointer(other.Unchecked()) {}

    /// The object, or nullptr when there is none or it has been destroyed.
    T* Get() const { return IsAlive() ? m_Pointer : nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const { return IsAlive(); }
    bool IsAlive() const { return m_Lifetime && m_Lifetime->Target != nullptr; }
    /// True for a reference that once named an object, live or not.
    bool WasSet() const { return m_Lifetime != nullptr; }

    /// Another view of the same object, or none when it is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    void Reset() {
        m_Lifetime.reset();
        m_Pointer = nullptr;
    }

    const std::shared_ptr<Lifetime>& GetLifetime() const { return m_Lifetime; }
    T* Unchecked() const { return m_Pointer; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return m_Lifetime == other.GetLifetime();
    }
    bool operator==(std::nullptr_t) const { return !IsAlive(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T& Checked() const {
        if (!IsAlive())
            throw DeadReference();
        return *m_Pointer;
    }

    std::shared_ptr<Lifetime> m_Lifetime;
    T* m_Pointer = nullptr;
};

}  // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    size_t operator()(const Engine::Ref<T>& ref) const { return std::hash<const void*>()(ref.GetLifetime().get()); }
};
