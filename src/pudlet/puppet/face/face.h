#pragma once

#include <map>
#include <vector>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"
#include "pudlet/puppet/puppet_types.h"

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

}  // namespace Pudlet::BabyPuppet
