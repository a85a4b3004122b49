/*
 * Reads the overlay's property list and refuses it as a whole when one name is unknown to
 * SystemInfo, so a mistyped name shows up at load with its index, such as propertiesToShow[2].
 */
#include "game/AdaptivePerformance/AdaptivePerformanceViewParamsSO.h"

#include "engine/core/SystemInfo.h"

namespace performance {

AdaptivePerformanceViewParamsSO AdaptivePerformanceViewParamsSO::Load(const engine::ContentFile& file) {
    AdaptivePerformanceViewParamsSO params = file.Read<AdaptivePerformanceViewParamsSO>();
    for (std::size_t i = 0; i < params.propertiesToShow.size(); ++i)
        if (!engine::SystemInfo::HasProperty(params.propertiesToShow[i]))
            throw engine::ContentError(file.Name(), "propertiesToShow[" + std::to_string(i) + "]",
                                       "\"" + params.propertiesToShow[i] + "\" is no system property");
    return params;
}

}  // namespace performance
