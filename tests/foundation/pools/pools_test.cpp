/*
 * Checks two kinds of pool through taking, returning and outside destruction of their objects. The
 * game object pool makes its clones up front and then moves them between inactive and active, with
 * a chosen rule for when none is left. The component pool starts from the children of its own node
 * and clones one of them on demand, up to a limit.
 */
#include <gtest/gtest.h>

#include "foundation/pools/component_pool.h"
#include "foundation/pools/game_object_pool.h"
#include "foundation/pools/simple_pooled_object.h"
#include "foundation/scene_fixture.h"

using namespace Engine;
using namespace KavoUtils;
using FoundationTesting::Frame;

namespace {

// Pool and element name each other as template arguments, so one of them has to be declared ahead.
class Drop;

class DropPool final : public AbstractComponentPool<Drop> {
public:
    static void Describe(Schema<DropPool>& schema) { DescribeFields(schema); }
};

class Drop final : public AbstractComponentPoolElement<DropPool> {
public:
    static void Describe(Schema<Drop>&) {}
};

/// A template kept out of play under an inactive shelf, itself active so that its clones are.
Node& Template(const std::string& name) {
    Node& shelf = Node::Create("Templates");
    shelf.SetActive(false);
    return Node::Create(name, &shelf);
}

// Parent and prototype are initialised before the constructor body, which needs both to create the
// pool. The default of 3 clones is few enough to use up by hand.
struct PoolFixture {
    Node& parent = Node::Create("Parent");
    Node& prototype = Template("Bubble");
    GameObjectPool* pool = nullptr;

    explicit PoolFixture(GameObjectPool::ExhaustBehaviour behaviour, int size = 3) {
        pool = GameObjectPool::Create(prototype, size, &parent);
        pool->ExhaustionBehaviour = behaviour;
    }
};

}  // namespace

ENGINE_REGISTER(DropPool, "Tests.DropPool");
ENGINE_REGISTER(Drop, "Tests.Drop");

TEST(GameObjectPool, ExhaustionIgnoresRecyclesOrGrows) {
    PoolFixture recycling(GameObjectPool::ExhaustBehaviour::UseOldest);
    EXPECT_EQ(recycling.pool->GetNode().Name(), "Pool - Bubble");
    EXPECT_EQ(recycling.pool->GetNode().Parent(), &recycling.parent);
    Node* first = recycling.pool->Spawn({1, 0, 0});
    recycling.pool->Spawn({2, 0, 0});
    recycling.pool->Spawn({3, 0, 0});
    EXPECT_TRUE(first->ActiveInHierarchy());
    // With all 3 out, the oldest is moved to the new place and becomes the newest, so it is now
    // last at index 2.
    EXPECT_EQ(recycling.pool->Spawn({9, 0, 0}), first);
    EXPECT_EQ(first->Position(), Vector3(9, 0, 0));
    EXPECT_EQ(recycling.pool->GetActiveAt(2), first);

    PoolFixture ignoring(GameObjectPool::ExhaustBehaviour::Ignore);
    for (int i = 0; i < 3; ++i)
        ignoring.pool->Spawn({0, 0, 0});
    EXPECT_EQ(ignoring.pool->Spawn({0, 0, 0}), nullptr);

    PoolFixture growing(GameObjectPool::ExhaustBehaviour::Grow);
    for (int i = 0; i < 3; ++i)
        growing.pool->Spawn({0, 0, 0});
    Node* grown = growing.pool->Spawn({0, 0, 0});
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(grown->Name(), "Bubble (Pooled) #003");
    EXPECT_EQ(growing.pool->PoolSize, 4);
}

TEST(GameObjectPool, AnEmptyPoolRecyclesNothing) {
    PoolFixture empty(GameObjectPool::ExhaustBehaviour::UseOldest, 0);
    EXPECT_EQ(empty.pool->Spawn({0, 0, 0}), nullptr);
    PoolFixture growing(GameObjectPool::ExhaustBehaviour::Grow, 0);
    // Even Grow gives null when the pool was made with size 0.
    EXPECT_EQ(growing.pool->Spawn({0, 0, 0}), nullptr);
    EXPECT_EQ(GameObjectPool::Create(std::vector<Node*>{}, 3, &empty.parent), nullptr);
    EXPECT_THROW(GameObjectPool::Create(empty.prototype, 3, nullptr), std::invalid_argument);
}

TEST(GameObjectPool, NamesNeverPileUpMarksAndActiveCountsAreClamped) {
    Node& parent = Node::Create("Parent");
    Node& pooled = Template("Splash (Pooled) #007");
    GameObjectPool& pool = *GameObjectPool::Create(pooled, 3, &parent);
    // The prototype's own mark is dropped before a new one is added; otherwise the name would read
    // Splash (Pooled) #007 (Pooled) #000.
    EXPECT_EQ(pool.InactivePool()->Child(0).Name(), "Splash (Pooled) #000");
    pool.SetActiveCount(10);
    EXPECT_EQ(pool.ActiveCount(), 3);
    Node* newest = pool.GetActiveAt(2);
    pool.SetActiveCount(2);
    // Lowering the count sends back the newest first, and it joins the end of the inactive
    // children.
    EXPECT_EQ(&pool.InactivePool()->Child(pool.InactivePool()->ChildCount() - 1), newest);
    pool.SetActiveCount(-4);
    EXPECT_EQ(pool.ActiveCount(), 0);
    EXPECT_EQ(pool.GetActiveAt(-1), nullptr);

    // A clone destroyed elsewhere leaves fewer to give: the count stops short instead of spinning.
    Node::DestroyImmediate(pool.InactivePool()->Child(0));
    // With Ignore, the missing clone is neither replaced nor made up for by recycling, so 2 is all
    // that can be reached.
    pool.ExhaustionBehaviour = GameObjectPool::ExhaustBehaviour::Ignore;
    pool.SetActiveCount(3);
    EXPECT_EQ(pool.ActiveCount(), 2);
}

TEST(SimplePooledObject, ReturnsAfterItsTimeAndForgetsAnEarlierLifesTimer) {
    Node& parent = Node::Create("Parent");
    Node& prototype = Template("Spark");
    prototype.AddComponent<SimplePooledObject>().SetMaxDuration(0.5f);
    GameObjectPool& pool = *GameObjectPool::Create(prototype, 1, &parent);
    Node* spark = pool.Spawn({0, 0, 0});
    EXPECT_EQ(spark->GetComponent<SimplePooledObject>()->GetGameObjectPool(), &pool);
    for (int i = 0; i < 15; ++i)
        Frame();
    pool.Destroy(*spark);  // sent back early, by hand
    // The pool has one clone, so the second life is the same node, and a timer left over from the
    // first would cut it short.
    EXPECT_EQ(pool.Spawn({0, 0, 0}), spark);
    for (int i = 0; i < 20; ++i)
        Frame();  // 20 frames: past the first life's deadline, short of the second's
    EXPECT_TRUE(spark->ActiveInHierarchy());
    for (int i = 0; i < 12; ++i)
        Frame();
    EXPECT_FALSE(spark->ActiveInHierarchy());
    EXPECT_EQ(pool.ActiveCount(), 0);
}

TEST(ComponentPool, ClonesTheTemplateUpToOneMoreThanItsMaximum) {
    Node& parent = Node::Create("Parent");
    Node& poolNode = Node::Create("Drops", &parent);
    DropPool& pool = poolNode.AddComponent<DropPool>();
    Node::Create("Drop", &poolNode).AddComponent<Drop>();
    pool.SetMaximum(2);
    std::vector<Drop*> out;
    for (int i = 0; i < 4; ++i)
        out.push_back(pool.Depool());
    // A clone is made while the count does not exceed the maximum: at 0, 1 and 2 but not at 3.
    EXPECT_NE(out[2], nullptr);
    EXPECT_EQ(out[3], nullptr);
    EXPECT_EQ(pool.Count(), 3);
    // Elements in use sit beside the pool under its parent and come home as its children.
    EXPECT_EQ(out[0]->GetNode().Parent(), &parent);
    EXPECT_EQ(out[0]->Pool(), &pool);
    pool.Repool(out[0]);
    EXPECT_EQ(out[0]->Pool(), nullptr);
    EXPECT_EQ(out[0]->GetNode().Parent(), &poolNode);
    Node::DestroyImmediate(out[1]->GetNode());  // dies while out
    EXPECT_EQ(pool.Count(), 2);
    Node::DestroyImmediate(out[0]->GetNode());  // dies at home
    EXPECT_EQ(pool.Count(), 2);
}

TEST(ComponentPool, CountsItsPremadeElementsBeforeTheyLeave) {
    Node& parent = Node::Create("Parent");
    Node& poolNode = Node::Create("Drops", &parent);
    DropPool& pool = poolNode.AddComponent<DropPool>();
    for (int i = 0; i < 4; ++i)
        Node::Create("Drop", &poolNode).AddComponent<Drop>();
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(pool.Depool(), nullptr);
    // Three of the four children leave as they are. The last stays as the template and is not
    // counted, so the next request clones it and the count reaches 4.
    EXPECT_EQ(pool.Count(), 3);
    EXPECT_EQ(poolNode.ChildCount(), 1u);
    ASSERT_NE(pool.Depool(), nullptr);  // the template stays and is cloned
    EXPECT_EQ(pool.Count(), 4);
    EXPECT_EQ(poolNode.ChildCount(), 1u);
}
