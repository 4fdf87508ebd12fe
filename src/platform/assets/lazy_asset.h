#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace Engine {

class Data;
class Object;
class LoadContext;
class CloneContext;
template <class T>
struct FieldCodec;

namespace Detail {
/// A GUID as a lazy reference keeps it: the usual 32 lowercase hex digits as their 16 bytes, anything else as a
/// pointer to one shared copy of its text. A scene holds tens of thousands of these, so no reference owns a string.
class PackedGuid {
public:
    PackedGuid() = default;
    explicit PackedGuid(std::string_view text);

    std::string Text() const;
    bool IsEmpty() const { return m_Kind == Kind::Empty; }
    bool operator==(const PackedGuid& other) const = default;

private:
    enum class Kind : uint8_t { Empty, Hex, Named };
    std::array<uint8_t, 16> m_Bytes{};  // the digits' bytes, or the address of the shared text
    Kind m_Kind = Kind::Empty;
};

/// Reads a lazy reference: a GUID is only checked, anything else (a built-in resource name) is loaded now.
void ReadLazyAsset(const Data& value, LoadContext& context, std::type_index type, PackedGuid& guid,
                   std::shared_ptr<Object>& held);
void WriteLazyAsset(const PackedGuid& guid, const Object* held, Data& value);
/// The packed asset of that GUID, decoded now unless it is alive; none when no open bundle has it.
std::shared_ptr<Object> LoadLazyAsset(const std::string& guid, std::type_index type);
}  // namespace Detail

/// A reference to a packed asset that is decoded when first asked for rather than when the record holding it
/// loads, and held only weakly after that: while a renderer (or the library's store of recently decoded assets)
/// holds it, every Get gives that one instance; once nobody does, it is freed and a later Get decodes it again.
/// So an animation of hundreds of frames keeps in memory only the frames that show or showed a moment ago.
/// An asset given in memory, or named as a built-in resource, is held for good.
template <class T>
class LazyAsset {
public:
    LazyAsset() = default;
    LazyAsset(std::shared_ptr<T> asset) : m_Held(std::move(asset)) {}
    explicit LazyAsset(std::string_view guid) : m_Guid(guid) {}

    /// The asset, or none when the reference is empty or its bundle is gone.
    std::shared_ptr<T> Get() const {
        if (m_Held)
            return m_Held;
        if (std::shared_ptr<T> live = m_Live.lock())
            return live;
        if (m_Guid.IsEmpty())
            return nullptr;
        std::shared_ptr<T> asset = std::dynamic_pointer_cast<T>(Detail::LoadLazyAsset(m_Guid.Text(), typeid(T)));
        m_Live = asset;
        return asset;
    }
    /// Whether the asset is in memory now, without decoding it.
    bool IsLoaded() const { return m_Held || !m_Live.expired(); }
    /// The packed asset's GUID; empty for none.
    std::string Guid() const { return m_Guid.Text(); }
    bool IsEmpty() const { return !m_Held && m_Guid.IsEmpty(); }

    bool operator==(const LazyAsset& other) const { return m_Guid == other.m_Guid && m_Held == other.m_Held; }

private:
    friend struct FieldCodec<LazyAsset<T>>;

    Detail::PackedGuid m_Guid;
    std::shared_ptr<T> m_Held;
    mutable std::weak_ptr<T> m_Live;
};

/// Lazy references in stored fields: {"guid": ...} is kept as it is, a resource name loads at once.
template <class T>
struct FieldCodec<LazyAsset<T>> {
    static void Read(LazyAsset<T>& out, const Data& value, LoadContext& context) {
        std::shared_ptr<Object> held;
        out = LazyAsset<T>();
        Detail::ReadLazyAsset(value, context, typeid(T), out.m_Guid, held);
        out.m_Held = std::dynamic_pointer_cast<T>(held);
    }
    static void Write(const LazyAsset<T>& in, Data& value) {
        Detail::WriteLazyAsset(in.m_Guid, in.m_Held.get(), value);
    }
    static void Copy(const LazyAsset<T>& from, LazyAsset<T>& to, const CloneContext&) { to = from; }
};

/// A reference to a packed asset that is decoded when first asked for and then kept for as long as the reference
/// lives. For what is needed again and again once it is used at all, but may well never be: the expressions of a
/// baby that a scene holds but does not show, say. Unlike a lazy reference, a pointer it gave stays good.
template <class T>
class DeferredAsset {
public:
    DeferredAsset() = default;
    DeferredAsset(std::shared_ptr<T> asset) : m_Lazy(asset), m_Kept(std::move(asset)) {}
    explicit DeferredAsset(std::string_view guid) : m_Lazy(guid) {}

    /// The asset, decoded now if it is not kept yet; none when the reference is empty or its bundle is gone.
    const std::shared_ptr<T>& Get() const {
        if (!m_Kept)
            m_Kept = m_Lazy.Get();
        return m_Kept;
    }
    T* get() const { return Get().get(); }
    /// Whether it has been decoded and is kept.
    bool IsLoaded() const { return m_Kept != nullptr; }
    /// Whether it names nothing, without decoding it.
    bool IsEmpty() const { return m_Lazy.IsEmpty(); }
    explicit operator bool() const { return !IsEmpty(); }
    std::string Guid() const { return m_Lazy.Guid(); }

    bool operator==(const DeferredAsset& other) const { return m_Lazy == other.m_Lazy; }

private:
    friend struct FieldCodec<DeferredAsset<T>>;

    LazyAsset<T> m_Lazy;
    mutable std::shared_ptr<T> m_Kept;
};

/// Deferred references store as lazy ones do; a copy shares what the original has decoded.
template <class T>
struct FieldCodec<DeferredAsset<T>> {
    static void Read(DeferredAsset<T>& out, const Data& value, LoadContext& context) {
        out = DeferredAsset<T>();
        FieldCodec<LazyAsset<T>>::Read(out.m_Lazy, value, context);
    }
    static void Write(const DeferredAsset<T>& in, Data& value) { FieldCodec<LazyAsset<T>>::Write(in.m_Lazy, value); }
    static void Copy(const DeferredAsset<T>& from, DeferredAsset<T>& to, const CloneContext&) { to = from; }
};

}  // namespace Engine
