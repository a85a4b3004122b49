/*
 * Chooses the sale package from the play-day count and times its window. Init restores the record,
 * lets GetPackage advance it if a package is due, then hands the panel that package, the starter
 * pack and a callback. The panel passes the pack it shows to the callback, which opens a window
 * through SetPackageDuration. Both steps save the record when they change it.
 */
#include "game/MainGame/Shop/PackageSaleHandler.h"

#include "engine/prefs/Prefs.h"
#include "game/MainGame/Shop/GameOpenCountHandler.h"
#include "game/MainGame/Shop/ShopView.h"
#include "game/MainGame/Shop/StarterPackPanel.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

int PackageSaleHandler::PlayDays() {
    GameOpenCountHandler* days = GameOpenCountHandler::Instance();
    return days != nullptr ? days->TotalDaysCount() : 0;
}

void PackageSaleHandler::Init() {
    if (!engine::Prefs::HasKey(kKey) || !engine::json::TryRead(engine::Prefs::GetString(kKey, ""), record)) {
        record = {CustomTime::Now().ToString(), intervalInDays, -1};
        Save();
    }
    // Runs before the panel is looked up, so a due package advances even when there is no panel.
    const PackageSaleDataSO* package = GetPackage(intervalInDays);
    if (StarterPackPanel* panel = Panel())
        panel->Init(
            intervalInDays, package, starterPackageSaleSO,
            [weak = engine::Weak<PackageSaleHandler>(this)](const PackageSaleDataSO& shown) {
                if (PackageSaleHandler* self = weak.Get()) self->SetPackageDuration(shown);
            },
            &record);
}

const PackageSaleDataSO* PackageSaleHandler::GetPackage(int intervalDays) {
    const int days = PlayDays();
    // With an interval of 3 and a fresh record, day 3 moves the index from -1 to 0 and the next
    // due day to 6. A second call on day 3 finds 6 and changes nothing.
    if (intervalDays > 0 && !packageSaleSos.empty() && days % intervalDays == 0 &&
        days == record.nextIntervalDay) {
        record.nextIntervalDay = days + intervalDays;
        record.lastPackageIndex = (record.lastPackageIndex + 1) % static_cast<int>(packageSaleSos.size());
        Save();
    }
    // Covers -1 and also a saved index beyond a list that has since become shorter.
    if (record.lastPackageIndex < 0 || record.lastPackageIndex >= static_cast<int>(packageSaleSos.size()))
        return nullptr;
    return &packageSaleSos[static_cast<size_t>(record.lastPackageIndex)];
}

void PackageSaleHandler::SetPackageDuration(const PackageSaleDataSO& package) {
    const engine::DateTime now = CustomTime::Now();
    engine::DateTime end;
    // A window that ends this very moment has ended: the record made on a first start
    // ends now, and its starter pack must get a window of its own.
    if (engine::DateTime::TryParse(record.packageDuration, end) && now < end) return;
    // A 24-hour window opened at 10:00 is kept at 18:00 and renewed from 10:00 the next day.
    record.packageDuration = now.AddHours(package.visibaleHours).ToString();
    Save();
}

void PackageSaleHandler::Save() const {
    engine::Prefs::SetString(kKey, engine::json::Write(record));
}

StarterPackPanel* PackageSaleHandler::Panel() {
    ShopView* shop = GameplayUIManager::TryGetView<ShopView>();
    return shop != nullptr ? shop->starterPackPanel.Get() : nullptr;
}

}  // namespace game
