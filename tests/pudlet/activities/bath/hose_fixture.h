/*
 * Supplies the hose part of the bath scene as JSON text and counts the pooled particles in play,
 * for the tests that need a hose. The text is joined to other nodes before loading, and its
 * references tie the nozzle to the anchor, and the stream to the nozzle, spray, splashes and the
 * tub's bubbles. Particles move between a pool node and that pool's parent, and the counting
 * helper relies on this to tell the live ones from those at rest.
 */
#pragma once

// The hose in the small bath scene: an anchor at (2, 1.5) with a hose of 1 unit that pulls nothing, the nozzle
// hanging at (2, 0.5), its stream, spray and splash spawners, and the head's collider, a circle of 0.5 at (0, 0.5).

#include <string>

#include "bath_fixture.h"
#include "pudlet/activities/bath/head_collider_overlay.h"
#include "pudlet/activities/bath/hose_anchor.h"
#include "pudlet/activities/bath/hose_nozzle.h"
#include "pudlet/activities/bath/hose_spray_controller.h"
#include "pudlet/activities/bath/hose_stream_controller.h"
#include "pudlet/activities/bath/particle_pools.h"

namespace BathTesting {

// The text begins with a comma, so it must follow at least one other node in the same list. Its
// references are full paths from a root named Bath, and the one to Bath/Tub/Bubbles needs the tub
// of the basic scene, so the hose cannot be loaded on its own or under another root.
inline std::string HoseJson() {
    // The nozzle starts exactly one RestingLength below the anchor, 1.5 - 0.5 = 1, so the hose
    // begins neither slack nor stretched. A BubbleProbability of 1 makes the draw certain, which
    // keeps chance out of the tests that expect a bubble. The drop is on layer 4, the layer of the
    // soap tiles it rinses.
    return R"(,
        {"name": "Head", "position": [0, 0.5, 0], "components": [{"type": "Pudlet.Bath.HeadColliderOverlay"},
            {"type": "Engine.CircleCollider2D", "fields": {"IsTrigger": true, "Radius": 0.5}}]},
        {"name": "Hose", "children": [
            {"name": "Anchor", "position": [2, 1.5, 0], "components": [{"type": "Pudlet.Bath.HoseAnchor", "fields": {
                "Damping": 0.1, "Strength": 0.05, "RestingLength": 1}}]},
            )" +
           ItemJson("Nozzle", "Pudlet.Bath.HoseNozzle", "[2, 0.5, 0]", 0.4f, 0.6f,
                    R"({"Gravity": 0.002, "Anchor": {"ref": "Bath/Hose/Anchor", "type": "Pudlet.Bath.HoseAnchor"}})") +
           R"(,
            {"name": "Stream", "components": [{"type": "Pudlet.Bath.HoseStreamController", "fields": {
                "Nozzle": {"ref": "Bath/Hose/Nozzle", "type": "Pudlet.Bath.HoseNozzle"},
                "SplashController": {"ref": "Bath/Hose/Splashes", "type": "Pudlet.Bath.HoseSplashController"},
                "SprayController": {"ref": "Bath/Hose/Spray", "type": "Pudlet.Bath.HoseSprayController"},
                "BubbleController": {"ref": "Bath/Tub/Bubbles", "type": "Pudlet.Bath.TubBubbleController"},
                "FramesBetweenParticles": 3, "SecondsBetweenBubbles": 0.5, "BubbleProbability": 1}}],
             "children": [{"name": "Pool", "components": [{"type": "Pudlet.Bath.HoseStreamParticlePool"}], "children": [
                {"name": "Drop", "layer": 4, "components": [{"type": "Pudlet.Bath.HoseStreamParticle", "fields": {
                    "Scale": 0.05, "StartSpeed": 0.05, "Gravity": 0.002, "Floor": -1}}]}]}]},
            {"name": "Spray", "components": [{"type": "Pudlet.Bath.HoseSprayController", "fields": {
                "Nozzle": {"ref": "Bath/Hose/Nozzle", "type": "Pudlet.Bath.HoseNozzle"},
                "TriggerThreshold": 0.5, "FramesBetweenParticles": 2, "SpreadAngle": 10, "SpreadDistance": 0.05}}],
             "children": [{"name": "Pool", "components": [{"type": "Pudlet.Bath.HoseSprayParticlePool"}], "children": [
                {"name": "Droplet", "components": [{"type": "Pudlet.Bath.HoseSprayParticle", "fields": {
                    "Scale": 0.03, "StartSpeed": 0.03, "Floor": -1}}]}]}]},
            {"name": "Splashes", "components": [{"type": "Pudlet.Bath.HoseSplashController"}],
             "children": [{"name": "Pool", "components": [{"type": "Pudlet.Bath.HoseSplashParticlePool"}], "children": [
                {"name": "Splash", "components": [{"type": "Pudlet.Bath.HoseSplashParticle", "fields": {"Scale": 0.1}}]}]}]}]})";
}

/// The elements of a pool that are out in play: beside the pool, under its parent.
template <class T>
int LiveBeside(Engine::Node& poolNode) {
    int live = 0;
    // The pool must have a parent, because the result is dereferenced unchecked.
    Engine::Node& parent = *poolNode.Parent();
    // The pool node is itself one of these children, but it is passed over because it carries no
    // T. Elements that have gone back hang under the pool and are not visited, and those beside it
    // that are inactive do not count.
    for (size_t i = 0; i < parent.ChildCount(); ++i)
        live += parent.Child(i).GetComponent<T>() && parent.Child(i).ActiveInHierarchy() ? 1 : 0;
    return live;
}

}  // namespace BathTesting
