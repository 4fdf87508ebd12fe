#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/data.h"
#include "platform/scene/schema.h"

namespace KavoUtils {

/// Member naming between code's PascalCase and JSON's lower case with underscores.
namespace JsonConvertStringExtensions {
/// MemberName -> member_name, URLPath -> u_r_l_path; digits take no underscore.
std::string PascalToUnderscoreCase(std::string_view words);
/// member_name -> MemberName; empty pieces are dropped.
std::string UnderscoreWordsToPascalCase(std::string_view underscoreLowercaseWords);
std::string SingleWordToPascalCase(std::string_view word);
}  // namespace JsonConvertStringExtensions

/// A member-naming rule of the JSON reader and writer.
class PropertyNameContractResolver {
public:
    virtual ~PropertyNameContractResolver() = default;
    virtual std::string ResolvePropertyName(std::string_view name) const = 0;
};

/// Names members in lower case with underscores.
class UnderscoreLowerCasePropertyNameContractResolver final : public PropertyNameContractResolver {
public:
    std::string ResolvePropertyName(std::string_view name) const override;
};

/// Names members in PascalCase from underscored words.
class PascalCasePropertyNameContractResolver final : public PropertyNameContractResolver {
public:
    std::string ResolvePropertyName(std::string_view name) const override;
};

/// Text that is not JSON, passed to the caller as it stands.
class JsonParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The app's front to the JSON reader and writer: records, maps and lists to text and back, with an optional
/// naming rule for members.
class JsonConvert {
public:
    enum class Formatting { None = 0, Indented = 1 };
    enum class Settings { None = 0, ObjectToJson = 1, JsonToObject = 2 };

    /// The shared naming rule of the two settings; none for Settings::None.
    static const PropertyNameContractResolver* ResolverFor(Settings settings);

    /// A tree of values: object members and map keys are renamed by the settings' rule, recursively.
    static std::string SerializeObject(const Engine::Data& value, Formatting formatting = Formatting::None,
                                       Settings settings = Settings::None);
    /// A record with a schema, or any value the scene codecs can write.
    template <class T>
    requires(!std::is_same_v<T, Engine::Data>) static std::string
        SerializeObject(const T& value, Formatting formatting = Formatting::None, Settings settings = Settings::None) {
        Engine::Data data;
        Engine::FieldCodec<T>::Write(value, data);
        return SerializeObject(data, formatting, settings);
    }

    /// The tree in the text, none for empty text; malformed text throws JsonParseError.
    static std::optional<Engine::Data> Parse(std::string_view text);
    static std::optional<Engine::Data> DeserializeObject(std::string_view text, Settings settings = Settings::None);
    /// A record of type T; with a naming rule its fields are looked for under their renamed names.
    template <class T>
    requires(!std::is_same_v<T, Engine::Data>) static std::optional<T> DeserializeObject(
        std::string_view text, Settings settings = Settings::None) {
        std::optional<Engine::Data> data = Parse(text);
        if (!data)
            return std::nullopt;
        T value{};
        ReadRecord(typeid(T), &value, *data, ResolverFor(settings));
        return value;
    }

private:
    static void ReadRecord(std::type_index type, void* record, const Engine::Data& data,
                           const PropertyNameContractResolver* resolver);
};

}  // namespace KavoUtils
