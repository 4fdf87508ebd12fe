/*
 * Runs a photo as a chain of steps. A touch on the button arms the controller, and the next late
 * update raises the flash and asks the camera for the large print. Its callback reveals the print
 * and asks for the hub's smaller photo, whose callback stores that photo and lets the flash fade.
 */
#include "pudlet/activities/dress/photo_controller.h"

#include "platform/device/device.h"
#include "platform/render/texture.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/dress/photo_button.h"
#include "pudlet/activities/dress/photo_camera.h"
#include "pudlet/activities/dress/photo_flash.h"
#include "pudlet/activities/dress/photo_preview.h"
#include "pudlet/activity/activity_baby_chooser.h"
#include "pudlet/world/baby_photo.h"

namespace Pudlet::Dress {

ENGINE_REGISTER(PhotoController, "Pudlet.Dress.PhotoController");

void PhotoController::Describe(Engine::Schema<PhotoController>& schema) {
    schema.Base<Engine::Component>();
}

PhotoButton* PhotoController::Button() {
    return Engine::CachedInChildren(m_Button, GetNode(), true);
}

Dress::PhotoCamera* PhotoController::Camera() {
    return Engine::CachedInChildren(m_Camera, GetNode(), true);
}

PhotoPreview* PhotoController::Preview() {
    return Engine::CachedInChildren(m_Preview, GetNode(), true);
}

// Inactive children have to count in this search, because the flash's node is switched off
// whenever it isn't showing.
PhotoFlash* PhotoController::Flash() {
    return Engine::CachedInChildren(m_Flash, GetNode(), true);
}

BabyPuppet::BabyName PhotoController::ActiveBaby() {
    return Activity::ActivityBabyChooser::ActiveBaby();
}

int PhotoController::PreviewPhotoSize() {
    return Engine::Device::ScreenSize().y;
}

// Adding 4 before the division by 5 rounds up: a height of 768 gives 1540 / 5 = 308, where the
// exact value is 307.2.
int PhotoController::WorldPhotoSizeFor(int screenHeight) {
    // ceil(2h / 5) in integers: 0.4f widened to double is a little above 0.4, so 1080 x 0.4f comes to
    // 432.000006, whose ceiling would be 433.
    return (2 * screenHeight + 4) / 5;
}

int PhotoController::WorldPhotoSize() {
    return WorldPhotoSizeFor(Engine::Device::ScreenSize().y);
}

void PhotoController::OnStart() {
    if (PhotoPreview* preview = Preview())
        preview->Init();
    if (PhotoFlash* flash = Flash())
        flash->Init();
}

void PhotoController::RevealPhotoButton() {
    // The action holds a plain pointer to this controller, so the controller has to outlive the
    // button's use of it.
    if (PhotoButton* button = Button())
        button->Reveal([this] { OnPhotoButtonFire(); });
}

void PhotoController::OnPhotoButtonFire() {
    IsArmed = true;
}

void PhotoController::OnLateUpdate() {
    if (!IsArmed)
        return;
    // Cleared before the photo starts. Several touches before one late update make a single photo,
    // and a later touch arms the next.
    IsArmed = false;
    TakePhoto();
}

void PhotoController::TakePhoto() {
    if (PhotoFlash* flash = Flash())
        flash->Reveal();
    TakePreviewPhoto();
}

void PhotoController::TakePreviewPhoto() {
    if (Dress::PhotoCamera* camera = Camera())
        camera->TakePhoto(PreviewPhotoSize(), [this](std::shared_ptr<Engine::Texture2D> photo) {
            OnPreviewPhotoComplete(std::move(photo));
        });
}

// The hub's photo is a second render at its own size, not a shrunken print. PhotoCamera calls back
// a frame after its render, so the two pictures are taken at different moments.
void PhotoController::OnPreviewPhotoComplete(std::shared_ptr<Engine::Texture2D> photo) {
    if (PhotoPreview* preview = Preview())
        preview->Reveal(std::move(photo));
    if (Dress::PhotoCamera* camera = Camera())
        camera->TakePhoto(WorldPhotoSize(),
                          [this](std::shared_ptr<Engine::Texture2D> photo) { OnWorldPhotoComplete(std::move(photo)); });
}

void PhotoController::OnWorldPhotoComplete(std::shared_ptr<Engine::Texture2D> photo) {
    // The store and the hub's frame share the photos: the previous one goes once nothing shows it any more.
    std::shared_ptr<Engine::Texture> old = World::BabyPhoto::GetPhoto(ActiveBaby());
    // The baby is asked for now, not when the button was touched, so the photo goes to whichever
    // baby is active on completion.
    World::BabyPhoto::SetPhoto(ActiveBaby(), std::move(photo));
    old.reset();
    // The flash has stayed at full strength through both renders and starts to fade only here.
    if (PhotoFlash* flash = Flash())
        flash->Fade();
}

}  // namespace Pudlet::Dress
