/*
 * Holds three maps of named strings, one per section, behind one mutex. Load reads a file and
 * passes its text to LoadText, which checks the whole document into local maps and then merges
 * them into the shared ones. The public getters and setters are thin wrappers that pick a section
 * for Get and Set. Loading again adds to what is there, so several files can be layered, the last
 * one winning.
 */
#include "platform/storage/settings.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>

#include "platform/core/data.h"
#include "platform/storage/text_file.h"

namespace Engine {
namespace {

// The values index both SECTION_NAMES and s_Values, so a new section needs its name at the same
// position. SECTION_COUNT must stay last.
enum Section { HOSTS, TOKENS, KEYS, SECTION_COUNT };
constexpr const char* SECTION_NAMES[SECTION_COUNT] = {"hosts", "tokens", "keys"};

using Values = std::map<std::string, std::string, std::less<>>;

std::mutex s_Mutex;
Values s_Values[SECTION_COUNT];

// The match is exact, including case; -1 makes LoadText refuse the file, so a misspelt section
// does not go unnoticed.
int SectionIndex(std::string_view name) {
    for (int i = 0; i < SECTION_COUNT; ++i) {
        if (name == SECTION_NAMES[i])
            return i;
    }
    return -1;
}

// Requests speak only http and https, so a host of any other kind is refused when the file is read.
bool IsWebAddress(std::string_view host) {
    return host.empty() || host.starts_with("http://") || host.starts_with("https://");
}

// A space, a line break or another control character would make an address that no request can use.
bool HasBlankOrControl(std::string_view host) {
    // With a signed char, the bytes of non-ASCII UTF-8 text would be negative and count as control
    // characters; unsigned keeps them above 0x7f.
    return std::any_of(host.begin(), host.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

// Returns false so that callers can report and leave in one statement. A null error drops the
// message.
bool Fail(std::string* error, std::string_view name, const std::string& what) {
    if (error)
        *error = "Settings file " + std::string(name) + ": " + what + ".";
    return false;
}

// Fills the caller's local map and stops at the first bad member. The address checks apply to
// hosts; tokens and keys need only be strings.
bool ReadSection(const Data& section, int index, std::string_view name, Values& into, std::string* error) {
    std::string title = SECTION_NAMES[index];
    if (!section.IsObject())
        return Fail(error, name, "\"" + title + "\" must be an object of strings");
    for (const auto& member : section.GetMembers()) {
        std::string where = "\"" + title + "." + member.Key + "\"";
        if (!member.Value.IsString())
            return Fail(error, name, where + " must be a string");
        if (index == HOSTS && !IsWebAddress(member.Value.AsString()))
            return Fail(error, name, where + " must start with http:// or https://");
        if (index == HOSTS && HasBlankOrControl(member.Value.AsString()))
            return Fail(error, name, where + " must not hold spaces, line breaks or control characters");
        into[member.Key] = member.Value.AsString();
    }
    return true;
}

// Returns a copy made under the lock, so it stays valid after a later Set or Clear. A name that is
// not set and one set to empty look the same.
std::string Get(int section, std::string_view name) {
    std::lock_guard lock(s_Mutex);
    auto found = s_Values[section].find(name);
    return found == s_Values[section].end() ? std::string() : found->second;
}

void Set(int section, std::string_view name, std::string_view value) {
    std::lock_guard lock(s_Mutex);
    s_Values[section][std::string(name)] = std::string(value);
}

}  // namespace

bool Settings::Load(const std::string& path, std::string* error) {
    std::string text;
    std::string reason;
    TextFile::Status status = TextFile::Read(path, text, reason, MAX_FILE_BYTES);
    // The reason already reads as a full message ("larger than 16 MB"), so it is not wrapped like
    // the others. A missing file is a failure here.
    if (status == TextFile::Status::TooLarge)
        return Fail(error, path, reason);
    if (status != TextFile::Status::Read)
        return Fail(error, path, "cannot be read (" + reason + ")");
    return LoadText(text, path, error);
}

bool Settings::LoadText(std::string_view text, std::string_view name, std::string* error) {
    std::string reason;
    std::optional<Data> data = Data::ParseJson(text, &reason);
    if (!data)
        return Fail(error, name, "not valid JSON (" + reason + ")");
    if (!data->IsObject())
        return Fail(error, name, "must hold a JSON object");
    // Values gather here first: an error in the last section must leave the shared maps untouched.
    Values read[SECTION_COUNT];
    for (const auto& member : data->GetMembers()) {
        int index = SectionIndex(member.Key);
        if (index < 0)
            return Fail(error, name, "unknown section \"" + member.Key + "\" (expected hosts, tokens or keys)");
        if (!ReadSection(member.Value, index, name, read[index], error))
            return false;
    }
    // Taken after parsing, so readers do not wait for it. The merge replaces names found in the
    // file and keeps the rest: loading only hosts leaves tokens and keys as they were.
    std::lock_guard lock(s_Mutex);
    for (int i = 0; i < SECTION_COUNT; ++i) {
        for (auto& [key, value] : read[i])
            s_Values[i][key] = std::move(value);
    }
    return true;
}

std::string Settings::Host(std::string_view name) {
    return Get(HOSTS, name);
}

std::string Settings::Token(std::string_view name) {
    return Get(TOKENS, name);
}

std::string Settings::Key(std::string_view name) {
    return Get(KEYS, name);
}

void Settings::SetHost(std::string_view name, std::string_view value) {
    Set(HOSTS, name, value);
}

void Settings::SetToken(std::string_view name, std::string_view value) {
    Set(TOKENS, name, value);
}

void Settings::SetKey(std::string_view name, std::string_view value) {
    Set(KEYS, name, value);
}

void Settings::Clear() {
    std::lock_guard lock(s_Mutex);
    for (auto& values : s_Values)
        values.clear();
}

}  // namespace Engine
