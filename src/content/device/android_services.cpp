/*
 * Answers permission, storage and disk questions by calling static methods of Java plug-in classes
 * through the engine bridge. The public methods go through shared helpers that turn a thrown
 * std::exception into a log line and a fallback: false, an empty string or UNKNOWN_BYTES. The
 * low-space test builds on the byte queries and treats that last value as "cannot tell".
 */
#include "content/device/android_services.h"

#include <vector>

#include "platform/bridge/bridge.h"
#include "platform/core/log.h"
#include "platform/scene/schema.h"

namespace KavoUtils {

ENGINE_REGISTER(KeychainStoreUtil, "KavoUtils.KeychainStoreUtil");

// The component has no fields to describe, but registration still expects this method.
void KeychainStoreUtil::Describe(Engine::Schema<KeychainStoreUtil>&) {}

std::function<int64_t(bool)> AndroidDiskUtil::LowDiskSpaceThresholdFunc;
std::function<int64_t()> iOSDiskUtil::LowDiskSpaceThresholdFunc;

namespace {

const char* Flag(bool value) {
    return value ? "True" : "False";
}

// A plug-in call: a temporary instance of the class, the static method called on it, the instance let go.
Engine::BridgeValue Call(const char* className, const char* method, std::vector<Engine::BridgeValue> args = {}) {
    Engine::Bridge& bridge = Engine::Bridge::Get();
    std::shared_ptr<Engine::BridgeObject> temporary = bridge.New(className);
    return bridge.CallStatic(className, method, args);
}

Engine::BridgeValue CurrentActivity() {
    return Engine::Bridge::Get().GetStatic(Engine::Bridge::PLAYER_CLASS, "currentActivity");
}

// The failure text is a format with two placeholders, filled with the permission and then the
// reason, so new callers must keep that order.
bool AskPermission(const char* method, const std::string& permission, const char* failure) {
    bool result = false;
    try {
        // The conversion sits inside the try as well, so an answer of the wrong type that throws
        // also reads as false.
        result = Engine::BridgeAs<bool>(
            Call(AndroidPermissionUtil::PLUGIN_CLASS, method, {CurrentActivity(), permission}), method);
    } catch (const std::exception& error) {
        Engine::Log::Error(failure, permission, error.what());
    }
    return result;
}

// Unlike in AskPermission, the failure text here is a plain prefix that the reason is appended to,
// with no placeholders.
int64_t AskBytes(const char* method, bool externalStorage, const char* failure) {
    try {
        return Engine::BridgeAs<int64_t>(Call(AndroidDiskUtil::PLUGIN_CLASS, method, {externalStorage}), method);
    } catch (const std::exception& error) {
        Engine::Log::Error("{}{}", failure, error.what());
        return AndroidDiskUtil::UNKNOWN_BYTES;
    }
}

}  // namespace

bool AndroidPermissionUtil::IsPermissionGranted(const std::string& permission) {
    bool granted =
        AskPermission("_IsPermissionGranted", permission, "Failed to check if {} permission is granted. Reason: {}");
    Engine::Log::Info("Is [{}] granted? [{}]", permission, Flag(granted));
    return granted;
}

bool AndroidPermissionUtil::HasAskedForPermission(const std::string& permission) {
    bool asked =
        AskPermission("_HasAskedForPermission", permission, "Failed to check if {} permission was asked. Reason: {}");
    Engine::Log::Info("Has [{}] asked? [{}]", permission, Flag(asked));
    return asked;
}

bool AndroidExternalStorageUtil::IsExternalStorageMounted() {
    bool mounted = false;
    try {
        mounted = Engine::BridgeAs<bool>(Call(PLUGIN_CLASS, "_IsExternalStorageReadAndWritable"), "mounted");
    } catch (const std::exception& error) {
        Engine::Log::Error("Failed to check if external storage is mounted. Reason: {}", error.what());
    }
    Engine::Log::Info("Is external storage mounted? [{}]", Flag(mounted));
    return mounted;
}

// An empty result means failure, so callers that join a file name to it should check that the
// storage is mounted first.
std::string AndroidExternalStorageUtil::GetExternalPublicDirectory() {
    std::string path;
    try {
        path = Engine::BridgeAs<std::string>(Call(PLUGIN_CLASS, "_GetExternalPublicDirectory"), "directory");
    } catch (const std::exception& error) {
        Engine::Log::Error("Failed to get external storage file path. Reason: {}", error.what());
    }
    Engine::Log::Info("External storage file path is [{}]", path);
    return path;
}

int64_t AndroidDiskUtil::AvailableBytes(bool externalStorage) {
    return AskBytes("_GetAvailableBytes", externalStorage, "Failed to get disk space availableBytes. Reason: ");
}

int64_t AndroidDiskUtil::TotalBytes(bool externalStorage) {
    return AskBytes("_GetTotalBytes", externalStorage, "Failed to get disk space totalBytes. Reason: ");
}

// For example, a total of 64,000,000,000 bytes gives a threshold of 6,400,000,000.
int64_t AndroidDiskUtil::LowDiskSpaceThreshold(bool externalStorage) {
    int64_t total = TotalBytes(externalStorage);
    // Dividing first cannot overflow, and an unknown total stays unknown.
    return total == UNKNOWN_BYTES ? UNKNOWN_BYTES : total / LOW_SPACE_DIVISOR;
}

bool AndroidDiskUtil::IsAvailableDiskSpaceLow(bool externalStorage) {
    // An installed function replaces the built-in rule entirely, so the total is not queried; it
    // can return UNKNOWN_BYTES to switch the test off.
    int64_t threshold =
        LowDiskSpaceThresholdFunc ? LowDiskSpaceThresholdFunc(externalStorage) : LowDiskSpaceThreshold(externalStorage);
    // Without this exit the unknown value, the largest int64_t, would be at least as big as any
    // free space and always read as low.
    if (threshold == UNKNOWN_BYTES)
        return false;
    // Free space equal to the threshold counts as low. If the free space is unknown, it is the
    // largest int64_t, so a known threshold stays below it and the answer is false.
    return threshold >= AvailableBytes(externalStorage);
}

}  // namespace KavoUtils
