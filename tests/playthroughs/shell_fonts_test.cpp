#include <gtest/gtest.h>

#include "content/localization/localized_string_reference.h"
#include "drive/scene_view.h"
#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "platform/assets/text_asset.h"
#include "platform/core/data.h"
#include "platform/device/device.h"
#include "platform/render/font.h"
#include "platform/render/text_layout.h"
#include "platform/ui/text.h"
#include "shell/project/project_info.h"
#include "shell_fixture.h"

using ShellPlay::App;
using ShellPlay::HostTheContent;

namespace {

constexpr const char* STRING_TABLES = "KavoApp/Strings";
constexpr const char* TABLE_FOLDER = "KavoApp/Strings/";

struct TableText {
    std::string Language;
    std::string Key;
    std::string Value;
};

/// Every value of every language's string table, as shipped.
std::vector<TableText> EveryTableText() {
    std::vector<TableText> texts;
    auto reference = Engine::Resources::Load<KavoLocalization::LocalizedStringReference>(STRING_TABLES);
    if (!reference)
        return texts;
    for (const std::string& language : reference->Identifiers()) {
        auto table = Engine::Resources::Load<Engine::TextAsset>(TABLE_FOLDER + language);
        EXPECT_TRUE(table) << language;
        if (!table)
            continue;
        std::optional<Engine::Data> data = Engine::Data::ParseJson(table->Text());
        EXPECT_TRUE(data) << language;
        if (!data)
            continue;
        for (const Engine::Data& entry : data->Get("localizedStrings").Elements())
            for (const Engine::Data& value : entry.Get("values").Elements())
                texts.push_back({language, entry.Get("key").AsString(), value.AsString()});
    }
    return texts;
}

/// The characters of a text that some face must draw: layout breaks lines and skips other control characters.
std::u32string Drawn(const std::string& text) {
    std::u32string drawn;
    for (char32_t c : Engine::DecodeUtf8(text))
        if (c >= 0x20 && c != 0x7F)
            drawn += c;
    return drawn;
}

}  // namespace

// Whatever language the device reads, the error scene and the loading spinner show every text of the shell's
// tables with faces that have all their characters: none of them draws the missing-glyph box.
TEST(ShellFonts, TheErrorSceneAndTheSpinnerHaveAGlyphForEveryStringOfEveryTable) {
    App app;
    HostTheContent();
    Engine::Device::SetReachability(Engine::NetworkReachability::NotReachable);
    ASSERT_TRUE(app.Reach("Title"));
    app.Frames(10);
    app.Run("tap StartButton");
    ASSERT_TRUE(app.Reach("NavigateToError"));
    Engine::Node* message = Drive::SceneView::FindActiveNode("NavigateToError/Canvas/Message");
    ASSERT_NE(message, nullptr);
    std::vector<std::shared_ptr<Engine::Font>> fonts{message->GetComponent<Engine::Text>()->GetFont()};
    // Both loading spinners, as the roads make them.
    auto project = KavoApp::Project::ProjectInfo::Instance();
    ASSERT_TRUE(project);
    for (const auto& spinner :
         {project->NavigateToContentLoadingSpinner(), project->NavigateToProjectLoadingSpinner()}) {
        ASSERT_TRUE(spinner);
        Engine::Node& made = spinner->Instantiate();
        for (Engine::Text* text : made.GetComponentsInChildren<Engine::Text>(true))
            fonts.push_back(text->GetFont());
    }
    ASSERT_EQ(fonts.size(), 3u);

    const std::vector<TableText> texts = EveryTableText();
    ASSERT_GE(texts.size(), 9u * 40u);  // nine languages of 44 keys
    for (const auto& font : fonts) {
        ASSERT_TRUE(font) << "a shell text asks for no font, so it draws with whatever is installed";
        EXPECT_GT(font->FontNames().size(), 1u) << font->Name() << " has no fallbacks";
        for (const TableText& text : texts) {
            std::u32string missing = font->MissingCharacters(Drawn(text.Value));
            EXPECT_TRUE(missing.empty()) << font->Name() << " lacks " << missing.size() << " characters of "
                                         << text.Language << " " << text.Key << ": " << text.Value;
        }
    }
}
