#pragma once
#include <string>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/json/Json.h"
#include "game/MainGame/Features/DailyTask/DailyTaskSetData.h"

namespace game {

/// The views' words, authored beside the sets.
struct DailyTaskTexts {
    std::string popupTitle = "Daily Tasks";
    std::string announcementTitle = "Daily Tasks";
    std::string announcementBody;
    std::string announcementConfirm = "Let's go";
    std::string completedText = "All done!";
    std::string claimText = "Claim";
    std::string nextInText = "Next in";
    std::string toastFullText = "Task complete!";
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DailyTaskTexts, popupTitle, announcementTitle,
                                                announcementBody, announcementConfirm, completedText,
                                                claimText, nextInText, toastFullText)

/// The Daily Task feature's data asset, read from
/// content/DailyTask/DailyTaskDataSO.json: its switch and unlock level
/// (which its remote record overwrites at start-up), the sets in rotation
/// order and the views' texts. Shared by the remote record and the feature
/// for the whole run.
struct DailyTaskDataSO {
    static constexpr const char* kContentFile = "DailyTask/DailyTaskDataSO";

    bool isEnable = false;
    int unlockLevel = 0;                          // experience level
    std::vector<DailyTaskSetData> dailyTaskSets;  // two or more: the rotation wraps to set 1
    DailyTaskTexts texts;

    /// Throws engine::ContentError naming the asset and the field.
    static DailyTaskDataSO Load(const engine::ContentFile& file);
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DailyTaskDataSO, isEnable, unlockLevel, dailyTaskSets, texts)

}  // namespace game
