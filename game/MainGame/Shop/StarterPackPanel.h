#pragma once
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Shop/LocalPackageData.h"
#include "game/MainGame/Shop/PackageSaleDataSO.h"
#include "game/MainGame/Shop/SimpleShopItem.h"
#include "game/MainGame/UI/Widgets/RemainingTimerClock.h"

namespace game {

/// The shop's starter pack or package sale section: one pack card with the
/// window's countdown; at the window's end the section goes for the rest of
/// the run. Filled by PackageSaleHandler.
class StarterPackPanel final : public engine::Behaviour {
public:
    using SetDuration = std::function<void(const PackageSaleDataSO&)>;

    engine::Weak<RemainingTimerClock> _timerClock;
    engine::Weak<SimpleShopItem> _shopItem;
    SetDuration setPackageDuration;

    /// By the play-day count: the package phase from intervalDays on, the
    /// starter phase before intervalDays - 1, the authored card in between.
    void Init(int intervalDays, const PackageSaleDataSO* package, const PackageSaleDataSO& starter,
              SetDuration setDuration, const LocalPackageData* record);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<StarterPackPanel>(*this);
    }

private:
    void Show(const PackageSaleDataSO& package, const LocalPackageData* record);
};

}  // namespace game
