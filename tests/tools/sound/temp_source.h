#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace SoundTests {

/// Writes a sound source into a fresh folder of its own, which goes away with the test.
class TempSources {
public:
    TempSources() {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        m_Folder = std::filesystem::temp_directory_path() / (std::string("pudlet-sound-") + test->test_suite_name() +
                                                             "-" + test->name() + "-" + std::to_string(getpid()));
        std::filesystem::remove_all(m_Folder);
        std::filesystem::create_directories(m_Folder);
    }
    ~TempSources() { std::filesystem::remove_all(m_Folder); }

    std::string Write(const std::string& name, const std::string& text) const {
        const std::string path = (m_Folder / name).string();
        std::ofstream(path) << text;
        return path;
    }

private:
    std::filesystem::path m_Folder;
};

}  // namespace SoundTests
