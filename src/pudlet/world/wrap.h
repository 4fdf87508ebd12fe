#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace Pudlet::World {

class WorldSceneController;
class WrapController;

/// Keeps apart where an object of the looping hub world logically is and where it is drawn: the wrap
/// controller draws it at its copy nearest the camera.
class Wrap : public Engine::Component {
public:
    static void Describe(Engine::Schema<Wrap>& schema);

    const Engine::Vector3& Position() const { return m_Position; }
    /// Moves the drawn position by the same change, so the display offset stays.
    void SetPosition(const Engine::Vector3& position);
    const Engine::Vector3& DisplayPosition() const { return m_DisplayPosition; }
    void SetDisplayPosition(const Engine::Vector3& position);
    /// Both positions become where the object now stands.
    virtual void RefreshPosition();
    bool UseZ() const { return m_UseZ; }
    void SetUseZ(bool useZ) { m_UseZ = useZ; }

    WorldSceneController* Scene();

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    WrapController* FindWrapController();

    bool m_UseZ = false;
    Engine::Vector3 m_Position{0.0f};
    Engine::Vector3 m_DisplayPosition{0.0f};
    Engine::Ref<WorldSceneController> m_Scene;
};

}  // namespace Pudlet::World
