#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/math/types.h"
#include "platform/scene/event.h"
#include "platform/scene/schema.h"

namespace KavoDebug {

/// The developer tools' drop-down list: a button showing the selected item that opens a one-column list below
/// it. The list is a window of its own over everything else, so a drop-down inside a scroll view or a page is
/// never clipped or covered, and it can be drawn apart from its button. One list is open at a time: opening one
/// closes the other.
class Popup {
public:
    /// Width in GUI units; the height is the GUI's button height.
    Popup(float width, std::vector<std::string> items, int selected = 0);
    ~Popup();
    Popup(const Popup&) = delete;
    Popup& operator=(const Popup&) = delete;

    /// The names of an enumeration's values, in declaration order, as its items.
    template <class TEnum>
    static std::vector<std::string> EnumToGUIContent() {
        if constexpr (!std::is_enum_v<TEnum> || !Engine::EnumNames<TEnum>::Defined)
            throw std::invalid_argument("EnumType must be an enumerated type");
        else {
            std::vector<std::string> names;
            for (const auto& [name, value] : Engine::EnumNames<TEnum>::Values())
                names.emplace_back(name);
            return names;
        }
    }

    const std::vector<std::string>& ListContent() const { return m_ListContent; }
    /// Keeps the selection inside the new list (a change is raised); an empty list acts as no list: selection
    /// 0 and an empty button.
    void SetListContent(std::vector<std::string> items);
    int SelectedIndex() const { return m_SelectedIndex; }
    /// Clamped to the list; a change raises OnSelectionDidChange(old, new).
    void SetSelectedIndex(int index);
    const std::string& ButtonContent() const { return m_ButtonContent; }
    float Width() const { return m_Width; }
    bool IsOpen() const { return m_IsOpen; }
    void SetIsOpen(bool open);
    /// The area of the last drawing in screen pixels, top-left origin: the button, and the list while open.
    const Engine::Rect& LastRect() const { return m_LastRect; }
    /// Pixels per GUI unit of the drawing that follows.
    void SetDrawScale(float scale) { m_DrawScale = scale; }

    /// The button where the layout is and, when open, its list; returns the selection after the pass.
    int Draw(const std::string& id);
    /// The button alone, inside a scrolling container: the list closes once the button's centre leaves the
    /// container (screen pixels, top-left origin).
    int DrawInsideContainer(const std::string& id, const Engine::Rect& container);
    /// The open list alone, below where the button was last drawn; call it after the container has ended.
    int DrawOutsideContainer(const std::string& id);

    /// The list's rectangle for a button rectangle and an item height, both in screen pixels.
    Engine::Rect ListRect(const Engine::Rect& button, float itemHeight) const;
    /// The drop-down whose list is open, if any.
    static Popup* Open() { return s_Open; }

    Engine::Event<int, int> OnSelectionDidChange;

private:
    int Clamped(int index) const;
    void DrawButton(const std::string& id);

    float m_Width = 100;  // GUI units
    float m_DrawScale = 1;
    std::vector<std::string> m_ListContent;
    int m_SelectedIndex = 0;
    std::string m_ButtonContent;
    bool m_IsOpen = false;
    Engine::Rect m_ButtonRect;
    Engine::Rect m_LastRect;

    static inline Popup* s_Open = nullptr;
};

}  // namespace KavoDebug
