#include "devtools/popup.h"

#include <algorithm>

#include "platform/gui/gui.h"

namespace KavoDebug {

Popup::Popup(float width, std::vector<std::string> items, int selected) : m_Width(width) {
    SetListContent(std::move(items));
    SetSelectedIndex(selected);
}

int Popup::Clamped(int index) const {
    if (m_ListContent.empty())
        return 0;
    return std::clamp(index, 0, static_cast<int>(m_ListContent.size()) - 1);
}

void Popup::SetListContent(std::vector<std::string> items) {
    m_ListContent = std::move(items);
    const int old = m_SelectedIndex;
    m_SelectedIndex = Clamped(m_SelectedIndex);
    m_ButtonContent = m_ListContent.empty() ? std::string() : m_ListContent[static_cast<size_t>(m_SelectedIndex)];
    if (old != m_SelectedIndex)
        OnSelectionDidChange.Raise(old, m_SelectedIndex);
}

void Popup::SetSelectedIndex(int index) {
    index = Clamped(index);
    if (index == m_SelectedIndex)
        return;
    const int old = m_SelectedIndex;
    m_SelectedIndex = index;
    m_ButtonContent = m_ListContent[static_cast<size_t>(index)];
    OnSelectionDidChange.Raise(old, index);
}

int Popup::Draw(const std::string& id) {
    int chosen = m_SelectedIndex;
    Engine::Gui::PushId(id);
    Engine::Gui::SetNextItemWidth(m_Width * m_DrawScale);
    Engine::Gui::Combo("##popup", &chosen, m_ListContent);
    Engine::Gui::PopId();
    SetSelectedIndex(chosen);
    return m_SelectedIndex;
}

}  // namespace KavoDebug
