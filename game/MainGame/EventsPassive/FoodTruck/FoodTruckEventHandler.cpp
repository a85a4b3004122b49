#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckEventHandler.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

void FoodTruckEventHandler::Init() {
    engine::Log::Info("FoodTruckEventHandler.Init()");
}

void FoodTruckEventHandler::OnLevelChange(int level) {
    engine::Log::Info("FoodTruckEventHandler.OnLevelChange(" + std::to_string(level) + ")");
}

void FoodTruckEventHandler::OnCoreGamePlayStart() {
    engine::Log::Info("FoodTruckEventHandler.OnCoreGamePlayStart()");
}

}  // namespace game
