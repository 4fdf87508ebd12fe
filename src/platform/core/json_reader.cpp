/*
 * Reads JSON text into a Data tree by recursive descent in a single pass. Read drives it: Value
 * picks a reader by the first character, and Object and Array call Value again one level deeper.
 * All share the cursor m_At, which each leaves just past what it read on success. On failure
 * Invalid or Open sets m_Error, and false travels up through every caller until Read discards the
 * partial tree.
 */
#include "platform/core/json_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "platform/core/hex.h"

namespace Engine {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The leading byte tells the length, and each later byte carries six bits: U+20AC becomes E2 82
// AC.
void AppendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The length of the well-formed UTF-8 sequence that starts at `at`, or 0: no overlong forms, no surrogates,
// nothing past U+10FFFF.
size_t Utf8Length(const unsigned char* at, const unsigned char* end) {
    // Tests the bound before the byte, so a sequence cut off by the end of the text is refused
    // without reading past it.
    auto within = [&](size_t i, unsigned char low, unsigned char high) {
        return at + i < end && at[i] >= low && at[i] <= high;
    };
    unsigned char lead = at[0];
    // C0 and C1 are left out, as they could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF)
        return within(1, 0x80, 0xBF) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // The second byte's range is narrowed for two leads: after E0 anything below A0 would be
        // overlong, and after ED anything above 9F would be a surrogate.
        unsigned char low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
        return within(1, low, high) && within(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // Likewise after F0 a byte below 90 would be overlong, and after F4 one above 8F would
        // pass U+10FFFF.
        unsigned char low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
        return within(1, low, high) && within(2, 0x80, 0xBF) && within(3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

// A key given twice keeps its first place and its last value, as a lookup-as-you-go reader would. Members are
// appended as read, without a lookup each, and folded once their object closes: a large object is checked
// through a sort, so that it costs n log n rather than n squared.
void Fold(Data::Members& members) {
    constexpr size_t SMALL = 8;
    if (members.size() < 2)
        return;
    // Up to eight keys are compared pair by pair, at most 28 comparisons, which spares small
    // objects the index vectors unless a key does repeat.
    if (members.size() <= SMALL) {
        bool repeated = false;
        for (size_t i = 0; i < members.size() && !repeated; ++i)
            for (size_t j = i + 1; j < members.size() && !repeated; ++j)
                repeated = members[i].Key == members[j].Key;
        if (!repeated)
            return;
    }
    std::vector<size_t> order(members.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Stable, so that each run of one key lists its places in the order they came.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return members[a].Key < members[b].Key; });
    std::vector<bool> dropped(members.size(), false);
    bool repeated = false;
    // Walks runs of equal keys. For keys a, b, a the order is 0, 2, 1: the first run covers places
    // 0 and 2, so place 2 is dropped and its value moves to place 0, leaving a, b.
    for (size_t first = 0; first < order.size();) {
        size_t last = first;
        while (last + 1 < order.size() && members[order[last + 1]].Key == members[order[first]].Key)
            dropped[order[++last]] = true;
        if (last > first) {
            members[order[first]].Value = std::move(members[order[last]].Value);
            repeated = true;
        }
        first = last + 1;
    }
    if (!repeated)
        return;
    // Rebuilt in the original order, since the sort moved only indices.
    Data::Members kept;
    kept.reserve(members.size());
    for (size_t i = 0; i < members.size(); ++i)
        if (!dropped[i])
            kept.push_back(std::move(members[i]));
    members.swap(kept);
}

}  // namespace

std::optional<Data> JsonReader::Read(std::string* error) {
    // Skips a UTF-8 byte order mark, which the grammar itself would refuse.
    if (m_End - m_At >= 3 && std::string_view(m_At, 3) == "\xEF\xBB\xBF")
        m_At += 3;
    Data root;
    SkipSpace();
    bool read = Value(root, 0);
    if (read) {
        SkipSpace();
        // A NUL ends the text, as it would a C string: a file whose tail was zeroed by a cut write still reads.
        read = m_At == m_End || *m_At == '\0' || Invalid();
    }
    if (!read) {
        if (error)
            *error = m_Error;
        return std::nullopt;
    }
    return root;
}

// Expects the cursor on the value's first character; callers skip the space before it.
bool JsonReader::Value(Data& out, size_t depth) {
    if (m_At == m_End)
        return Invalid();
    switch (*m_At) {
        case '{':
            return Object(out, depth);
        case '[':
            return Array(out, depth);
        case '"': {
            std::string text;
            if (!String(text))
                return false;
            out = Data(std::move(text));
            return true;
        }
        case 't':
            // Set before the word is checked, which does no harm because a failed read throws the
            // whole tree away.
            out = Data(true);
            return Word("true");
        case 'f':
            out = Data(false);
            return Word("false");
        case 'n':
            out = Data();
            return Word("null");
        default:
            return Number(out);
    }
}

bool JsonReader::Object(Data& out, size_t depth) {
    if (!Open(depth))
        return false;
    out = Data::MakeObject();
    Data::Members& members = out.MutableMembers();
    SkipSpace();
    if (Take('}'))
        return true;
    for (;;) {
        // Also reached after a comma, so a trailing comma as in {"a":1,} is refused here.
        if (m_At == m_End || *m_At != '"')
            return Invalid();
        std::string key;
        if (!String(key))
            return false;
        SkipSpace();
        if (!Take(':'))
            return Invalid();
        SkipSpace();
        // Added first so that the value is read in place. The reference to it holds because
        // nothing else joins this vector until Value returns.
        members.push_back({std::move(key), Data()});
        if (!Value(members.back().Value, depth + 1))
            return false;
        SkipSpace();
        if (Take('}')) {
            Fold(members);
            return true;
        }
        if (!Take(','))
            return Invalid();
        SkipSpace();
    }
}

bool JsonReader::Array(Data& out, size_t depth) {
    if (!Open(depth))
        return false;
    out = Data::MakeArray();
    SkipSpace();
    if (Take(']'))
        return true;
    for (;;) {
        // After a trailing comma Value meets the closing bracket, which Number refuses.
        if (!Value(out.Append(Data()), depth + 1))
            return false;
        SkipSpace();
        if (Take(']'))
            return true;
        if (!Take(','))
            return Invalid();
        SkipSpace();
    }
}

// Appends the decoded text to `out` and leaves the cursor past the closing quote.
bool JsonReader::String(std::string& out) {
    ++m_At;  // the opening quote
    for (;;) {
        // Plain characters are copied a run at a time.
        const char* run = m_At;
        while (m_At < m_End) {
            auto c = static_cast<unsigned char>(*m_At);
            // Bytes from 0x80 up stop the run too, as they must pass the UTF-8 check below.
            if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80)
                break;
            ++m_At;
        }
        out.append(run, m_At);
        if (m_At == m_End)
            return Invalid();
        auto c = static_cast<unsigned char>(*m_At);
        if (c == '"') {
            ++m_At;
            return true;
        }
        if (c == '\\') {
            if (!Escape(out))
                return false;
            continue;
        }
        // Raw control characters, line breaks and NUL included, must be written as escapes.
        if (c < 0x20)
            return Invalid();
        size_t length =
            Utf8Length(reinterpret_cast<const unsigned char*>(m_At), reinterpret_cast<const unsigned char*>(m_End));
        if (length == 0)
            return Invalid();
        out.append(m_At, length);
        m_At += length;
    }
}

bool JsonReader::Escape(std::string& out) {
    ++m_At;  // the backslash
    if (m_At == m_End)
        return Invalid();
    char c = *m_At++;
    switch (c) {
        case '"':
        case '\\':
        case '/':
            out += c;
            return true;
        case 'b':
            out += '\b';
            return true;
        case 'f':
            out += '\f';
            return true;
        case 'n':
            out += '\n';
            return true;
        case 'r':
            out += '\r';
            return true;
        case 't':
            out += '\t';
            return true;
        case 'u':
            break;
        default:
            return Invalid();
    }
    // Reads four hex digits into one UTF-16 unit; the cursor moves only when all four are good.
    auto hex = [&](uint32_t& unit) {
        if (m_End - m_At < 4)
            return false;
        unit = 0;
        for (int i = 0; i < 4; ++i) {
            int digit = HexDigitValue(m_At[i]);
            if (digit < 0)
                return false;
            unit = unit * 16 + static_cast<uint32_t>(digit);
        }
        m_At += 4;
        return true;
    };
    uint32_t unit = 0;
    if (!hex(unit))
        return Invalid();
    if (unit >= 0xDC00 && unit <= 0xDFFF)
        return Invalid();  // a low surrogate with no high one before it
    // A high surrogate must be followed at once by an escaped low one.
    if (unit >= 0xD800 && unit <= 0xDBFF) {
        uint32_t low = 0;
        if (m_End - m_At < 2 || m_At[0] != '\\' || m_At[1] != 'u')
            return Invalid();
        m_At += 2;
        if (!hex(low) || low < 0xDC00 || low > 0xDFFF)
            return Invalid();
        // Each half carries ten bits. For D83D DE00 that is 0x10000 + 0xF400 + 0x200 = 0x1F600.
        unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    }
    // An escaped 0000 puts a NUL byte in the text, so its length must come from the string and not
    // from a terminator.
    AppendUtf8(out, unit);
    return true;
}

// Checks the grammar by hand before converting, because from_chars would also take forms JSON
// forbids, such as "inf" or "1.".
bool JsonReader::Number(Data& out) {
    // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
    const char* start = m_At;
    const char* at = m_At;
    if (at < m_End && *at == '-')
        ++at;
    if (at == m_End || !IsDigit(*at))
        return Invalid();
    // A leading zero ends the integer part: "012" reads as 0, and the caller then refuses the 1
    // that follows.
    if (*at == '0')
        ++at;
    else
        while (at < m_End && IsDigit(*at))
            ++at;
    if (at < m_End && *at == '.') {
        ++at;
        if (at == m_End || !IsDigit(*at))
            return Invalid();
        while (at < m_End && IsDigit(*at))
            ++at;
    }
    if (at < m_End && (*at == 'e' || *at == 'E')) {
        ++at;
        if (at < m_End && (*at == '+' || *at == '-'))
            ++at;
        if (at == m_End || !IsDigit(*at))
            return Invalid();
        while (at < m_End && IsDigit(*at))
            ++at;
    }
    double value = 0;
    // Ignores the locale, so the decimal separator is a point everywhere.
    auto [end, fault] = std::from_chars(start, at, value);
    if (fault == std::errc::result_out_of_range) {
        // Too small a number reads as 0 or a subnormal; too large a one is refused rather than made infinite.
        value = std::strtod(std::string(start, at).c_str(), nullptr);
        if (!std::isfinite(value))
            return Invalid();
    } else if (fault != std::errc() || end != at) {
        // The conversion must end exactly where the grammar check did.
        return Invalid();
    }
    out = Data(value);
    m_At = at;
    return true;
}

// Does not look at what follows the word: in "trueX" the X is refused by whoever expects a comma,
// a bracket or the end.
bool JsonReader::Word(std::string_view word) {
    if (static_cast<size_t>(m_End - m_At) < word.size() || std::string_view(m_At, word.size()) != word)
        return Invalid();
    m_At += word.size();
    return true;
}

// Steps over the opening bracket if the depth allows. The root container has depth 0, so 512
// levels open and the 513th is refused, with a message of its own.
bool JsonReader::Open(size_t depth) {
    if (depth >= Data::MAX_JSON_DEPTH) {
        m_Error = "nested deeper than " + std::to_string(Data::MAX_JSON_DEPTH) + " levels";
        return false;
    }
    ++m_At;
    return true;
}

// A mismatch is no error here: it leaves the cursor and m_Error alone, so the caller may try
// another character.
bool JsonReader::Take(char c) {
    if (m_At == m_End || *m_At != c)
        return false;
    ++m_At;
    return true;
}

void JsonReader::SkipSpace() {
    while (m_At < m_End && (*m_At == ' ' || *m_At == '\n' || *m_At == '\r' || *m_At == '\t'))
        ++m_At;
}

// Returns false so that a reader can record the failure and leave in one statement.
bool JsonReader::Invalid() {
    m_Error = "not valid JSON";
    return false;
}

}  // namespace Engine
