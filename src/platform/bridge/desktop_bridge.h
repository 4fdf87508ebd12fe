#pragma once

#include "platform/bridge/bridge.h"

namespace Engine {

/// The bridge on a desktop: the locale from the environment, the data disk's real space, photos copied into
/// the user's Pictures folder, and minimising the window for going to the background.
class DesktopBridge : public Bridge {
public:
    DesktopBridge();

    std::string LocaleIdentifier() override;
    std::vector<std::string> PreferredLanguages() override;
    int64_t AvailableBytes() override;
    int64_t TotalBytes() override;
    void SaveImage(const std::string& name, const std::string& pngPath, const std::string& album) override;
    void MoveToBackground() override;

    /// The album of photos saved through the gallery class.
    static constexpr const char* PHOTO_ALBUM = "Pudlet";

private:
    void DefineLocalization();
    void DefineDisk();
    void DefineGallery();
    void DefinePlayer();
    void DefineGraphics();
};

}  // namespace Engine
