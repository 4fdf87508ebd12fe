#pragma once

#include <map>
#include <vector>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"
#include "pudlet/puppet/puppet_types.h"

namespace Engine {
class Mesh;
}

namespace Pudlet::BabyPuppet {

class FaceAnimator;
class FaceExpression;
class FacePart;
class FacePartSocket;

/// The baby's face, drawn flat but turning like a ball: the sockets of its parts lie on a sphere round the
/// sockets node, which turns to look at the look point, and the parts follow their sockets in x and y.
class Face final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Face>& schema);

    Engine::Node* MarkerRegistration() const { return m_MarkerRegistration.Get(); }
    void SetMarkerRegistration(Engine::Node* node) { m_MarkerRegistration = node; }

    Engine::Vector2 Position() const;
    Engine::Node& Transform() const { return GetNode(); }
    /// The parent of the first face part socket below the face.
    Engine::Node* Sockets();
    Engine::Vector3 Up() const;
    const std::vector<FacePart*>& Parts();
    const std::map<FacePartKey, FacePart*>& PartsByKey();
    FacePart* GetPart(FacePartKey key);
    FacePartSocket* GetSocket(FacePartKey key);
    FaceAnimator* Animator();
    FaceExpression* Expression();

    Engine::Vector3 LookPoint() const { return m_LookPoint; }
    /// Turns the sockets node toward the point, then puts every part on its socket.
    void SetLookPoint(Engine::Vector3 point);
    void ApplyFacePartSockets();

private:
    void OnWake() override;
    void GatherParts();

    Engine::Ref<Engine::Node> m_MarkerRegistration;
    Engine::Ref<FaceAnimator> m_Animator;
    std::vector<FacePart*> m_Parts;  // below the face; they die with it
    std::map<FacePartKey, FacePart*> m_PartsByKey;
    bool m_PartsGathered = false;
    Engine::Vector3 m_LookPoint{0.0f};
    Engine::Ref<Engine::Node> m_Sockets;
};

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

namespace Pudlet {

/// A point on the face sphere given in spherical angles: where food lands on the face.
class FaceFoodSocket final : public Engine::Component {
public:
    static void Describe(Engine::Schema<FaceFoodSocket>& schema);

    float Radius = 0;
    float PolarAngle = 0;      // degrees
    float AzimuthalAngle = 0;  // degrees

    /// Sets the local position from the three values.
    void ApplySphericalCoords();
    Engine::Node& Transform() const { return GetNode(); }
};

}  // namespace Pudlet

namespace Pudlet::Utils {

/// Pairs a baby with a mesh, for things drawn differently for each baby.
class BabyNameMeshPair final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BabyNameMeshPair>& schema);

    BabyPuppet::BabyName BabyName = BabyPuppet::BabyName::Wubbin;
    std::shared_ptr<Engine::Mesh> Mesh;
};

}  // namespace Pudlet::Utils
