/*
 * Hands out bottles and non-bottle items, milk colours and milk materials, and passes puppet
 * events and bottle drags on to the PuppetMaster. Prefabs and colours are picked through Draw,
 * which keeps one RandomArrayIndex per list, made on first use. A milk colour and its appeal share
 * one index, so NextMilkColour has to come before CurrentMilkColorAppeal for the same bottle.
 * Materials are lent as pointers into m_MilkMaterialSets, so that list must keep its storage once
 * the first pointer is taken.
 */
#include "pudlet/activities/drink/drink_scene_controller.h"

#include <algorithm>

#include "foundation/depth/depth_group.h"
#include "platform/assets/template.h"
#include "platform/core/log.h"
#include "platform/device/random.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/drink/bottle.h"
#include "pudlet/activities/drink/drink_sound_controller.h"
#include "pudlet/activities/drink/puppet_master.h"
#include "pudlet/puppet/face/face_expression.h"
#include "pudlet/puppet/puppet.h"

namespace Pudlet::Drink {

ENGINE_REGISTER(MilkMaterialSet, "Pudlet.Drink.DrinkSceneController.MilkMaterialSet");
ENGINE_REGISTER(DrinkSceneController, "Pudlet.Drink.DrinkSceneController");

namespace {

// Channels run from 0 to 255 and come out as 0 to 1, so 134 gives about 0.525; without the casts
// the integer division would turn it into 0.
Engine::Color Rgba(int r, int g, int b) {
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255, 1};
}

// Milk, chocolate, strawberry, raspberry, pear, blackcurrant and banana.
std::vector<Engine::Color> DefaultMilkColours() {
    return {Rgba(255, 250, 239), Rgba(214, 134, 78),  Rgba(255, 149, 213), Rgba(231, 123, 164),
            Rgba(162, 182, 77),  Rgba(171, 105, 222), Rgba(255, 214, 151)};
}

// The colours dealt a fixed mood each, from the most disliked up; the rest are liked or not minded.
constexpr int FIXED_MOODS = 5;

}  // namespace

void MilkMaterialSet::Describe(Engine::Schema<MilkMaterialSet>& schema) {
    schema.Field("Milk", &MilkMaterialSet::Milk);
    schema.Field("Stencil", &MilkMaterialSet::Stencil);
}

void DrinkSceneController::Describe(Engine::Schema<DrinkSceneController>& schema) {
    schema.Base<Activity::ActivitySceneController>();
    schema.Field("FloorY", &DrinkSceneController::m_FloorY);
    schema.Field("DrinkingAngle", &DrinkSceneController::m_DrinkingAngle);
    schema.Field("BottlePrefabs", &DrinkSceneController::m_BottlePrefabs);
    schema.Field("NonBottlePrefabs", &DrinkSceneController::m_NonBottlePrefabs);
    schema.Field("NonBottleProbability", &DrinkSceneController::m_NonBottleProbability);
    schema.Field("MinRealBottlesBeforeNon", &DrinkSceneController::m_MinRealBottlesBeforeNon);
    schema.Field("MilkColours", &DrinkSceneController::m_MilkColours);
    schema.Field("MilkMaterialSets", &DrinkSceneController::m_MilkMaterialSets);
    schema.Field("DepthGroupDropped", &DrinkSceneController::m_DepthGroupDropped);
    schema.Field("DepthGroupDragging", &DrinkSceneController::m_DepthGroupDragging);
    schema.Field("Camera", &DrinkSceneController::m_Camera);
    schema.Field("PuppetMaster", &DrinkSceneController::m_PuppetMaster);
}

DrinkSceneController* DrinkSceneController::Current() {
    return dynamic_cast<DrinkSceneController*>(Activity::ActivitySceneController::Current());
}

void DrinkSceneController::Reset() {
    m_FloorY = DEFAULT_FLOOR_Y;
    m_DrinkingAngle = DEFAULT_DRINKING_ANGLE;
    m_MilkColours = DefaultMilkColours();
}

Engine::Camera* DrinkSceneController::GetCamera() {
    return Engine::CachedInChildren(m_Camera, GetNode(), true);
}

PuppetMaster* DrinkSceneController::GetPuppetMaster() {
    return Engine::CachedInChildren(m_PuppetMaster, GetNode(), true);
}

void DrinkSceneController::OnStart() {
    TakeMilkMaterialSets();
    DrinkSoundController::Instance()->QuomboIn();
}

// A bottle placed in the scene may start before the controller does: whichever comes first fills the list.
void DrinkSceneController::TakeMilkMaterialSets() {
    if (m_MilkMaterialSetsTaken)
        return;
    // A flag, not an empty list, marks the fill as done: the list is also empty while every set is
    // lent out, and filling it again then would lend the same sets twice.
    m_MilkMaterialSetsTaken = true;
    for (const MilkMaterialSet& set : m_MilkMaterialSets)
        m_AvailableMilkMaterialSets.push_back(&set);
}

// ---- Spawning

int DrinkSceneController::Draw(std::optional<RandomArrayIndex>& bag, size_t count) {
    // A new bag already stands on an index, so the first draw reads it with Current and later ones
    // step on with Next. The count is used only on that first draw: the list behind the bag must
    // not be empty then, nor shrink later.
    if (!bag) {
        bag.emplace(static_cast<int>(count));
        return bag->Current();
    }
    return bag->Next();
}

std::shared_ptr<Engine::Template> DrinkSceneController::NextBottlePrefab() {
    return m_BottlePrefabs[static_cast<size_t>(Draw(m_RandomBottleIndex, m_BottlePrefabs.size()))];
}

std::shared_ptr<Engine::Template> DrinkSceneController::NextNonBottlePrefab() {
    return m_NonBottlePrefabs[static_cast<size_t>(Draw(m_RandomNonBottleIndex, m_NonBottlePrefabs.size()))];
}

Engine::Node* DrinkSceneController::SpawnBottle() {
    // The comparison is strict: with a minimum of 3 the counter has to reach 4, so four real
    // bottles come before a non-bottle item is possible, and with 0 the first spawn is still a
    // real one. The random number is drawn last, only when the other conditions hold.
    if (m_RealBottlesSinceNonBottle > MinRealBottlesBeforeNon() && !m_NonBottlePrefabs.empty() &&
        NonBottleProbability() > 0 && Engine::Random::Value() <= NonBottleProbability()) {
        std::shared_ptr<Engine::Template> prefab = NextNonBottlePrefab();
        m_RealBottlesSinceNonBottle = 0;
        return prefab ? &prefab->Instantiate() : nullptr;
    }
    std::shared_ptr<Engine::Template> prefab = NextBottlePrefab();
    ++m_RealBottlesSinceNonBottle;
    // Callers must expect null: an empty prefab slot makes nothing, yet it has already counted as
    // a real bottle.
    return prefab ? &prefab->Instantiate() : nullptr;
}

// ---- Milk colours

Engine::Color DrinkSceneController::NextMilkColour() {
    return m_MilkColours[static_cast<size_t>(Draw(m_RandomMilkColourIndex, m_MilkColours.size()))];
}

BabyPuppet::MoodKey DrinkSceneController::CurrentMilkColorAppeal() {
    if (m_MilkColourAppeals.empty()) {
        for (size_t i = 0; i < m_MilkColours.size(); ++i) {
            // With the seven default colours, indexes 0 to 4 get moods 0 to 4, while 5 and 6 each
            // get a random mood from Neutral up to VeryHigh.
            int mood = i < FIXED_MOODS ? static_cast<int>(i)
                                       : Engine::Random::Range(static_cast<int>(BabyPuppet::MoodKey::Neutral),
                                                               static_cast<int>(BabyPuppet::MoodKey::VeryHigh) + 1);
            m_MilkColourAppeals.push_back(static_cast<BabyPuppet::MoodKey>(mood));
        }
        // The shuffle cuts the tie between a colour's place in the list and its mood. It runs
        // once, when the list is built, so a colour keeps its mood afterwards.
        SwapShuffle(m_MilkColourAppeals);
    }
    // Before a colour has been drawn there is no current index to look up, so the answer is
    // Neutral.
    if (!m_RandomMilkColourIndex || m_MilkColourAppeals.empty())
        return BabyPuppet::MoodKey::Neutral;
    return m_MilkColourAppeals[static_cast<size_t>(m_RandomMilkColourIndex->Current())];
}

// ---- Milk materials

const MilkMaterialSet* DrinkSceneController::ReserveMilkMaterialSet() {
    TakeMilkMaterialSets();
    if (m_AvailableMilkMaterialSets.empty()) {
        Engine::Log::Error("No available material!");
        // With every set lent out, the first one is shared, so two bottles can hold it; its second
        // return then ends in the duplicate warning of ReturnMilkMaterialSet.
        return m_MilkMaterialSets.empty() ? nullptr : &m_MilkMaterialSets.front();
    }
    const MilkMaterialSet* set = m_AvailableMilkMaterialSets.back();
    m_AvailableMilkMaterialSets.pop_back();
    return set;
}

void DrinkSceneController::ReturnMilkMaterialSet(const MilkMaterialSet* set) {
    TakeMilkMaterialSets();
    if (!set) {
        Engine::Log::Error("Returned a null material set!");
        return;
    }
    // A duplicate entry would let one set go to two bottles at once, so a set already in the list
    // is not added again.
    if (std::find(m_AvailableMilkMaterialSets.begin(), m_AvailableMilkMaterialSets.end(), set) !=
        m_AvailableMilkMaterialSets.end()) {
        Engine::Log::Warning("Returning material set that is already available!");
        return;
    }
    m_AvailableMilkMaterialSets.push_back(set);
}

// ---- Events

void DrinkSceneController::OnDragBottle(Bottle& bottle) {
    if (PuppetMaster* driver = GetPuppetMaster())
        driver->OnDragBottle(bottle);
}

void DrinkSceneController::OnBodyBehaviourComplete(BabyPuppet::BodyBehaviour& behaviour) {
    ActivitySceneController::OnBodyBehaviourComplete(behaviour);
}

void DrinkSceneController::OnFaceBehaviourComplete(BabyPuppet::FaceBehaviour& behaviour) {
    ActivitySceneController::OnFaceBehaviourComplete(behaviour);
    PuppetMaster* driver = GetPuppetMaster();
    BabyPuppet::Puppet* puppet = driver ? driver->GetPuppet() : nullptr;
    BabyPuppet::FaceExpression* expression = puppet ? puppet->GetFaceExpression() : nullptr;
    if (!expression)
        return;
    // The test reads the expression the puppet holds, not the behaviour passed in, and matches
    // part of the name, so a longer name containing Wince counts too.
    const std::string& name = expression->Name();
    if (name.find("Unimpressed") != std::string::npos || name.find("Wince") != std::string::npos)
        driver->FinishedSingleTakeAnim();
}

void DrinkSceneController::OnPokePuppet(BabyPuppet::Puppet& puppet) {
    ActivitySceneController::OnPokePuppet(puppet);
    if (PuppetMaster* driver = GetPuppetMaster())
        driver->OnPoke();
}

}  // namespace Pudlet::Drink
