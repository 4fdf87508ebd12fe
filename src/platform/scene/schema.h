/*
 * Maps C++ types to and from scene data through a codec per value type and a schema per class.
 * ENGINE_REGISTER runs RegisterType during static initialisation, which adds a TypeInfo to the
 * registry and lets the type's Describe fill it through Schema. Each field becomes three
 * type-erased functions that cast a void* back to the class and hand the member to its FieldCodec;
 * operations are erased in the same way behind std::any. Codecs nest, so a list of records is
 * handled element by element, and they report bad data through the context, while a record type
 * without a schema makes RequireType throw.
 */
#pragma once

#include <algorithm>
#include <any>
#include <array>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/data.h"
#include "platform/math/types.h"
#include "platform/scene/ref.h"
#include "platform/scene/type_info.h"

namespace Engine {

/// Names of an enumeration's values, for data that spells them out. Specialise with ENGINE_ENUM.
template <class E>
struct EnumNames {
    // This general form has no Values(), so code that lists names must sit behind an if constexpr
    // on Defined.
    static constexpr bool Defined = false;
};

// Takes the list as variadic arguments because its commas would otherwise split it, as in
// ENGINE_ENUM(Side, {{"Left", Side::Left}, {"Right", Side::Right}}). Use it at global scope,
// before the first code that needs the codec of that enumeration, since a specialisation may not
// follow the use of the general form. The caller adds the closing semicolon.
#define ENGINE_ENUM(Type, ...)                                                           \
    template <>                                                                          \
    struct Engine::EnumNames<Type> {                                                     \
        static constexpr bool Defined = true;                                            \
        static const std::vector<std::pair<const char*, Type>>& Values() {               \
            static const std::vector<std::pair<const char*, Type>> values = __VA_ARGS__; \
            return values;                                                               \
        }                                                                                \
    }

template <class T>
struct FieldCodec;

namespace Detail {
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};
// Whether a value is one of an enumeration's enumerators, so that a number from content can never make a value
// that the code's switches and tables do not know. g++ spells a template argument that is an enumerator by its
// name and any other value as a cast, "(Type)7": that tells them apart for small values, the only ones used.
template <class E, auto V>
constexpr bool NamesAnEnumerator() {
    // The value is printed after the last "V = ", hence rfind, and adding 4 steps over those
    // characters to the first one of the value. An opening bracket there means a cast, so no
    // enumerator has that value.
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr size_t at = signature.rfind("V = ");
    return at != std::string_view::npos && signature[at + 4] != '(';
}
// Signed enumerations are probed from -16, so that small negative markers such as -1 are found.
template <class E>
constexpr int ENUM_PROBE_LOW = std::is_signed_v<std::underlying_type_t<E>> ? -16 : 0;
// One past the last value probed. A uint8_t gives 255 + 1 = 256, an int8_t stops at 127 + 1 = 128,
// and an int is capped at 256; going past the type's maximum would wrap the cast in
// EnumeratorTable.
template <class E>
constexpr int ENUM_PROBE_HIGH = static_cast<int>(
    std::min<long long>(256, static_cast<long long>(std::numeric_limits<std::underlying_type_t<E>>::max()) + 1));
template <class E, int... I>
constexpr std::array<bool, sizeof...(I)> EnumeratorTable(std::integer_sequence<int, I...>) {
    return {NamesAnEnumerator<E, static_cast<E>(I + ENUM_PROBE_LOW<E>)>()...};
}
template <class E>
bool IsEnumerator(double number) {
    using Underlying = std::underlying_type_t<E>;
    // Listed names are tried first, and they are the way for an enumerator outside the probed
    // range to be accepted.
    if constexpr (EnumNames<E>::Defined) {
        for (const auto& [name, value] : EnumNames<E>::Values())
            if (static_cast<double>(static_cast<Underlying>(value)) == number)
                return true;
    }
    // The range test comes before the conversion to int, which is undefined for a number that does
    // not fit, and its negated form also turns away NaN. A fraction such as 2.5 fails the last
    // comparison. Combined flags get no special treatment: 3 made of 1 and 2 is refused unless an
    // enumerator has the value 3.
    if (!(number >= ENUM_PROBE_LOW<E> && number < ENUM_PROBE_HIGH<E>) || number != static_cast<int>(number))
        return false;
    static constexpr auto TABLE =
        EnumeratorTable<E>(std::make_integer_sequence<int, ENUM_PROBE_HIGH<E> - ENUM_PROBE_LOW<E>>{});
    return TABLE[static_cast<size_t>(static_cast<int>(number) - ENUM_PROBE_LOW<E>)];
}

const TypeInfo* RequireType(std::type_index cpp);
void ReadRecord(const TypeInfo& type, void* object, const Data& value, LoadContext& context);
void WriteRecord(const TypeInfo& type, const void* object, Data& value);
void CopyRecord(const TypeInfo& type, const void* from, void* to, const CloneContext& context);
}  // namespace Detail

/// How a value of type T is read, written and copied. Plain values copy; references are remapped in clones.
template <class T>
struct FieldCodec {
    // The present value of out serves as the default, so what the constructor or Reset set
    // survives data that cannot be used. The test for bool must precede the arithmetic one, since
    // bool is an arithmetic type as well.
    static void Read(T& out, const Data& value, LoadContext& context) {
        if constexpr (std::is_same_v<T, bool>) {
            out = value.AsBool(out);
        } else if constexpr (std::is_enum_v<T>) {
            if (value.IsNumber()) {
                if (Detail::IsEnumerator<T>(value.AsNumber()))
                    out = static_cast<T>(value.AsInt());
                else
                    context.Fail("", "no enumerator has the value " + Data(value.AsNumber()).ToJson());
            } else if constexpr (EnumNames<T>::Defined) {
                // Names must match exactly, case included. An unknown name is reported and leaves
                // out as it was.
                for (const auto& [name, v] : EnumNames<T>::Values())
                    if (value.AsString() == name) {
                        out = v;
                        return;
                    }
                context.Fail("", "unknown enumerator '" + value.AsString() + "'");
            } else {
                context.Fail("", "expected a number for an enumeration");
            }
        } else if constexpr (std::is_arithmetic_v<T>) {
            // A bool in the data is accepted for a number; other kinds, null included, are
            // reported, with the present value passed as the fallback. The cast drops fractions
            // for integer types, so 2.7 read into an int gives 2.
            if (!value.IsNumber() && !value.IsBool())
                context.Fail("", "expected a number");
            out = static_cast<T>(value.AsNumber(static_cast<double>(out)));
        } else {
            // A plain record with a schema of its own.
            Detail::ReadRecord(*Detail::RequireType(typeid(T)), &out, value, context);
        }
    }
    static void Write(const T& in, Data& value) {
        if constexpr (std::is_same_v<T, bool>) {
            value = Data(in);
        } else if constexpr (std::is_enum_v<T>) {
            // The first listed name with this value is written, and a value without a name falls
            // through to its number. Read accepts both forms.
            if constexpr (EnumNames<T>::Defined) {
                for (const auto& [name, v] : EnumNames<T>::Values())
                    if (v == in) {
                        value = Data(name);
                        return;
                    }
            }
            value = Data(static_cast<double>(static_cast<std::underlying_type_t<T>>(in)));
        } else if constexpr (std::is_arithmetic_v<T>) {
            value = Data(static_cast<double>(in));
        } else {
            Detail::WriteRecord(*Detail::RequireType(typeid(T)), &in, value);
        }
    }
    // A record is copied field by field through its schema rather than assigned, so that
    // references inside it are remapped. Members that the schema does not list keep what the
    // target already had.
    static void Copy(const T& from, T& to, const CloneContext& context) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
            to = from;
        else
            Detail::CopyRecord(*Detail::RequireType(typeid(T)), &from, &to, context);
    }
};

template <>
struct FieldCodec<std::string> {
    // Null keeps the present text without a report, while another kind is reported and also keeps
    // it.
    static void Read(std::string& out, const Data& value, LoadContext& context) {
        if (value.IsString())
            out = value.AsString();
        else if (!value.IsNull())
            context.Fail("", "expected text");
    }
    static void Write(const std::string& in, Data& value) { value = Data(in); }
    static void Copy(const std::string& from, std::string& to, const CloneContext&) { to = from; }
};

template <>
struct FieldCodec<Data> {
    // Raw data is taken whole, whatever its shape. A reference written inside it is plain data
    // here, so cloning does not remap it.
    static void Read(Data& out, const Data& value, LoadContext&) { out = value; }
    static void Write(const Data& in, Data& value) { value = in; }
    static void Copy(const Data& from, Data& to, const CloneContext&) { to = from; }
};

/// Vectors and colours: [x, y, ...] or, for colours, "#RRGGBB" / "#RRGGBBAA".
template <glm::length_t N, class V>
struct FieldCodec<glm::vec<N, V, glm::defaultp>> {
    using T = glm::vec<N, V, glm::defaultp>;
    static void Read(T& out, const Data& value, LoadContext& context);
    static void Write(const T& in, Data& value) {
        value = Data::MakeArray();
        for (glm::length_t i = 0; i < N; ++i)
            value.Append(Data(static_cast<double>(in[i])));
    }
    static void Copy(const T& from, T& to, const CloneContext&) { to = from; }
};

bool ParseHexColor(const std::string& text, Color& out);

template <glm::length_t N, class V>
void FieldCodec<glm::vec<N, V, glm::defaultp>>::Read(T& out, const Data& value, LoadContext& context) {
    // Text is understood only by vectors of four floats. ParseHexColor takes a Color&, so this
    // branch compiles only while Color is that same vector type.
    if constexpr (N == 4 && std::is_same_v<V, float>) {
        if (value.IsString()) {
            if (!ParseHexColor(value.AsString(), out))
                context.Fail("", "expected a colour like #RRGGBB");
            return;
        }
    }
    // A list that is too long is refused whole, but a short one sets just the leading components:
    // [1, 2] read into (7, 8, 9) gives (1, 2, 9).
    if (!value.IsArray() || value.Size() > static_cast<size_t>(N)) {
        context.Fail("", "expected a list of " + std::to_string(N) + " numbers");
        return;
    }
    for (glm::length_t i = 0; i < static_cast<glm::length_t>(value.Size()); ++i)
        out[i] = static_cast<V>(value[static_cast<size_t>(i)].AsNumber());
}

/// Rotations are written as Euler angles in degrees, [x, y, z].
template <>
struct FieldCodec<Quaternion> {
    static void Read(Quaternion& out, const Data& value, LoadContext& context);
    static void Write(const Quaternion& in, Data& value);
    static void Copy(const Quaternion& from, Quaternion& to, const CloneContext&) { to = from; }
};

template <>
struct FieldCodec<Rect> {
    static void Read(Rect& out, const Data& value, LoadContext& context);
    static void Write(const Rect& in, Data& value);
    static void Copy(const Rect& from, Rect& to, const CloneContext&) { to = from; }
};

/// Boxes: [centre x, y, z, extent x, y, z].
template <>
struct FieldCodec<Bounds> {
    static void Read(Bounds& out, const Data& value, LoadContext& context);
    static void Write(const Bounds& in, Data& value);
    static void Copy(const Bounds& from, Bounds& to, const CloneContext&) { to = from; }
};

/// References to nodes and components: a path within the scene or template being loaded.
template <class T>
struct FieldCodec<Ref<T>> {
    // The registered type is only a hint for the search, and is none when T itself is not
    // registered. The dynamic_cast decides, so an object of another class is reported like a
    // missing one, and out then reads as none.
    static void Read(Ref<T>& out, const Data& value, LoadContext& context) {
        if (value.IsNull()) {
            out.Reset();
            return;
        }
        Object* found = context.FindObject(value, TypeRegistry::Find<T>());
        T* typed = found ? dynamic_cast<T*>(found) : nullptr;
        if (!typed)
            context.Fail("", "no " + TypeRegistry::DisplayName(typeid(T)) + " at " + value.ToJson());
        out = Ref<T>(typed);
    }
    // Writes null, so reading the written data back clears the reference.
    static void Write(const Ref<T>&, Data& value) { value = Data(); }
    // A dead or empty reference is copied as it stands, which keeps its identity for comparison
    // and WasSet. A live one goes through Remap, which works on Object*; the dynamic_cast then
    // returns to T, which may be an interface that does not derive from Object.
    static void Copy(const Ref<T>& from, Ref<T>& to, const CloneContext& context) {
        T* original = from.Get();
        if (!original) {
            to = from;
            return;
        }
        Object* mapped = context.Remap(const_cast<Object*>(Detail::AsObject(original)));
        to = Ref<T>(dynamic_cast<T*>(mapped));
    }
};

/// Assets, shared: a GUID or a built-in resource name.
template <class T>
struct FieldCodec<std::shared_ptr<T>> {
    // A missing asset and one of another class look the same here: the cast gives null, the
    // failure is reported, and the earlier asset is dropped.
    static void Read(std::shared_ptr<T>& out, const Data& value, LoadContext& context) {
        if (value.IsNull()) {
            out.reset();
            return;
        }
        out = std::dynamic_pointer_cast<T>(context.FindAsset(value, typeid(T)));
        if (!out)
            context.Fail("", "no asset " + value.ToJson());
    }
    static void Write(const std::shared_ptr<T>& in, Data& value) { value = Data(in ? in->Name() : std::string()); }
    // Clones share the asset itself; only the pointer is copied.
    static void Copy(const std::shared_ptr<T>& from, std::shared_ptr<T>& to, const CloneContext&) { to = from; }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(std::vector<T>& out, const Data& value, LoadContext& context) {
        if (value.IsNull()) {
            out.clear();
            return;
        }
        if (!value.IsArray()) {
            context.Fail("", "expected a list");
            return;
        }
        // Clearing before resizing makes every element a fresh T, so a field missing from an
        // element's data takes the default of T and not a leftover of the old list. Elements are
        // passed on by reference, which rules out std::vector<bool>, whose elements are proxies.
        out.clear();
        out.resize(value.Size());
        for (size_t i = 0; i < value.Size(); ++i)
            FieldCodec<T>::Read(out[i], value[i], context);
    }
    static void Write(const std::vector<T>& in, Data& value) {
        value = Data::MakeArray();
        for (const T& element : in) {
            Data item;
            FieldCodec<T>::Write(element, item);
            value.Append(std::move(item));
        }
    }
    // Elements go through their codec one by one instead of by assigning the vector, so that
    // references in the list are remapped.
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CloneContext& context) {
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i)
            FieldCodec<T>::Copy(from[i], to[i], context);
    }
};

/// A shared array: data that asks "is it the same array?" holds its list behind a shared pointer.
template <class T>
struct FieldCodec<std::shared_ptr<std::vector<T>>> {
    // Chosen over the asset codec because it is the more specialised match for a shared pointer.
    // Each read makes a new array, so holders of the old one keep their contents; data that is not
    // a list is reported and leaves an empty array, not none.
    static void Read(std::shared_ptr<std::vector<T>>& out, const Data& value, LoadContext& context) {
        if (value.IsNull()) {
            out.reset();
            return;
        }
        auto array = std::make_shared<std::vector<T>>();
        FieldCodec<std::vector<T>>::Read(*array, value, context);
        out = std::move(array);
    }
    static void Write(const std::shared_ptr<std::vector<T>>& in, Data& value) {
        if (in)
            FieldCodec<std::vector<T>>::Write(*in, value);
        else
            value = Data();
    }
    // The clone gets an array of its own, since the elements may need remapping. Two fields that
    // shared one array in the original therefore hold separate arrays in the clone.
    static void Copy(const std::shared_ptr<std::vector<T>>& from, std::shared_ptr<std::vector<T>>& to,
                     const CloneContext& context) {
        if (!from) {
            to.reset();
            return;
        }
        auto array = std::make_shared<std::vector<T>>();
        FieldCodec<std::vector<T>>::Copy(*from, *array, context);
        to = std::move(array);
    }
};

template <class T, size_t N>
struct FieldCodec<std::array<T, N>> {
    // Extra elements are ignored and a short list leaves the tail untouched: two values read into
    // an array of three keep the third.
    static void Read(std::array<T, N>& out, const Data& value, LoadContext& context) {
        for (size_t i = 0; i < N && i < value.Size(); ++i)
            FieldCodec<T>::Read(out[i], value[i], context);
    }
    static void Write(const std::array<T, N>& in, Data& value) {
        value = Data::MakeArray();
        for (const T& element : in) {
            Data item;
            FieldCodec<T>::Write(element, item);
            value.Append(std::move(item));
        }
    }
    static void Copy(const std::array<T, N>& from, std::array<T, N>& to, const CloneContext& context) {
        for (size_t i = 0; i < N; ++i)
            FieldCodec<T>::Copy(from[i], to[i], context);
    }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static void Read(std::optional<T>& out, const Data& value, LoadContext& context) {
        if (value.IsNull()) {
            out.reset();
            return;
        }
        // Reads into a fresh T, so fields missing from the data take defaults and not the earlier
        // contents. Data other than null always leaves a value present, even when reading it
        // reported a failure.
        T inner{};
        FieldCodec<T>::Read(inner, value, context);
        out = std::move(inner);
    }
    static void Write(const std::optional<T>& in, Data& value) {
        if (in)
            FieldCodec<T>::Write(*in, value);
        else
            value = Data();
    }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, const CloneContext& context) {
        if (!from) {
            to.reset();
            return;
        }
        T inner{};
        FieldCodec<T>::Copy(*from, inner, context);
        to = std::move(inner);
    }
};

namespace Detail {

// Tells callbacks apart, because std::function has no codec and must never reach FieldCodec.
template <class T>
struct IsFunction : std::false_type {};
template <class R, class... A>
struct IsFunction<std::function<R(A...)>> : std::true_type {};

/// An operation's argument: the value itself, or data read as its type (plain numbers and text without a
/// loading context, as a bridge message or an animation event carries them).
template <class Arg>
Arg OperationArgument(const std::any& argument, LoadContext* context) {
    // The type held must be exactly Arg. For a float parameter, a float 2 is used as it is and
    // Data holding 2 is read as 2, but an int 2 matches neither and gives 0.
    if (const Arg* value = std::any_cast<Arg>(&argument))
        return *value;
    Arg value{};
    const Data* data = std::any_cast<Data>(&argument);
    if (!data)
        return value;
    if constexpr (!IsFunction<Arg>::value) {
        // With a context the full codec runs and can report failures. Without one, only numbers,
        // bools and text are read, and other types keep their default value.
        if (context)
            FieldCodec<Arg>::Read(value, *data, *context);
        else if constexpr (std::is_arithmetic_v<Arg>)
            value = static_cast<Arg>(data->AsNumber());
        else if constexpr (std::is_same_v<Arg, std::string>)
            value = data->AsString();
    }
    return value;
}

/// An operation's result; an object comes back as Object*, so that a caller by name need not know its class.
template <class R>
std::any OperationResult(R&& result) {
    using Plain = std::remove_cvref_t<R>;
    using Pointee = std::remove_pointer_t<Plain>;
    // A caller must ask std::any for exactly Object* here, whatever class the method declares.
    // Pointers to const and to classes outside Object keep their own type, and a result returned
    // by reference is copied.
    if constexpr (std::is_pointer_v<Plain> && !std::is_const_v<Pointee> && std::is_base_of_v<Object, Pointee>)
        return std::any(static_cast<Object*>(result));
    else
        return std::any(Plain(std::forward<R>(result)));
}

// A field's codec behind one call that is never inlined: each field's reader, writer and copier is then a jump
// into code made once for the field's type, where a copy of the codec in each of thousands of fields made up a
// third of the program.
template <class M>
[[gnu::noinline]] void ReadField(M& member, const Data& value, LoadContext& context) {
    FieldCodec<M>::Read(member, value, context);
}
// The member is taken without const although it is only read: M would otherwise be deduced as a
// const type, for which the codec specialisations do not match. The callers in Schema::Field cast
// const away for this reason.
template <class M>
[[gnu::noinline]] void WriteField(M& member, Data& value) {
    FieldCodec<M>::Write(member, value);
}
template <class M>
[[gnu::noinline]] void CopyField(M& from, M& to, const CloneContext& context) {
    FieldCodec<M>::Copy(from, to, context);
}
}  // namespace Detail

/// A type's one description: its name, bases, stored fields and the operations that scenes may call.
/// Each registered type fills one in its static Describe.
template <class T>
class Schema {
public:
    explicit Schema(TypeInfo& info) : m_Info(info) {}

    // Only the type's index is noted, because the base may be registered later: the order of
    // static initialisation across source files is not fixed.
    template <class B>
    Schema& Base() {
        static_assert(std::is_base_of_v<B, T>);
        m_Info.PendingBases.push_back(typeid(B));
        return *this;
    }

    // Owner is deduced apart from T because the address of an inherited member has the base
    // class's type: &Derived::Speed is a float Base::* when Base declares Speed.
    template <class M, class Owner>
    Schema& Field(std::string name, M Owner::*member) {
        static_assert(std::is_base_of_v<Owner, T>);
        FieldInfo field;
        field.Name = std::move(name);
        // Captures only the member pointer, so the same function serves every object of the type;
        // the object comes in as a void* under the rule of Cast.
        field.ReadValue = [member](void* object, const Data& value, LoadContext& context) {
            Detail::ReadField(Cast(object)->*member, value, context);
        };
        field.Write = [member](const void* object, Data& value) {
            Detail::WriteField(Cast(const_cast<void*>(object))->*member, value);
        };
        field.Copy = [member](const void* from, void* to, const CloneContext& context) {
            Detail::CopyField(Cast(const_cast<void*>(from))->*member, Cast(to)->*member, context);
        };
        m_Info.Fields.push_back(std::move(field));
        return *this;
    }

    /// An operation with no argument, or with one argument read from data or passed as itself; a method's return
    /// value is the call's result.
    template <class R, class Owner>
    Schema& Operation(std::string name, R (Owner::*method)()) {
        // A missing target or one of another class makes the call do nothing and give an empty
        // result, the same as a method that returns void.
        return AddOperation(std::move(name), false, [method](Object* target, const std::any&, LoadContext*) {
            T* typed = Target(target);
            return typed ? Returning([&] { return (typed->*method)(); }) : std::any();
        });
    }
    template <class R, class Owner>
    Schema& Operation(std::string name, R (Owner::*method)() const) {
        return AddOperation(std::move(name), false, [method](Object* target, const std::any&, LoadContext*) {
            T* typed = Target(target);
            return typed ? Returning([&] { return (typed->*method)(); }) : std::any();
        });
    }
    template <class R, class Owner, class A>
    Schema& Operation(std::string name, R (Owner::*method)(A)) {
        using Arg = std::remove_cvref_t<A>;
        return AddOperation(std::move(name), false,
                            [method](Object* target, const std::any& argument, LoadContext* context) {
                                T* typed = Target(target);
                                if (!typed)
                                    return std::any();
                                // The argument lives in this local for the length of the call, so
                                // a method that takes it by reference must copy what it wants to
                                // keep.
                                Arg value = Detail::OperationArgument<Arg>(argument, context);
                                return Returning([&] { return (typed->*method)(value); });
                            });
    }
    /// An operation of the type itself, called with no target.
    template <class R>
    Schema& StaticOperation(std::string name, R (*function)()) {
        // The target is ignored, so a caller may pass nullptr.
        return AddOperation(std::move(name), true, [function](Object*, const std::any&, LoadContext*) {
            return Returning([&] { return function(); });
        });
    }
    /// A public member that callers by name read as Name and write as SetName; it is not stored.
    template <class M, class Owner>
    Schema& Property(const std::string& name, M Owner::*member) {
        // Property("Speed", ...) registers the operations "Speed", which returns a copy of the
        // member, and "SetSpeed", which takes the new value. No FieldInfo is added, so loading and
        // cloning pass the member by.
        AddOperation(name, false, [member](Object* target, const std::any&, LoadContext*) {
            T* typed = Target(target);
            return typed ? std::any(typed->*member) : std::any();
        });
        return AddOperation("Set" + name, false,
                            [member](Object* target, const std::any& argument, LoadContext* context) {
                                // Data cannot hold a callback: only the callback itself replaces one.
                                T* typed = Target(target);
                                if (typed && (!Detail::IsFunction<M>::value || std::any_cast<M>(&argument)))
                                    typed->*member = Detail::OperationArgument<M>(argument, context);
                                return std::any();
                            });
    }

    TypeInfo& Info() { return m_Info; }

    /// Objects travel as Object*, plain records as themselves.
    static T* Cast(void* object) {
        // For an Object type the void* must have been made from an Object*, not from a T*: with
        // several bases the two addresses can differ, and void* carries nothing to correct them
        // by. Code that calls Read, Write or Copy has to convert first, as SceneLoader does.
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<T*>(static_cast<Object*>(object));
        else
            return static_cast<T*>(object);
    }

private:
    Schema& AddOperation(std::string name, bool isStatic,
                         std::function<std::any(Object*, const std::any&, LoadContext*)> invoke) {
        m_Info.Operations.push_back({std::move(name), isStatic, std::move(invoke)});
        return *this;
    }
    // A plain record has no Object to cast from, so its operations find no target and give an
    // empty result; only static operations do anything for such a type.
    static T* Target(Object* target) {
        if constexpr (std::is_base_of_v<Object, T>)
            return target ? dynamic_cast<T*>(target) : nullptr;
        else
            return nullptr;
    }
    template <class Call>
    static std::any Returning(Call&& call) {
        // Void needs a branch of its own, since the result of a void call cannot be passed on to
        // OperationResult.
        if constexpr (std::is_void_v<std::invoke_result_t<Call>>) {
            call();
            return std::any();
        } else {
            return Detail::OperationResult(call());
        }
    }

    // Prefixes failures with the field's name.
    TypeInfo& m_Info;
};

namespace Detail {

template <class T>
void RegisterType(const char* name) {
    TypeInfo& info = TypeRegistry::Add(name, typeid(T));
    if constexpr (std::is_base_of_v<Object, T>) {
        // The dynamic_cast makes derived classes match as well, which lets a reference to a base
        // class find them.
        info.Matches = [](const Object* object) { return dynamic_cast<const T*>(object) != nullptr; };
        // Abstract classes and those without a public default constructor get no Create, and the
        // scene loader then refuses to build them as components. The caller owns the new object.
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            info.Create = []() -> Object* { return new T(); };
    }
    // Tests only whether the nested name exists, so a class that inherits the tag from its base
    // counts too.
    info.IsComponent = requires {
        typename T::ComponentTag;
    };
    info.IsAsset = requires {
        typename T::AssetTag;
    };
    // The schema only borrows info and is gone after Describe; what lasts is what Describe added
    // to the TypeInfo.
    Schema<T> schema(info);
    T::Describe(schema);
}

}  // namespace Detail

}  // namespace Engine

/// Registers a type under its full dotted name when the program starts. Put it in the type's source file.
#define ENGINE_REGISTER(Type, FullName) ENGINE_REGISTER_AT(Type, FullName, __LINE__)
// The extra step lets __LINE__ expand to its number first; pasted directly, ## would join the word
// itself and give each registration the same variable name.
#define ENGINE_REGISTER_AT(Type, FullName, Line) ENGINE_REGISTER_AT2(Type, FullName, Line)
#define ENGINE_REGISTER_AT2(Type, FullName, Line)                                           \
    namespace {                                                                             \
    const bool s_Registered##Line = (::Engine::Detail::RegisterType<Type>(FullName), true); \
    }
