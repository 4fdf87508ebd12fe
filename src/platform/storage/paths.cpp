/*
 * Builds folder paths on each call from environment variables, the password database and the
 * executable's location. Two strings shared by the whole process, set through the setters and
 * guarded by no lock, override these sources. The temporary folder hangs off the cache, and the
 * cache follows the data override, so one override moves all three. The setters therefore belong
 * before the first use of the paths.
 */
#include "platform/storage/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Engine {
namespace {

namespace fs = std::filesystem;

std::string s_DataFolder;
std::string s_Resources;

std::string Home() {
    const char* home = std::getenv("HOME");
    if (home && *home)
        return home;
    // Reached when HOME is unset or empty. getpwuid gives null for a user with no entry, hence the
    // last resort of /tmp.
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? user->pw_dir : "/tmp";
}

// An XDG variable counts only when it holds an absolute path.
fs::path XdgFolder(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    if (value && *value == '/')
        return value;
    return fs::path(Home()) / fallback;
}

// user-dirs.dirs holds lines such as XDG_PICTURES_DIR="$HOME/Pictures".
std::string UserDir(std::string_view name) {
    std::ifstream file(XdgFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
    std::string line;
    while (std::getline(file, line)) {
        std::string_view text(line);
        if (!text.starts_with(name) || !text.substr(name.size()).starts_with("=\"") || !text.ends_with('"'))
            continue;
        std::string value(text.substr(name.size() + 2, text.size() - name.size() - 3));
        if (value.rfind("$HOME", 0) == 0)
            value = Home() + value.substr(5);
        // A relative or empty value is passed over and the search goes on to later lines.
        if (!value.empty() && value.front() == '/')
            return value;
    }
    return {};
}

fs::path ExecutableFolder() {
    std::error_code error;
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path() : exe.parent_path();
}

}  // namespace

std::string Paths::PersistentData() {
    if (!s_DataFolder.empty())
        return s_DataFolder;
    return XdgFolder("XDG_DATA_HOME", ".local/share") / APP_FOLDER;
}

std::string Paths::Cache() {
    if (!s_DataFolder.empty())
        return fs::path(s_DataFolder) / "cache";
    return XdgFolder("XDG_CACHE_HOME", ".cache") / APP_FOLDER;
}

std::string Paths::Temporary() {
    return fs::path(Cache()) / "tmp";
}

std::string Paths::Resources() {
    if (!s_Resources.empty())
        return s_Resources;
    fs::path bin = ExecutableFolder();
    // An installed tree keeps them in share/, the build tree beside bin/.
    for (fs::path candidate : {bin / ".." / "share" / APP_FOLDER, bin / ".." / "data"}) {
        std::error_code error;
        if (fs::is_directory(candidate, error))
            return fs::weakly_canonical(candidate, error);
    }
    // Neither folder exists: the installed location is returned anyway, so callers can get a path
    // that is not there.
    return fs::weakly_canonical(bin / ".." / "share" / APP_FOLDER);
}

std::string Paths::Pictures() {
    std::string folder = UserDir("XDG_PICTURES_DIR");
    return folder.empty() ? fs::path(Home()) / "Pictures" : fs::path(folder);
}

void Paths::SetDataFolder(std::string folder) {
    if (folder.empty()) {
        s_DataFolder.clear();
        return;
    }
    std::error_code error;
    // Resolved against the working directory of this moment, so a later change of directory does
    // not move the data. A trailing slash leaves no filename, and parent_path then drops it:
    // "/x/data/" becomes "/x/data".
    fs::path path = fs::absolute(folder, error).lexically_normal();
    s_DataFolder = (path.has_filename() ? path : path.parent_path()).string();
}

void Paths::SetResources(std::string folder) {
    s_Resources = std::move(folder);
}

bool Paths::CreateFolders(std::string* error) {
    // A folder that already exists is no failure. The first one that fails ends the loop, and
    // those made before it stay.
    for (const std::string& folder : {PersistentData(), Cache(), Temporary()}) {
        std::error_code failure;
        fs::create_directories(folder, failure);
        if (failure) {
            if (error)
                *error = "Cannot create the folder " + folder + ": " + failure.message() + ".";
            return false;
        }
    }
    return true;
}

}  // namespace Engine
