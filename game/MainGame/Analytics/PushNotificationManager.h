#pragma once
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// The services' place for remote push messages, which this game does not
/// receive: a singleton with no work. One per run, on the services' object.
class PushNotificationManager final : public Manager<PushNotificationManager> {};

}  // namespace game
