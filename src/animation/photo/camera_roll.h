#pragma once

#include <memory>
#include <string>

namespace Engine {
class BridgeObject;
class Texture2D;
}  // namespace Engine

namespace KavoPhoto {

/// Saves photos as PNG files in the app's data folder and hands each to the device's gallery.
class CameraRoll {
public:
    static constexpr const char* GALLERY_CLASS = "com.kavokavo.savescreenshot.SaveScreenshot";

    /// "2024-03-01-090503.007.png" for now, in local time.
    static std::string DefaultFilename();

    /// Every failure propagates: an unreachable gallery (Engine::BridgeError, nothing written), a picture that
    /// cannot be encoded or a file that cannot be written (std::runtime_error), a gallery that refuses the file.
    static void Save(const Engine::Texture2D& texture);
    static void Save(const Engine::Texture2D& texture, const std::string& pngName);
    static void SaveScreenshot(const Engine::Texture2D& texture, const std::string& pngName);

    /// The gallery object and the running activity of the last save.
    static inline std::shared_ptr<Engine::BridgeObject> i;
    static inline std::shared_ptr<Engine::BridgeObject> currentActivity;
};

}  // namespace KavoPhoto
