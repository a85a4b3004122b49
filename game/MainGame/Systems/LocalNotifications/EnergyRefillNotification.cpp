/*
 * Schedules one reminder for the moment the energy storage is full, with the delay taken from the
 * energy handler.
 */
#include "game/MainGame/Systems/LocalNotifications/EnergyRefillNotification.h"

#include "game/MainGame/Systems/Energy/GameEnergyHandler.h"
#include "game/MainGame/Systems/LocalNotifications/LocalNotificationManager.h"

namespace game {

void EnergyRefillNotification::GenerateNotification() {
    LocalNotificationManager* manager = localNotificationManager();
    GameEnergyHandler* energy = GameEnergyHandler::Instance();
    if (manager == nullptr) return;
    // Tested after the manager, so the log line appears just when a reminder could have been sent
    // but the energy handler is absent.
    if (energy == nullptr) {
        LogNothingToAsk("the energy refill is not running");
        return;
    }
    const int seconds = energy->GetTotalSecondsToRefillEnergyStorage();
    if (seconds > 0) manager->SendNotification(_baseNotificationSO, seconds);
}

}  // namespace game
