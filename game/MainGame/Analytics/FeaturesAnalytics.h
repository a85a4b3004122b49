#pragma once
#include <string>

namespace game {

/// The events of the recurring features: the gem bank, the daily bonus, the
/// daily tasks and the food-truck race.
/// Program-wide, no state of its own.
class FeaturesAnalytics final {
public:
    static void Bonus_Vault_Free_Claimed();
    /// day count and XP level read now; the id keeps an empty part between them
    static void Bonus_Vault_IAP_Successful();
    /// the day count; the reward kind is not reported
    static void Daily_Bonus_Claimed(const std::string& rewardType);
    /// taskId: the task's prefix, total progress and suffix, joined by blanks
    static void Daily_Task_Complete(const std::string& taskId);
    static void Daily_Task_Complete_All();
    static void Food_Truck_Eligible();
    /// min is reported as its quarter-hour bucket
    static void Food_Truck_Started(int Hours, int min);
    static void Food_Truck_Race_Completed(int RaceNo, int Rank);
    /// "Time" or "Bot"
    static void Food_Truck_Race_Lost(const std::string& LostBy);
    /// 0, 15, 30 or 45 for the quarter the minute falls in; 60 for 60 and above and for negatives
    static int MinuteBucket(int minutes);
};

}  // namespace game
