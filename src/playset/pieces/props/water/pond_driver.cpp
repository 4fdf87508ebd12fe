/*
 * Defines the area of a pond and steps what moves in it. The bounds and the water line are stored
 * as offsets from the node, so the water moves along when the node does. Each frame updates the
 * pond sockets before the waves.
 */
#include "playset/pieces/props/water/pond_driver.h"

#include <algorithm>
#include <limits>

#include "platform/scene/cached_lookup.h"
#include "playset/motion/moveable.h"
#include "playset/pieces/props/water/pond_wave.h"
#include "playset/sockets/socket.h"

namespace KavoPlayset::Spots::Water {

ENGINE_REGISTER(PondDriver, "KavoPlayset.Spots.Water.PondDriver");

void PondDriver::Describe(Engine::Schema<PondDriver>& schema) {
    schema.Field("m_LeftBound", &PondDriver::m_LeftBound);
    schema.Field("m_RightBound", &PondDriver::m_RightBound);
    schema.Field("m_WaterHeight", &PondDriver::m_WaterHeight);
}

void PondDriver::Reset() {
    // Authoring defaults measured from the sockets laid out under the pond.
    std::vector<Sockets::Socket*> sockets = GetNode().GetComponentsInChildren<Sockets::Socket>(true);
    if (sockets.empty())
        return;
    Engine::Vector3 origin = GetNode().Position();
    // Starting from the opposite extremes lets the first socket set both bounds.
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    for (Sockets::Socket* socket : sockets) {
        left = std::min(left, socket->Position().x);
        right = std::max(right, socket->Position().x);
    }
    // Stored relative to the node: with the node at x 10 and sockets from 7 to 14, the bounds
    // become -3 and 4.
    m_LeftBound = left - origin.x;
    m_RightBound = right - origin.x;
    // The height comes from the last socket found, not from an average or the highest one.
    m_WaterHeight = sockets.back()->Position().y - origin.y;
}

float PondDriver::LeftBound() const {
    return GetNode().Position().x + m_LeftBound;
}

float PondDriver::RightBound() const {
    return GetNode().Position().x + m_RightBound;
}

float PondDriver::WaterHeight() const {
    return GetNode().Position().y + m_WaterHeight;
}

bool PondDriver::IsInWater(const Core::Moveable& moveable) const {
    Engine::Vector2 at = moveable.Position();
    // Depth has no limit, so a piece that drops far below the line within one frame still counts
    // as in the water.
    return at.x >= LeftBound() && at.x <= RightBound() && at.y <= WaterHeight();
}

PondSocketDriver* PondDriver::SocketDriver() {
    return Engine::CachedInChildren(m_SocketDriver, GetNode());
}

const std::vector<Engine::Ref<PondWave>>& PondDriver::Waves() {
    // The flag, not the list, tells whether the search has run, so a pond without waves isn't
    // searched every frame.
    if (!m_WavesFound)
        for (PondWave* wave : GetNode().GetComponentsInChildren<PondWave>())
            m_Waves.emplace_back(wave);
    m_WavesFound = true;
    return m_Waves;
}

void PondDriver::OnEnable() {
    SpotManager::Join(*this);
}

void PondDriver::OnDisable() {
    SpotManager::Leave(*this);
}

void PondDriver::UpdateDriver() {
    if (PondSocketDriver* sockets = SocketDriver())
        sockets->UpdateSockets();
    for (const Engine::Ref<PondWave>& wave : Waves())
        if (wave)
            wave->UpdateWave();
}

}  // namespace KavoPlayset::Spots::Water
