#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/date_time.h"
#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoUtils {

/// A small key-value store kept both in the preferences and in an encrypted file on the shared external
/// storage, so that its values outlive the app's own data. Writes reach the preferences at once and the file
/// at most once every few seconds, and always before the app pauses or quits.
class AndroidStorageHandler {
public:
    using Bytes = std::vector<uint8_t>;

    static constexpr const char* READ_EXTERNAL_STORAGE_PERMISSION = "android.permission.READ_EXTERNAL_STORAGE";
    static constexpr const char* WRITE_EXTERNAL_STORAGE_PERMISSION = "android.permission.WRITE_EXTERNAL_STORAGE";
    static constexpr float SAVE_INTERVAL = 3.0f;  // seconds
    static constexpr int CURRENT_SERIALIZATION_VERSION = 1;

    /// The file's record.
    struct SerializedJson {
        std::string createdAt;
        double version = CURRENT_SERIALIZATION_VERSION;
        std::string data;
    };

    AndroidStorageHandler(std::string fileName, Bytes encryptionKey);

    bool IsSupported();
    bool StoreContainsKey(const std::string& key);
    std::optional<std::string> ReadStringFromStore(const std::string& key);
    double ReadDoubleFromStore(const std::string& key, double defaultValue);
    int ReadIntFromStore(const std::string& key, int defaultValue);
    bool ReadBoolFromStore(const std::string& key, bool defaultValue);
    /// The minimum date-time, not the default, for a value that does not parse.
    Engine::DateTime ReadDateTimeFromStore(const std::string& key, const Engine::DateTime& defaultValue);
    void SetStringInStore(const std::string& key, const std::string& value);
    void WriteDoubleToStore(const std::string& key, double value);
    void WriteIntToStore(const std::string& key, int value);
    void WriteBoolToStore(const std::string& key, bool value);
    void WriteDateTimeToStore(const std::string& key, const Engine::DateTime& dateTime);
    /// Whether the key was there before.
    bool DeleteStringFromStore(const std::string& key);

    /// Writes the file now when a save is pending; a failed write stays pending.
    void SaveIfRequested();
    bool IsSaveRequested() const { return m_RequestStorageSave; }
    const std::string& FilePath() const { return m_ExternalStorageFilePath; }

private:
    void Initialize();
    void Load();
    bool Save();
    void RequestSave() { m_RequestStorageSave = true; }

    bool m_IsInitialized = false;
    bool m_IsSupported = false;
    std::map<std::string, std::string> m_Storage;
    std::string m_ExternalStorageFilePath;
    bool m_RequestStorageSave = false;
    Bytes m_EncryptionKey;
    std::string m_FileName;
};

/// The one device store of this app.
class AndroidStorage {
public:
    static constexpr const char* STORAGE_FILE_NAME_FORMAT = "KavoJolo/{0}/data/backup.dat";
    /// The settings that hold the store's password and salt.
    static constexpr const char* PASSWORD_SETTING = "deviceStorePassword";
    static constexpr const char* SALT_SETTING = "deviceStoreSalt";

    static const std::vector<uint8_t>& EncryptionKey();
    static AndroidStorageHandler& Handler();

    static bool IsSupported() { return Handler().IsSupported(); }
    static bool StoreContainsKey(const std::string& key) { return Handler().StoreContainsKey(key); }
    static std::optional<std::string> ReadStringFromStore(const std::string& key) {
        return Handler().ReadStringFromStore(key);
    }
    static double ReadDoubleFromStore(const std::string& key, double defaultValue) {
        return Handler().ReadDoubleFromStore(key, defaultValue);
    }
    static int ReadIntFromStore(const std::string& key, int defaultValue) {
        return Handler().ReadIntFromStore(key, defaultValue);
    }
    static bool ReadBoolFromStore(const std::string& key, bool defaultValue) {
        return Handler().ReadBoolFromStore(key, defaultValue);
    }
    static Engine::DateTime ReadDateTimeFromStore(const std::string& key, const Engine::DateTime& defaultValue) {
        return Handler().ReadDateTimeFromStore(key, defaultValue);
    }
    static void SetStringInStore(const std::string& key, const std::string& value) {
        Handler().SetStringInStore(key, value);
    }
    static void WriteDoubleToStore(const std::string& key, double value) { Handler().WriteDoubleToStore(key, value); }
    static void WriteIntToStore(const std::string& key, int value) { Handler().WriteIntToStore(key, value); }
    static void WriteBoolToStore(const std::string& key, bool value) { Handler().WriteBoolToStore(key, value); }
    static void WriteDateTimeToStore(const std::string& key, const Engine::DateTime& dateTime) {
        Handler().WriteDateTimeToStore(key, dateTime);
    }
    static bool DeleteStringFromStore(const std::string& key) { return Handler().DeleteStringFromStore(key); }
};

/// Hosts the store's save loop, and flushes a pending save when the app pauses or quits.
class AndroidStorageSaveWatcher final : public Engine::Component {
public:
    static void Describe(Engine::Schema<AndroidStorageSaveWatcher>& schema);
    static AndroidStorageSaveWatcher& Instance();
    void Watch(AndroidStorageHandler& handler);

    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    static Engine::Routine SaveLoopAsync(AndroidStorageHandler* handler);

    std::vector<AndroidStorageHandler*> m_Handlers;  // handlers live for the run
};

/// Checks the store once when it starts: the first run on a device fails, later runs pass.
class TestAndroidStorage final : public Engine::Component {
public:
    static void Describe(Engine::Schema<TestAndroidStorage>& schema);
    void OnStart() override;
};

}  // namespace KavoUtils
