/*
 * Encodes a texture as PNG, writes it to the persistent data folder and passes the file to the
 * gallery object through the platform bridge. Both Save overloads end in SaveScreenshot, which
 * gets the gallery before it touches the disk and the activity only once the file is complete.
 * Failures leave as exceptions, and the two bridge objects stay in static members until the next
 * save replaces them.
 */
#include "animation/photo/camera_roll.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/bridge/bridge.h"
#include "platform/core/format.h"
#include "platform/device/date_time.h"
#include "platform/render/texture.h"
#include "platform/storage/paths.h"

namespace KavoPhoto {

namespace {

namespace fs = std::filesystem;

/// Writes beside the target, then renames over it, so that a failed write leaves no half a picture behind.
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    // The temporary file shares the target's folder, so the rename needn't cross file systems:
    // "a.png" is first written as "a.png.part".
    std::string part = path + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing by hand flushes the last bytes while the result can still be tested; the one
        // check below then covers opening, writing and closing.
        out.close();
        if (!out) {
            // The overload with an error code doesn't throw, so a failed removal can't take the
            // place of the write error.
            std::error_code ignored;
            fs::remove(part, ignored);
            throw std::runtime_error("CameraRoll: cannot write " + path);
        }
    }
    std::error_code error;
    fs::rename(part, path, error);
    if (error) {
        fs::remove(part, error);
        throw std::runtime_error("CameraRoll: cannot write " + path);
    }
}

// Turns an empty object into an error here rather than at a later call; "what" names it, as in
// "Bridge: the gallery is none".
std::shared_ptr<Engine::BridgeObject> AsObject(const Engine::BridgeValue& value, const char* what) {
    auto object = Engine::BridgeAs<std::shared_ptr<Engine::BridgeObject>>(value, what);
    if (!object)
        throw Engine::BridgeError(std::string("Bridge: ") + what + " is none");
    return object;
}

}  // namespace

std::string CameraRoll::DefaultFilename() {
    Engine::DateTime now = Engine::Dates::LocalNow();
    // Zero-padded fields from year down to millisecond make the names sort by local time as plain
    // text; 9:05:03 gives "090503".
    return Engine::Format("{:04}-{:02}-{:02}-{:02}{:02}{:02}.{:03}.png", now.Year, now.Month, now.Day, now.Hour,
                          now.Minute, now.Second, now.Millisecond);
}

void CameraRoll::Save(const Engine::Texture2D& texture) {
    SaveScreenshot(texture, DefaultFilename());
}

void CameraRoll::Save(const Engine::Texture2D& texture, const std::string& pngName) {
    SaveScreenshot(texture, pngName);
}

void CameraRoll::SaveScreenshot(const Engine::Texture2D& texture, const std::string& pngName) {
    std::string path = Engine::Format("{}/{}", Engine::Paths::PersistentData(), pngName);
    Engine::Bridge& bridge = Engine::Bridge::Get();
    i = AsObject(bridge.CallStatic(GALLERY_CLASS, "instance"), "the gallery");
    std::vector<uint8_t> png = texture.EncodeToPng();
    // Checked before writing, so a failed encoding doesn't replace an existing picture of that
    // name with an empty file.
    if (png.empty())
        throw std::runtime_error("CameraRoll: the picture cannot be encoded as PNG");
    WriteFile(path, png);
    // If this fails, the PNG already written stays in the folder.
    currentActivity = AsObject(bridge.GetStatic(Engine::Bridge::PLAYER_CLASS, "currentActivity"), "the activity");
    // The order is the bare file name, the full path, then the activity.
    const Engine::BridgeValue arguments[] = {pngName, path, currentActivity};
    i->Call("SaveImage", arguments);
}

}  // namespace KavoPhoto
