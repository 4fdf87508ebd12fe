#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/object.h"

namespace Engine {

/// Names one subscription, so that it can be removed again.
struct Connection {
    uint64_t Id = 0;
    explicit operator bool() const { return Id != 0; }
    bool operator==(const Connection&) const = default;
};

namespace Detail {
uint64_t NextConnectionId();
}

/// A list of handlers called in order of subscription. A handler may be tied to an owner, and is skipped once
/// that owner is gone; it is dropped at the next subscription, so that an event that outlives many owners does
/// not grow with every one that never unsubscribed. Raising walks a snapshot, so handlers may subscribe and
/// unsubscribe while it runs.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Connection Subscribe(Handler handler) { return Add(nullptr, std::move(handler)); }
    Connection Subscribe(const Object* owner, Handler handler) { return Add(owner, std::move(handler)); }
    template <class T>
    Connection Subscribe(T* owner, void (T::*method)(Args...)) {
        return Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    void Unsubscribe(Connection connection) {
        for (size_t i = 0; i < m_Slots.size(); ++i) {
            if (m_Slots[i]->Id == connection.Id) {
                m_Slots[i]->Removed = true;
                m_Slots.erase(m_Slots.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }
    /// Removes every handler that the owner subscribed.
    void UnsubscribeAll(const Object* owner) {
        std::erase_if(m_Slots, [owner](const auto& slot) {
            return slot->Owner && slot->Owner.get() == owner->GetLifetime().get();
        });
    }
    void Clear() { m_Slots.clear(); }

    size_t Count() const { return m_Slots.size(); }
    bool Empty() const { return m_Slots.empty(); }

    void Raise(Args... args) const {
        if (m_Slots.empty())
            return;
        // A snapshot keeps the walk valid when a handler changes the list; nested raises get one of their own.
        std::vector<std::shared_ptr<Slot>> local;
        std::vector<std::shared_ptr<Slot>>& snapshot = m_Raising ? local : m_Snapshot;
        bool outer = !m_Raising;
        m_Raising = true;
        snapshot.assign(m_Slots.begin(), m_Slots.end());
        struct Guard {
            const Event* event;
            bool outer;
            ~Guard() {
                if (outer) {
                    event->m_Snapshot.clear();
                    event->m_Raising = false;
                }
            }
        } guard{this, outer};
        for (size_t i = 0; i < snapshot.size(); ++i) {
            const Slot& slot = *snapshot[i];
            if (slot.Owner && slot.Owner->Target == nullptr)
                continue;
            slot.Call(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    struct Slot {
        uint64_t Id;
        std::shared_ptr<Lifetime> Owner;
        Handler Call;
        bool Removed = false;
    };

    Connection Add(const Object* owner, Handler handler) {
        std::erase_if(m_Slots, [](const auto& slot) { return slot->Owner && slot->Owner->Target == nullptr; });
        auto slot = std::make_shared<Slot>();
        slot->Id = Detail::NextConnectionId();
        if (owner)
            slot->Owner = owner->GetLifetime();
        slot->Call = std::move(handler);
        m_Slots.push_back(std::move(slot));
        return Connection{m_Slots.back()->Id};
    }

    std::vector<std::shared_ptr<Slot>> m_Slots;
    mutable std::vector<std::shared_ptr<Slot>> m_Snapshot;
    mutable bool m_Raising = false;
};

}  // namespace Engine
