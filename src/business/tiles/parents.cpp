#include "business/tiles/parents.h"

#include "business/tiles/content.h"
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
    m_State = ParentsState::Complete;
    OnComplete(*this);
    co_return;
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
