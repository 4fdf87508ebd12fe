/*
 * Keeps a stock of cloned nodes and lends them out by moving them between two parents. Idle clones
 * sit under an inactive holder node, and spawned ones sit under the pool's own node and are also
 * listed from oldest to newest. Create builds the pool node and calls Initialize, which must have
 * run before Spawn gives anything. Spawn moves a clone out of the holder and appends it to the
 * list, while Destroy, DestroyAll and SetActiveCount take clones off the list and move them back.
 */
#include "foundation/pools/game_object_pool.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/device/random.h"
#include "platform/math/math.h"
#include "platform/scene/node.h"

namespace KavoUtils {

ENGINE_REGISTER(GameObjectPool, "KavoUtils.GameObjectPool");

constexpr std::string_view POOLED_MARK = " (Pooled)";

void GameObjectPool::Describe(Engine::Schema<GameObjectPool>& schema) {
    schema.Field("ApplyRandomScaling", &GameObjectPool::ApplyRandomScaling);
    schema.Field("ExhaustionBehaviour", &GameObjectPool::ExhaustionBehaviour);
    schema.Field("ScaleRange", &GameObjectPool::ScaleRange);
    schema.Field("PoolSize", &GameObjectPool::PoolSize);
}

void GameObjectPool::OnWake() {
    ApplyRandomScaling = false;
    ExhaustionBehaviour = ExhaustBehaviour::UseOldest;
    ScaleRange = {1.0f, 1.0f};
}

GameObjectPool* GameObjectPool::Create(Engine::Node& templateNode, int poolSize, Engine::Node* parent) {
    return Create(std::vector<Engine::Node*>{&templateNode}, poolSize, parent);
}

GameObjectPool* GameObjectPool::Create(const std::vector<Engine::Node*>& templates, int poolSize,
                                       Engine::Node* parent) {
    if (!parent)
        throw std::invalid_argument("Could not create GameObjectPool: parent cannot be null");
    // Only the first entry is tested here, yet Initialize dereferences whichever entry it picks,
    // so the later ones must be non-null too.
    if (templates.empty() || !templates.front()) {
        Engine::Log::Error("[GameObjectPool] Could not create a pool: no template was given.");
        return nullptr;
    }
    // Three templates led by one named Rock give "Random Pool - Rock (+2 more)".
    std::string name = templates.size() == 1 ? Engine::Format("Pool - {0}", templates.front()->Name())
                                             : Engine::Format("Random Pool - {0} (+{1} more)",
                                                              templates.front()->Name(), templates.size() - 1);
    Engine::Node& node = Engine::Node::Create(name);
    node.SetParent(parent, true);
    node.SetLocalPosition(Engine::Vector3(0.0f));
    GameObjectPool& pool = node.AddComponent<GameObjectPool>();
    pool.Initialize(templates, poolSize);
    return &pool;
}

void GameObjectPool::Initialize(const std::vector<Engine::Node*>& templates, int poolSize) {
    if (IsInitialized())
        return;
    PoolSize = poolSize;
    Engine::Node& holder = Engine::Node::Create("Inactive Pool", &GetNode());
    // The holder is switched off before any clone is made under it, so clones stay inactive until
    // Spawn moves them out.
    holder.SetActive(false);
    m_InactivePool = &holder;
    m_ActivePool.clear();
    m_HasActivePool = true;
    for (int id = 0; id < PoolSize; ++id) {
        // Each clone draws its template independently, so with several templates the mix varies
        // and a small pool may lack some of them.
        int pick = Engine::Random::Range(0, static_cast<int>(templates.size()));
        AddClone(*templates[static_cast<size_t>(pick)], id);
    }
}

void GameObjectPool::AddClone(const Engine::Node& original, int id) {
    Engine::Node& clone = Engine::Node::Clone(original, m_InactivePool.Get());
    // Growing clones an object that is already pooled, so its name carries the mark and a number.
    // Cutting at the mark turns "Rock (Pooled) #002" back into "Rock" and keeps suffixes from
    // piling up.
    std::string base = original.Name();
    if (size_t mark = base.find(POOLED_MARK); mark != std::string::npos)
        base.resize(mark);
    clone.SetName(Engine::Format("{0} (Pooled) #{1:03}", base, id));
    // The clone's components learn their pool while it is still in the holder, so the link exists
    // before the first spawn enables them.
    for (IPooledObject* pooled : clone.GetComponentsInChildren<IPooledObject>(true))
        pooled->SetGameObjectPool(this);
}

void GameObjectPool::MoveToHolder(Engine::Node& object) {
    object.SetParent(m_InactivePool.Get(), true);
}

Engine::Node* GameObjectPool::Spawn(const Engine::Vector3& position) {
    if (!IsInitialized())
        return nullptr;
    Engine::Node& holder = *m_InactivePool;
    // Nodes destroyed elsewhere leave empty references in the list. They are dropped first because
    // the recycling and growing branches below dereference entries without a test.
    std::erase_if(m_ActivePool, [](const Engine::Ref<Engine::Node>& node) { return !node; });
    if (holder.ChildCount() == 0) {
        switch (ExhaustionBehaviour) {
            case ExhaustBehaviour::UseOldest:
                // Nothing out either: nothing to recycle.
                if (m_ActivePool.empty())
                    return nullptr;
                // The oldest object passes through the holder instead of being moved directly.
                // That switches it off and on again, which is what restarts the timer of a
                // SimplePooledObject.
                MoveToHolder(*m_ActivePool.front());
                m_ActivePool.pop_front();
                break;
            case ExhaustBehaviour::Grow: {
                int index = Engine::Random::Range(0, static_cast<int>(m_ActivePool.size()));
                if (!m_ActivePool.empty()) {
                    // The templates are not kept after Initialize, so growth copies a random
                    // object that is out. Numbers start at 0, so the old PoolSize is the next free
                    // one: a pool of 5 ends at #004 and gains #005.
                    AddClone(**std::next(m_ActivePool.begin(), index), PoolSize);
                    ++PoolSize;
                }
                break;
            }
            default:
                return nullptr;
        }
    }
    if (holder.ChildCount() == 0)
        return nullptr;
    // After a recycle or a growth the holder was empty beforehand, so its last child is the object
    // just put there.
    Engine::Node& object = holder.Child(holder.ChildCount() - 1);
    object.SetParent(&GetNode(), true);
    object.SetPosition(position);
    m_ActivePool.emplace_back(&object);
    // The scale is drawn afresh on each spawn and replaces the local scale, so recycled objects do
    // not accumulate earlier factors.
    if (ApplyRandomScaling)
        object.SetLocalScale(Engine::Vector3(Engine::Random::Range(ScaleRange.x, ScaleRange.y)));
    return &object;
}

Engine::Node* GameObjectPool::Spawn(const Engine::Vector3& position, const Engine::Vector3& eulerAngles) {
    Engine::Node* object = Spawn(position);
    if (object)
        object->SetEulerAngles(eulerAngles);
    return object;
}

void GameObjectPool::Destroy(Engine::Node& object) {
    // The entry goes by node identity. An object that is not in the list is still moved to the
    // holder.
    m_ActivePool.remove_if([&object](const Engine::Ref<Engine::Node>& node) { return node.Get() == &object; });
    if (m_InactivePool)
        MoveToHolder(object);
}

void GameObjectPool::DestroyAll() {
    if (!IsInitialized())
        return;
    while (!m_ActivePool.empty()) {
        if (Engine::Node* object = m_ActivePool.back().Get())
            MoveToHolder(*object);
        m_ActivePool.pop_back();
    }
}

void GameObjectPool::SetActiveCount(int count) {
    if (!IsInitialized())
        return;
    count = std::clamp(count, 0, PoolSize);
    while (ActiveCount() < count) {
        // A pool that cannot give more (a clone destroyed elsewhere) must not spin.
        if (!Spawn(Engine::Vector3(0.0f)))
            break;
    }
    // The surplus is taken from the back, so the newest objects return first: going from 5 to 3
    // keeps the three oldest out.
    while (ActiveCount() > count) {
        if (Engine::Node* object = m_ActivePool.back().Get())
            MoveToHolder(*object);
        m_ActivePool.pop_back();
    }
}

Engine::Node* GameObjectPool::GetActiveAt(int index) const {
    if (index < 0 || !IsInitialized() || index >= ActiveCount())
        return nullptr;
    // The result can still be null within range, because an object destroyed elsewhere keeps its
    // entry until the next Spawn clears it.
    return std::next(m_ActivePool.begin(), index)->Get();
}

}  // namespace KavoUtils
