#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/json/Json.h"

namespace performance {

/// Which of the device's system properties the device overlay lists, in
/// order, read from content/Debug/AdaptivePerformanceViewParamsSO.json.
struct AdaptivePerformanceViewParamsSO {
    static constexpr std::string_view kContentFile = "Debug/AdaptivePerformanceViewParamsSO";

    std::vector<std::string> propertiesToShow;

    /// Throws engine::ContentError naming the asset, the field and a name the
    /// device's system information does not offer.
    static AdaptivePerformanceViewParamsSO Load(const engine::ContentFile& file);
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AdaptivePerformanceViewParamsSO, propertiesToShow)

}  // namespace performance
