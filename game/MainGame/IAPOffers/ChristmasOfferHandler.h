#pragma once
#include <memory>
#include <string>

#include "engine/clock/DateTime.h"
#include "engine/core/Weak.h"
#include "game/MainGame/DataManagement/Records/ChristmasOfferPlayerData.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/RemoteConfig/ChristmasOfferConfigData.h"
#include "game/MainGame/Shop/IAPPurchaseDataSO.h"

namespace game {

/// The seasonal bundle: on once remote configuration switches it on and the
/// level reaches its unlock level; then its home button opens the popup, and
/// the popup opens by itself at most every other day (device dates) until the
/// bundle is bought. Each delivered purchase sets the bought flag. The game
/// manager calls Init at its start and after every level change. One manager
/// in the start-up scene for the run.
class ChristmasOfferHandler final : public Manager<ChristmasOfferHandler> {
public:
    static constexpr const char* kFeature = "ChristmasOffer";  // the purchase flow's name for the bundle

    std::shared_ptr<const IAPPurchaseDataSO>
        iAPPurchaseDataSO;  // the bundle's store item; set by the scene builder
    ChristmasOfferConfigData configData;
    ChristmasOfferPlayerData playerData;

    /// Activates the offer when it is on and level reaches its unlock level.
    void Init(int level);
    /// Fills the popup and queues it.
    void ShowOfferView();
    /// May the popup open by itself today; a yes is recorded and saved.
    bool CanShowOfferView();
    /// The delivery's count: the bundle bought. Saves.
    void MarkPurchased();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void EnsureLoaded();
    void Save();
    void OnPurchased();

    bool loaded_ = false;
};

}  // namespace game
