#pragma once
#include "engine/json/Json.h"

namespace game {

/// Whether the privacy consent step may show, kept for that step.
struct ConsentConfigData {
    bool canShowConsent = false;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ConsentConfigData, canShowConsent)

}  // namespace game
