#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "animation/mesh/animator_fixture.h"
#include "animation/mesh/audio/mesh_animator_audio_observer.h"
#include "animation/mesh_sets/mesh_animator_delegate.h"
#include "animation/mesh_sets/mesh_set_fixture.h"

// Counts every allocation while a test is watching. These stand in for the global operators new and delete of
// this test binary (the plain and the non-throwing forms, which must pair with the deletes here), and count
// nothing otherwise.
namespace {
std::atomic<bool> s_Watching{false};
std::atomic<int> s_Allocations{0};

void* Allocate(std::size_t size) {
    if (s_Watching.load(std::memory_order_relaxed))
        s_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

using namespace KavoMesh;

// Stopped, so that no frame sound takes a voice; the observers are asked all the same.
TEST(MeshAnimatorAllocation, ChangingTheFrameAllocatesNothing) {
    Engine::Node& node = Engine::Node::Create("Busy");
    MeshAnimator& animator = AnimationTesting::AddAnimator(node, AnimationTesting::Animation(30, 4, 30));
    node.AddComponent<Audio::MeshAnimatorAudioObserver>();
    animator.SetIsLoop(true);
    AnimationTesting::Frame();

    s_Allocations = 0;
    s_Watching = true;
    for (int i = 0; i < 100; ++i)
        animator.Jump(animator.CurrentIndex() + 7);
    animator.Jump(-3);
    s_Watching = false;
    EXPECT_EQ(s_Allocations.load(), 0);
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

    s_Allocations = 0;
    s_Watching = true;
    for (int i = 0; i < 100; ++i)
        animator.Step(0.07f);
    animator.Jump(5);
    s_Watching = false;
    EXPECT_EQ(s_Allocations.load(), 0);
    EXPECT_EQ(animator.CurrentIndex(), 5);
}
