#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace Pudlet::BabyPuppet {

class Face;

/// Base of what rides on the face (soap, food splats): follows the face's place, turn and scale, and turns its
/// own sockets node as the face's turns.
class FaceOverlay : public Engine::Component {
public:
    static void Describe(Engine::Schema<FaceOverlay>& schema);

    Face* GetFace() const { return m_Face.Get(); }
    void SetFace(Face* face) { m_Face = face; }
    Engine::Node* Sockets() const { return m_Sockets.Get(); }
    void SetSockets(Engine::Node* sockets) { m_Sockets = sockets; }
    bool TrackFaceExpressionMotion() const { return m_TrackFaceExpressionMotion; }
    void SetTrackFaceExpressionMotion(bool track) { m_TrackFaceExpressionMotion = track; }
    Engine::Node& Transform() const { return GetNode(); }

    virtual void Align();

protected:
    void OnUpdate() override;

private:
    Engine::Ref<Face> m_Face;
    Engine::Ref<Engine::Node> m_Sockets;
    bool m_TrackFaceExpressionMotion = false;
};

}  // namespace Pudlet::BabyPuppet
