/*
 * Keeps typed values in memory as a list with an index by key, loaded from a JSON file on first
 * use and written back by Save. The getters and setters go through Read and Store, which lock the
 * mutex and reach the list through Find and Entries; Entries does the loading. A file that fails
 * to parse is renamed out of the way, and one that can be neither read nor renamed blocks saving
 * until Reload. Changes stay in memory until Save runs.
 */
#include "platform/storage/preferences.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <variant>
#include <vector>

#include "platform/core/data.h"
#include "platform/core/log.h"
#include "platform/storage/paths.h"
#include "platform/storage/text_file.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// The file keeps each kind in its own object, so that a float 1 stays a float and an int stays an int.
constexpr const char* INTS = "ints";
constexpr const char* FLOATS = "floats";
constexpr const char* STRINGS = "strings";

using Value = std::variant<int, float, std::string>;

struct Entry {
    std::string Key;
    Value Stored;
};

// Guards the variables below. Find, Entries, Reindex and ToData take no lock themselves and count
// on the caller to hold it.
std::recursive_mutex s_Mutex;
// No value means the file has not been read yet; an empty list means it was read, or cleared, and
// holds nothing.
std::optional<std::vector<Entry>> s_Entries;
// Where each key sits in s_Entries, so that a file of many keys is not searched from the start for each one.
std::map<std::string, size_t, std::less<>> s_Index;
// Set when a file is there that could not be read or moved aside: it may hold the only copy of what was stored,
// so nothing is saved over it in this run.
bool s_KeepOff = false;
bool s_SaidKeepOff = false;

// Moves a file that cannot be read out of the way, so that it can be looked at and is not overwritten.
void SetAside(const fs::path& path, const std::string& reason) {
    auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    fs::path aside = path;
    aside += ".corrupt-" + std::to_string(stamp);
    std::error_code error;
    fs::rename(path, aside, error);
    // The file is still at its path, so a later Save would replace it; the flag stops that.
    if (error) {
        s_KeepOff = true;
        Log::Error(
            "[Preferences] {} is corrupt ({}) and cannot be set aside ({}); using defaults, and it is not "
            "saved over.",
            path.string(), reason, error.message());
        return;
    }
    Log::Error("[Preferences] {} is corrupt ({}); set aside as {}; using defaults.", path.string(), reason,
               aside.string());
}

// Appends one section's members to entries. A missing section counts as empty. On failure, entries
// may already hold some members, so the caller must drop the whole list.
bool ReadKind(const Data& data, std::string_view kind, std::vector<Entry>& entries, std::string& reason) {
    const Data* section = data.Find(kind);
    if (!section)
        return true;
    if (!section->IsObject()) {
        reason = "\"" + std::string(kind) + "\" is not an object";
        return false;
    }
    for (const auto& member : section->GetMembers()) {
        const Data& value = member.Value;
        bool ok = kind == STRINGS ? value.IsString() : value.IsNumber() && std::isfinite(value.AsNumber());
        // JSON has one number type, so whole values are checked by hand: 3.0 passes, while 3.5 and
        // 3000000000 (above INT32_MAX) fail.
        if (kind == INTS && ok)
            ok = value.AsNumber() == std::floor(value.AsNumber()) && value.AsNumber() >= INT32_MIN &&
                 value.AsNumber() <= INT32_MAX;
        // One bad value rejects the whole file, which ReadFile then sets aside with this reason.
        if (!ok) {
            reason = "\"" + std::string(kind) + "." + member.Key + "\" has the wrong kind of value";
            return false;
        }
        if (kind == INTS)
            entries.push_back({member.Key, value.AsInt()});
        else if (kind == FLOATS)
            entries.push_back({member.Key, value.AsFloat()});
        else
            entries.push_back({member.Key, value.AsString()});
    }
    return true;
}

// Returns an empty list on any failure, so callers run on their fallbacks. The cases differ in
// what happens to the file: a missing one leaves saving allowed, an unreadable one turns it off,
// and a corrupt or too large one is moved away.
std::vector<Entry> ReadFile() {
    fs::path path = Preferences::FilePath();
    std::string text;
    std::string reason;
    switch (TextFile::Read(path.string(), text, reason, Preferences::MAX_FILE_BYTES)) {
        case TextFile::Status::Missing:
            return {};
        case TextFile::Status::Unreadable:
        case TextFile::Status::NotAFile:
            s_KeepOff = true;
            Log::Error("[Preferences] {} cannot be read ({}); using defaults, and it is not saved over.", path.string(),
                       reason);
            return {};
        // Renaming does not need the contents, so an oversized file can be set aside unread.
        case TextFile::Status::TooLarge:
            SetAside(path, reason);
            return {};
        case TextFile::Status::Read:
            break;
    }
    std::optional<Data> data = Data::ParseJson(text, &reason);
    std::vector<Entry> entries;
    bool ok = data && data->IsObject();
    if (data && !data->IsObject())
        reason = "not a JSON object";
    // The leading ok keeps data from being dereferenced when parsing failed, and the chain stops
    // at the first bad section, so reason describes that one.
    ok = ok && ReadKind(*data, INTS, entries, reason) && ReadKind(*data, FLOATS, entries, reason) &&
         ReadKind(*data, STRINGS, entries, reason);
    if (!ok) {
        SetAside(path, reason);
        return {};
    }
    return entries;
}

// Needed after a load or an erase, since removing an entry shifts the positions of those behind
// it.
void Reindex() {
    s_Index.clear();
    for (size_t i = 0; i < s_Entries->size(); ++i)
        s_Index.emplace((*s_Entries)[i].Key, i);  // a key in two kinds of a hand-edited file: the first
}

std::vector<Entry>& Entries() {
    if (!s_Entries) {
        // The list must be in place before Reindex, which dereferences it.
        s_Entries = ReadFile();
        Reindex();
    }
    return *s_Entries;
}

Entry* Find(std::string_view key) {
    // Must come before the lookup: on first use this call is what fills s_Index. The pointer
    // returned below goes stale once the list grows or shrinks, so use it under the same lock.
    std::vector<Entry>& entries = Entries();
    auto found = s_Index.find(key);
    return found == s_Index.end() ? nullptr : &entries[found->second];
}

// Replaces the value together with its kind: SetInt then SetFloat on one key leaves just the
// float, and GetInt then returns its fallback.
void Store(std::string_view key, Value value) {
    std::lock_guard lock(s_Mutex);
    if (Entry* entry = Find(key))
        entry->Stored = std::move(value);
    else {
        Entries().push_back({std::string(key), std::move(value)});
        // The new entry is last, so with three entries after the push its index is 2.
        s_Index.emplace(std::string(key), s_Entries->size() - 1);
    }
}

// Kinds are not converted: a key stored as float 1 and read as int gives the fallback, as a
// missing key does. The value is copied out while the lock is held.
template <class T>
T Read(std::string_view key, T fallback) {
    std::lock_guard lock(s_Mutex);
    Entry* entry = Find(key);
    const T* value = entry ? std::get_if<T>(&entry->Stored) : nullptr;
    return value ? *value : fallback;
}

// Sorts the entries back into one object per kind, the layout that ReadKind expects.
Data ToData() {
    Data ints = Data::MakeObject();
    Data floats = Data::MakeObject();
    Data strings = Data::MakeObject();
    // Each key is in the list once, so members are appended rather than looked up.
    for (const auto& entry : Entries()) {
        if (auto* i = std::get_if<int>(&entry.Stored))
            ints.AddMember(entry.Key, *i);
        else if (auto* f = std::get_if<float>(&entry.Stored))
            floats.AddMember(entry.Key, *f);
        else
            strings.AddMember(entry.Key, std::get<std::string>(entry.Stored));
    }
    Data root = Data::MakeObject();
    root.AddMember(INTS, std::move(ints));
    root.AddMember(FLOATS, std::move(floats));
    root.AddMember(STRINGS, std::move(strings));
    return root;
}

// Writes and flushes to the disk, so that the rename that follows never exposes a half-written file.
bool WriteDurably(const fs::path& path, const std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // The call stands before ok so that it runs even after a failed step. The same order below
    // makes sure that the file is closed in every case. fflush hands the buffer to the system, and
    // fsync can then push it to the disk.
    ok = std::fflush(file) == 0 && ok;
    ok = fsync(fileno(file)) == 0 && ok;
    return std::fclose(file) == 0 && ok;
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    return Read<int>(key, fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Store(key, value);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return Read<float>(key, fallback);
}

void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no room for infinities or NaN: keep what the file can hold.
    Store(key, std::isfinite(value) ? value : 0.0f);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Read<std::string>(key, std::string(fallback));
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Store(key, std::string(value));
}

bool Preferences::Has(std::string_view key) {
    std::lock_guard lock(s_Mutex);
    return Find(key) != nullptr;
}

void Preferences::Delete(std::string_view key) {
    std::lock_guard lock(s_Mutex);
    // Removes the key under all kinds, should a hand-edited file hold it twice.
    if (std::erase_if(Entries(), [key](const Entry& entry) { return entry.Key == key; }) > 0)
        Reindex();
}

void Preferences::DeleteAll() {
    std::lock_guard lock(s_Mutex);
    // Going through Entries loads the file first, so the list counts as read and the old values do
    // not come back on the next call. The file itself changes at the next Save.
    Entries().clear();
    s_Index.clear();
}

bool Preferences::Save() {
    std::lock_guard lock(s_Mutex);
    fs::path path = FilePath();
    // Called for its side effect: reading the file may set s_KeepOff. Without it, a Save before
    // any other access would overwrite a file nobody had tried to read.
    Entries();
    if (s_KeepOff) {
        if (!s_SaidKeepOff)
            Log::Error("[Preferences] Not saving: {} could not be read or set aside, and is kept as it is.",
                       path.string());
        s_SaidKeepOff = true;
        return false;
    }
    // Beside the target, so that the rename stays within one folder.
    fs::path temporary = path;
    temporary += ".tmp";
    std::error_code error;
    // The error is not checked here: if the folder is missing, opening the temporary file fails
    // and is reported.
    fs::create_directories(path.parent_path(), error);
    if (!WriteDurably(temporary, ToData().ToJson(2) + "\n")) {
        Log::Error("[Preferences] Cannot write {}.", temporary.string());
        fs::remove(temporary, error);
        return false;
    }
    fs::rename(temporary, path, error);
    if (error) {
        Log::Error("[Preferences] Cannot replace {}: {}.", path.string(), error.message());
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

// Worked out anew each time. A data folder changed after the first read redirects Save but does
// not load that folder's values; that takes a Reload.
std::string Preferences::FilePath() {
    return (fs::path(Paths::PersistentData()) / FILE_NAME).string();
}

// Unsaved changes are lost, and a file that blocked saving gets a new chance at the next read.
void Preferences::Reload() {
    std::lock_guard lock(s_Mutex);
    s_Entries.reset();
    s_Index.clear();
    s_KeepOff = false;
    s_SaidKeepOff = false;
}

}  // namespace Engine
