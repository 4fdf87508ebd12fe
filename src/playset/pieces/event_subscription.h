#pragma once

#include <functional>

#include "platform/scene/event.h"
#include "platform/scene/ref.h"

namespace KavoPlayset::Pieces {

/// One handler on one event of one source: a body, a grab handle, an anchor. Subscribing first removes the
/// earlier subscription, so a handler is never added twice, and a dead source is simply forgotten.
template <class Source, class... Args>
class EventSubscription {
public:
    using EventType = Engine::Event<Args...>;

    template <class Owner, class Handler>
    void Subscribe(Source* source, EventType Source::*event, Owner* owner, Handler handler) {
        Subscribe(
            source, [event](Source& from) -> EventType& { return from.*event; }, owner, handler);
    }
    template <class Owner>
    void Subscribe(Source* source, std::function<EventType&(Source&)> eventOf, Owner* owner,
                   void (Owner::*handler)(Args...)) {
        Unsubscribe();
        if (!source)
            return;
        m_Source = source;
        m_EventOf = std::move(eventOf);
        m_Connection = m_EventOf(*source).Subscribe(owner, handler);
    }
    void Unsubscribe() {
        if (Source* source = m_Source.Get())
            m_EventOf(*source).Unsubscribe(m_Connection);
        m_Source.Reset();
        m_Connection = {};
    }
    Source* GetSource() const { return m_Source.Get(); }

private:
    Engine::Ref<Source> m_Source;
    std::function<EventType&(Source&)> m_EventOf;
    Engine::Connection m_Connection;
};

}  // namespace KavoPlayset::Pieces
