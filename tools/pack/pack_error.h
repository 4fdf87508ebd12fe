#pragma once

#include <stdexcept>
#include <string>

namespace Pack {

/// A fault in the sources that stops the pack; says where as "FILE:LINE: KEY: what".
class PackError : public std::runtime_error {
public:
    PackError(const std::string& file, int line, const std::string& key, const std::string& what)
        : std::runtime_error(Where(file, line, key) + what) {}
    explicit PackError(const std::string& message) : std::runtime_error(message) {}

private:
    static std::string Where(const std::string& file, int line, const std::string& key) {
        std::string where = file;
        if (line > 0)
            where += ":" + std::to_string(line);
        where += ": ";
        if (!key.empty())
            where += key + ": ";
        return where;
    }
};

}  // namespace Pack
