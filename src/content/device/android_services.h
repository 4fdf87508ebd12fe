#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoUtils {

/// Asks the utilities plug-in about permissions; a failed call is logged and reads false.
class AndroidPermissionUtil {
public:
    static constexpr const char* PLUGIN_CLASS = "com.kavokavo.kavoutils.PermissionStatus";
    static bool IsPermissionGranted(const std::string& permission);
    static bool HasAskedForPermission(const std::string& permission);
};

/// Asks the utilities plug-in about the shared external storage.
class AndroidExternalStorageUtil {
public:
    static constexpr const char* PLUGIN_CLASS = "com.kavokavo.kavoutils.ExternalStorageUtil";
    static bool IsExternalStorageMounted();
    /// Empty when it cannot be read.
    static std::string GetExternalPublicDirectory();
};

/// Disk space through the utilities plug-in.
class AndroidDiskUtil {
public:
    static constexpr const char* PLUGIN_CLASS = "com.kavokavo.kavoutils.DiskUtil";
    static constexpr int64_t UNKNOWN_BYTES = std::numeric_limits<int64_t>::max();
    /// A tenth of the total is "low".
    static constexpr int64_t LOW_SPACE_DIVISOR = 10;

    /// Replaces the built-in threshold when set.
    static std::function<int64_t(bool externalStorage)> LowDiskSpaceThresholdFunc;
    /// UNKNOWN_BYTES, logged, when the plug-in cannot answer.
    static int64_t AvailableBytes(bool externalStorage);
    static int64_t TotalBytes(bool externalStorage);
    /// A tenth of the total; UNKNOWN_BYTES when the total is unknown.
    static int64_t LowDiskSpaceThreshold(bool externalStorage);
    /// An unknown total is never "low".
    static bool IsAvailableDiskSpaceLow(bool externalStorage);
};

/// The other platform's disk query: inert here.
class iOSDiskUtil {
public:
    static std::function<int64_t()> LowDiskSpaceThresholdFunc;
    static bool IsAvailableDiskSpaceLow() { return false; }
    static int64_t TotalBytes() { return AndroidDiskUtil::UNKNOWN_BYTES; }
    static int64_t AvailableBytes() { return AndroidDiskUtil::UNKNOWN_BYTES; }
};

/// The other platform's keychain: inert here.
class KeychainStoreUtil final : public Engine::Component {
public:
    static void Describe(Engine::Schema<KeychainStoreUtil>& schema);
    static bool SetStringInKeychain(const std::string&, const std::string&, bool) { return false; }
    static std::optional<std::string> GetStringFromKeychain(const std::string&, bool) { return std::nullopt; }
    static void DeleteStringFromKeychain(const std::string&, bool) {}
    static bool KeychainContainsKey(const std::string&, bool) { return false; }
    static bool SetStringInSharedKeychain(const std::string&, const std::string&, const std::string&,
                                          const std::string&, bool) {
        return false;
    }
    static std::optional<std::string> GetStringFromSharedKeychain(const std::string&, const std::string&,
                                                                  const std::string&, bool) {
        return std::nullopt;
    }
    static void DeleteStringFromSharedKeychain(const std::string&, const std::string&, const std::string&, bool) {}
    static bool SharedKeychainContainsKey(const std::string&, const std::string&, const std::string&, bool) {
        return false;
    }
};

}  // namespace KavoUtils
