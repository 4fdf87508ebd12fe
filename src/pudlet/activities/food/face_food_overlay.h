#pragma once

#include "platform/math/types.h"
#include "platform/scene/ref.h"
#include "pudlet/puppet/face/face.h"
#include "pudlet/puppet/face/face_overlay.h"
#include "pudlet/puppet/face/face_part.h"

namespace Pudlet::Food {

/// The face as the food sees it: where it is, how big, where the mouth and eyes are, and sockets on the face's
/// sphere that food splats stick to as the face moves and turns.
class FaceFoodOverlay final : public BabyPuppet::FaceOverlay {
public:
    static void Describe(Engine::Schema<FaceFoodOverlay>& schema);

    static constexpr float ON_FACE_FRACTION = 0.8f;   // of the radius within which a point is on the face
    static constexpr float EYE_RADIUS = 0.12f;        // units
    static constexpr float MOUTH_AREA_RADIUS = 0.3f;  // units

    float FaceRadius() const { return m_FaceRadius; }
    void SetFaceRadius(float radius) { m_FaceRadius = radius; }
    /// How near the open mouth food must come to be eaten.
    float MouthRadius() const { return m_MouthRadius; }
    void SetMouthRadius(float radius) { m_MouthRadius = radius; }
    BabyPuppet::FacePartSocket* LeftEyeSocket() const { return m_LeftEyeSocket.Get(); }
    BabyPuppet::FacePartSocket* RightEyeSocket() const { return m_RightEyeSocket.Get(); }
    BabyPuppet::FacePartSocket* MouthSocket() const { return m_MouthSocket.Get(); }
    void SetMouthSocket(BabyPuppet::FacePartSocket* socket) { m_MouthSocket = socket; }

    bool IsPointOnFace(Engine::Vector3 point) const;
    bool IsPointOnFace(Engine::Vector2 point) const { return IsPointOnFace(Engine::Vector3(point, 0)); }
    /// A socket on the front of the face's sphere under the point, riding the overlay's sockets node.
    BabyPuppet::FacePartSocket& CreateSocket(Engine::Vector3 point);
    bool OnLeftEye(Engine::Vector3 point) const;
    bool OnRightEye(Engine::Vector3 point) const;
    bool OnMouth(Engine::Vector3 point) const;
    /// Nothing reacts yet to food held over the face.
    void FoodOverFace() {}

private:
    static bool Within(const BabyPuppet::FacePartSocket* socket, Engine::Vector3 point, float radius);

    float m_FaceRadius = 0.67f;   // units
    float m_MouthRadius = 0.12f;  // units
    Engine::Ref<BabyPuppet::FacePartSocket> m_LeftEyeSocket;
    Engine::Ref<BabyPuppet::FacePartSocket> m_RightEyeSocket;
    Engine::Ref<BabyPuppet::FacePartSocket> m_MouthSocket;
};

}  // namespace Pudlet::Food
