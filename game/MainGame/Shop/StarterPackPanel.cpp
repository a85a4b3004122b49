/*
 * Chooses by play day which pack the section offers, fills its card and runs the countdown. Init
 * decides and Show draws; when the countdown ends, the whole section object is destroyed.
 */
#include "game/MainGame/Shop/StarterPackPanel.h"

#include "engine/core/GameObject.h"
#include "game/MainGame/Shop/PackageSaleHandler.h"

namespace game {

// With intervalDays 7, days up to 5 show the starter pack, day 6 shows nothing, and from day 7 on
// the package shows, if there is one.
void StarterPackPanel::Init(int intervalDays, const PackageSaleDataSO* package,
                            const PackageSaleDataSO& starter, SetDuration setDuration,
                            const LocalPackageData* record) {
    setPackageDuration = std::move(setDuration);
    const int days = PackageSaleHandler::PlayDays();
    const PackageSaleDataSO* shown = nullptr;
    if (days >= intervalDays)
        shown = package;
    else if (days < intervalDays - 1)
        shown = &starter;
    // A day with nothing to sell shows no empty section.
    gameObject().SetActive(shown != nullptr);
    if (shown == nullptr) return;
    if (setPackageDuration) setPackageDuration(*shown);
    Show(*shown, record);
}

void StarterPackPanel::Show(const PackageSaleDataSO& package, const LocalPackageData* record) {
    if (SimpleShopItem* card = _shopItem.Get()) card->SetView(package.rewardsDataSO);
    RemainingTimerClock* clock = _timerClock.Get();
    if (clock == nullptr) return;
    // The clock stays hidden unless the pack has a positive number of visible hours and the record
    // holds an end time that parses.
    clock->gameObject().SetActive(false);
    engine::DateTime end;
    if (package.visibaleHours <= 0 || record == nullptr ||
        !engine::DateTime::TryParse(record->packageDuration, end))
        return;
    clock->gameObject().SetActive(true);
    clock->StartTimer(end, [weak = engine::Weak<StarterPackPanel>(this)] {
        if (StarterPackPanel* self = weak.Get()) engine::Destroy(self->gameObject());
    });
}

}  // namespace game
