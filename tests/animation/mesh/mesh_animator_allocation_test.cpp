// Changing and stepping the animators' frames, counted by the test binary's allocation counter: nothing allocates.
#include <gtest/gtest.h>

#include "animation/mesh/animator_fixture.h"
#include "animation/mesh/audio/mesh_animator_audio_observer.h"
#include "animation/mesh_sets/mesh_animator_delegate.h"
#include "animation/mesh_sets/mesh_set_fixture.h"
#include "support/allocation_counter.h"

using namespace KavoMesh;

// Stopped, so that no frame sound takes a voice; the observers are asked all the same.
TEST(MeshAnimatorAllocation, ChangingTheFrameAllocatesNothing) {
    Engine::Node& node = Engine::Node::Create("Busy");
    MeshAnimator& animator = AnimationTesting::AddAnimator(node, AnimationTesting::Animation(30, 4, 30));
    node.AddComponent<Audio::MeshAnimatorAudioObserver>();
    animator.SetIsLoop(true);
    AnimationTesting::Frame();

    Testing::StartCountingAllocations();
    for (int i = 0; i < 100; ++i)
        animator.Jump(animator.CurrentIndex() + 7);
    animator.Jump(-3);
    EXPECT_EQ(Testing::StopCountingAllocations(), 0);
    EXPECT_EQ(animator.CurrentIndex(), 27);
}

// The older animator: stepping and jumping only swap the renderer's mesh, with the frame-sound delegate asked at
// every step of frames that have no sounds.
TEST(MeshAnimatorAllocation, SteppingAnOlderAnimatorAllocatesNothing) {
    Engine::Node& node = Engine::Node::Create("Busy");
    node.AddComponent<KavoEngine::MeshAnimatorDelegate>();
    KavoEngine::MeshAnimator& animator = MeshSetTesting::AddAnimator(node, MeshSetTesting::Animation(12, 0.4f));
    animator.SetDelegate(node.GetComponent<KavoEngine::MeshAnimatorDelegate>());
    animator.SetLoop(-1);
    animator.Play();
    AnimationTesting::Frame();

    Testing::StartCountingAllocations();
    for (int i = 0; i < 100; ++i)
        animator.Step(0.07f);
    animator.Jump(5);
    EXPECT_EQ(Testing::StopCountingAllocations(), 0);
    EXPECT_EQ(animator.CurrentIndex(), 5);
}
