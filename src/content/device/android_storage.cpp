/*
 * Keeps string key-value pairs in an encrypted file on Android's shared storage, mirrored in the
 * app's preferences. A handler sets itself up on first use, serves reads from its in-memory map,
 * and falls back to the preferences. Writes reach the map and preferences at once but only request
 * a file save; the watcher component carries it out at an interval, on pause and on quit. Typed
 * reads and writes all pass through the string methods, so they share this path.
 */
#include "content/device/android_storage.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/device/android_services.h"
#include "content/device/hashing.h"
#include "content/localization/composite_format.h"
#include "content/settings/platform_settings.h"
#include "content/settings/product_info.h"
#include "foundation/data/date_time_util.h"
#include "foundation/data/text_util.h"
#include "platform/core/data.h"
#include "platform/core/log.h"
#include "platform/device/date_time.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"

namespace KavoUtils {

ENGINE_REGISTER(AndroidStorageSaveWatcher, "KavoUtils.AndroidStorageSaveWatcher");
ENGINE_REGISTER(TestAndroidStorage, "KavoUtils.TestAndroidStorage");

namespace fs = std::filesystem;

namespace {

// The whole text must be a number in range: "12" parses, while "12a", " 12", "+12" and an empty
// text give nullopt. std::from_chars ignores the locale, so the decimal separator is a point on
// every device.
template <class T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::string StorageFileName() {
    // Missing product info is tolerated: the digest is then taken of an empty identifier, and the
    // file still gets a name.
    auto* product = KavoPlatform::PlatformUtil::GetSettings<KavoPlatform::ProductInfo>();
    std::string digest = MD5Hash::Hash(product ? product->Identifier() : std::string());
    return KavoLocalization::CompositeFormat(AndroidStorage::STORAGE_FILE_NAME_FORMAT, {digest});
}

}  // namespace

AndroidStorageHandler::AndroidStorageHandler(std::string fileName, Bytes encryptionKey)
    : m_EncryptionKey(std::move(encryptionKey)), m_FileName(std::move(fileName)) {}

// Every store operation calls this first. The verdict is reached once per handler, so a permission
// granted afterwards does not change it. An unsupported handler still works, with the map over the
// preferences, but never touches the file.
void AndroidStorageHandler::Initialize() {
    if (m_IsInitialized)
        return;
    m_IsInitialized = true;
    m_Storage.clear();
    m_IsSupported = AndroidPermissionUtil::IsPermissionGranted(READ_EXTERNAL_STORAGE_PERMISSION) &&
                    AndroidPermissionUtil::IsPermissionGranted(WRITE_EXTERNAL_STORAGE_PERMISSION) &&
                    AndroidExternalStorageUtil::IsExternalStorageMounted();
    if (!m_IsSupported)
        return;
    m_ExternalStorageFilePath =
        (fs::path(AndroidExternalStorageUtil::GetExternalPublicDirectory()) / m_FileName).string();
    Load();
    // The watcher keeps a plain pointer to this handler, so the handler must not be destroyed or
    // moved while the watcher may still use it.
    AndroidStorageSaveWatcher::Instance().Watch(*this);
}

// Each failed step returns with the map untouched, which is empty at this point, so an absent or
// unreadable file acts like a new store. The map is replaced only after both JSON layers have
// parsed.
void AndroidStorageHandler::Load() {
    std::ifstream file(m_ExternalStorageFilePath, std::ios::binary);
    if (!file)
        return;
    std::stringstream text;
    text << file.rdbuf();
    auto plain = AESHasher::Decrypt(m_EncryptionKey, text.str());
    if (!plain)
        return;
    // NUL characters would break the JSON parser, whereas spaces are allowed after the closing
    // brace.
    std::replace(plain->begin(), plain->end(), '\0', ' ');
    auto record = Engine::Data::ParseJson(*plain);
    if (!record || !record->IsObject() || !record->Get("data").IsString())
        return;
    // The "data" member is itself JSON text held in a string, hence the second parse; Save writes
    // the same nesting.
    auto data = Engine::Data::ParseJson(record->Get("data").AsString());
    if (!data || !data->IsObject())
        return;
    std::map<std::string, std::string> loaded;
    for (const auto& [key, value] : data->GetMembers())
        if (value.IsString())
            loaded[key] = value.AsString();
    m_Storage = std::move(loaded);
}

bool AndroidStorageHandler::Save() {
    Engine::Data data = Engine::Data::MakeObject();
    for (const auto& [key, value] : m_Storage)
        data[key] = Engine::Data(value);
    // ToJson on a string adds quotes and escapes. The map is serialised twice: {"a":"1"} first
    // becomes text, then the quoted string "{\"a\":\"1\"}" that Load expects.
    std::string record = "{\"createdAt\":" + Engine::Data(DateTimeUtil::ToString(Engine::Dates::LocalNow())).ToJson() +
                         ",\"version\":1.0,\"data\":" + Engine::Data(data.ToJson()).ToJson() + "}";
    std::string cipher = AESHasher::Encrypt(m_EncryptionKey, record);
    // A temporary file renamed over the old one: a crash mid-write leaves the last good file.
    fs::path path(m_ExternalStorageFilePath);
    fs::path temporary = path;
    temporary += ".tmp";
    std::error_code error;
    // The error is not checked here: if the folder is missing, opening the temporary file fails
    // below, and the rename sets the same variable afresh.
    fs::create_directories(path.parent_path(), error);
    {
        // The enclosing block closes the stream, and so flushes it, before the file is renamed.
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << cipher;
        if (!file.good())
            return false;
    }
    fs::rename(temporary, path, error);
    return !error;
}

// Many writes between two calls cost one save, because they all raise the same flag. Without file
// support the flag simply stays up.
void AndroidStorageHandler::SaveIfRequested() {
    if (!m_RequestStorageSave || !m_IsSupported)
        return;
    m_RequestStorageSave = false;
    // A failed write is not retried: the preferences hold every value, and the next write asks for a new save.
    Save();
}

bool AndroidStorageHandler::IsSupported() {
    Initialize();
    return m_IsSupported;
}

bool AndroidStorageHandler::StoreContainsKey(const std::string& key) {
    Initialize();
    return m_Storage.contains(key) || Engine::Preferences::Has(key);
}

// The map wins over the preferences. A value found only in the preferences is copied into the map
// and a save is requested, so reading alone moves older entries into the file.
std::optional<std::string> AndroidStorageHandler::ReadStringFromStore(const std::string& key) {
    Initialize();
    if (auto found = m_Storage.find(key); found != m_Storage.end())
        return found->second;
    if (!Engine::Preferences::Has(key))
        return std::nullopt;
    std::string value = Engine::Preferences::GetString(key);
    m_Storage[key] = value;
    RequestSave();
    return value;
}

// A missing key and a text that is not entirely a number both give the default.
double AndroidStorageHandler::ReadDoubleFromStore(const std::string& key, double defaultValue) {
    auto text = ReadStringFromStore(key);
    return text ? ParseNumber<double>(*text).value_or(defaultValue) : defaultValue;
}

int AndroidStorageHandler::ReadIntFromStore(const std::string& key, int defaultValue) {
    auto text = ReadStringFromStore(key);
    return text ? ParseNumber<int>(*text).value_or(defaultValue) : defaultValue;
}

bool AndroidStorageHandler::ReadBoolFromStore(const std::string& key, bool defaultValue) {
    auto text = ReadStringFromStore(key);
    if (!text)
        return defaultValue;
    // Lower-casing is needed because WriteBoolToStore writes "True" and "False".
    std::string lower = TextUtil::ToLower(*text);
    if (lower == "true")
        return true;
    if (lower == "false")
        return false;
    return defaultValue;
}

Engine::DateTime AndroidStorageHandler::ReadDateTimeFromStore(const std::string& key,
                                                              const Engine::DateTime& defaultValue) {
    auto text = ReadStringFromStore(key);
    if (!text)
        return defaultValue;
    Engine::DateTime value;
    // Unlike the other typed reads, a text that does not parse gives MIN_DATE_TIME; the caller's
    // default is used only for a missing key.
    return DateTimeUtil::TryParse(*text, value) ? value : DateTimeUtil::MIN_DATE_TIME;
}

// Saving the preferences right away keeps the value even if the process ends before the watcher's
// next file save.
void AndroidStorageHandler::SetStringInStore(const std::string& key, const std::string& value) {
    Initialize();
    m_Storage[key] = value;
    Engine::Preferences::SetString(key, value);
    Engine::Preferences::Save();
    RequestSave();
}

void AndroidStorageHandler::WriteDoubleToStore(const std::string& key, double value) {
    SetStringInStore(key, KavoLocalization::ShortestDecimal(value));
}

void AndroidStorageHandler::WriteIntToStore(const std::string& key, int value) {
    SetStringInStore(key, std::to_string(value));
}

void AndroidStorageHandler::WriteBoolToStore(const std::string& key, bool value) {
    SetStringInStore(key, value ? "True" : "False");
}

void AndroidStorageHandler::WriteDateTimeToStore(const std::string& key, const Engine::DateTime& dateTime) {
    SetStringInStore(key, DateTimeUtil::ToString(dateTime));
}

// Both copies must go: an entry left in the preferences would be copied back into the map by the
// next read. The answer is true if either place held the key.
bool AndroidStorageHandler::DeleteStringFromStore(const std::string& key) {
    Initialize();
    bool inMap = m_Storage.erase(key) > 0;
    bool inPreferences = Engine::Preferences::Has(key);
    if (inMap)
        RequestSave();
    if (inPreferences) {
        Engine::Preferences::Delete(key);
        Engine::Preferences::Save();
    }
    return inMap || inPreferences;
}

const std::vector<uint8_t>& AndroidStorage::EncryptionKey() {
    // The key is derived once, on first use, and then reused, so both settings must be readable
    // before the first store access.
    static const std::vector<uint8_t> key =
        AESHasher::GetHashKey(Engine::Settings::Key(PASSWORD_SETTING), Engine::Settings::Key(SALT_SETTING));
    return key;
}

AndroidStorageHandler& AndroidStorage::Handler() {
    // A function-local static lives until the program exits and never moves, which keeps the
    // watcher's pointer to it valid during play.
    static AndroidStorageHandler handler(StorageFileName(), EncryptionKey());
    return handler;
}

void AndroidStorageSaveWatcher::Describe(Engine::Schema<AndroidStorageSaveWatcher>&) {}

AndroidStorageSaveWatcher& AndroidStorageSaveWatcher::Instance() {
    static Engine::Ref<AndroidStorageSaveWatcher> instance;
    if (!instance) {
        Engine::Node& node = Engine::Node::Create("AndroidStorageSaveWatcher");
        // The node must survive scene changes, or the save loops running on its component would
        // end with the scene.
        node.MakePersistent();
        instance = &node.AddComponent<AndroidStorageSaveWatcher>();
    }
    return *instance;
}

// Each call adds an entry and starts a loop, so a handler should register once; the flag in
// Initialize sees to that.
void AndroidStorageSaveWatcher::Watch(AndroidStorageHandler& handler) {
    m_Handlers.push_back(&handler);
    StartRoutine(SaveLoopAsync(&handler));
}

Engine::Routine AndroidStorageSaveWatcher::SaveLoopAsync(AndroidStorageHandler* handler) {
    while (true) {
        // The wait comes first, so values requested during start-up are gathered into the first
        // save.
        co_await Engine::Seconds(AndroidStorageHandler::SAVE_INTERVAL);
        handler->SaveIfRequested();
    }
}

// A paused app may be ended by the system without a quit call, so pending changes are written now
// and not at the next interval.
void AndroidStorageSaveWatcher::OnPause(bool paused) {
    if (paused)
        for (AndroidStorageHandler* handler : m_Handlers)
            handler->SaveIfRequested();
}

void AndroidStorageSaveWatcher::OnQuit() {
    for (AndroidStorageHandler* handler : m_Handlers)
        handler->SaveIfRequested();
}

void TestAndroidStorage::Describe(Engine::Schema<TestAndroidStorage>&) {}

// Checks what the previous run stored, then writes the same values for the next one. On an empty
// store the first run therefore reports failure, and a second run can pass.
void TestAndroidStorage::OnStart() {
    using Handler = AndroidStorageHandler;
    if (!AndroidPermissionUtil::HasAskedForPermission(Handler::READ_EXTERNAL_STORAGE_PERMISSION))
        Engine::Log::Info("Android Storage: Read permission not given");
    else if (!AndroidPermissionUtil::HasAskedForPermission(Handler::WRITE_EXTERNAL_STORAGE_PERMISSION))
        Engine::Log::Info("Android Storage: Write permission not given");
    else
        Engine::Log::Info("Android Storage: Permissions given");
    if (!AndroidStorage::IsSupported()) {
        Engine::Log::Info("Storage not supported");
        return;
    }
    auto flag = [](bool value) { return value ? "True" : "False"; };
    Engine::Log::Info("ANDROIDSTORAGETEST Storage passes stringKeyTest: {}",
                      flag(AndroidStorage::StoreContainsKey("stringKey")));
    Engine::Log::Info("ANDROIDSTORAGETEST Storage passes deletedKeyTest: {}",
                      flag(!AndroidStorage::StoreContainsKey("deletedKey")));
    const Engine::DateTime expectedDate{2020, 1, 1, 1, 1, 1, 1};
    bool stringOk = AndroidStorage::ReadStringFromStore("stringKey") == std::optional<std::string>("foo");
    // Exact comparison is intended: it passes only if the stored text reads back to the identical
    // double.
    bool doubleOk = AndroidStorage::ReadDoubleFromStore("doubleKey", 0) == 48957.587;
    bool intOk = AndroidStorage::ReadIntFromStore("intKey", 0) == 54893;
    bool boolOk = AndroidStorage::ReadBoolFromStore("boolKey", false);
    Engine::DateTime date = AndroidStorage::ReadDateTimeFromStore("dateTimeKey", DateTimeUtil::MIN_DATE_TIME);
    // The dates are compared as text, so only the precision that ToString keeps has to survive.
    bool dateOk = DateTimeUtil::ToString(date) == DateTimeUtil::ToString(expectedDate);
    bool passed = stringOk && doubleOk && intOk && boolOk && dateOk;
    Engine::Log::Info("ANDROIDSTORAGETEST Storage test passed: {}", flag(passed));
    if (!passed) {
        Engine::Log::Info("{} {} {} {} {}", flag(stringOk), flag(doubleOk), flag(intOk), flag(boolOk), flag(dateOk));
        Engine::Log::Info("{} {} {}", DateTimeUtil::ToString(date), DateTimeUtil::ToString(expectedDate), flag(dateOk));
    }
    AndroidStorage::SetStringInStore("stringKey", "foo");
    AndroidStorage::WriteDoubleToStore("doubleKey", 48957.587);
    AndroidStorage::WriteIntToStore("intKey", 54893);
    AndroidStorage::WriteBoolToStore("boolKey", true);
    AndroidStorage::WriteDateTimeToStore("dateTimeKey", expectedDate);
    // Writing and then deleting this key makes the next run's deletedKeyTest prove that a removed
    // entry does not come back.
    AndroidStorage::WriteIntToStore("deletedKey", 150);
    AndroidStorage::DeleteStringFromStore("deletedKey");
}

}  // namespace KavoUtils
