#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "pudlet/puppet/puppet_types.h"

namespace Engine {
template <class T>
class Schema;
class Texture2D;
}  // namespace Engine

namespace Pudlet::Dress {

class PhotoButton;
class PhotoCamera;
class PhotoFlash;
class PhotoPreview;

/// The portrait: from the first worn item on, the button takes a photo of the dressed-up baby; a flash, a large
/// print in the middle of the screen, and a smaller square copy handed to the hub for the baby's frame. The
/// photos are shared: the print's material, the hub's store and its frame each hold theirs, and letting go of
/// one never takes the picture from another.
class PhotoController final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PhotoController>& schema);

    static constexpr float WORLD_PHOTO_FRACTION = 0.4f;  // of the screen's height

    bool IsArmed = false;

    PhotoButton* Button();
    Dress::PhotoCamera* Camera();
    PhotoPreview* Preview();
    PhotoFlash* Flash();
    static BabyPuppet::BabyName ActiveBaby();
    /// The print's side in pixels: the screen's height.
    static int PreviewPhotoSize();
    /// The hub's photo side in pixels: 0.4 of the screen's height, rounded up.
    static int WorldPhotoSize();
    /// Worked out in whole pixels, so that no rounding of 0.4 lands a pixel short or long.
    static int WorldPhotoSizeFor(int screenHeight);

    void RevealPhotoButton();
    void OnPhotoButtonFire();
    void TakePhoto();
    void TakePreviewPhoto();
    void OnPreviewPhotoComplete(std::shared_ptr<Engine::Texture2D> photo);
    void OnWorldPhotoComplete(std::shared_ptr<Engine::Texture2D> photo);

private:
    void OnStart() override;
    void OnLateUpdate() override;

    Engine::Ref<PhotoButton> m_Button;
    Engine::Ref<Dress::PhotoCamera> m_Camera;
    Engine::Ref<PhotoPreview> m_Preview;
    Engine::Ref<PhotoFlash> m_Flash;
};

}  // namespace Pudlet::Dress
