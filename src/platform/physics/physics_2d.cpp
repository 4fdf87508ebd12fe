/*
 * Answers overlap and ray queries on the 2D colliders and edits the layer matrix, with all state
 * held by the one PhysicsWorld. The overlap queries share one path: each builds a search box and
 * an exact test, and Overlaps runs that test on the fixtures the tree reports and keeps each
 * collider once. Overlaps and Linecast bring the solver up to date with the nodes before they
 * search, so a caller can move a node and query it straight away.
 */
#include "platform/physics/physics_2d.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_world.h"

namespace Engine {
namespace {

constexpr float POINT_BOX = 1e-4f;  // half size of the box a point query searches, in world units

// Keeps layers within the 32 bits of a mask, as a shift by 32 or more, or by a negative count, is
// undefined.
bool ValidLayer(int layer) {
    return layer >= 0 && layer < Physics2D::LAYER_COUNT;
}

Collider2D* ColliderOf(const b2Fixture& fixture) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}

// Every collider that passes the mask and holds the point, each once, in the order the tree finds them.
std::vector<Collider2D*> Overlaps(Vector2 min, Vector2 max, uint32_t mask, const std::function<bool(b2Fixture&)>& hit,
                                  bool firstOnly) {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.SyncAll();
    std::vector<Collider2D*> found;
    world.Query(min, max, mask, [&](b2Fixture& fixture) {
        Collider2D* collider = ColliderOf(fixture);
        // A collider can own several fixtures: one already listed skips the exact test and is not
        // added twice.
        if (std::find(found.begin(), found.end(), collider) == found.end() && hit(fixture))
            found.push_back(collider);
        // Returning false ends the search, so with firstOnly the result is the first match in tree
        // order, not the nearest one.
        return !(firstOnly && !found.empty());
    });
    return found;
}

}  // namespace

Physics2DSettings& Physics2D::Settings() {
    return PhysicsWorld::Get().Settings();
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB))
        return;
    PhysicsWorld& world = PhysicsWorld::Get();
    // A set bit means the layers collide. Both rows are changed because LayersCollide reads just
    // the row of its first layer: ignoring 3 and 5 clears bit 5 of row 3 and bit 3 of row 5.
    auto set = [&world, ignore](int row, int column) {
        uint32_t bit = 1u << column;
        world.LayerMask(row) = ignore ? world.LayerMask(row) & ~bit : world.LayerMask(row) | bit;
    };
    set(layerA, layerB);
    set(layerB, layerA);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    return ValidLayer(layerA) && ValidLayer(layerB) && !PhysicsWorld::Get().LayersCollide(layerA, layerB);
}

uint32_t Physics2D::LayerCollisionMask(int layer) {
    return ValidLayer(layer) ? PhysicsWorld::Get().LayerMask(layer) : 0;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, uint32_t layerMask) {
    auto found = Overlaps(
        point - POINT_BOX, point + POINT_BOX, layerMask,
        [point](b2Fixture& fixture) { return fixture.TestPoint(b2Vec2(point.x, point.y)); }, true);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, uint32_t layerMask) {
    return Overlaps(
        point - POINT_BOX, point + POINT_BOX, layerMask,
        [point](b2Fixture& fixture) { return fixture.TestPoint(b2Vec2(point.x, point.y)); }, false);
}

namespace {

std::vector<Collider2D*> CircleOverlaps(Vector2 center, float radius, uint32_t mask, bool firstOnly) {
    b2CircleShape circle;
    circle.m_p = b2Vec2(center.x, center.y);
    circle.m_radius = std::max(radius, 0.0f);
    b2Transform identity;
    identity.SetIdentity();
    // The circle is already in world space, hence the identity transform. The box search alone
    // would let corners through: for radius 1 at the origin, a tiny collider at (0.9, 0.9) is in
    // the box but about 1.27 away.
    return Overlaps(
        center - circle.m_radius, center + circle.m_radius, mask,
        [&](b2Fixture& fixture) {
            for (int32 child = 0; child < fixture.GetShape()->GetChildCount(); ++child)
                if (b2TestOverlap(&circle, 0, fixture.GetShape(), child, identity, fixture.GetBody()->GetTransform()))
                    return true;
            return false;
        },
        firstOnly);
}

}  // namespace

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, uint32_t layerMask) {
    auto found = CircleOverlaps(center, radius, layerMask, true);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, uint32_t layerMask) {
    return CircleOverlaps(center, radius, layerMask, false);
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, uint32_t layerMask) {
    Vector2 half = glm::max(size * 0.5f, Vector2(0.0f));
    b2PolygonShape box;
    // Box2D needs a polygon with some area, so a size of (4, 0) becomes half sizes of 2 and
    // b2_linearSlop.
    box.SetAsBox(std::max(half.x, b2_linearSlop), std::max(half.y, b2_linearSlop), b2Vec2(center.x, center.y), 0.0f);
    b2Transform identity;
    identity.SetIdentity();
    return Overlaps(
        center - half, center + half, layerMask,
        [&](b2Fixture& fixture) {
            for (int32 child = 0; child < fixture.GetShape()->GetChildCount(); ++child)
                if (b2TestOverlap(&box, 0, fixture.GetShape(), child, identity, fixture.GetBody()->GetTransform()))
                    return true;
            return false;
        },
        false);
}

std::vector<Collider2D*> Physics2D::OverlapAreaAll(Vector2 cornerA, Vector2 cornerB, uint32_t layerMask) {
    Vector2 min = glm::min(cornerA, cornerB);
    Vector2 max = glm::max(cornerA, cornerB);
    std::vector<Collider2D*> found = OverlapBoxAll((min + max) * 0.5f, max - min, layerMask);
    std::sort(found.begin(), found.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->InstanceId() < b->InstanceId(); });
    return found;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
    float length = glm::length(direction);
    // Written as negations so that NaN fails them too; a zero direction has no heading to
    // normalise.
    if (!(length > 0) || !(distance >= 0))
        return {};
    distance = std::min(distance, MAX_CAST_DISTANCE);
    // The length of the direction does not scale the reach: (0, 2) with a distance of 5 ends 5
    // units above the origin of the ray.
    return Linecast(origin, origin + direction / length * distance, layerMask);
}

RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, uint32_t layerMask) {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.SyncAll();
    return world.Cast(start, end, layerMask, nullptr);
}

void Physics2D::SyncTransforms() {
    PhysicsWorld::Get().SyncAll();
}

void Physics2D::Simulate(float seconds) {
    PhysicsWorld::Get().Step(seconds);
}

}  // namespace Engine
