#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/bundle_file.h"
#include "platform/bridge/bridge.h"
#include "platform/core/log.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace ContentTests {

/// A component for object templates to carry.
class Badge final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Badge>& schema);
    int Value = 0;
};

/// A component that no template carries.
class Absent final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Absent>&) {}
};

inline Engine::Bytes BytesOf(std::string_view text) {
    return Engine::Bytes(text.begin(), text.end());
}

using Testing::LogCapture;
using Testing::TempFolder;

/// A bridge that answers the device's own questions as an English desktop with no disk, for a test to define the
/// plug-in classes it needs on.
class TestBridge : public Engine::Bridge {
public:
    std::string LocaleIdentifier() override { return "en-US"; }
    std::vector<std::string> PreferredLanguages() override { return {"en-US"}; }
    int64_t AvailableBytes() override { return 0; }
    int64_t TotalBytes() override { return 0; }
    void SaveImage(const std::string&, const std::string&, const std::string&) override {}
    void MoveToBackground() override {}
};

inline constexpr const char* POND_RESOURCES = "pond-resources";
inline constexpr const char* POND_SCENES = "pond-scenes";
inline constexpr const char* STORY_GUID = "57027e11000000000000000000000001";
inline constexpr const char* DUCK_GUID = "d0c0000000000000000000000000d0c1";
inline constexpr const char* HELLO_GUID = "he110000000000000000000000000001";
inline constexpr const char* LOST_GUID = "10570000000000000000000000000001";
inline constexpr const char* POND_SCENE_GUID = "5ce0e000000000000000000000000001";

/// One line of the bundle map written into the built-in resources.
struct BundleLine {
    std::string Name;
    std::string Hash;
    uint32_t Crc = 0;
    std::string Path;
    int AdaptorType = 1;
};

/// The built-in resources and packaged bundles of a small app, written and mounted in a folder of its own: the
/// registries, a text among the resources, and a content whose resource bundle holds a text and a template.
class ContentWorld {
public:
    /// With no bundle lines, the pond's two bundles are packaged with the app.
    explicit ContentWorld(std::vector<BundleLine> bundles = {}, bool withMaps = true);

    const TempFolder& Folder() const { return m_Folder; }
    /// The pond's resource bundle file as bytes.
    static Engine::Bytes PondResourcesBytes();

private:
    TempFolder m_Folder;
};

/// One asset of a small set of built-in resources: its record in the resource map, and its packed entry.
struct BuiltInAsset {
    std::string ResourcePath;  // also its name among the built-in resources
    std::string Guid;
    std::string Type;
    std::string Bytes;
};

/// Built-in resources of a test's own, written and mounted in a folder of their own: the given assets with a
/// resource map naming them, and a scene map of the given asset paths (GUID "scene:" + path) when there are any.
class BuiltInResources {
public:
    explicit BuiltInResources(std::vector<BuiltInAsset> assets, std::vector<std::string> scenePaths = {});

private:
    TempFolder m_Folder;
};

/// Runs frames until the condition holds or the wall-clock limit passes; true when it held.
bool FramesUntil(const std::function<bool()>& condition, float limitSeconds = 10.0f);
void Frame();

}  // namespace ContentTests
