#include "game/MainGame/Tutorial/Helpers/TutorialRewardDataAdder.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"

namespace game {
namespace {

// By its path from an active scene root; the object itself may be hidden.
engine::GameObject* Find(const std::string& path) {
    engine::World* world = engine::World::Current();
    if (world == nullptr || path.empty()) return nullptr;
    const std::size_t cut = path.find('/');
    engine::GameObject* root = world->FindByPath(path.substr(0, cut));
    if (root == nullptr || cut == std::string::npos) return root;
    return root->Find(std::string_view(path).substr(cut + 1));
}

engine::Text* TextAt(const std::string& path) {
    engine::GameObject* object = Find(path);
    return object == nullptr ? nullptr : object->GetComponentInChildren<engine::Text>(true);
}

}  // namespace

int TutorialRewardDataAdder::ParseAmount(const std::string& shown) {
    int value = 0;
    const char* end = shown.data() + shown.size();
    auto [stop, error] = std::from_chars(shown.data(), end, value);
    return error == std::errc() && stop == end ? value : 0;
}

void TutorialRewardDataAdder::ActiveTutorialButtonText() {
    if (engine::GameObject* button = Find(_tutorialRewardButton)) button->SetActive(true);
    if (engine::Text* label = TextAt(_tutorialRewardText)) label->SetText(_rewardDisplayString);
}

void TutorialRewardDataAdder::DeactiveTutorialButton() {
    if (engine::GameObject* button = Find(_tutorialRewardButton)) button->SetActive(false);
    engine::Text* shown = TextAt(_originalRewardText);
    _rewardCost = shown == nullptr ? 0 : ParseAmount(shown->text());
    if (_rewardCost == 0) {
        engine::Log::Warning("TutorialRewardDataAdder: no whole amount at " + _originalRewardText);
        return;
    }
    if (DataManager* wallet = DataManager::Instance()) wallet->AddRewardValue(_rewardId, _rewardCost, true);
}

void TutorialRewardDataAdder::ReadFields(const TutorialFields& fields) {
    _originalRewardText = fields.Get("_originalRewardText", _originalRewardText);
    _tutorialRewardText = fields.Get("_tutorialRewardText", _tutorialRewardText);
    _tutorialRewardButton = fields.Get("_tutorialRewardButton", _tutorialRewardButton);
    _rewardDisplayString = fields.Get("_rewardDisplayString", _rewardDisplayString);
    _rewardId = fields.Get("_rewardId", _rewardId);
    if (_rewardId.empty()) fields.Fail("_rewardId", "is empty");
}

TutorialOperations TutorialRewardDataAdder::Operations() {
    return {
        {"ActiveTutorialButtonText",
         {TutorialValueKind::None, [this](const TutorialValue&) { ActiveTutorialButtonText(); }}},
        {"DeactiveTutorialButton",
         {TutorialValueKind::None, [this](const TutorialValue&) { DeactiveTutorialButton(); }}},
    };
}

}  // namespace game
