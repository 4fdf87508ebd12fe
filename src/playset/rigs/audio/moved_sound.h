#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace Engine {
class Node;
}

namespace KavoPlayset::Audio {

/// Rides on a scene's sound object once it plays under the audio manager: it keeps the volume the sound was
/// authored with, so that every play starts from it, and takes the object along when its home scene goes.
class MovedSound final : public Engine::Component {
public:
    static void Describe(Engine::Schema<MovedSound>& schema);

    float AuthoredVolume() const { return m_AuthoredVolume; }
    void SetAuthoredVolume(float volume) { m_AuthoredVolume = volume; }
    /// The root of the hierarchy the sound came from; none for a sound that was a root itself.
    Engine::Node* Home() const { return m_Home.Get(); }
    void SetHome(Engine::Node* home);

private:
    void OnUpdate() override;

    float m_AuthoredVolume = 1.0f;
    Engine::Ref<Engine::Node> m_Home;
    bool m_HasHome = false;  // a home that reads as none was destroyed, not never set
};

}  // namespace KavoPlayset::Audio
