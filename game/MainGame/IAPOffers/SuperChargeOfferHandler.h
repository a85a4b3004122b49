#pragma once
#include <memory>

#include "engine/core/Weak.h"
#include "game/MainGame/DataManagement/Records/SuperChargeOfferPlayerData.h"
#include "game/MainGame/IAPOffers/SuperChargeOfferPopup.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"
#include "game/MainGame/Managers/Manager.h"
#include "game/MainGame/RemoteConfig/SuperChargeOfferConfigData.h"
#include "game/MainGame/Shop/IAPPurchaseDataSO.h"

namespace game {

/// The super-charge offer on the out-of-energy road: at most once a
/// game-clock day, while remote configuration has it on and the level
/// suffices, the energy system opens its popup instead of the energy
/// purchase view. It sells the super pack until that is bought, then the
/// ultra pack for good. One manager in the start-up scene for the run.
class SuperChargeOfferHandler final : public Manager<SuperChargeOfferHandler> {
public:
    static constexpr const char* kFeature = "SuperChargeOffer";  // the purchase flow's name for the packs

    ComponentId _superChargeOfferId{"SuperCharge"};
    ComponentId _ultraChargeOfferId{"UltraCharge"};
    std::shared_ptr<const IAPPurchaseDataSO> superChargePurchaseDataSO;  // set by the scene builder
    std::shared_ptr<const IAPPurchaseDataSO> ultraChargePurchaseDataSO;
    SuperChargeOfferConfigData configData;
    engine::Weak<SuperChargeOfferPopup> superChargeOfferPopup;  // found when first needed
    engine::Weak<SuperChargeOfferPopup> ultraChargeOfferPopup;
    SuperChargeOfferPlayerData playerData;

    /// True at most once per game-clock date while the offer is on and the
    /// level suffices; a true answer is recorded and saved.
    bool IsSuperChargeOfferAvailable();
    /// Opens the ultra popup once the super pack was bought, else the super popup.
    void ActiveOffer();
    /// The delivery's count: a pack bought. Saves.
    void MarkPurchased();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void EnsureLoaded();
    void Save();
    void FindPopups();

    bool loaded_ = false;
};

}  // namespace game
