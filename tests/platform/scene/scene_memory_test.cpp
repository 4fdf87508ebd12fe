/*
 * Checks where scene memory places things and when it gives them back. One test drives a Slab on
 * its own; the rest go through Node::Create, AddComponent and Node::Destroy and compare raw
 * addresses with the slot sizes that SceneMemory reports. A destroyed object keeps its slot until
 * a frame has run, so the tests call Frame() between destroying and counting. The world is shared,
 * so slot counts are compared with a baseline taken in the same test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/scene/node.h"
#include "platform/scene/slab.h"
#include "platform/scene/world.h"

using namespace Engine;

namespace {

uintptr_t Address(const void* pointer) {
    return reinterpret_cast<uintptr_t>(pointer);
}

// Runs one world frame of a sixtieth of a second, which is also what carries out pending
// destructions.
void Frame() {
    World::Get().Frame(1.0f / 60.0f);
}

struct Small final : Component {
    int Value = 0;
};

// An alignment of 128 is beyond alignof(std::max_align_t), so the placement that suits Small is
// not enough here. The floats alone fill 128 bytes.
struct alignas(128) Wide final : Component {
    float Lanes[32] = {};
};

}  // namespace

TEST(SceneMemory, SlabSlotsAreAlignedAdjacentDistinctAndReused) {
    struct Case {
        size_t SlotSize, Alignment;
    };
    // Enough slots to fill several chunks.
    for (Case c : {Case{24, 16}, Case{100, 64}, Case{4, 8}, Case{3000, 16}}) {
        SCOPED_TRACE(c.SlotSize);
        Slab slab(c.SlotSize, c.Alignment);
        // The slab may round a slot up. A 4 byte slot aligned to 8 must take at least 8 bytes, or
        // its direct neighbour would be misaligned.
        ASSERT_GE(slab.SlotSize(), c.SlotSize);
        std::vector<void*> slots;
        for (int i = 0; i < 3000; ++i)
            slots.push_back(slab.Allocate());
        size_t breaks = 0;
        for (size_t i = 0; i < slots.size(); ++i) {
            EXPECT_EQ(Address(slots[i]) % c.Alignment, 0u);
            if (i > 0 && Address(slots[i]) != Address(slots[i - 1]) + slab.SlotSize())
                ++breaks;
        }
        // Side by side in request order, except where one chunk ends and the next begins.
        EXPECT_LE(breaks, slab.ChunkCount() - 1);
        // Sorted by address, neighbours at least one slot apart prove that no two slots overlap or
        // repeat, without comparing every pair.
        std::vector<void*> sorted = slots;
        std::sort(sorted.begin(), sorted.end());
        for (size_t i = 1; i < sorted.size(); ++i)
            EXPECT_GE(Address(sorted[i]) - Address(sorted[i - 1]), slab.SlotSize());
        EXPECT_EQ(slab.LiveSlots(), 3000u);

        // Freed slots come back last in, first out: 1234 is freed second and so handed out first.
        slab.Free(slots[7]);
        slab.Free(slots[1234]);
        EXPECT_EQ(slab.LiveSlots(), 2998u);
        EXPECT_EQ(slab.Allocate(), slots[1234]);
        EXPECT_EQ(slab.Allocate(), slots[7]);
        EXPECT_EQ(slab.LiveSlots(), 3000u);
    }
}

TEST(SceneMemory, NodesAndComponentsMadeTogetherLieInCreationOrder) {
    std::vector<Node*> nodes;
    std::vector<Small*> components;
    for (int i = 0; i < 100; ++i) {
        Node& node = Node::Create("mover");
        nodes.push_back(&node);
        components.push_back(&node.AddComponent<Small>());
    }
    // The 100 objects have 99 steps between them. Each comparison below adds 1 for a step of
    // exactly one slot, so a single chunk boundary still leaves 98.
    size_t nodeSteps = 0;
    size_t componentSteps = 0;
    for (size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_EQ(Address(nodes[i]) % 64, 0u);
        EXPECT_EQ(Address(components[i]) % alignof(std::max_align_t), 0u);
        if (i == 0)
            continue;
        nodeSteps += Address(nodes[i]) == Address(nodes[i - 1]) + SceneMemory::NodeSlotSize();
        componentSteps +=
            Address(components[i]) == Address(components[i - 1]) + SceneMemory::ComponentSlotSize(sizeof(Small));
    }
    // At most one chunk boundary in each run.
    EXPECT_GE(nodeSteps, nodes.size() - 2);
    EXPECT_GE(componentSteps, components.size() - 2);

    // An over-aligned component gets its alignment.
    Wide& wide = nodes[0]->AddComponent<Wide>();
    EXPECT_EQ(Address(&wide) % alignof(Wide), 0u);
    Node::Destroy(wide);
    // The frame carries out the destruction, which leaves the first node with just its Small.
    Frame();
    EXPECT_EQ(nodes[0]->ComponentCount(), 1u);
}

// An update reads the vtable pointer, the node, the flags and the component's own first fields: for a small
// component, all of it lies in one cache line.
TEST(SceneMemory, ASmallComponentTakesOneCacheLine) {
    struct Mover final : Component {
        int Index = 0;
        int Frame = 0;
    };
    EXPECT_LE(sizeof(Mover), 64u);
    // The size is rounded up to a full 64 bytes, so consecutive slots keep starting on a line
    // boundary.
    EXPECT_EQ(SceneMemory::ComponentSlotSize(sizeof(Mover)), 64u);
    Node& node = Node::Create("mover");
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Address(&node.AddComponent<Mover>()) % 64, 0u);
}

TEST(SceneMemory, SlotsAreFreedOnlyAtTheFrameEndAndThenReused) {
    Node& parent = Node::Create("parent");
    Node& child = Node::Create("child", &parent);
    child.AddComponent<Small>();
    // Counted while parent, child and component are all alive, so the drops below must come to
    // exactly two nodes and one component.
    size_t nodes = SceneMemory::LiveNodeSlots();
    size_t components = SceneMemory::LiveComponentSlots();
    ASSERT_EQ(nodes, World::Get().LiveNodeCount());
    ASSERT_EQ(components, World::Get().LiveComponentCount());

    Node* childAddress = &child;
    Node::Destroy(parent);
    EXPECT_EQ(SceneMemory::LiveNodeSlots(), nodes);  // still readable until the frame ends
    EXPECT_EQ(child.Name(), "child");
    Frame();
    EXPECT_EQ(SceneMemory::LiveNodeSlots(), nodes - 2);
    EXPECT_EQ(SceneMemory::LiveComponentSlots(), components - 1);

    // Destroying the parent freed two slots, the child's among them. Two new nodes take both, so
    // the test need not know which was freed last.
    Node& next = Node::Create("next");
    Node& after = Node::Create("after");
    // The freed slots come back, the most recently freed first.
    EXPECT_TRUE(&next == childAddress || &after == childAddress);
    EXPECT_EQ(SceneMemory::LiveNodeSlots(), nodes);
}

TEST(SceneMemory, NamesAndTagsKeptOffTheNodeReadAsBefore) {
    Node& node = Node::Create();
    EXPECT_EQ(node.Name(), "Node");
    EXPECT_EQ(node.Tag(), "Untagged");
    EXPECT_TRUE(node.CompareTag("Untagged"));
    // An empty name is a value of its own and must not fall back to the default "Node".
    node.SetName("");
    EXPECT_EQ(node.Name(), "");
    node.SetTag("Player");
    EXPECT_TRUE(node.CompareTag("Player"));
    EXPECT_EQ(Node::Create().AddComponent<Small>().Name(), "");

    node.SetName("Hero");
    Node& copy = Node::Clone(node);
    EXPECT_EQ(copy.Name(), "Hero");
    EXPECT_EQ(copy.Tag(), "Player");
    // Going back to the default tag on the copy must leave the original's tag alone.
    copy.SetTag("Untagged");
    EXPECT_TRUE(copy.CompareTag("Untagged"));
    EXPECT_EQ(node.Tag(), "Player");
}
