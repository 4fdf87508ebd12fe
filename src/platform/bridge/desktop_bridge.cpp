#include "platform/bridge/desktop_bridge.h"

#include <GLES3/gl3.h>

#include <filesystem>

#include "platform/core/data.h"
#include "platform/device/device.h"
#include "platform/device/locale.h"
#include "platform/render/display.h"
#include "platform/storage/paths.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// A name from outside becomes one plain path element, or is refused: it must not climb out of its folder.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::string Text(BridgeArgs args, size_t index, std::string_view what) {
    if (index >= args.size())
        throw BridgeError("Bridge: " + std::string(what) + " is missing");
    return BridgeAs<std::string>(args[index], what);
}

}  // namespace

DesktopBridge::DesktopBridge() {
    DefineLocalization();
    DefineDisk();
    DefineGallery();
    DefinePlayer();
    DefineGraphics();
}

std::string DesktopBridge::LocaleIdentifier() {
    return SystemLocale::Identifier();
}

std::vector<std::string> DesktopBridge::PreferredLanguages() {
    return SystemLocale::PreferredLanguages();
}

int64_t DesktopBridge::AvailableBytes() {
    return Device::FreeDiskBytes();
}

int64_t DesktopBridge::TotalBytes() {
    return Device::TotalDiskBytes();
}

void DesktopBridge::SaveImage(const std::string& name, const std::string& pngPath, const std::string& album) {
    if (!IsPlainName(name))
        throw BridgeError("SaveImage: refused the file name \"" + name + "\"");
    if (!album.empty() && !IsPlainName(album))
        throw BridgeError("SaveImage: refused the album name \"" + album + "\"");
    std::error_code error;
    if (!fs::is_regular_file(pngPath, error))
        throw BridgeError("SaveImage: no image at " + pngPath);
    fs::path folder = fs::path(Paths::Pictures()) / album;
    fs::create_directories(folder, error);
    // Copied under a hidden name beside the photo and renamed over it, so that a save cut short (the app killed,
    // the disk full) never leaves half a picture in the album under the photo's own name.
    fs::path part = folder / ("." + name + ".part");
    fs::copy_file(pngPath, part, fs::copy_options::overwrite_existing, error);
    if (!error)
        fs::rename(part, folder / name, error);
    if (error) {
        std::error_code ignored;
        fs::remove(part, ignored);
        throw BridgeError("SaveImage: cannot write " + (folder / name).string() + ": " + error.message());
    }
}

void DesktopBridge::MoveToBackground() {
    Display::Minimize();
}

void DesktopBridge::DefineLocalization() {
    DefineClass("com.kavokavo.KavoLocalization.Localization").StaticMethods["_KavoLocalization_currentLocaleJson"] =
        [this](BridgeArgs) -> BridgeValue {
        Data record = Data::MakeObject();
        record["localeIdentifier"] = LocaleIdentifier();
        Data& languages = record["preferredLanguageIdentifiers"] = Data::MakeArray();
        for (const auto& language : PreferredLanguages())
            languages.Append(language);
        return record.ToJson();
    };
}

void DesktopBridge::DefineDisk() {
    BridgeClass& disk = DefineClass("com.kavokavo.kavoutils.DiskUtil");
    // The one argument says internal or external storage; a desktop has one data disk.
    disk.StaticMethods["_GetAvailableBytes"] = [this](BridgeArgs) -> BridgeValue { return AvailableBytes(); };
    disk.StaticMethods["_GetTotalBytes"] = [this](BridgeArgs) -> BridgeValue { return TotalBytes(); };
}

void DesktopBridge::DefineGallery() {
    DefineClass("com.kavokavo.savescreenshot.SaveScreenshot").StaticMethods["instance"] =
        [this](BridgeArgs) -> BridgeValue {
        auto gallery = std::make_shared<BridgeObject>("com.kavokavo.savescreenshot.SaveScreenshot");
        // SaveImage(file name, full path, activity)
        gallery->DefineMethod("SaveImage", [this](BridgeArgs args) -> BridgeValue {
            SaveImage(Text(args, 0, "SaveImage's file name"), Text(args, 1, "SaveImage's path"), PHOTO_ALBUM);
            return {};
        });
        return gallery;
    };
}

void DesktopBridge::DefinePlayer() {
    // The app plug-in's player helper: made once at start, holds nothing the desktop needs.
    DefineClass("com.kavokavo.kavoapp.PlayerHelper");
    DefineClass(PLAYER_CLASS).StaticFields["currentActivity"] = [this]() -> BridgeValue {
        auto activity = std::make_shared<BridgeObject>("pudlet.engine.Activity");
        activity->DefineMethod("moveTaskToBack", [this](BridgeArgs) -> BridgeValue {
            MoveToBackground();
            return true;
        });
        return activity;
    };
}

void DesktopBridge::DefineGraphics() {
    DefineClass("android.opengl.GLES10").StaticMethods["glGetString"] = [](BridgeArgs args) -> BridgeValue {
        if (args.empty() || !Display::IsOpen())
            return std::string();
        const auto* text = glGetString(static_cast<GLenum>(BridgeAs<int64_t>(args[0], "glGetString's name")));
        return std::string(text ? reinterpret_cast<const char*>(text) : "");
    };
}

}  // namespace Engine
