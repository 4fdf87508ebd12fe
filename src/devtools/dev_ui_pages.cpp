// The overlay's pages, its client windows and its built-in settings and client-list pages.
#include <algorithm>
#include <cmath>

#include "devtools/dev_ui.h"

#include "devtools/bug_report_records.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_asset.h"
#include "platform/core/data.h"
#include "platform/gui/gui.h"

namespace KavoDebug {

constexpr int CONSOLE_LIMIT_MIN = 10;
constexpr int CONSOLE_LIMIT_MAX = 5000;
const Engine::Color CLIENT_ON{0.2f, 0.7f, 0.2f, 1.0f};
const Engine::Color CLIENT_OFF{0.75f, 0.2f, 0.2f, 1.0f};

void DebugOnGUIClient::SetEnabled(bool enabled) {
    if (enabled == m_IsEnabled)
        return;
    m_IsEnabled = enabled;
    OnEnabledDidChange.Raise(*this);
}

std::shared_ptr<DevUIPage> DevUI::AddPage(const std::string& name, Engine::Object* context, DrawPage onDraw,
                                          DrawPage onPostDraw, bool silent, bool availableInRelease) {
    DevUI& overlay = Instance();
    if (!availableInRelease)
        return nullptr;
    auto page = std::make_shared<DevUIPage>();
    page->Name = name;
    page->ContextObject = context;
    page->OnPageDraw = std::move(onDraw);
    page->OnPostPageDraw = std::move(onPostDraw);
    overlay.AddPage(page, silent);
    return page;
}

std::shared_ptr<DevUIPage> DevUI::AddGroupPage(const std::string& name,
                                               std::shared_ptr<std::vector<Engine::Ref<Engine::Node>>> contexts,
                                               DrawPage onDraw, DrawPage onPostDraw, bool silent,
                                               bool availableInRelease) {
    DevUI& overlay = Instance();
    if (!availableInRelease)
        return nullptr;
    auto page = std::make_shared<DevUIPage>();
    page->Name = name;
    page->ContextGroup = std::move(contexts);
    page->OnPageDraw = std::move(onDraw);
    page->OnPostPageDraw = std::move(onPostDraw);
    overlay.AddPage(page, silent);
    return page;
}

void DevUI::AddPage(std::shared_ptr<DevUIPage> page, bool silent) {
    m_Pages.push_back(page);
    RefreshPageNames();
    if (silent)
        return;
    if (const Engine::Object* context = page->ContextObject.Get()) {
        Engine::Log::Write(Engine::LogType::Log, context, "DevUI: Added Page: {0}", {page->Name});
    } else if (page->ContextGroup) {
        const auto& group = *page->ContextGroup;
        const Engine::Object* first = group.empty() ? nullptr : group.front().Get();
        Engine::Log::Write(Engine::LogType::Log, first, "DevUI: Added Group Page: {0} ({1} items)",
                           {page->Name, std::to_string(group.size())});
    }
}

void DevUI::RefreshPageNames() {
    std::vector<std::string> names;
    for (const auto& page : m_Pages)
        names.push_back(page ? page->Name : std::string());
    m_PagesPopup.SetListContent(std::move(names));
}

void DevUI::RemovePage(int index) {
    if (index < 0 || index >= static_cast<int>(m_Pages.size()))
        return;
    if (CurrentPageIndex() >= index)
        SetCurrentPageIndex(std::max(0, static_cast<int>(m_Pages.size()) - 2));
    // Held while removed: the page may still be drawing.
    std::shared_ptr<DevUIPage> page = m_Pages[static_cast<size_t>(index)];
    Engine::Log::Write(Engine::LogType::Warning, page ? page->ContextObject.Get() : nullptr, "DevUI: Removed Page: {0}",
                       {page ? page->Name : std::string()});
    m_Pages.erase(m_Pages.begin() + index);
    RefreshPageNames();
}

void DevUI::PrunePages() {
    for (int i = static_cast<int>(m_Pages.size()) - 1; i >= m_FirstRemovablePageIndex; --i) {
        if (!m_Pages[static_cast<size_t>(i)] || m_Pages[static_cast<size_t>(i)]->IsInvalid())
            RemovePage(i);
    }
}

std::shared_ptr<DebugOnGUIClient> DevUI::AddDebugOnGUI(const std::string& name, Engine::Object* context,
                                                       std::function<void()> onDebugGUI, bool silent,
                                                       bool availableInRelease) {
    DevUI& overlay = Instance();
    if (!availableInRelease)
        return nullptr;
    auto client = std::make_shared<DebugOnGUIClient>();
    client->Name = name;
    client->ContextObject = context;
    client->OnDebugGUI = std::move(onDebugGUI);
    overlay.m_Clients.push_back(client);
    if (!silent)
        Engine::Log::Write(Engine::LogType::Log, context, "DevUI: Added Client: {0}", {name});
    return client;
}

void DevUI::RemoveClient(int index) {
    if (index < 0 || index >= static_cast<int>(m_Clients.size()))
        return;
    std::shared_ptr<DebugOnGUIClient> client = m_Clients[static_cast<size_t>(index)];
    Engine::Log::Write(Engine::LogType::Warning, client->ContextObject.Get(), "DevUI: Removed Client: {0}",
                       {client->Name});
    m_Clients.erase(m_Clients.begin() + index);
}

void DevUI::RunClients() {
    for (int i = static_cast<int>(m_Clients.size()) - 1; i >= 0; --i) {
        std::shared_ptr<DebugOnGUIClient> client = m_Clients[static_cast<size_t>(i)];
        if (!client->ContextObject || !client->OnDebugGUI)
            RemoveClient(i);
        else if (client->IsEnabled())
            client->OnDebugGUI();
    }
}

void DevUI::AddBuiltInPages() {
    AddPage(std::make_shared<DevUIPage>(
                DevUIPage{"Settings", this, nullptr, [this](DevUIPage& p) { DrawSettingsPage(p); }, nullptr, {}, {}}),
            true);
    AddPage(std::make_shared<DevUIPage>(
                DevUIPage{"External", this, nullptr, [this](DevUIPage& p) { DrawClientsPage(p); }, nullptr, {}, {}}),
            true);
    AddPage(std::make_shared<DevUIPage>(
                DevUIPage{"Console", this, nullptr, [this](DevUIPage& p) { DrawConsolePage(p); }, nullptr, {}, {}}),
            true);
}

void DevUI::InitializeBuildInfo() {
    auto manifest = Engine::Resources::Load<Engine::TextAsset>(Json::BUILD_MANIFEST_RESOURCE);
    if (!manifest) {
        m_BuildInfo = "This build was not made by the build service.";
        return;
    }
    std::optional<Engine::Data> data = Engine::Data::ParseJson(manifest->Text());
    m_BuildInfo = "Made by the ";
    m_BuildInfo += BUILD_SERVICE_NAME;
    m_BuildInfo += '\n';
    if (data && data->IsObject())
        for (const auto& member : data->GetMembers())
            if (member.Value.IsString())
                m_BuildInfo.append(member.Key).append(": ").append(member.Value.AsString()).append("\n");
    AddPage(std::make_shared<DevUIPage>(DevUIPage{BUILD_SERVICE_NAME,
                                                  this,
                                                  nullptr,
                                                  [this](DevUIPage&) { Engine::Gui::Text(m_BuildInfo); },
                                                  nullptr,
                                                  {},
                                                  {}}),
            true);
}

void DevUI::DrawSettingsPage(DevUIPage&) {
    using Engine::Gui;
    const float s = Scale();
    // The controls stand in one column, right of the longest label, and no wider than the window.
    const std::string limitLabel = Engine::Format("Max Console Messages ({}):", m_MaxConsoleMessages);
    const float column = std::max(200 * s, Gui::TextWidth(limitLabel) + 10 * s);
    Gui::Text("GUI Scale:");
    Gui::SameLine(column);
    m_ScalePopup.SetDrawScale(s);
    m_ScalePopup.Draw("scale");
    Gui::Text(limitLabel);
    Gui::SameLine(column);
    float limit = static_cast<float>(m_MaxConsoleMessages);
    Gui::SetNextItemWidth(std::min(300 * s, Gui::ContentRegionAvail().x));
    if (Gui::SliderFloat("##limit", &limit, CONSOLE_LIMIT_MIN, CONSOLE_LIMIT_MAX, "%.0f"))
        SetMaxConsoleMessages(static_cast<int>(std::nearbyint(limit)));  // halves to even
    Gui::Text("Window Docking:");
    Gui::SameLine(column);
    m_WindowDockPopup.SetDrawScale(s);
    m_WindowDockPopup.Draw("dock");
    Gui::Separator();
    Gui::Text("Show Toast Message Groups:");
    Gui::Indent(50 * s);
    for (const ConsoleMessageGroup& group : m_Groups) {
        Gui::Text(group.Name());
        Gui::SameLine(250 * s);
        Popup& popup = *m_ToastGroupPopups.at(group.Name());
        popup.SetDrawScale(s);
        popup.Draw("group-" + group.Name());
    }
    if (Gui::Button("Erase\nSaved\nSettings"))
        EraseConsoleMessageGroups();
    Gui::Unindent(50 * s);
}

void DevUI::DrawClientsPage(DevUIPage&) {
    using Engine::Gui;
    if (m_Clients.empty()) {
        Gui::Text("There are no debug OnGUI clients added");
        return;
    }
    for (size_t i = 0; i < m_Clients.size(); ++i) {
        DebugOnGUIClient& client = *m_Clients[i];
        Gui::PushId(std::to_string(i));
        Gui::PushButtonColor(client.IsEnabled() ? CLIENT_ON : CLIENT_OFF);
        const bool clicked = Gui::Button(client.Name);
        Gui::PopButtonColor();
        Gui::PopId();
        if (clicked)
            client.SetEnabled(!client.IsEnabled());
    }
}

void DevUI::DefaultDrawGroupPage(DevUIPage& page) {
    using Engine::Gui;
    if (!page.ContextGroup) {
        Gui::Text("Invalid page group; list of objects destroyed.");
        return;
    }
    if (page.ContextGroup->empty()) {
        Gui::Text("No objects in page group.");
        return;
    }
    DevUI& overlay = Instance();
    Gui::Text(Engine::Format("On   Name ({} total objects)", page.ContextGroup->size()));
    for (size_t i = 0; i < page.ContextGroup->size(); ++i) {
        Engine::Node* node = (*page.ContextGroup)[i].Get();
        if (!node)
            continue;  // destroyed members are skipped, never dereferenced
        Gui::PushId(std::to_string(i));
        Gui::PushTextColor(node->ActiveInHierarchy() ? Engine::Color(1.0f) : Engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
        bool active = node->ActiveSelf();
        if (Gui::Checkbox("##on", &active))
            node->SetActive(active);
        Gui::SameLine();
        const Engine::Vector3 p = node->Position();
        const bool followed = overlay.m_DebugCameraTarget.Get() == node;
        if (Gui::Selectable(
                Engine::Format("{}  ({:.2f}, {:.2f}, {:.2f})  {}", node->Name(), p.x, p.y, p.z, node->Layer()),
                followed))
            overlay.m_DebugCameraTarget = followed ? nullptr : node;
        Gui::PopTextColor();
        Gui::PopId();
    }
}

}  // namespace KavoDebug
