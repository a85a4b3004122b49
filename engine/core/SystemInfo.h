#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The device's system information, each property read by name as text:
/// "processorCount", "processorType", "systemMemorySize" (MB),
/// "operatingSystem", "operatingSystemFamily", "deviceModel", "deviceType",
/// "graphicsDeviceName", "batteryLevel" (0..1, -1 when unknown),
/// "batteryStatus". Read afresh on every call. Nothing that names the
/// device or its owner (host name, unique ids) is offered.
class SystemInfo final {
public:
    static const std::vector<std::string>& PropertyNames();
    static bool HasProperty(std::string_view name);
    /// The property's current value; none for a name not offered.
    static std::optional<std::string> Property(std::string_view name);
};

}  // namespace engine
