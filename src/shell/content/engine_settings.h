#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/math/types.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoApp::Content {

class ContentInfo;

/// The layer collision matrix of a physics snapshot: row i belongs to layer i; the pair (a, b) lives in the row of
/// the smaller layer at the bit of the larger, and a set bit means the two collide.
namespace CollisionMatrix {
constexpr int LAYER_COUNT = 32;
bool Collides(const std::vector<int32_t>& matrix, int layerA, int layerB);
void SetCollides(std::vector<int32_t>& matrix, int layerA, int layerB, bool collides);
}  // namespace CollisionMatrix

/// A snapshot of the 3D physics settings that a content runs with.
class DynamicsManager final : public Engine::Asset {
public:
    static void Describe(Engine::Schema<DynamicsManager>& schema);
    static std::shared_ptr<DynamicsManager> DefaultDynamicsManager;
    /// Start-up: takes the engine's own settings as the default, once.
    static void CreateDefaultDynamicsManager();

    void Push() const;
    void Pull();
    /// The values of a new snapshot.
    void Reset();

    Engine::Vector3 m_Gravity{0.0f};
    std::shared_ptr<Engine::Asset> m_DefaultMaterial;
    float m_BounceThreshold = 0;
    float m_SleepThreshold = 0;
    float m_DefaultContactOffset = 0;
    int32_t m_SolverIterationCount = 0;
    bool m_QueriesHitTriggers = false;
    bool m_EnableAdaptiveForce = false;
    std::vector<int32_t> m_LayerCollisionMatrix = std::vector<int32_t>(CollisionMatrix::LAYER_COUNT, 0);
    std::shared_ptr<ContentInfo> m_ContentInfo;  // whose snapshot this is; not read at run time
};

/// A snapshot of the 2D physics settings that a content runs with.
class Physics2DSettings final : public Engine::Asset {
public:
    static void Describe(Engine::Schema<Physics2DSettings>& schema);
    static std::shared_ptr<Physics2DSettings> DefaultPhysics2DSettings;
    static void CreateDefaultPhysics2DSettings();

    void Push() const;
    void Pull();
    /// The values of a new snapshot.
    void Reset();

    Engine::Vector2 m_Gravity{0.0f};
    std::shared_ptr<Engine::Asset> m_DefaultMaterial;
    int32_t m_VelocityIterations = 0;
    int32_t m_PositionIterations = 0;
    float m_VelocityThreshold = 0;
    float m_MaxLinearCorrection = 0;
    float m_MaxAngularCorrection = 0;
    float m_MaxTranslationSpeed = 0;
    float m_MaxRotationSpeed = 0;
    float m_MinPenetrationForPenalty = 0;  // the default contact offset
    float m_BaumgarteScale = 0;
    float m_BaumgarteTimeOfImpactScale = 0;
    float m_TimeToSleep = 0;
    float m_LinearSleepTolerance = 0;
    float m_AngularSleepTolerance = 0;
    bool m_QueriesHitTriggers = false;
    bool m_QueriesStartInColliders = false;
    bool m_ChangeStopsCallbacks = false;
    std::vector<int32_t> m_LayerCollisionMatrix = std::vector<int32_t>(CollisionMatrix::LAYER_COUNT, 0);
    std::shared_ptr<ContentInfo> m_ContentInfo;
};

/// A snapshot of the time settings that a content runs with.
class TimeManager final : public Engine::Asset {
public:
    static void Describe(Engine::Schema<TimeManager>& schema);
    static std::shared_ptr<TimeManager> DefaultTimeManager;
    static void CreateDefaultTimeManager();

    void Push() const;
    void Pull();
    /// The values of a new snapshot.
    void Reset();

    float m_FixedTimestep = 0.02f;                // seconds
    float m_MaximumAllowedTimestep = 0.3333333f;  // seconds
    float m_TimeScale = 1;
    std::shared_ptr<ContentInfo> m_ContentInfo;
};

/// The shaders a content needs at hand; carried, never applied.
class GraphicsSettings final : public Engine::Asset {
public:
    static void Describe(Engine::Schema<GraphicsSettings>& schema);
    const std::vector<std::shared_ptr<Engine::Asset>>& AlwaysIncludedShaders() const { return m_AlwaysIncludedShaders; }
    void SetAlwaysIncludedShaders(std::vector<std::shared_ptr<Engine::Asset>> shaders);

    std::vector<std::shared_ptr<Engine::Asset>> m_AlwaysIncludedShaders;
    std::shared_ptr<ContentInfo> m_ContentInfo;
};

/// A content's own layer names and tags; carried, never applied.
class TagManager final : public Engine::Asset {
public:
    static void Describe(Engine::Schema<TagManager>& schema);
    const std::vector<std::optional<std::string>>& Layers() const { return layers; }
    const std::vector<std::string>& Tags() const { return tags; }
    /// The values of a new snapshot.
    void Reset();

    TagManager() { Reset(); }
    std::vector<std::optional<std::string>> layers;  // 32 names, an entry may be none
    std::vector<std::string> tags;
    std::shared_ptr<ContentInfo> m_ContentInfo;
};

}  // namespace KavoApp::Content
