/*
 * Reads a file into memory in one go, and replaces a file by writing a neighbour with ".tmp"
 * appended and renaming it over the target. Reading reports failure as an empty string, while
 * writing reports it by throwing.
 */
#include "tools/pack/files.h"

#include <filesystem>
#include <fstream>

#include "tools/pack/pack_error.h"

namespace Pack {

std::string ReadAll(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return {};
    // Opening at the end lets tellg give the size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return {};
    std::string text(static_cast<size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    return text;
}

void WriteWhole(const std::string& path, std::string_view bytes) {
    std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the stream's buffer, so a write that fails only at that point still
        // shows in the test below.
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw PackError(path + ": cannot be written (is the disk full?)");
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        throw PackError(path + ": cannot be written: " + error.message());
    }
}

}  // namespace Pack
