#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoBiz {

class Content;

enum class ParentsState : int32_t { Unknown = 0, Loading = 1, Complete = 2, Error = 3 };

/// The parents' area tile. There is nothing to fetch: the page is addressed only when it is opened, and a page
/// without an address (no host or no app code set) keeps the tile hidden.
class Parents final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Parents>& schema);

    Engine::Event<Parents&> OnComplete;
    Engine::Event<Parents&> OnError;

    Content* GetContent();
    const std::optional<std::string>& Error() const { return m_Error; }
    ParentsState State() const { return m_State; }

    void Clear();
    void Load();
    void TurnContentOn(bool animated);
    void TurnContentOff(bool animated);
    void FireError();

    static constexpr const char* NO_PAGE_ERROR = "The parents' page has no address: no host or no app code is set.";

private:
    Engine::Routine LoadAsync();

    Engine::Ref<Content> m_Content;
    std::optional<std::string> m_Error;
    ParentsState m_State = ParentsState::Unknown;
};

}  // namespace KavoBiz
