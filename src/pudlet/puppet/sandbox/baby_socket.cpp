/*
 * Decides whether a baby may snap in, remembers the one that did, and drives the hint that points
 * carried babies to the socket. CanAttachBaby only answers; Baby::AttachToSocket does the move and
 * then reports back through OnAttachBaby.
 */
#include "pudlet/puppet/sandbox/baby_socket.h"

#include <algorithm>
#include <limits>

#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "pudlet/puppet/sandbox/baby.h"
#include "pudlet/puppet/sandbox/baby_socket_hint.h"

namespace Pudlet::PuppetWorld {

ENGINE_REGISTER(BabySocket, "Pudlet.PuppetWorld.BabySocket");

void BabySocket::Describe(Engine::Schema<BabySocket>& schema) {
    schema.Field("SnapRadius", &BabySocket::SnapRadius);
    schema.Field("SnapSpeedLimit", &BabySocket::SnapSpeedLimit);
}

BabySocketHint* BabySocket::Hint() {
    return Engine::CachedInChildren(m_Hint, GetNode());
}

// Measured in world x and y, so a difference in depth does not count. Both limits are inclusive:
// with SnapRadius 1, a baby 0.6 across and 0.8 up is at distance 1 and fits.
bool BabySocket::CanAttachBaby(Baby& baby) {
    if (m_Baby)
        return false;
    float distance = glm::length(Engine::Vector2(baby.GetNode().Position()) - Engine::Vector2(GetNode().Position()));
    return distance <= SnapRadius && glm::length(baby.Velocity) <= SnapSpeedLimit;
}

void BabySocket::OnAttachBaby(Baby& baby) {
    m_Baby = &baby;
}

void BabySocket::OnRemoveBaby(Baby& baby) {
    // A baby that is not the occupant cannot free the socket.
    if (m_Baby.Get() == &baby)
        m_Baby.Reset();
}

void BabySocket::UpdateHint(const std::vector<Baby*>& grabbed, const Engine::Rect& cameraRect) {
    BabySocketHint* hint = Hint();
    if (!hint)
        return;
    // Stays infinite when no baby is carried, which hides the hint.
    float nearest = std::numeric_limits<float>::infinity();
    Engine::Vector2 here(GetNode().Position());
    for (Baby* baby : grabbed)
        nearest = std::min(nearest, glm::length(Engine::Vector2(baby->GetNode().Position()) - here));
    bool inView = cameraRect.Contains(here);
    // The gap between the two distances stops flicker: 3.9 shows, 4.3 hides, and 4.1 leaves an
    // in-view hint as it was.
    if (nearest < BabySocketHint::ShowDistance && inView)
        hint->Show();
    else if (nearest > BabySocketHint::HideDistance || !inView)
        hint->Hide();
}

}  // namespace Pudlet::PuppetWorld
