/*
 * Destroys the offer's view when switched off; a later enabled text does not recreate it.
 */
#include "game/MainGame/RemoteConfig/EnergyOfferConfig.h"

#include "engine/core/GameObject.h"

namespace game {

void EnergyOfferConfig::Apply() {
    if (configData.isEnable) return;
    if (EnergyOffer* offer = energyOffer.Get()) engine::Destroy(*offer);
}

}  // namespace game
