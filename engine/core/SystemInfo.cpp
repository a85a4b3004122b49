/*
 * Answers questions about the machine by property name, reading Linux sources: files under /proc
 * and /sys, sysconf and uname. Property picks the reader for a name, and each reader turns a
 * failed read into a fallback text. PropertyNames and the chain of comparisons in Property must
 * list the same names, or HasProperty would disagree with what Property returns.
 */
#include "engine/core/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <thread>

namespace engine {
namespace {

// A file that is missing or unreadable gives an empty string, which the callers take as "not
// known".
std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

std::string CpuModel() {
    std::ifstream in("/proc/cpuinfo");
    for (std::string line; std::getline(in, line);) {
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a prefix test.
        if (line.rfind("model name", 0) != 0) continue;
        const std::size_t colon = line.find(':');
        if (colon != std::string::npos) return line.substr(line.find_first_not_of(' ', colon + 1));
    }
    return "Unknown";
}

std::string MemoryMegabytes() {
    const long pages = sysconf(_SC_PHYS_PAGES), size = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || size <= 0) return "0";
    // Widened before multiplying, so the byte count does not overflow where long has 32 bits. For
    // example, 4194304 pages of 4096 bytes give 16384.
    return std::to_string(static_cast<long long>(pages) * size / (1024 * 1024));
}

std::string OperatingSystem() {
    utsname name{};
    if (uname(&name) != 0) return "Unknown";
    return std::string(name.sysname) + " " + name.release;
}

std::string DeviceModel() {
    const std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    return product.empty() ? "Desktop" : product;
}

std::string BatteryLevel() {
    const std::string capacity = FirstLine("/sys/class/power_supply/BAT0/capacity");
    if (capacity.empty()) return "-1";
    try {
        // The file holds a whole percentage: "87" becomes "0.870000". Text that is not a number
        // makes stoi throw and ends as "-1".
        return std::to_string(std::stoi(capacity) / 100.0f);
    } catch (const std::exception&) {
        return "-1";
    }
}

std::string BatteryStatus() {
    const std::string status = FirstLine("/sys/class/power_supply/BAT0/status");
    return status.empty() ? "Unknown" : status;
}

}  // namespace

const std::vector<std::string>& SystemInfo::PropertyNames() {
    static const std::vector<std::string> names = {
        "processorCount", "processorType", "systemMemorySize",   "operatingSystem", "operatingSystemFamily",
        "deviceModel",    "deviceType",    "graphicsDeviceName", "batteryLevel",    "batteryStatus"};
    return names;
}

bool SystemInfo::HasProperty(std::string_view name) {
    const std::vector<std::string>& names = PropertyNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::optional<std::string> SystemInfo::Property(std::string_view name) {
    // hardware_concurrency may return 0 when the count cannot be found, so at least 1 is reported.
    if (name == "processorCount") return std::to_string(std::max(1u, std::thread::hardware_concurrency()));
    if (name == "processorType") return CpuModel();
    if (name == "systemMemorySize") return MemoryMegabytes();
    if (name == "operatingSystem") return OperatingSystem();
    if (name == "operatingSystemFamily") return std::string("Linux");
    if (name == "deviceModel") return DeviceModel();
    if (name == "deviceType") return std::string("Desktop");
    if (name == "graphicsDeviceName") return std::string("Software");
    if (name == "batteryLevel") return BatteryLevel();
    if (name == "batteryStatus") return BatteryStatus();
    return std::nullopt;
}

}  // namespace engine
