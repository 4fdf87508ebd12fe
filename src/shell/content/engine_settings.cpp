/*
 * Carries engine-wide physics and time settings between assets and the running engine. Push writes
 * an object's values into the engine, and Pull reads the engine's current values back into the
 * object. CreateDefault uses Pull to record the values in force at its first call, so that they
 * can be pushed again later. Layer collisions are stored as one bit per pair of layers, and both
 * physics classes share the helpers for that. GraphicsSettings and TagManager carry lists of
 * shaders, layers and tags.
 */
#include "shell/content/engine_settings.h"

#include "platform/core/time.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/physics_3d.h"
#include "platform/scene/schema.h"
#include "shell/content/content_info.h"

namespace KavoApp::Content {

ENGINE_REGISTER(DynamicsManager, "KavoApp.Content.DynamicsManager");
ENGINE_REGISTER(Physics2DSettings, "KavoApp.Content.Physics2DSettings");
ENGINE_REGISTER(TimeManager, "KavoApp.Content.TimeManager");
ENGINE_REGISTER(GraphicsSettings, "KavoApp.Content.GraphicsSettings");
ENGINE_REGISTER(TagManager, "KavoApp.Content.TagManager");

// These stay null until the matching CreateDefault method has run.
std::shared_ptr<DynamicsManager> DynamicsManager::DefaultDynamicsManager;
std::shared_ptr<Physics2DSettings> Physics2DSettings::DefaultPhysics2DSettings;
std::shared_ptr<TimeManager> TimeManager::DefaultTimeManager;

namespace CollisionMatrix {

// Each pair is stored once, in the row of the lower layer at the bit of the higher one, so the
// order of the arguments does not matter: layers 5 and 2 both ways read bit 5 of row 2.
bool Collides(const std::vector<int32_t>& matrix, int layerA, int layerB) {
    int row = std::min(layerA, layerB);
    int bit = std::max(layerA, layerB);
    // As row is never above bit, testing bit against LAYER_COUNT bounds both. A row missing from a
    // short matrix reads as not colliding, so an empty matrix lets no pair collide.
    if (row < 0 || bit >= LAYER_COUNT || static_cast<size_t>(row) >= matrix.size())
        return false;
    // Shifted as unsigned, so that bit 31, the sign bit of the stored integer, behaves like the
    // others.
    return (static_cast<uint32_t>(matrix[row]) >> bit) & 1u;
}

// Writes to the same half of the matrix that Collides reads. A pair out of range is ignored and
// leaves the matrix as it was.
void SetCollides(std::vector<int32_t>& matrix, int layerA, int layerB, bool collides) {
    int row = std::min(layerA, layerB);
    int bit = std::max(layerA, layerB);
    if (row < 0 || bit >= LAYER_COUNT)
        return;
    // A short matrix grows to full size, with new rows colliding with nothing, so that the row
    // index below is valid.
    if (matrix.size() < LAYER_COUNT)
        matrix.resize(LAYER_COUNT, 0);
    auto bits = static_cast<uint32_t>(matrix[row]);
    // For layers 1 and 3 the mask is 1 << 3 = 8: a row of 2 becomes 10 when set and 2 again when
    // cleared. Rows have 32 bits, so LAYER_COUNT must not exceed 32.
    bits = collides ? bits | (1u << bit) : bits & ~(1u << bit);
    matrix[row] = static_cast<int32_t>(bits);
}

}  // namespace CollisionMatrix

namespace {

// The engine is told what to ignore while the matrix holds what collides, hence the negation.
// Every pair is written, colliding or not, so nothing remains from the settings pushed before.
// Pairs are visited in both orders and get the same value each time.
template <class IgnoreFunction>
void PushMatrix(const std::vector<int32_t>& matrix, IgnoreFunction ignore) {
    for (int a = 0; a < CollisionMatrix::LAYER_COUNT; ++a)
        for (int b = 0; b < CollisionMatrix::LAYER_COUNT; ++b)
            ignore(a, b, !CollisionMatrix::Collides(matrix, a, b));
}

// The reverse of PushMatrix, with the same negation. Starting b at a visits each pair once, a
// layer with itself included, which is all the matrix stores.
template <class GetIgnoreFunction>
std::vector<int32_t> PullMatrix(GetIgnoreFunction ignored) {
    std::vector<int32_t> matrix(CollisionMatrix::LAYER_COUNT, 0);
    for (int a = 0; a < CollisionMatrix::LAYER_COUNT; ++a)
        for (int b = a; b < CollisionMatrix::LAYER_COUNT; ++b)
            CollisionMatrix::SetCollides(matrix, a, b, !ignored(a, b));
    return matrix;
}

template <class T>
void CreateDefault(std::shared_ptr<T>& stored, const char* name) {
    // Only the first call records anything. It has to come before a content's settings are pushed,
    // or the default would hold that content's values instead of the engine's own.
    if (stored)
        return;
    stored = std::make_shared<T>();
    stored->SetName(name);
    stored->Reset();
    // Comes after Reset, so that the engine's values win: a running time scale of 0.5 replaces the
    // 1 that Reset has just set.
    stored->Pull();
}

}  // namespace

// 3D physics

void DynamicsManager::Describe(Engine::Schema<DynamicsManager>& schema) {
    schema.Field("m_ContentInfo", &DynamicsManager::m_ContentInfo);
    schema.Field("m_Gravity", &DynamicsManager::m_Gravity);
    schema.Field("m_DefaultMaterial", &DynamicsManager::m_DefaultMaterial);
    schema.Field("m_BounceThreshold", &DynamicsManager::m_BounceThreshold);
    schema.Field("m_SleepThreshold", &DynamicsManager::m_SleepThreshold);
    schema.Field("m_DefaultContactOffset", &DynamicsManager::m_DefaultContactOffset);
    schema.Field("m_SolverIterationCount", &DynamicsManager::m_SolverIterationCount);
    schema.Field("m_QueriesHitTriggers", &DynamicsManager::m_QueriesHitTriggers);
    schema.Field("m_EnableAdaptiveForce", &DynamicsManager::m_EnableAdaptiveForce);
    schema.Field("m_LayerCollisionMatrix", &DynamicsManager::m_LayerCollisionMatrix);
}

void DynamicsManager::CreateDefaultDynamicsManager() {
    CreateDefault(DefaultDynamicsManager, "DefaultDynamicsManager");
}

// Gives the matrix its full size with every bit clear, which means that no layers collide. The
// other members keep their values.
void DynamicsManager::Reset() {
    m_LayerCollisionMatrix.assign(CollisionMatrix::LAYER_COUNT, 0);
}

// The plain values go straight into the engine's live settings object, the matrix pair by pair
// through calls. A setting added here needs its counterpart in Pull; otherwise the recorded
// default would push the member's initial value instead of the one the engine had.
void DynamicsManager::Push() const {
    Engine::Physics3DSettings& settings = Engine::Physics3D::Settings();
    settings.Gravity = m_Gravity;
    settings.BounceThreshold = m_BounceThreshold;
    settings.SleepThreshold = m_SleepThreshold;
    settings.DefaultContactOffset = m_DefaultContactOffset;
    settings.DefaultSolverIterations = m_SolverIterationCount;
    settings.QueriesHitTriggers = m_QueriesHitTriggers;
    PushMatrix(m_LayerCollisionMatrix,
               [](int a, int b, bool ignore) { Engine::Physics3D::IgnoreLayerCollision(a, b, ignore); });
}

void DynamicsManager::Pull() {
    const Engine::Physics3DSettings& settings = Engine::Physics3D::Settings();
    m_Gravity = settings.Gravity;
    m_BounceThreshold = settings.BounceThreshold;
    m_SleepThreshold = settings.SleepThreshold;
    m_DefaultContactOffset = settings.DefaultContactOffset;
    m_SolverIterationCount = settings.DefaultSolverIterations;
    m_QueriesHitTriggers = settings.QueriesHitTriggers;
    // Replaces the whole matrix, so its earlier size and content do not matter.
    m_LayerCollisionMatrix = PullMatrix(&Engine::Physics3D::GetIgnoreLayerCollision);
}

// 2D physics

void Physics2DSettings::Describe(Engine::Schema<Physics2DSettings>& schema) {
    schema.Field("m_ContentInfo", &Physics2DSettings::m_ContentInfo);
    schema.Field("m_Gravity", &Physics2DSettings::m_Gravity);
    schema.Field("m_DefaultMaterial", &Physics2DSettings::m_DefaultMaterial);
    schema.Field("m_VelocityIterations", &Physics2DSettings::m_VelocityIterations);
    schema.Field("m_PositionIterations", &Physics2DSettings::m_PositionIterations);
    schema.Field("m_VelocityThreshold", &Physics2DSettings::m_VelocityThreshold);
    schema.Field("m_MaxLinearCorrection", &Physics2DSettings::m_MaxLinearCorrection);
    schema.Field("m_MaxAngularCorrection", &Physics2DSettings::m_MaxAngularCorrection);
    schema.Field("m_MaxTranslationSpeed", &Physics2DSettings::m_MaxTranslationSpeed);
    schema.Field("m_MaxRotationSpeed", &Physics2DSettings::m_MaxRotationSpeed);
    schema.Field("m_MinPenetrationForPenalty", &Physics2DSettings::m_MinPenetrationForPenalty);
    schema.Field("m_BaumgarteScale", &Physics2DSettings::m_BaumgarteScale);
    schema.Field("m_BaumgarteTimeOfImpactScale", &Physics2DSettings::m_BaumgarteTimeOfImpactScale);
    schema.Field("m_TimeToSleep", &Physics2DSettings::m_TimeToSleep);
    schema.Field("m_LinearSleepTolerance", &Physics2DSettings::m_LinearSleepTolerance);
    schema.Field("m_AngularSleepTolerance", &Physics2DSettings::m_AngularSleepTolerance);
    schema.Field("m_QueriesHitTriggers", &Physics2DSettings::m_QueriesHitTriggers);
    schema.Field("m_QueriesStartInColliders", &Physics2DSettings::m_QueriesStartInColliders);
    schema.Field("m_ChangeStopsCallbacks", &Physics2DSettings::m_ChangeStopsCallbacks);
    schema.Field("m_LayerCollisionMatrix", &Physics2DSettings::m_LayerCollisionMatrix);
}

void Physics2DSettings::CreateDefaultPhysics2DSettings() {
    CreateDefault(DefaultPhysics2DSettings, "DefaultPhysics2DSettings");
}

// As for 3D physics, only the matrix is touched, and no layers collide afterwards.
void Physics2DSettings::Reset() {
    m_LayerCollisionMatrix.assign(CollisionMatrix::LAYER_COUNT, 0);
}

void Physics2DSettings::Push() const {
    // The qualifier matters: without it, the name would mean this class and not the engine's
    // settings.
    Engine::Physics2DSettings& settings = Engine::Physics2D::Settings();
    settings.Gravity = m_Gravity;
    settings.VelocityIterations = m_VelocityIterations;
    settings.PositionIterations = m_PositionIterations;
    settings.VelocityThreshold = m_VelocityThreshold;
    settings.MaxLinearCorrection = m_MaxLinearCorrection;
    settings.MaxAngularCorrection = m_MaxAngularCorrection;
    settings.MaxTranslationSpeed = m_MaxTranslationSpeed;
    settings.MaxRotationSpeed = m_MaxRotationSpeed;
    // The member and the engine setting have different names; Pull uses the same pairing, so a
    // change to one side has to be made on the other.
    settings.DefaultContactOffset = m_MinPenetrationForPenalty;
    settings.BaumgarteScale = m_BaumgarteScale;
    settings.BaumgarteTimeOfImpactScale = m_BaumgarteTimeOfImpactScale;
    settings.TimeToSleep = m_TimeToSleep;
    settings.LinearSleepTolerance = m_LinearSleepTolerance;
    settings.AngularSleepTolerance = m_AngularSleepTolerance;
    settings.QueriesHitTriggers = m_QueriesHitTriggers;
    settings.QueriesStartInColliders = m_QueriesStartInColliders;
    // The 2D and 3D engines keep separate ignore tables, so this leaves the 3D layer pairs alone.
    PushMatrix(m_LayerCollisionMatrix,
               [](int a, int b, bool ignore) { Engine::Physics2D::IgnoreLayerCollision(a, b, ignore); });
}

// Reads the same settings that Push writes, so a pull followed by a push leaves the engine as it
// was.
void Physics2DSettings::Pull() {
    const Engine::Physics2DSettings& settings = Engine::Physics2D::Settings();
    m_Gravity = settings.Gravity;
    m_VelocityIterations = settings.VelocityIterations;
    m_PositionIterations = settings.PositionIterations;
    m_VelocityThreshold = settings.VelocityThreshold;
    m_MaxLinearCorrection = settings.MaxLinearCorrection;
    m_MaxAngularCorrection = settings.MaxAngularCorrection;
    m_MaxTranslationSpeed = settings.MaxTranslationSpeed;
    m_MaxRotationSpeed = settings.MaxRotationSpeed;
    m_MinPenetrationForPenalty = settings.DefaultContactOffset;
    m_BaumgarteScale = settings.BaumgarteScale;
    m_BaumgarteTimeOfImpactScale = settings.BaumgarteTimeOfImpactScale;
    m_TimeToSleep = settings.TimeToSleep;
    m_LinearSleepTolerance = settings.LinearSleepTolerance;
    m_AngularSleepTolerance = settings.AngularSleepTolerance;
    m_QueriesHitTriggers = settings.QueriesHitTriggers;
    m_QueriesStartInColliders = settings.QueriesStartInColliders;
    m_LayerCollisionMatrix = PullMatrix(&Engine::Physics2D::GetIgnoreLayerCollision);
}

// Time

void TimeManager::Describe(Engine::Schema<TimeManager>& schema) {
    schema.Field("m_ContentInfo", &TimeManager::m_ContentInfo);
    schema.Field("m_FixedTimestep", &TimeManager::m_FixedTimestep);
    schema.Field("m_MaximumAllowedTimestep", &TimeManager::m_MaximumAllowedTimestep);
    schema.Field("m_TimeScale", &TimeManager::m_TimeScale);
}

void TimeManager::CreateDefaultTimeManager() {
    CreateDefault(DefaultTimeManager, "DefaultTimeManager");
}

// In seconds, a step of 0.02 makes 50 fixed steps per second, and the longest frame allowed,
// 0.3333333, has room for 16 whole steps.
void TimeManager::Reset() {
    m_TimeScale = 1;
    m_FixedTimestep = 0.02f;
    m_MaximumAllowedTimestep = 0.3333333f;
}

void TimeManager::Push() const {
    Engine::Time::SetFixedDeltaTime(m_FixedTimestep);
    Engine::Time::SetMaximumDeltaTime(m_MaximumAllowedTimestep);
    Engine::Time::SetTimeScale(m_TimeScale);
}

// The time scale is taken as it stands, so a pull while time is slowed or stopped records that
// value too.
void TimeManager::Pull() {
    m_FixedTimestep = Engine::Time::FixedDeltaTime();
    m_MaximumAllowedTimestep = Engine::Time::MaximumDeltaTime();
    m_TimeScale = Engine::Time::TimeScale();
}

// Carried settings

void GraphicsSettings::Describe(Engine::Schema<GraphicsSettings>& schema) {
    schema.Field("m_ContentInfo", &GraphicsSettings::m_ContentInfo);
    schema.Field("m_AlwaysIncludedShaders", &GraphicsSettings::m_AlwaysIncludedShaders);
}

// Replaces the whole list. Taken by value and moved, so a caller that moves its vector in avoids
// copying it.
void GraphicsSettings::SetAlwaysIncludedShaders(std::vector<std::shared_ptr<Engine::Asset>> shaders) {
    m_AlwaysIncludedShaders = std::move(shaders);
}

void TagManager::Describe(Engine::Schema<TagManager>& schema) {
    schema.Field("m_ContentInfo", &TagManager::m_ContentInfo);
    schema.Field("layers", &TagManager::layers);
    schema.Field("tags", &TagManager::tags);
}

void TagManager::Reset() {
    tags.clear();
    // Sizes the list and drops old names, so it must come before the indexed writes. A layer's
    // index here is also its row and bit in the collision matrices.
    layers.assign(CollisionMatrix::LAYER_COUNT, std::nullopt);
    layers[0] = "Default";
    layers[1] = "TransparentFX";
    layers[2] = "Ignore Raycast";
    // Index 3 is skipped on purpose of position: it stays unnamed, as do all layers from 6 on.
    layers[4] = "Water";
    layers[5] = "UI";
}

}  // namespace KavoApp::Content
