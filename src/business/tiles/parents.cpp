/*
 * Decides whether a tile can lead to a page, without downloading anything. Load starts a routine
 * that asks the settings for an address, records the outcome in the state and raises OnComplete or
 * OnError. Load acts only while the state is Unknown, so another attempt needs Clear first.
 */
#include "business/tiles/parents.h"

#include "business/tiles/content.h"
#include "business/tiles/parents_options.h"
#include "content/settings/platform_settings.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace KavoBiz {

ENGINE_REGISTER(Parents, "KavoBiz.Parents");

void Parents::Describe(Engine::Schema<Parents>& schema) {
    schema.Field("Content", &Parents::m_Content);
}

Content* Parents::GetContent() {
    if (!m_Content)
        m_Content = GetNode().GetComponentInChildren<Content>(true);
    return m_Content.Get();
}

void Parents::Clear() {
    // Routines stop before the reset, so that an unfinished load cannot set the state again
    // afterwards.
    StopAllRoutines();
    if (Content* tile = GetContent())
        tile->Clear();
    m_Error.reset();
    m_State = ParentsState::Unknown;
}

void Parents::Load() {
    if (m_State == ParentsState::Unknown)
        StartRoutine(LoadAsync());
}

Engine::Routine Parents::LoadAsync() {
    // A tile whose page has no address would lead a child nowhere: it stays hidden.
    ParentsOptions* options = KavoPlatform::PlatformUtil::GetSettings<ParentsOptions>();
    // Absent settings and an address that cannot be formed both become nullopt, so they share the
    // error branch below.
    std::optional<std::string> url = options ? options->AppUrl() : std::nullopt;
    if (!url || url->empty()) {
        m_Error = NO_PAGE_ERROR;
        m_State = ParentsState::Error;
        OnError(*this);
        co_return;
    }
    // The state is set before the event, so handlers that read State() see the outcome.
    m_State = ParentsState::Complete;
    OnComplete(*this);
}

void Parents::TurnContentOn(bool animated) {
    if (Content* tile = GetContent())
        tile->TurnOn(animated);
}

void Parents::TurnContentOff(bool animated) {
    if (Content* tile = GetContent())
        tile->TurnOff(animated);
}

void Parents::FireError() {
    OnError(*this);
}

}  // namespace KavoBiz
