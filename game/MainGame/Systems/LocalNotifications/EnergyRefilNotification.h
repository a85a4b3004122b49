#pragma once
#include "game/MainGame/Systems/LocalNotifications/EnergyRefillNotification.h"

namespace game {

/// The energy-full reminder under its second name: content may list either.
class EnergyRefilNotification final : public EnergyRefillNotification {};

}  // namespace game
