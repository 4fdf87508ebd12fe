/*
 * Keeps one child of the node active by index and switches the rest off. OnStart picks the first
 * index, ToggleNext moves it, and ShowChildren applies it to the children.
 */
#include "playset/rigs/toggles/toggle.h"

#include "platform/device/random.h"
#include "platform/scene/node.h"

namespace KavoPlayset::Toggles {

ENGINE_REGISTER(Toggle, "KavoPlayset.Toggles.Toggle");

void Toggle::Describe(Engine::Schema<Toggle>& schema) {
    schema.Field("Mode", &Toggle::m_Mode);
}

void Toggle::OnStart() {
    int count = static_cast<int>(GetNode().ChildCount());
    m_ActiveIndex = m_Mode == Modes::Random ? Engine::Random::Range(0, count) : m_StartingIndex;
    ShowChildren();
}

void Toggle::ToggleNext() {
    int count = static_cast<int>(GetNode().ChildCount());
    if (count == 0)
        return;
    if (m_Mode == Modes::Cycle) {
        // With three children, index 1 goes to 2 and index 2 wraps to 0.
        m_ActiveIndex = (m_ActiveIndex + 1) % count;
    } else if (m_Mode == Modes::Random) {
        // Never the same child twice in a row.
        while (count > 1) {
            // Draws again until the index differs; with a single child the loop is not entered and
            // the index stays.
            int next = Engine::Random::Range(0, count);
            if (next != m_ActiveIndex) {
                m_ActiveIndex = next;
                break;
            }
        }
    } else {
        return;
    }
    ShowChildren();
}

void Toggle::ShowChildren() {
    Engine::Node& node = GetNode();
    for (size_t i = 0; i < node.ChildCount(); ++i)
        node.Child(i).SetActive(static_cast<int>(i) == m_ActiveIndex);
}

}  // namespace KavoPlayset::Toggles
