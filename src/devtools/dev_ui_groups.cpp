// The overlay's log capture and console message groups.
#include <algorithm>
#include <limits>

#include "devtools/dev_ui.h"
#include "platform/core/data.h"
#include "platform/storage/preferences.h"

namespace KavoDebug {
namespace {

// Stored numbers may be anything; those outside int read as the fallback rather than overflow the cast.
int StoredInt(const Engine::Data* value, int fallback) {
    if (!value || !value->IsNumber())
        return fallback;
    const double number = value->AsNumber();
    if (!(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()))
        return fallback;
    return static_cast<int>(number);
}

}  // namespace

void DevUI::AddToConsole(Engine::LogType type, std::string message, const Engine::Object* context, bool forceToast) {
    m_Capture->Add(type, std::move(message), context, forceToast);
}

void DevUI::SetMaxConsoleMessages(int limit) {
    m_MaxConsoleMessages = limit;
    m_Capture->SetLimit(limit);
}

std::vector<ConsoleMessage> DevUI::ConsoleMessagesCopy() const {
    return {m_ConsoleMessages.begin(), m_ConsoleMessages.end()};
}

void DevUI::DrainLog() {
    m_Capture->Drain([this](ConsoleMessage&& message) {
        if (message.ForceToast || IsToastable(message))
            m_ToastMessages.push_back(message);
        m_ConsoleMessages.push_back(std::move(message));
    });
    const size_t limit = static_cast<size_t>(std::max(0, m_MaxConsoleMessages));
    while (m_ConsoleMessages.size() > limit)
        m_ConsoleMessages.pop_front();
}

bool DevUI::IsToastable(const ConsoleMessage& message) {
    if (m_Groups.empty())
        return false;
    const ConsoleMessageLevel level = ConvertLogType(message.LogType);
    if (const Engine::Object* context = message.Context.Get()) {
        bool matched = false;
        for (size_t i = 1; i < m_Groups.size(); ++i) {
            if (!m_Groups[i].IncludesContext(context))
                continue;
            if (m_Groups[i].ToastLevel() >= level)
                return true;
            matched = true;
        }
        if (matched)
            return false;
    }
    return m_Groups.front().ToastLevel() >= level;
}

Engine::Node& DevUI::AddConsoleMessageGroup(const std::string& name, int order) {
    Engine::Node& context = Engine::Node::Create("AutoGroupContext-" + name, &GetNode());
    AddConsoleMessageGroup(name, &context, order);
    return context;
}

ConsoleMessageGroup* DevUI::FindGroup(const std::string& name) {
    auto found = std::find_if(m_Groups.begin(), m_Groups.end(), [&](const auto& g) { return g.Name() == name; });
    return found == m_Groups.end() ? nullptr : &*found;
}

void DevUI::AddConsoleMessageGroup(const std::string& name, const Engine::Object* context, int order) {
    if (!FindGroup(name)) {
        AddGroup(ConsoleMessageGroup(name, ConsoleMessageLevel::None, order));
        SaveConsoleMessageGroups();
    }
    // The first group decides for whatever no other group claims, so it never holds contexts.
    if (context && !m_Groups.empty() && m_Groups.front().Name() != name)
        FindGroup(name)->AddContext(*context);
}

void DevUI::AddGroup(ConsoleMessageGroup group) {
    if (FindGroup(group.Name()))
        return;
    const std::string name = group.Name();
    const int level = static_cast<int>(group.ToastLevel());
    m_Groups.push_back(std::move(group));
    std::stable_sort(m_Groups.begin(), m_Groups.end(), &ConsoleMessageGroup::Before);
    std::vector<std::string> levels;
    for (int i = 0; i < CONSOLE_MESSAGE_LEVEL_COUNT; ++i)
        levels.emplace_back(LevelName(static_cast<ConsoleMessageLevel>(i)));
    auto popup = std::make_unique<Popup>(100, std::move(levels), level);
    // Subscribed after the selection is set, so that building the chooser saves nothing half made.
    popup->OnSelectionDidChange.Subscribe(
        this, [this, name](int, int now) { SetGroupToastLevel(name, LevelFromStored(now)); });
    m_ToastGroupPopups[name] = std::move(popup);
}

void DevUI::SetGroupToastLevel(const std::string& name, ConsoleMessageLevel level) {
    ConsoleMessageGroup* group = FindGroup(name);
    if (!group)
        return;
    group->SetToastLevel(level);
    if (auto popup = m_ToastGroupPopups.find(name); popup != m_ToastGroupPopups.end())
        popup->second->SetSelectedIndex(static_cast<int>(level));
    SaveConsoleMessageGroups();
}

void DevUI::SaveConsoleMessageGroups() const {
    Engine::Data groups = Engine::Data::MakeArray();
    for (const ConsoleMessageGroup& group : m_Groups) {
        Engine::Data entry = Engine::Data::MakeObject();
        entry["m_Name"] = group.Name();
        entry["m_ToastLevel"] = static_cast<int>(group.ToastLevel());
        entry["m_Order"] = group.Order();
        groups.Append(std::move(entry));
    }
    Engine::Data root = Engine::Data::MakeObject();
    root["Groups"] = std::move(groups);
    Engine::Preferences::SetString(PrefKeyConsoleMessageGroups, root.ToJson());
}

// Unreadable or foreign text is ignored: the overlay still ends up with its two own groups.
void DevUI::LoadConsoleMessageGroups() {
    if (!Engine::Preferences::Has(PrefKeyConsoleMessageGroups))
        return;
    std::optional<Engine::Data> root =
        Engine::Data::ParseJson(Engine::Preferences::GetString(PrefKeyConsoleMessageGroups));
    if (!root || !root->IsObject())
        return;
    const Engine::Data* groups = root->Find("Groups");
    if (!groups || !groups->IsArray())
        return;
    for (const Engine::Data& entry : groups->Elements()) {
        if (!entry.IsObject())
            continue;
        const Engine::Data* name = entry.Find("m_Name");
        if (!name || !name->IsString())
            continue;
        const Engine::Data* level = entry.Find("m_ToastLevel");
        const Engine::Data* order = entry.Find("m_Order");
        AddGroup(ConsoleMessageGroup(name->AsString(), LevelFromStored(StoredInt(level, 0)), StoredInt(order, 0)));
    }
}

void DevUI::EraseConsoleMessageGroups() {
    Engine::Preferences::Delete(PrefKeyConsoleMessageGroups);
}

}  // namespace KavoDebug
