#include <gtest/gtest.h>
#include <unistd.h>
#include <filesystem>
#include <string>
#include "platform/storage/paths.h"

namespace {

// Every test process keeps its data and cache in a folder of its own under the temporary folder, never in the
// user's home, and finds that folder made.
class DataFolder : public testing::Environment {
public:
    void SetUp() override {
        m_Folder = std::filesystem::temp_directory_path() / ("pudlet-test-" + std::to_string(getpid()));
        Engine::Paths::SetDataFolder(m_Folder.string());
        std::string error;
        ASSERT_TRUE(Engine::Paths::CreateFolders(&error)) << error;
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
    }

private:
    std::filesystem::path m_Folder;
};

[[maybe_unused]] testing::Environment* const DATA_FOLDER = testing::AddGlobalTestEnvironment(new DataFolder);

}  // namespace
