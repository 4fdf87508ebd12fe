/*
 * Builds the small bundles that the asset tests load and registers the two types found in them.
 * The type names registered here are the same strings the bundle entries carry, and the field
 * names given to the schema are the keys in their JSON, so a rename has to be made in both places.
 */
#include "asset_test_fixtures.h"

#include "platform/scene/schema.h"

namespace AssetTests {

ENGINE_REGISTER(Settings, "AssetTests.Settings");
ENGINE_REGISTER(Marker, "AssetTests.Marker");

void Settings::Describe(Engine::Schema<Settings>& schema) {
    schema.Field("Volume", &Settings::Volume);
    schema.Field("Title", &Settings::Title);
    schema.Field("Notes", &Settings::Notes);
}

void Marker::Describe(Engine::Schema<Marker>& schema) {
    schema.Field("Value", &Marker::Value);
    schema.Field("Prefab", &Marker::Prefab);
}

void Frame() {
    Engine::World::Get().Frame(1.0f / 60.0f);
}

// Volume is 0.8 and the markers hold 7 and 3, unlike the defaults 0.5 and 0, so a test can tell a
// loaded field from an untouched one. The scene names its template by resource path, without the
// extension.
Engine::BundleWriter ResourcesBundle() {
    Engine::BundleWriter writer;
    writer.AddAsset("Data/Settings.asset", "5e771", "AssetTests.Settings",
                    BytesOf(R"({"Volume": 0.8, "Title": "Hi", "Notes": {"guid": "n07e5"}})"));
    writer.AddAsset("Texts/Notes.txt", "n07e5", "Engine.TextAsset", BytesOf("some notes"));
    writer.AddAsset("Texts/Other.txt", "07he2", "Engine.TextAsset", BytesOf("other"));
    writer.AddAsset("Prefabs/Spinner.template", "5p1n", "Engine.Template",
                    BytesOf(R"({"nodes": [{"name": "Spinner", "children": [{"name": "Blade"}],
                        "components": [{"type": "AssetTests.Marker", "fields": {"Value": 7}}]}]})"));
    writer.AddScene("Scenes/Home.scene", Json(R"({"nodes": [{"name": "HomeRoot", "components": [
                        {"type": "AssetTests.Marker", "fields": {"Value": 3, "Prefab": {"resource": "Prefabs/Spinner"}}}]}]})"));
    return writer;
}

Engine::BundleWriter ContentBundle() {
    Engine::BundleWriter writer;
    writer.AddAsset("Content/Story.txt", "5702", "Engine.TextAsset", BytesOf("once upon a time"));
    writer.AddAsset(
        "Content/Duck.template", "d0c", "Engine.Template",
        BytesOf(
            R"({"nodes": [{"name": "Duck", "components": [{"type": "AssetTests.Marker", "fields": {"Value": 11}}]}]})"));
    // Pond refers to the Duck template by its GUID d0c, so the two must change together.
    writer.AddScene(
        "Content/Pond.scene",
        Json(
            R"({"nodes": [{"name": "Pond", "components": [{"type": "AssetTests.Marker", "fields": {"Prefab": {"guid": "d0c"}}}]}]})"));
    return writer;
}

}  // namespace AssetTests
