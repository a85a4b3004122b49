/*
 * Decides when the button that opens the episode list appears, and lights it up the first time.
 * OnActivate checks the player's progress; if the button stays hidden, it listens for finished
 * downloads and checks again on each one. A stored preference remembers that the button has been
 * shown, so later runs show it at once without the highlight.
 */
#include "game/MainGame/LumaroMeta/Scripts/ScenarioChoiceButton.h"

#include <algorithm>

#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/LumaroManager.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/LumaroPlayerDataHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioChoice/ScenarioChoiceView.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Widgets/UISkin.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

namespace {

ScenarioDownloader* Downloader() {
    LumaroManager* manager = LumaroManager::Instance();
    return manager == nullptr ? nullptr : manager->ScenarioDownloader();
}

// The scenario the player has reached counts, not only the one shown: scenario
// 1 may stand in while the player's own downloads.
int ReachedScenario(LumaroManager* manager) {
    if (manager == nullptr) return 0;
    LumaroPlayerDataHandler* save = manager->LumaroPlayerDataHandler();
    const int reached = save == nullptr ? 0 : save->PlayerData().UnlockedScenarioIndex();
    // With scenario 1 loaded and 3 unlocked this gives 3; a missing save counts as 0.
    return std::max(manager->PresentlyLoadedIndex(), reached);
}

}  // namespace

// Registers at most one listener, and only if the check above left the button hidden. Without a
// downloader it tries again at the next activation.
void ScenarioChoiceButton::OnActivate() {
    ValidateState(ReachedScenario(LumaroManager::Instance()));
    // Listens until it shows, the home hidden or not: a download may end while the board is up.
    if (gameObject().activeSelf() || downloaded_ != nullptr) return;
    ScenarioDownloader* downloader = Downloader();
    if (downloader == nullptr) return;
    engine::Weak<ScenarioChoiceButton> self(this);
    downloaded_ = std::make_shared<ScenarioDownloader::EntryListener::element_type>(
        [self](const ScenarioDownloader::Entry& entry) {
            if (ScenarioChoiceButton* button = self.Get(); button != nullptr && entry != nullptr)
                button->ValidateState(
                    std::max(entry->scenarioIndex, ReachedScenario(LumaroManager::Instance())));
        });
    downloader->AddDownloadCompletedListener(downloaded_);
}

// The listener stays registered here, since a hidden button is inactive and still has to hear of a
// finished download.
void ScenarioChoiceButton::OnDeactivate() {}

void ScenarioChoiceButton::OnDestroy() {
    if (downloaded_ == nullptr) return;
    if (ScenarioDownloader* downloader = Downloader())
        downloader->RemoveDownloadCompletedListener(downloaded_);
    downloaded_ = nullptr;
}

// Index 1 with no stored flag hides the button; index 2 shows it with the highlight and stores 1.
// From then on the flag alone keeps it shown, whatever the index, and the next check turns the
// highlight off.
void ScenarioChoiceButton::ValidateState(int scenarioIndex) {
    const bool highlighted = engine::Prefs::GetInt(PREFS_KEY, 0) == 1;
    const bool shown = scenarioIndex >= 2 || highlighted;
    SetActive(shown);
    const bool highlight = shown && !highlighted;
    if (engine::GameObject* effect = effectObject.Get()) effect->SetActive(highlight);
    if (highlight) engine::Prefs::SetInt(PREFS_KEY, 1);
}

void ScenarioChoiceButton::OnButtonClick() {
    ShowScenarioList();
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
    if (engine::GameObject* effect = effectObject.Get()) effect->SetActive(false);
}

void ScenarioChoiceButton::ShowScenarioList() {
    if (ScenarioChoiceView* list = GameplayUIManager::TryGetView<ScenarioChoiceView>()) list->ShowView();
}

ScenarioChoiceButton& ScenarioChoiceButton::Decorate(engine::GameObject& button) {
    ScenarioChoiceButton& list = button.AddComponent<ScenarioChoiceButton>();
    engine::GameObject& effect = engine::GameObject::Create("Highlight", &button);
    // Reaches 8 units past the button on each side, so the rim shows around it.
    effect.AddComponent<engine::RectTransform>().SetStretch({-8.0f, -8.0f}, {8.0f, 8.0f});
    engine::Image& image = effect.AddComponent<engine::Image>();
    image.color = engine::Color(1.0f, 0.90f, 0.35f, 0.5f);
    // Taps pass through the effect to the button.
    image.raycastTarget = false;
    UISkin::Halo(image);
    effect.SetAsFirstSibling();  // a rim round the button, under its label
    effect.SetActive(false);
    list.effectObject = &effect;
    return list;
}

}  // namespace game
