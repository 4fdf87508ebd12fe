/*
 * Gathers facts about the machine from system files, system calls and OpenGL ES. SystemInfo::Get
 * fills one shared object in two steps: the machine's facts on the first call, the graphics ones
 * on the first call made with a context current. MemoryStats::Read takes fresh figures each time.
 * Text files that cannot be read give empty strings, which the readers replace with a fallback or
 * leave empty.
 */
#include "platform/device/system_info.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "platform/core/format.h"

namespace Engine {
namespace {

constexpr int64_t BYTES_PER_MB = 1024 * 1024;

std::string FirstLine(const char* path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

// The value of "key : value" lines in files such as /proc/cpuinfo.
std::string Field(const char* path, std::string_view key) {
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        size_t colon = line.find(':');
        // The key need only begin the line, and the first match wins, so for /proc/cpuinfo this is
        // the first processor listed.
        if (colon == std::string::npos || line.compare(0, key.size(), key) != 0)
            continue;
        size_t start = line.find_first_not_of(" \t", colon + 1);
        return start == std::string::npos ? std::string() : line.substr(start);
    }
    return {};
}

std::string OsReleaseName() {
    std::ifstream file("/etc/os-release");
    std::string line;
    while (std::getline(file, line)) {
        if (line.rfind("PRETTY_NAME=", 0) == 0) {
            // 12 is the length of "PRETTY_NAME=". A value in double quotes then loses its first
            // and last characters.
            std::string value = line.substr(12);
            if (value.size() >= 2 && value.front() == '"')
                value = value.substr(1, value.size() - 2);
            return value;
        }
    }
    return {};
}

std::string Model() {
    std::string vendor = FirstLine("/sys/class/dmi/id/sys_vendor");
    std::string product = FirstLine("/sys/class/dmi/id/product_name");
    // Joins the two names with a space only when both are there.
    std::string model = vendor.empty() ? product : product.empty() ? vendor : vendor + " " + product;
    return model.empty() ? "Desktop computer" : model;
}

// FNV-1a: the machine id must not leave the machine, but a stable digest of it may.
std::string Digest(std::string_view text) {
    uint64_t hash = 1469598103934665603ull;
    for (char c : text) {
        // Without the cast, a char above 127 could be sign-extended and change the high bits, so
        // the digest would depend on the compiler's char type.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return Format("{:016x}", hash);
}

std::string GlString(GLenum name) {
    const char* text = reinterpret_cast<const char*>(glGetString(name));
    // glGetString returns null on failure, and a std::string must not be built from null.
    return text ? text : "";
}

void ReadMachine(SystemInfo& info) {
    utsname names{};
    uname(&names);
    info.DeviceName = names.nodename;
    info.DeviceModel = Model();
    // Changing the prefix or the digest would give every machine a new identifier.
    info.DeviceUniqueIdentifier = Digest("pudlet:" + FirstLine("/etc/machine-id"));
    std::string release = OsReleaseName();
    info.OperatingSystem = Format("{} {}{}", names.sysname, names.release, release.empty() ? "" : " (" + release + ")");
    info.ProcessorType = Field("/proc/cpuinfo", "model name");
    // Some processors' cpuinfo has no "model name"; the architecture, such as "aarch64", is used
    // then.
    if (info.ProcessorType.empty())
        info.ProcessorType = names.machine;
    // May be 0, which the standard library returns when it cannot tell.
    info.ProcessorCount = static_cast<int>(std::thread::hardware_concurrency());
    std::string khz = FirstLine("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    // The first file counts in kHz, so 3600000 becomes 3600 MHz; cpuinfo is already in MHz. With
    // neither, the result is 0.
    info.ProcessorFrequency = !khz.empty() ? std::atoi(khz.c_str()) / 1000
                                           : static_cast<int>(std::atof(Field("/proc/cpuinfo", "cpu MHz").c_str()));
    // Widened before multiplying so that the byte count fits: 4,194,304 pages of 4096 bytes make
    // 16384 MB.
    info.SystemMemorySize =
        static_cast<int>(static_cast<int64_t>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE) / BYTES_PER_MB);
}

void ReadGraphics(SystemInfo& info) {
    info.GraphicsDeviceName = GlString(GL_RENDERER);
    info.GraphicsDeviceVendor = GlString(GL_VENDOR);
    info.GraphicsDeviceVersion = GlString(GL_VERSION);
    GLint targets = 0;
    glGetIntegerv(GL_MAX_DRAW_BUFFERS, &targets);
    info.SupportedRenderTargetCount = targets;
    GLint major = 0;
    GLint minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    // Compute shaders came with OpenGL ES 3.1. The level below packs the version into two digits,
    // so 3.2 gives 32.
    info.SupportsComputeShaders = major > 3 || (major == 3 && minor >= 1);
    info.GraphicsShaderLevel = major * 10 + minor;
}

}  // namespace

const SystemInfo& SystemInfo::Get() {
    static SystemInfo s_Info = [] {
        SystemInfo info;
        ReadMachine(info);
        return info;
    }();
    static bool s_HasGraphics = false;
    // OpenGL can be queried only with a current context, so until then the header's defaults
    // stand. The flag makes this happen once, and references handed out earlier see the new
    // values, as the object is the same.
    if (!s_HasGraphics && SDL_GL_GetCurrentContext()) {
        ReadGraphics(s_Info);
        s_HasGraphics = true;
    }
    return s_Info;
}

MemoryStats MemoryStats::Read() {
    struct mallinfo2 heap = mallinfo2();
    MemoryStats stats;
    // Large blocks mapped on their own (hblkhd) are not part of arena, so they are added to both
    // sums. With an arena of 10 MB, 3 MB of it free, and 4 MB mapped, 11 MB are allocated, 14
    // reserved and 3 unreserved.
    stats.TotalAllocated = static_cast<int64_t>(heap.uordblks + heap.hblkhd);
    stats.TotalReserved = static_cast<int64_t>(heap.arena + heap.hblkhd);
    stats.TotalUnreserved = static_cast<int64_t>(heap.fordblks);
    long pages = 0;
    long resident = 0;
    // The first two figures are total and resident size in pages; the first is read only to reach
    // the second.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    stats.UsedHeapSize = static_cast<int64_t>(resident) * sysconf(_SC_PAGESIZE);
    stats.ObjectHeapSize = static_cast<int64_t>(heap.arena);
    stats.ObjectHeapUsed = static_cast<int64_t>(heap.arena - heap.fordblks);
    return stats;
}

}  // namespace Engine
