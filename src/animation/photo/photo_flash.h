#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
class Camera;
class Material;
class MeshRenderer;
template <class T>
class Schema;
}  // namespace Engine

namespace KavoPhoto {

/// A flash never passes through black.
enum class PhotoFlashState : int32_t { Unknown = 0, Black = 1, White = 2, Fade = 3, Complete = 4 };

/// A full-view white flash in front of a camera: white for a moment, then a fade to nothing, then gone.
class PhotoFlash : public Engine::Component {
public:
    using CompleteDelegate = std::function<void()>;

    static constexpr float WHITE_SECONDS = 0.05f;
    static constexpr float FADE_SECONDS = 0.5f;

    static void Describe(Engine::Schema<PhotoFlash>& schema);

    /// A node "PhotoFlash" under the camera, camZ in front of it, that flashes as soon as it starts.
    static PhotoFlash& Create(Engine::Camera& camera, float camZ, CompleteDelegate completeCallback);

    /// The camera it belongs to while that lives, else the main camera (kept from then on).
    virtual Engine::Camera* Camera();
    virtual void SetCamera(Engine::Camera* camera) { m_Camera = camera; }
    virtual const CompleteDelegate& OnComplete() const { return m_OnComplete; }
    virtual void SetOnComplete(CompleteDelegate callback) { m_OnComplete = std::move(callback); }
    virtual PhotoFlashState State() const { return m_State; }
    virtual void SetState(PhotoFlashState state) { m_State = state; }
    virtual Engine::Node& Transform() { return GetNode(); }
    /// A material that draws one colour, transparency respected.
    virtual std::shared_ptr<Engine::Material> CreateMaterial();

    /// The quad's renderer once the flash runs.
    Engine::MeshRenderer* Renderer() const { return m_Renderer.Get(); }
    const std::shared_ptr<Engine::Material>& GetMaterial() const { return m_Material; }

protected:
    void OnStart() override;
    virtual Engine::Routine FlashAsync();

private:
    Engine::Ref<Engine::Camera> m_Camera;
    CompleteDelegate m_OnComplete;
    PhotoFlashState m_State = PhotoFlashState::Unknown;
    Engine::Ref<Engine::MeshRenderer> m_Renderer;
    std::shared_ptr<Engine::Material> m_Material;
    float m_Elapsed = 0;   // seconds into the fade
    float m_Duration = 0;  // seconds
};

}  // namespace KavoPhoto
