/*
 * Runs the developer overlay: its life cycle, its states, the placing of its windows and its debug
 * camera. Waking installs the log capture and the built-in pages, and each GUI pass then drains
 * the log, runs clients, prunes pages, recomputes the rectangles and draws the current state.
 * Those rectangles are shared: touch handling, the hold test and the click-blocking pane all read
 * what the last pass stored. Layout is worked out in GUI units and multiplied by the scale to give
 * screen pixels.
 */
#include "devtools/dev_ui.h"

#include <algorithm>
#include <cmath>

#include "devtools/bug_report_records.h"
#include "devtools/frame_rate_stats_window.h"
#include "devtools/memory_stats_window.h"
#include "foundation/layout/screen_utility.h"
#include "foundation/touch/touch_dispatcher.h"
#include "platform/assets/resources.h"
#include "platform/core/time.h"
#include "platform/gui/gui.h"
#include "platform/math/math.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/scene/startup_hooks.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace KavoDebug {

constexpr float BUTTON_SIDE_FRACTION = 0.125f;  // of the screen height
constexpr float BUTTON_SIDE_MIN = 48;           // GUI units
constexpr float BUTTON_SIDE_MAX = 200;          // GUI units
constexpr float DEBUG_CAMERA_FRACTION = 0.25f;  // of the screen, each way
constexpr float DEBUG_CAMERA_DISTANCE = 5;      // world units behind the target
constexpr float DEBUG_CAMERA_SMOOTH_SECONDS = 0.25f;
// The code sets the position and size of these windows on every pass, so the user's own moving,
// resizing and saved settings are switched off.
constexpr int FLAGS_FRAME = Engine::Gui::NoTitleBar | Engine::Gui::NoResize | Engine::Gui::NoMove |
                            Engine::Gui::NoCollapse | Engine::Gui::NoSavedSettings;

ENGINE_REGISTER(DevUI, "KavoDebug.DevUI");
ENGINE_STARTUP_HOOK(AfterFirstSceneWake, &DevUI::CreateDevUI);

void DevUI::Describe(Engine::Schema<DevUI>& schema) {
    schema.Field("m_skin", &DevUI::m_Skin);
    schema.Field("m_maxConsoleMessages", &DevUI::m_MaxConsoleMessages);
}

void DevUI::CreateDevUI() {
    Instance();
}

// Nothing is stored here: OnWake sets s_Current, and that is what later calls find.
DevUI& DevUI::Instance() {
    if (DevUI* current = s_Current.Get())
        return *current;
    Engine::Node& node = Engine::Node::Create("DevUI");
    DevUI& created = node.AddComponent<DevUI>();
    node.MakePersistent();
    return created;
}

// Passing null is allowed and turns the debug camera off at the next update.
void DevUI::LookAt(Engine::Node* target) {
    Instance().m_DebugCameraTarget = target;
}

float DevUI::GetScreenScale() {
    return KavoLayout::ScreenUtility::PointsToPixelsRatio();
}

// A node stands for itself and a component for the node that owns it; any other object, or null,
// gives null.
Engine::Node* DevUI::GetObjectTransform(const Engine::Object* object) {
    if (!object)
        return nullptr;
    if (auto* node = dynamic_cast<const Engine::Node*>(object))
        return const_cast<Engine::Node*>(node);
    if (auto* component = dynamic_cast<const Engine::Component*>(object))
        return &component->GetNode();
    return nullptr;
}

void DevUI::OnWake() {
    // Steps in the order the rest relies on: the handler first, so that nothing logged from here on is lost.
    m_Capture = std::make_shared<LogCapture>(Engine::Log::Handler());
    // The limit and the time are set before the handler goes in, so the first captured line
    // already has both.
    m_Capture->SetLimit(m_MaxConsoleMessages);
    m_Capture->SetFrameTime(Engine::Time::Now());
    Engine::Log::SetHandler(m_Capture);
    m_Installed = true;
    // From here on Instance() returns this overlay instead of creating another.
    s_Current = this;

    std::vector<std::string> scales = {"Default"};
    // The loop starts at 1 because entry 0 is "Default". List positions therefore match preset
    // indices: entry 5 reads "2.0x" and Scale() takes ScalePresets[5].
    for (size_t i = 1; i < std::size(ScalePresets); ++i)
        scales.push_back(Engine::Format("{:.1f}x", ScalePresets[i]));
    m_ScalePopup.SetListContent(std::move(scales));
    // WindowDockLocation() casts the selected index straight to the enum, so the list order must
    // match the enum values 0 to 3.
    m_WindowDockPopup.SetListContent(Popup::EnumToGUIContent<WindowLocation>());
    m_WindowDockPopup.OnSelectionDidChange.Subscribe(this, [this](int, int) {
        if (Engine::Camera* camera = m_DebugCamera.Get())
            camera->SetViewportRect(GetDebugCameraRect(WindowDockLocation()));
    });
    m_ConsoleAutoScroll = true;
    AddBuiltInPages();
    // Pages added up to this point get no "Look At" or "Remove" button in the header.
    m_FirstRemovablePageIndex = static_cast<int>(m_Pages.size());
    // The long hold applies until the button has appeared once; SetState then lowers it to the
    // short one.
    m_RequiredButtonDownTime = FIRST_HOLD_SECONDS;
    if (!m_Skin)
        m_Skin = Engine::Resources::Load<DevUISkin>(DevUISkin::RESOURCE_NAME);
    // Both branches fill the styles in the same order: Error, Assert, Warning, Log, Exception. The
    // list must not stay empty, since the minimized strip reads entry 0 for its line height.
    if (m_Skin) {
        Engine::Gui::SetFont(m_Skin->TextFont);
        m_ConsoleStyles.clear();
        for (Engine::LogType type : {Engine::LogType::Error, Engine::LogType::Assert, Engine::LogType::Warning,
                                     Engine::LogType::Log, Engine::LogType::Exception})
            m_ConsoleStyles.push_back(m_Skin->ConsoleStyleFor(type));
    } else {
        // Without the built-in skin the overlay still reads well.
        m_ConsoleStyles = {
            {{1.0f, 0.45f, 0.4f, 1.0f}, 15, true},  // Error
            {{1.0f, 0.4f, 0.8f, 1.0f}, 15, true},   // Assert
            {{1.0f, 0.85f, 0.3f, 1.0f}, 15, true},  // Warning
            {{0.9f, 0.9f, 0.9f, 1.0f}, 15, true},   // Log
            {{1.0f, 0.3f, 0.3f, 1.0f}, 15, true},   // Exception
        };
    }
    LoadConsoleMessageGroups();
    // These two groups take the lowest orders an int can hold, with "Ungrouped" first and "DevUI"
    // next.
    AddConsoleMessageGroup("Ungrouped", nullptr, std::numeric_limits<int>::min());
    AddConsoleMessageGroup("DevUI", this, std::numeric_limits<int>::min() + 1);
}

void DevUI::OnStart() {
    GetNode().AddComponent<MemoryStatsWindow>();
    GetNode().AddComponent<FrameRateStatsWindow>();
    InitializeBuildInfo();
    m_IsFullScreen = KavoLayout::ScreenUtility::IsPhone();
    // The handler holds a Ref instead of a bare pointer, so a report made after the overlay has
    // gone adds nothing. The returned number is kept because OnDestroy needs it to unregister.
    m_BugReportHandler =
        BugReporter::Instance().AddCreateBugReportHandler([self = Engine::Ref<DevUI>(this)](BugReport& report) {
            if (self)
                self->OnCreateBugReport(report);
        });
}

void DevUI::OnCreateBugReport(BugReport& report) const {
    report.Add(AppInfoBugReportKey, Json::DevUI(*this));
}

std::string DevUI::GetSystemInfoDump() {
    return Json::SystemInfoFields();
}

void DevUI::OnEnable() {
    Engine::Gui::Install();
    if (KavoTouch::TouchDispatcher* dispatcher = KavoTouch::TouchDispatcher::Instance())
        dispatcher->Add(this, TOUCH_PRIORITY, true);
}

void DevUI::OnDisable() {
    // Never makes a dispatcher: one that is gone has nothing of ours.
    if (KavoTouch::TouchDispatcher* dispatcher = KavoTouch::TouchDispatcher::ExistingInstance())
        dispatcher->Remove(this);
    // The pane is otherwise updated only from OnGui, so it is switched off here to stop it taking
    // clicks for an overlay that is no longer drawn.
    if (Engine::Node* blocker = m_Blocker.Get())
        blocker->SetActive(false);
}

// The pane is built once and found through m_Blocker afterwards. If that reference has become
// empty, it is built again, on an existing child canvas where there is one.
Engine::Node& DevUI::Blocker() {
    if (!m_Blocker) {
        // The app's UI canvases take clicks the touch dispatcher never sees; a faint pane of our own over the
        // shown part keeps them from reaching what lies below.
        Engine::Node* canvasNode = nullptr;
        if (Engine::Canvas* canvas = GetNode().GetComponentInChildren<Engine::Canvas>(true))
            canvasNode = &canvas->GetNode();
        if (!canvasNode) {
            canvasNode = &Engine::Node::Create("Canvas", &GetNode());
            canvasNode->AddComponent<Engine::RectTransform>();
            canvasNode->AddComponent<Engine::Canvas>().SetRenderMode(Engine::CanvasRenderMode::ScreenSpaceOverlay);
            canvasNode->AddComponent<Engine::GraphicRaycaster>();
        }
        Engine::Node& blocker = Engine::Node::Create("UI Blocker", canvasNode);
        auto& rect = blocker.AddComponent<Engine::RectTransform>();
        // Anchors at opposite corners stretch the pane over its whole parent. UpdateBlocker relies
        // on this when it gives the size as a difference from the screen size.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        auto& pane = blocker.AddComponent<Engine::Graphic>();
        pane.SetColor({1, 1, 1, BLOCKER_ALPHA});
        pane.SetRaycastTarget(true);
        m_Blocker = &blocker;
    }
    return *m_Blocker;
}

void DevUI::UpdateBlocker() {
    const Engine::Rect* shown = nullptr;
    if (m_State == DevUIState::Button)
        shown = &m_ButtonRectScreenspace;
    else if (m_State == DevUIState::Visible)
        shown = &m_WindowRectScreenspace;
    else if (m_State == DevUIState::Minimized)
        shown = &m_WindowRectMinimizedScreenspace;
    // Hidden, the pane is inactive and draws nothing.
    Engine::Node& blocker = Blocker();
    blocker.SetActive(shown != nullptr);
    if (!shown)
        return;
    // Centred on the shown part, at (x, H - y) on the screen; the stretched pane's size is the part's.
    const Engine::Vector2 screen = ScreenSize();
    const Engine::Vector2 centre = shown->Center();
    auto* rect = blocker.GetComponent<Engine::RectTransform>();
    // On a 1000 by 800 screen, a part at (0, 0) sized 200 by 100 has its centre at (100, 50). The
    // pane moves to (-400, 350) from the screen's middle, y up, and its size delta is (-800,
    // -700).
    rect->SetAnchoredPosition({centre.x - screen.x / 2, screen.y / 2 - centre.y});
    rect->SetSizeDelta({shown->Width - screen.x, shown->Height - screen.y});
}

void DevUI::OnDestroy() {
    // Never makes a reporter while going away.
    if (BugReporter* reporter = BugReporter::Existing())
        reporter->RemoveCreateBugReportHandler(m_BugReportHandler);
    // Only the current overlay restores logging. The handler is put back only while ours is still
    // the active one, so a handler installed later is not thrown out.
    if (s_Current.Get() == this) {
        s_Current = nullptr;
        if (m_Installed && Engine::Log::Handler() == m_Capture)
            Engine::Log::SetHandler(m_Capture->Previous() ? m_Capture->Previous() : Engine::Log::DefaultHandler());
    }
}

void DevUI::SetState(DevUIState state) {
    // Setting the same state again changes nothing, so it neither restarts the button's display
    // time nor clears a hold in progress.
    if (state == m_State)
        return;
    m_State = state;
    m_StateStartTime = Engine::Time::Now();
    m_ButtonDownTime = 0;
    if (state == DevUIState::Button)
        m_RequiredButtonDownTime = LATER_HOLD_SECONDS;
}

float DevUI::StateTime() const {
    return Engine::Time::Now() - m_StateStartTime;
}

// "Default", like an index outside the presets, falls back to the device's points-to-pixels ratio.
float DevUI::Scale() const {
    const int index = m_ScalePopup.SelectedIndex();
    if (index <= 0 || index >= static_cast<int>(std::size(ScalePresets)))
        return KavoLayout::ScreenUtility::PointsToPixelsRatio();
    return ScalePresets[index];
}

WindowLocation DevUI::WindowDockLocation() const {
    return static_cast<WindowLocation>(m_WindowDockPopup.SelectedIndex());
}

void DevUI::SetWindowDockLocation(WindowLocation location) {
    m_WindowDockPopup.SetSelectedIndex(static_cast<int>(location));
}

// The result is in GUI units. A 1600 pixel high screen at scale 2 gives 800 / 8 = 100; at scale 1,
// a height of 320 gives 40, raised to 48, and 2000 gives 250, cut to 200.
float DevUI::ButtonSide(float screenHeight, float scale) {
    return std::clamp(screenHeight / scale * BUTTON_SIDE_FRACTION, BUTTON_SIDE_MIN, BUTTON_SIDE_MAX);
}

// The rectangle is in GUI units with y running down. A 1200 by 800 screen at scale 2 is 600 by 400
// units, so a right dock gives {300, 0, 300, 400}. Full screen overrides the dock, and a value
// outside the enum gets the top half.
Engine::Rect DevUI::GetBaseWindowRect(WindowLocation dock, float scale, bool fullScreen, Engine::Vector2 screen) {
    const float w = screen.x / scale;
    const float h = screen.y / scale;
    if (fullScreen)
        return {0, 0, w, h};
    switch (dock) {
        case WindowLocation::Top:
            return {0, 0, w, h / 2};
        case WindowLocation::Bottom:
            return {0, h / 2, w, h / 2};
        case WindowLocation::Left:
            return {0, 0, w / 2, h};
        case WindowLocation::Right:
            return {w / 2, 0, w / 2, h};
    }
    return {0, 0, w, h / 2};
}

// Values are fractions of the screen with y running up, which places the picture in a corner away
// from the docked window: a top dock uses the bottom left, and a bottom dock starts at (0.75,
// 0.75), the top right.
Engine::Rect DevUI::GetDebugCameraRect(WindowLocation dock) {
    constexpr float f = DEBUG_CAMERA_FRACTION;
    switch (dock) {
        case WindowLocation::Top:
            return {0, 0, f, f};
        case WindowLocation::Bottom:
            return {1 - f, 1 - f, f, f};
        case WindowLocation::Left:
            return {1 - f, 0, f, f};
        case WindowLocation::Right:
            return {0, 1 - f, f, f};
    }
    return {0, 0, f, f};
}

Engine::Vector2 DevUI::ScreenSize() const {
    return KavoLayout::ScreenUtility::Size();
}

namespace {
Engine::Rect ToScreen(const Engine::Rect& r, float s) {
    return {r.X * s, r.Y * s, r.Width * s, r.Height * s};
}

}  // namespace

// Only a touch inside the part now shown is answered with true. While hidden the answer is false
// even in the hold corner, so a developer's hold does not keep the touch from the app.
bool DevUI::OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (m_State == DevUIState::Hidden)
        return false;
    const Engine::Vector2 p = touch->Position();
    // Touch positions count y from the bottom and the stored rectangles from the top: at height
    // 800, a touch at y 790 becomes 10.
    const Engine::Vector2 topLeft{p.x, ScreenSize().y - p.y};
    switch (m_State) {
        case DevUIState::Button:
            return m_ButtonRectScreenspace.Contains(topLeft);
        case DevUIState::Visible:
            return m_WindowRectScreenspace.Contains(topLeft);
        case DevUIState::Minimized:
            return m_WindowRectMinimizedScreenspace.Contains(topLeft);
        case DevUIState::Hidden:
            break;
    }
    return false;
}

void DevUI::OnUpdate() {
    m_Capture->SetFrameTime(Engine::Time::Now());
    UpdateDebugCamera();
}

void DevUI::UpdateDebugCamera() {
    Engine::Node* target = m_DebugCameraTarget.Get();
    Engine::Camera* camera = m_DebugCamera.Get();
    // The camera is made on the first update even without a target, and starts disabled in that
    // case. Following begins on the next update.
    if (!camera) {
        Engine::Node& node = Engine::Node::Create("DevUI Debug Camera", &GetNode());
        camera = &node.AddComponent<Engine::Camera>();
        camera->SetViewportRect(GetDebugCameraRect(WindowDockLocation()));
        // The camera starts one unit behind the target and then eases back to the full distance of
        // five.
        if (target)
            node.SetPosition(target->Position() + Engine::Vector3(0, 0, -1));
        camera->SetEnabled(target != nullptr);
        m_DebugCamera = camera;
        return;
    }
    if (!target) {
        camera->SetEnabled(false);
        return;
    }
    camera->SetEnabled(true);
    Engine::Node& node = camera->GetNode();
    // The velocity member carries the motion from one frame to the next, so it must outlive the
    // call. The infinite limit means no cap on speed.
    node.SetPosition(Engine::Math::SmoothDamp(
        node.Position(), target->Position() + Engine::Vector3(0, 0, -DEBUG_CAMERA_DISTANCE), m_DebugCameraVelocity,
        DEBUG_CAMERA_SMOOTH_SECONDS, std::numeric_limits<float>::infinity(), Engine::Time::DeltaTime()));
}

void DevUI::OnGui() {
    m_Capture->SetFrameTime(Engine::Time::Now());
    // The log is drained and dead entries are pruned before anything is drawn, so the drawing
    // below sees this frame's messages and page list.
    DrainLog();
    RunClients();
    PrunePages();
    if (m_Skin)
        m_Skin->Push();
    const float s = Scale();
    const Engine::Vector2 screen = ScreenSize();
    DrawToastWindow();
    // Scale, dock, full screen and screen size can all change between passes, so the rectangles
    // are worked out afresh before the state's drawing code reads them.
    const float side = ButtonSide(screen.y, s);
    m_ButtonRect = {0, 0, side, side};
    m_ButtonRectScreenspace = ToScreen(m_ButtonRect, s);
    m_WindowRect = GetBaseWindowRect(WindowDockLocation(), s, m_IsFullScreen, screen);
    m_WindowRectScreenspace = ToScreen(m_WindowRect, s);
    switch (m_State) {
        case DevUIState::Hidden:
            // Unscaled time lets the hold complete even while the app's clock is slowed or
            // stopped.
            ReadHold(Engine::Time::UnscaledDeltaTime());
            break;
        case DevUIState::Button:
            DrawButtonState();
            break;
        case DevUIState::Visible:
            DrawVisibleState();
            break;
        case DevUIState::Minimized:
            DrawMinimizedState();
            break;
    }
    if (m_Skin)
        DevUISkin::Pop();
    // This comes last so that a state changed by a click or a finished hold in this pass is the
    // one the pane follows.
    UpdateBlocker();
}

// The hidden square draws nothing: the hold is read from the GUI's pointer, and the app still gets the touch.
void DevUI::ReadHold(float delta) {
    // The rectangle is the same one the visible button will fill. Letting go or sliding out of it
    // resets the count, so the hold must be unbroken.
    const bool held = Engine::Gui::PointerHeld() && m_ButtonRectScreenspace.Contains(Engine::Gui::PointerPosition());
    if (!held) {
        m_ButtonDownTime = 0;
        return;
    }
    m_ButtonDownTime += delta;
    if (m_ButtonDownTime > m_RequiredButtonDownTime)
        SetState(DevUIState::Button);
}

void DevUI::DrawButtonState() {
    using Engine::Gui;
    const float s = Scale();
    Gui::SetNextWindowPos(m_ButtonRectScreenspace.Min());
    Gui::SetNextWindowSize({m_ButtonRectScreenspace.Width, m_ButtonRectScreenspace.Height});
    Gui::Begin("##DevUIButton", nullptr, FLAGS_FRAME | Gui::NoScrollbar | Gui::NoBackground);
    Gui::SetWindowFontScale(s * 2);
    if (Gui::Button(":-)", Gui::ContentRegionAvail()))
        SetState(DevUIState::Visible);
    Gui::End();
    // The state is tested again because the click above may just have opened the window. Left
    // alone, the button hides after BUTTON_SHOW_SECONDS.
    if (m_State == DevUIState::Button && StateTime() > BUTTON_SHOW_SECONDS)
        SetState(DevUIState::Hidden);
}

void DevUI::DrawVisibleState() {
    using Engine::Gui;
    const float s = Scale();
    Gui::SetNextWindowPos(m_WindowRectScreenspace.Min());
    Gui::SetNextWindowSize({m_WindowRectScreenspace.Width, m_WindowRectScreenspace.Height});
    // The docked window stays under the stats windows and drop-down lists that open over it.
    Gui::Begin("DevUI", nullptr, FLAGS_FRAME | Gui::NoScrollbar | Gui::NoBringToFrontOnFocus);
    Gui::SetWindowFontScale(s);
    const int index = CurrentPageIndex();
    // This shared pointer keeps the page alive for the rest of the pass, even if the header's
    // "Remove" takes it out of the list.
    std::shared_ptr<DevUIPage> page =
        index < static_cast<int>(m_Pages.size()) ? m_Pages[static_cast<size_t>(index)] : nullptr;
    // A missing or invalid page still gets the header row, so the user can choose another page or
    // close the window.
    const bool remove = !page || page->IsInvalid();
    DrawHeaderRow();
    // If the header changed the selection, the old page is not drawn; the newly chosen one appears
    // on the next pass.
    if (!remove && CurrentPageIndex() == index) {
        Gui::BeginChild("##page", {0, 0}, false);
        const Engine::Vector2 pos = Gui::WindowPos();
        const Engine::Vector2 size = Gui::WindowSize();
        // Window pixels are divided by the scale, so LastRect is in GUI units like the other
        // unscaled rectangles.
        page->LastRect = {pos.x / s, pos.y / s, size.x / s, size.y / s};
        page->OnPageDraw(*page);
        Gui::EndChild();
        Gui::End();
        // The post-draw step runs after the window has ended, so what it draws is not placed
        // inside it.
        if (page->OnPostPageDraw)
            page->OnPostPageDraw(*page);
        return;
    }
    Gui::End();
    // Removal waits until the window is closed. With no pages at all the index is past the end,
    // and nothing is removed.
    if (remove && index < static_cast<int>(m_Pages.size()))
        RemovePage(index);
}

// A window docked to a side at a large scale is too narrow for a whole row of buttons.
void DevUI::NextOnRow(const std::string& label) {
    // A button is its text and its frame's padding; a check box adds a square as high as the frame.
    Engine::Gui::SameLineIfFits(Engine::Gui::TextWidth(label) + Engine::Gui::FrameHeight());
}

void DevUI::DrawHeaderRow() {
    using Engine::Gui;
    const float s = Scale();
    m_PagesPopup.SetDrawScale(s);
    m_PagesPopup.Draw("pages");
    // The index is read after the pages list is drawn, so the buttons below act on a page just
    // picked from it.
    const int index = CurrentPageIndex();
    if (index >= m_FirstRemovablePageIndex && index < static_cast<int>(m_Pages.size())) {
        DevUIPage& page = *m_Pages[static_cast<size_t>(index)];
        // A group page stands for several context objects, so there is no single one to look at.
        if (!page.ContextGroup) {
            Engine::Node* transform = GetObjectTransform(page.ContextObject.Get());
            NextOnRow("Look At");
            // The button stays visible but disabled when the context object is gone or has no
            // node.
            Gui::BeginDisabled(transform == nullptr);
            if (Gui::Button("Look At"))
                m_DebugCameraTarget = transform;
            Gui::EndDisabled();
        }
        NextOnRow("Remove");
        if (Gui::Button("Remove")) {
            // `page` must not be used after this call, which may release it.
            RemovePage(index);
        }
    }
    NextOnRow("Full");
    // The box writes the flag directly. This pass has already computed its window rectangle, so
    // the new size shows on the next one.
    Gui::Checkbox("Full", &m_IsFullScreen);
    NextOnRow("Minimize");
    if (Gui::Button("Minimize"))
        SetState(DevUIState::Minimized);
    NextOnRow("Close");
    if (Gui::Button("Close"))
        SetState(DevUIState::Hidden);
    Gui::Separator();
}

void DevUI::DrawMinimizedState() {
    using Engine::Gui;
    const float s = Scale();
    const float line = static_cast<float>(m_ConsoleStyles[0].FontSize) + 4;
    // The strip fits the taller of a button with a margin and two text lines. With font size 15 a
    // line is 19, so two lines and the final margin make 54 units, unless the button needs more.
    const float strip = std::max(Gui::FrameHeight() / s + 8, line * 2) + 16;
    // The strip keeps the docked window's x and width but sits at the top of the screen for every
    // dock.
    m_WindowRectMinimized = {m_WindowRect.X, 0, m_WindowRect.Width, strip};
    m_WindowRectMinimizedScreenspace = ToScreen(m_WindowRectMinimized, s);
    Gui::SetNextWindowPos(m_WindowRectMinimizedScreenspace.Min());
    Gui::SetNextWindowSize({m_WindowRectMinimizedScreenspace.Width, m_WindowRectMinimizedScreenspace.Height});
    Gui::Begin("DevUI Strip", nullptr, FLAGS_FRAME | Gui::NoScrollbar);
    Gui::SetWindowFontScale(s);
    constexpr float STRIP_SECONDS = 15, STRIP_FADE = 1.5f, STRIP_BUTTONS_WIDTH = 180;
    const float now = Engine::Time::Now();
    const size_t count = m_ConsoleMessages.size();
    // Only the last two messages are considered: five start at index 3. The test also prevents the
    // unsigned subtraction from wrapping when there are fewer than two.
    for (size_t i = count > 2 ? count - 2 : 0; i < count; ++i) {
        const ConsoleMessage& message = m_ConsoleMessages[i];
        const float age = message.Age(now);
        if (age >= STRIP_SECONDS)
            continue;
        // Text stays solid up to an age of 13.5 seconds, is at half strength at 14.25, and is
        // skipped from 15.
        Gui::PushAlpha(1 - std::clamp((age - (STRIP_SECONDS - STRIP_FADE)) / STRIP_FADE, 0.0f, 1.0f));
        const bool clicked = DrawToastConsoleMessage(message, m_WindowRect.Width - STRIP_BUTTONS_WIDTH, i);
        // The alpha is popped before the loop can break, so a click leaves no fade behind for
        // later drawing.
        Gui::PopAlpha();
        if (clicked)
            break;
    }
    Gui::End();
    // The buttons have their own window at the strip's right end. The messages were given that
    // much less width, so their text stops before the buttons.
    Gui::SetNextWindowPos({m_WindowRectMinimizedScreenspace.Max().x - STRIP_BUTTONS_WIDTH * s, 0});
    Gui::SetNextWindowSize({STRIP_BUTTONS_WIDTH * s, m_WindowRectMinimizedScreenspace.Height});
    Gui::Begin("DevUI Strip Buttons", nullptr, FLAGS_FRAME | Gui::NoScrollbar | Gui::NoBackground);
    Gui::SetWindowFontScale(s);
    if (Gui::Button("Restore"))
        SetState(DevUIState::Visible);
    Gui::SameLine();
    if (Gui::Button("Close"))
        SetState(DevUIState::Hidden);
    Gui::End();
}

}  // namespace KavoDebug
