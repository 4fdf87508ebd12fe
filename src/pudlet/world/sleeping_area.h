#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace Pudlet::World {

/// Where the hub's babies go to sleep: an x range and a row of spots, each taken by one sleeper at a time.
class SleepingArea : public Engine::Component {
public:
    /// One place to sleep, in the area's local x.
    struct SleepingSpot {
        static void Describe(Engine::Schema<SleepingSpot>& schema);

        float m_Center = 0.0f;
        float m_Width = 1.0f;
        bool IsOccupied = false;
        Engine::Ref<Engine::Node> Transform;

        /// The spot's middle in world x.
        float WorldCenter() const;
    };

    static void Describe(Engine::Schema<SleepingArea>& schema);

    static SleepingArea* Current() { return s_Current.Get(); }
    static void SetCurrent(SleepingArea* area) { s_Current = area; }
    static void MakeCurrent(SleepingArea* area) { s_Current = area; }
    static void ResignCurrent(SleepingArea* area);

    Engine::Node* LeftEdge() const { return m_LeftEdgeObject.Get(); }
    Engine::Node* RightEdge() const { return m_RightEdgeObject.Get(); }
    std::vector<SleepingSpot>& SleepingSpots() { return m_SleepingSpots; }

    bool InRange(float x) const;
    bool InRange(float x, const SleepingSpot* spot) const;
    /// The free spot nearest to x, the first of equals; none when all are taken.
    SleepingSpot* GetClosestAvailableSleepingSpot(float worldX);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Node> m_LeftEdgeObject;
    Engine::Ref<Engine::Node> m_RightEdgeObject;
    std::vector<SleepingSpot> m_SleepingSpots;

    static inline Engine::Ref<SleepingArea> s_Current;
};

}  // namespace Pudlet::World
