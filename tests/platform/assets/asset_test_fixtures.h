#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/assets/bundle_file.h"
#include "platform/assets/template.h"
#include "platform/assets/text_asset.h"
#include "platform/scene/component.h"
#include "platform/scene/world.h"
#include "support/temp_folder.h"

namespace AssetTests {

/// A data asset with plain fields, a reference to another asset and a loaded hook.
class Settings final : public Engine::Asset {
public:
    static void Describe(Engine::Schema<Settings>& schema);
    void OnLoaded() override { ++LoadedCalls; }

    float Volume = 0.5f;
    std::string Title;
    std::shared_ptr<Engine::TextAsset> Notes;
    int LoadedCalls = 0;
};

/// A component that counts its wakes, and may name a template.
class Marker final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Marker>& schema);
    void OnWake() override { ++Wakes(); }
    static int& Wakes() {
        static int wakes = 0;
        return wakes;
    }

    int Value = 0;
    std::shared_ptr<Engine::Template> Prefab;
};

inline Engine::Bytes BytesOf(std::string_view text) {
    return Engine::Bytes(text.begin(), text.end());
}

inline Engine::Data Json(std::string_view text) {
    auto data = Engine::Data::ParseJson(text);
    EXPECT_TRUE(data) << text;
    return data ? *data : Engine::Data();
}

using Testing::TempFolder;

void Frame();
/// Built-in resources: settings naming notes by GUID, two texts, a template and a scene using it.
Engine::BundleWriter ResourcesBundle();
/// A content bundle: a text, a template and a scene.
Engine::BundleWriter ContentBundle();

}  // namespace AssetTests
