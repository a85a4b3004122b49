#pragma once
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// One held-back order level: it offers orders only from an XP level on.
struct Progress {
    int level = 0;            // order-level number
    int experienceLevel = 0;  // XP level needed
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Progress, level, experienceLevel)

/// The XP gate of the order levels. A manager of the board; progressList is
/// set by the board's builder from content/Orders/ProgressController.json.
class ProgressController final : public Manager<ProgressController> {
public:
    std::vector<Progress> progressList;

    void Init() {}
    /// False while an entry holds that level back above the player's XP level.
    bool CanGenerateOrderForLevel(int level) const;
};

}  // namespace game
