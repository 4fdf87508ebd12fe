#pragma once

#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace KavoPlayset::Toggles {

/// Shows exactly one of its node's children and steps to another when asked.
class Toggle final : public Engine::Component {
public:
    enum class Modes { Cycle = 0, Random = 1 };

    static void Describe(Engine::Schema<Toggle>& schema);

    /// The next child in scene order, or, at random, any other child.
    void ToggleNext();

    int ActiveIndex() const { return m_ActiveIndex; }
    /// Shows nothing new until the next step.
    void SetActiveIndex(int index) { m_ActiveIndex = index; }
    int StartingIndex() const { return m_StartingIndex; }
    void SetStartingIndex(int index) { m_StartingIndex = index; }
    Modes Mode() const { return m_Mode; }
    void SetMode(Modes mode) { m_Mode = mode; }
    Engine::Node& Transform() const { return GetNode(); }

private:
    void OnStart() override;
    void ShowChildren();

    Modes m_Mode = Modes::Cycle;
    int m_StartingIndex = 0;  // not stored
    int m_ActiveIndex = 0;
};

}  // namespace KavoPlayset::Toggles
