/*
 * Draws a drop-down in two steps that share one measurement: the button pass records its screen
 * rectangle, and the list pass places a separate window from that record. The button must
 * therefore be drawn before its list. Opening goes through SetIsOpen, which keeps a static pointer
 * to the one open list, and a choice goes through SetSelectedIndex, which raises the change event.
 */
#include "devtools/popup.h"

#include <algorithm>

#include "platform/gui/gui.h"

namespace KavoDebug {

Popup::Popup(float width, std::vector<std::string> items, int selected) : m_Width(width) {
    SetListContent(std::move(items));
    SetSelectedIndex(selected);
}

Popup::~Popup() {
    if (s_Open == this)
        s_Open = nullptr;
}

int Popup::Clamped(int index) const {
    // An empty list is answered first, because std::clamp with an upper bound of -1 below its
    // lower bound of 0 is undefined. With three items, 7 becomes 2 and -4 becomes 0.
    if (m_ListContent.empty())
        return 0;
    return std::clamp(index, 0, static_cast<int>(m_ListContent.size()) - 1);
}

void Popup::SetListContent(std::vector<std::string> items) {
    m_ListContent = std::move(items);
    const int old = m_SelectedIndex;
    m_SelectedIndex = Clamped(m_SelectedIndex);
    m_ButtonContent = m_ListContent.empty() ? std::string() : m_ListContent[static_cast<size_t>(m_SelectedIndex)];
    if (m_ListContent.empty())
        SetIsOpen(false);
    // Raised last, once list, index, caption and open state agree, so a handler sees a consistent
    // popup. Going from five items with 4 selected to two items raises (4, 1).
    if (old != m_SelectedIndex)
        OnSelectionDidChange.Raise(old, m_SelectedIndex);
}

void Popup::SetSelectedIndex(int index) {
    index = Clamped(index);
    // With an empty list the clamped index is 0, which is what SetListContent left selected, so
    // this return also keeps the lookup below from indexing an empty list.
    if (index == m_SelectedIndex)
        return;
    const int old = m_SelectedIndex;
    m_SelectedIndex = index;
    m_ButtonContent = m_ListContent[static_cast<size_t>(index)];
    OnSelectionDidChange.Raise(old, index);
}

void Popup::SetIsOpen(bool open) {
    if (open && m_ListContent.empty())
        open = false;
    if (open && s_Open && s_Open != this)
        s_Open->m_IsOpen = false;  // one list at a time: the other one closes, never the one opening
    m_IsOpen = open;
    // Closing a popup that is not the open one must leave the pointer to the other in place.
    if (open)
        s_Open = this;
    else if (s_Open == this)
        s_Open = nullptr;
}

Engine::Rect Popup::ListRect(const Engine::Rect& button, float itemHeight) const {
    return {button.X, button.Y + itemHeight, button.Width, itemHeight * static_cast<float>(m_ListContent.size())};
}

void Popup::DrawButton(const std::string& id) {
    using Engine::Gui;
    Gui::PushId(id);
    const std::string label = (m_ButtonContent.empty() ? std::string(" ") : m_ButtonContent) + "  v##button";
    // Never wider than what is left of the row, so that a narrow window shows the whole button.
    const float width = std::min(m_Width * m_DrawScale, Gui::ContentRegionAvail().x);
    if (Gui::Button(label, {width, 0}))
        SetIsOpen(!m_IsOpen);
    m_ButtonRect = Gui::ItemRect();
    m_LastRect = m_ButtonRect;
    Gui::PopId();
}

int Popup::DrawOutsideContainer(const std::string& id) {
    using Engine::Gui;
    if (!m_IsOpen)
        return m_SelectedIndex;
    const float itemHeight = m_ButtonRect.Height;
    const Engine::Rect list = ListRect(m_ButtonRect, itemHeight);
    m_LastRect = {m_ButtonRect.X, m_ButtonRect.Y, m_ButtonRect.Width, m_ButtonRect.Height + list.Height};
    Gui::SetNextWindowPos({list.X, list.Y});
    Gui::SetNextWindowSize({list.Width, 0});
    int chosen = -1;
    if (Gui::Begin("##list" + id + std::to_string(reinterpret_cast<uintptr_t>(this)), nullptr,
                   Gui::NoTitleBar | Gui::NoResize | Gui::NoMove | Gui::NoSavedSettings | Gui::AlwaysAutoResize)) {
        Gui::SetWindowFontScale(m_DrawScale);
        for (size_t i = 0; i < m_ListContent.size(); ++i)
            if (Gui::Selectable(m_ListContent[i] + "##" + std::to_string(i), static_cast<int>(i) == m_SelectedIndex))
                chosen = static_cast<int>(i);
    }
    Gui::End();
    // Any choice closes the list, the one already selected too.
    if (chosen >= 0) {
        // Applied only after the loop and End, since a handler of the change event may replace the
        // very items being walked.
        SetSelectedIndex(chosen);
        SetIsOpen(false);
    }
    return m_SelectedIndex;
}

int Popup::DrawInsideContainer(const std::string& id, const Engine::Rect& container) {
    DrawButton(id);
    if (m_IsOpen && !container.Contains(m_ButtonRect.Center()))
        SetIsOpen(false);  // scrolled out of sight
    return m_SelectedIndex;
}

int Popup::Draw(const std::string& id) {
    DrawButton(id);
    return DrawOutsideContainer(id);
}

}  // namespace KavoDebug
