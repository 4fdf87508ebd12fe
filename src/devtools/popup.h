#pragma once

#include <string>
#include <vector>

#include "platform/scene/event.h"

namespace KavoDebug {

/// The developer tools' drop-down list: a button showing the selected item that opens a one-column list. The
/// GUI draws the open list over everything else and keeps one list open at a time, so opening one closes the other.
class Popup {
public:
    Popup(float width, std::vector<std::string> items, int selected = 0);

    const std::vector<std::string>& ListContent() const { return m_ListContent; }
    /// Keeps the selection inside the new list; an empty list leaves selection 0 and an empty button.
    void SetListContent(std::vector<std::string> items);
    int SelectedIndex() const { return m_SelectedIndex; }
    /// Clamped to the list; a change raises OnSelectionDidChange(old, new).
    void SetSelectedIndex(int index);
    const std::string& ButtonContent() const { return m_ButtonContent; }
    float Width() const { return m_Width; }
    /// Pixels per GUI unit of the drawing that follows.
    void SetDrawScale(float scale) { m_DrawScale = scale; }

    /// Draws the button and, when open, its list; returns the selection after the pass.
    int Draw(const std::string& id);

    Engine::Event<int, int> OnSelectionDidChange;

private:
    int Clamped(int index) const;

    float m_Width = 100;  // GUI units
    float m_DrawScale = 1;
    std::vector<std::string> m_ListContent;
    int m_SelectedIndex = 0;
    std::string m_ButtonContent;
};

}  // namespace KavoDebug
