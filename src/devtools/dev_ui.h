#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "devtools/bug_report.h"
#include "devtools/console_message.h"
#include "devtools/dev_ui_page.h"
#include "devtools/dev_ui_skin.h"
#include "devtools/log_capture.h"
#include "devtools/popup.h"
#include "foundation/touch/touch_observers.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace Engine {
class Camera;
}

namespace KavoDebug {

enum class DevUIState { Hidden = 0, Button = 1, Visible = 2, Minimized = 3 };
enum class WindowLocation { Top = 0, Bottom = 1, Left = 2, Right = 3 };

}  // namespace KavoDebug

ENGINE_ENUM(KavoDebug::WindowLocation, {{"Top", KavoDebug::WindowLocation::Top},
                                        {"Bottom", KavoDebug::WindowLocation::Bottom},
                                        {"Left", KavoDebug::WindowLocation::Left},
                                        {"Right", KavoDebug::WindowLocation::Right}});

namespace KavoDebug {

/// The hidden developer overlay of every build: a long hold in the top-left corner opens a window of pages over
/// the app, with a console that captures every log line, toasts, client windows and the debug camera.
class DevUI final : public Engine::Component, public KavoTouch::ISingleTouchObserver {
public:
    static void Describe(Engine::Schema<DevUI>& schema);

    static constexpr const char* PrefKeyConsoleMessageGroups = "DevUI.ConsoleMessageGroups";
    static constexpr const char* AppInfoBugReportKey = "appInfo";
    static constexpr float ScalePresets[8] = {1.0f, 0.5f, 0.75f, 1.0f, 1.5f, 2.0f, 3.0f, 4.0f};
    static constexpr float FIRST_HOLD_SECONDS = 20.0f;
    static constexpr float LATER_HOLD_SECONDS = 0.75f;
    static constexpr float BUTTON_SHOW_SECONDS = 3.0f;
    static constexpr int TOUCH_PRIORITY = 10000;
    static constexpr float BLOCKER_ALPHA = 0.05f;
    static constexpr const char* BUILD_SERVICE_NAME = "Build Service";

    /// The start-up hook: makes sure the overlay exists.
    static void CreateDevUI();
    /// The live overlay, created on first use; never none.
    static DevUI& Instance();
    static DevUI* Current() { return s_Current.Get(); }
    static void LookAt(Engine::Node* target);
    static float GetScreenScale();
    static Engine::Node* GetObjectTransform(const Engine::Object* object);

    /// The look of the overlay; the built-in "DevUISkin" when none is set at creation.
    const std::shared_ptr<DevUISkin>& Skin() const { return m_Skin; }
    void SetSkin(std::shared_ptr<DevUISkin> skin) { m_Skin = std::move(skin); }

    // States
    DevUIState State() const { return m_State; }
    void SetState(DevUIState state);
    float StateStartTime() const { return m_StateStartTime; }
    float StateTime() const;
    void Show() { SetState(DevUIState::Visible); }
    void Hide() { SetState(DevUIState::Hidden); }
    float RequiredButtonDownTime() const { return m_RequiredButtonDownTime; }

    // Window
    float Scale() const;
    WindowLocation WindowDockLocation() const;
    void SetWindowDockLocation(WindowLocation location);
    bool IsFullScreen() const { return m_IsFullScreen; }
    void SetFullScreen(bool full) { m_IsFullScreen = full; }
    Popup& ScalePopup() { return m_ScalePopup; }
    static Engine::Rect GetBaseWindowRect(WindowLocation dock, float scale, bool fullScreen, Engine::Vector2 screen);
    static Engine::Rect GetDebugCameraRect(WindowLocation dock);
    static float ButtonSide(float screenHeight, float scale);
    const Engine::Rect& WindowRectScreenspace() const { return m_WindowRectScreenspace; }
    Engine::Node* DebugCameraTarget() const { return m_DebugCameraTarget.Get(); }
    Engine::Camera* DebugCamera() const { return m_DebugCamera.Get(); }
    /// The UI blocker's node, or none before the overlay was first shown.
    Engine::Node* UIBlocker() const { return m_Blocker.Get(); }

    // Log capture and message groups
    void AddToConsole(Engine::LogType type, std::string message, const Engine::Object* context, bool forceToast);
    int MaxConsoleMessages() const { return m_MaxConsoleMessages; }
    void SetMaxConsoleMessages(int limit);
    const std::deque<ConsoleMessage>& ConsoleMessages() const { return m_ConsoleMessages; }
    std::vector<ConsoleMessage> ConsoleMessagesCopy() const;
    const std::vector<ConsoleMessage>& ToastMessages() const { return m_ToastMessages; }
    bool IsToastable(const ConsoleMessage& message);
    /// A context object of its own for the named group, under the overlay, to pass with log calls.
    Engine::Node& AddConsoleMessageGroup(const std::string& name, int order);
    void AddConsoleMessageGroup(const std::string& name, const Engine::Object* context, int order);
    const std::vector<ConsoleMessageGroup>& ConsoleMessageGroups() const { return m_Groups; }
    ConsoleMessageGroup* FindGroup(const std::string& name);
    void SetGroupToastLevel(const std::string& name, ConsoleMessageLevel level);
    void SaveConsoleMessageGroups() const;
    void LoadConsoleMessageGroups();
    static void EraseConsoleMessageGroups();
    /// Moves pending messages into the console and collects toasts; then trims the console.
    void DrainLog();

    // Pages and clients
    static std::shared_ptr<DevUIPage> AddPage(const std::string& name, Engine::Object* context, DrawPage onDraw,
                                              DrawPage onPostDraw, bool silent, bool availableInRelease);
    static std::shared_ptr<DevUIPage> AddGroupPage(const std::string& name,
                                                   std::shared_ptr<std::vector<Engine::Ref<Engine::Node>>> contexts,
                                                   DrawPage onDraw, DrawPage onPostDraw, bool silent,
                                                   bool availableInRelease);
    static std::shared_ptr<DebugOnGUIClient> AddDebugOnGUI(const std::string& name, Engine::Object* context,
                                                           std::function<void()> onDebugGUI, bool silent,
                                                           bool availableInRelease);
    static void DefaultDrawGroupPage(DevUIPage& page);
    void AddPage(std::shared_ptr<DevUIPage> page, bool silent);
    void RemovePage(int index);
    void RemoveClient(int index);
    const std::vector<std::shared_ptr<DevUIPage>>& Pages() const { return m_Pages; }
    const std::vector<std::shared_ptr<DebugOnGUIClient>>& Clients() const { return m_Clients; }
    int CurrentPageIndex() const { return m_PagesPopup.SelectedIndex(); }
    void SetCurrentPageIndex(int index) { m_PagesPopup.SetSelectedIndex(index); }
    int FirstRemovablePageIndex() const { return m_FirstRemovablePageIndex; }
    /// What the build page shows, or the note that there is no manifest.
    const std::string& BuildInfo() const { return m_BuildInfo; }
    void PrunePages();
    void RunClients();

    // Console page and toasts
    std::vector<ConsoleStyle>& ConsoleMessageStyles() { return m_ConsoleStyles; }
    void AdjustConsoleWordWrap(bool wrap);
    void AdjustConsoleFontSize(int delta);
    bool ConsoleAutoScroll() const { return m_ConsoleAutoScroll; }
    void SetConsoleAutoScroll(bool follow) { m_ConsoleAutoScroll = follow; }
    /// Appends every console line to the export file; returns its path.
    std::string WriteConsoleToFile();
    /// A toast's text cut to fit: first line only, and "..." where something was left out.
    static std::string ToastText(const std::string& message, float maxWidth, float textWidth);
    /// Opens the window on the console, following its end.
    void OpenConsole();
    static constexpr float TOAST_SECONDS = 10.0f;
    static constexpr float TOAST_FADE_SECONDS = 1.5f;
    static constexpr int TOAST_SHOWN = 10;

    // Bug report
    void OnCreateBugReport(BugReport& report) const;
    static std::string GetSystemInfoDump();

    // Touch observer
    bool OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchMoved(const std::shared_ptr<KavoTouch::Touch>&) override {}
    void OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>&) override {}
    void OnTouchCancelled(const std::shared_ptr<KavoTouch::Touch>&) override {}

private:
    void OnWake() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnGui() override;

    void AddBuiltInPages();
    /// Reads the build manifest and adds the build page when there is one.
    void InitializeBuildInfo();
    void AddGroup(ConsoleMessageGroup group);
    void ReadHold(float delta);
    void DrawButtonState();
    void DrawVisibleState();
    void DrawHeaderRow();
    /// The next item, a button or check box with that label, on the row if it fits, else on a new row.
    static void NextOnRow(const std::string& label);
    void DrawMinimizedState();
    void DrawSettingsPage(DevUIPage& page);
    void DrawClientsPage(DevUIPage& page);
    void DrawConsolePage(DevUIPage& page);
    void DrawConsoleMessage(const ConsoleMessage& message, size_t index);
    void DrawToastWindow();
    bool DrawToastConsoleMessage(const ConsoleMessage& message, float maxWidth, size_t index);
    void UpdateDebugCamera();
    /// The pane over the shown part that keeps UI clicks from the app, made on first use.
    Engine::Node& Blocker();
    void UpdateBlocker();
    void RefreshPageNames();
    Engine::Vector2 ScreenSize() const;

    static inline Engine::Ref<DevUI> s_Current;

    std::shared_ptr<DevUISkin> m_Skin;
    std::shared_ptr<LogCapture> m_Capture;
    bool m_Installed = false;
    int m_MaxConsoleMessages = 500;
    std::deque<ConsoleMessage> m_ConsoleMessages;
    std::vector<ConsoleMessage> m_ToastMessages;
    std::vector<ConsoleMessageGroup> m_Groups;
    std::map<std::string, std::unique_ptr<Popup>> m_ToastGroupPopups;

    DevUIState m_State = DevUIState::Hidden;
    float m_StateStartTime = 0;          // seconds
    float m_RequiredButtonDownTime = 0;  // seconds
    float m_ButtonDownTime = 0;          // seconds
    Engine::Rect m_ButtonRect, m_ButtonRectScreenspace;
    Engine::Rect m_WindowRect, m_WindowRectScreenspace;
    Engine::Rect m_WindowRectMinimized, m_WindowRectMinimizedScreenspace;
    bool m_IsFullScreen = false;
    Popup m_PagesPopup{300, {}};
    Popup m_ScalePopup{100, {}};
    Popup m_WindowDockPopup{100, {}};

    std::vector<std::shared_ptr<DevUIPage>> m_Pages;
    int m_FirstRemovablePageIndex = 0;
    std::vector<std::shared_ptr<DebugOnGUIClient>> m_Clients;

    std::vector<ConsoleStyle> m_ConsoleStyles;
    std::string m_BuildInfo;
    bool m_ConsoleAutoScroll = true;

    Engine::Ref<Engine::Node> m_Blocker;
    Engine::Ref<Engine::Node> m_DebugCameraTarget;
    Engine::Ref<Engine::Camera> m_DebugCamera;
    Engine::Vector3 m_DebugCameraVelocity{0.0f};
    int m_BugReportHandler = 0;
};

}  // namespace KavoDebug
