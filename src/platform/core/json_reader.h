#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/data.h"

namespace Engine {

/// Reads JSON text straight into a Data tree, in one pass and without a tree in between: scenes, bundles and the
/// app's maps are read this way, so its speed is part of every scene's load and of the first picture. It takes
/// what RFC 8259 takes (strings must be well-formed UTF-8, a leading byte order mark is skipped and a NUL after the
/// value ends the text) and refuses containers nested past Data::MAX_JSON_DEPTH.
class JsonReader {
public:
    explicit JsonReader(std::string_view text) : m_At(text.data()), m_End(text.data() + text.size()) {}

    /// The whole text as one value; none when it is not JSON, with the reason in error.
    std::optional<Data> Read(std::string* error);

private:
    bool Value(Data& out, size_t depth);
    bool Object(Data& out, size_t depth);
    bool Array(Data& out, size_t depth);
    bool String(std::string& out);
    bool Escape(std::string& out);
    bool Number(Data& out);
    bool Word(std::string_view word);
    bool Open(size_t depth);
    /// Steps past `c` when it comes next.
    bool Take(char c);
    void SkipSpace();
    bool Invalid();

    const char* m_At;
    const char* m_End;
    std::string m_Error;
};

}  // namespace Engine
