/*
 * Drives one episode card: what it shows and what its buttons do. Template builds the card with
 * its buttons and status parts hidden, Init binds it to an episode and subscribes it to the
 * downloader, and SetSlotView works out which parts to show from the save, the catalog, the
 * downloader and the loaded episode. Download events run SetSlotView again and put up or take away
 * the cover that blocks taps. The clicks hand over to the downloader or to the manager's two
 * scenario loaders, one for the player's own episode and one for visits.
 */
#include "game/MainGame/LumaroMeta/Scripts/ScenarioChoice/ScenarioChoiceSlot.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/FX/ToastMessageHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/Loaders/ScenarioLoader.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/LumaroManager.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/ScenarioCatalogHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/LumaroPlayerDataHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioChoice/DownloadProgressView.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/Widgets/UIPerfectFill.h"
#include "game/MainGame/UI/Widgets/UISkin.h"

namespace game {
namespace {

void Click() {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
}

// These helpers skip a reference that is unset or whose object is gone, so a card lacking some
// part still updates the rest.
void SetShown(const engine::Weak<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

void SetShown(const engine::Weak<engine::Button>& button, bool shown) {
    if (engine::Button* target = button.Get()) target->gameObject().SetActive(shown);
}

void SetInteractable(const engine::Weak<engine::Button>& button, bool interactable) {
    if (engine::Button* target = button.Get()) target->interactable = interactable;
}

/// The save's record of an episode, read without adding one: an episode the
/// save has never heard of is locked and not completed.
ScenarioSaveData SavedState(int scenarioIndex) {
    LumaroPlayerDataHandler* save = LumaroPlayerDataHandler::Instance();
    // Episode numbers start at 1; anything lower would index before the first record.
    if (save == nullptr || scenarioIndex < 1) return ScenarioSaveData{};
    const std::deque<ScenarioSaveData>& saved = save->PlayerData().scenariosData;
    if (static_cast<int>(saved.size()) < scenarioIndex) return ScenarioSaveData{};
    // Returned as a copy, so the caller cannot change the save through it. Episode 1 is saved[0].
    return saved[scenarioIndex - 1];
}

}  // namespace

// Must run before SetSlotView, which relies on the episode number and asset set here. The slot
// index counts from 0, so slot 0 becomes episode 1. An episode missing from the catalog leaves the
// asset null: the title is emptied, while the number is still shown.
void ScenarioChoiceSlot::Init(int slotIndex, std::function<void()> hide) {
    invokeHide = std::move(hide);
    scenarioIndex = slotIndex + 1;
    LumaroManager* manager = LumaroManager::Instance();
    game::ScenarioCatalogHandler* catalog = manager == nullptr ? nullptr : manager->ScenarioCatalogHandler();
    scenarioAssetData = catalog != nullptr && catalog->HasScenario(scenarioIndex)
                            ? catalog->GetScenarioData(scenarioIndex)
                            : nullptr;
    if (engine::Text* title = slotTitleText.Get())
        title->SetText(scenarioAssetData == nullptr ? "" : scenarioAssetData->scenarioName);
    if (engine::Text* index = slotIndexText.Get())
        index->SetText(kIndexFormat + std::to_string(scenarioIndex));

    // Init may run again on the same card. Without this the old listeners would stay subscribed,
    // and each event would update the card twice.
    RemoveListeners();
    game::ScenarioDownloader* downloader = manager == nullptr ? nullptr : manager->ScenarioDownloader();
    if (downloader == nullptr) return;
    engine::Weak<ScenarioChoiceSlot> weak(this);
    // The listeners reach the slot weakly and are kept as members, because RemoveListeners needs
    // the same pointers to take them off. Begin blocks the card and completion frees it.
    onBegin_ = std::make_shared<std::function<void(const ScenarioDownloader::Entry&)>>(
        [weak](const ScenarioDownloader::Entry& entry) {
            if (ScenarioChoiceSlot* slot = weak.Get()) slot->UpdateSlotView(entry, true);
        });
    onProgress_ = std::make_shared<std::function<void(float)>>([weak](float progress) {
        if (ScenarioChoiceSlot* slot = weak.Get()) slot->UpdateDownloadProgress(progress);
    });
    onCompleted_ = std::make_shared<std::function<void(const ScenarioDownloader::Entry&)>>(
        [weak](const ScenarioDownloader::Entry& entry) {
            if (ScenarioChoiceSlot* slot = weak.Get()) slot->UpdateSlotView(entry, false);
        });
    downloader->AddDownloadBeginListener(onBegin_);
    downloader->AddDownloadListener(onProgress_);
    downloader->AddDownloadCompletedListener(onCompleted_);
}

// Works everything out afresh from the current state, so it can be called at any time after Init.
// It leaves the title, the number, the progress bar and the access cover alone.
void ScenarioChoiceSlot::SetSlotView() {
    const ScenarioSaveData saved = SavedState(scenarioIndex);
    const bool unlocked = saved.IsUnlocked;
    const bool completed = saved.IsCompleted;
    const bool downloaded = scenarioAssetData != nullptr && scenarioAssetData->isDownloaded;
    LumaroManager* manager = LumaroManager::Instance();
    const bool loaded = manager != nullptr && scenarioIndex == manager->presentlyLoadedIndex;

    if (engine::Image* image = scenarioImage.Get()) {
        // Without an asset the image keeps the sprite it had; only the tint below still follows
        // the save.
        if (scenarioAssetData != nullptr)
            image->SetSprite(completed ? scenarioAssetData->scenarioCompletionSprite
                                       : scenarioAssetData->scenarioIncompletionSprite);
        image->color =
            unlocked ? engine::Color(1.0f, 1.0f, 1.0f, 1.0f) : engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    }
    if (engine::Image* character = characterImage.Get()) {
        // The character appears on the card only once its episode is completed.
        character->gameObject().SetActive(completed);
        if (completed && scenarioAssetData != nullptr)
            character->SetSprite(scenarioAssetData->characterSprite);
    }
    SetShown(lockObject, !unlocked);

    game::ScenarioDownloader* downloader = manager == nullptr ? nullptr : manager->ScenarioDownloader();
    isScenarioBeingDownloaded =
        downloader != nullptr && downloader->IsScenarioBeingDownloaded(scenarioAssetData);
    isScenarioInDownloadQueue = downloader != nullptr && scenarioAssetData != nullptr &&
                                downloader->IsScenarioInQueue(scenarioAssetData);
    // Waiting in the queue counts the same as downloading: the status shows and the download
    // button, if visible, cannot be pressed, so the episode is not asked for twice.
    const bool downloading = isScenarioBeingDownloaded || isScenarioInDownloadQueue;
    SetInteractable(DownloadButton, !downloading);
    SetShown(downloadStatusGo, downloading);

    game::ScenarioCatalogHandler* catalog = manager == nullptr ? nullptr : manager->ScenarioCatalogHandler();
    const bool unreadable = catalog != nullptr && catalog->IsUnreadable(scenarioIndex);
    // Exactly one of the two enter buttons shows, as they share one place on the card. A
    // downloaded, unlocked and readable episode gets the active one; if any of the three fails,
    // the other takes its place and explains on a tap.
    const bool ready = downloaded && unlocked && !unreadable;
    SetInteractable(activeEnterButton, ready);
    SetShown(activeEnterButton, ready);
    SetShown(inactiveEnterButton, !ready);  // in its place: tells why the episode cannot be entered
    // The three labels below share one spot, and their conditions exclude each other. An
    // unreadable episode shows only "Unavailable"; a readable one is "In progress" or "Completed"
    // by the save's completed flag, and shows neither if it is not downloaded.
    SetShown(inProgressGo, ready && !completed);
    SetShown(completedGo, downloaded && completed && !unreadable);
    SetShown(unavailableGo, unreadable);
    // Visit and download also share a place: one needs the episode downloaded, the other needs it
    // not to be. The episode now loaded offers no visit.
    SetShown(VisitButton, downloaded && completed && !loaded && !unreadable);
    // The download is offered once the episode before is completed: card 3 looks at the record of
    // episode 2. Card 1 has none before it, so it never shows the button.
    const bool previousCompleted = scenarioIndex >= 2 && SavedState(scenarioIndex - 1).IsCompleted;
    SetShown(DownloadButton, !downloaded && previousCompleted);
}

// The entry is ignored on purpose of the rule that a download blocks the card whichever episode it
// is for. The view is refreshed first, then the cover is set, which SetSlotView does not touch.
void ScenarioChoiceSlot::UpdateSlotView(const ScenarioDownloader::Entry&, bool blockAccess) {
    SetSlotView();
    SetAccessBlocked(blockAccess);
}

// Progress is a fraction: 0.5 goes to the bar as it is and to the text as "50.00 %".
void ScenarioChoiceSlot::UpdateDownloadProgress(float progress) {
    if (UIPerfectFill* bar = downloadProgressFillBar.Get()) bar->Fill(progress);
    if (engine::Text* text = downloadProgressText.Get()) text->SetText(FormatPercent(progress));
}

std::string ScenarioChoiceSlot::FormatPercent(float progress) {
    const double percent = std::isfinite(progress) ? static_cast<double>(progress) * 100.0 : 0.0;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", percent);
    std::string text = buffer;
    // Matches only at the start of the text, so the "0." inside "10.00" is kept.
    if (text.rfind("0.", 0) == 0)
        text.erase(0, 1);  // ".50"
    else if (text.rfind("-0.", 0) == 0)
        text.erase(1, 1);  // "-.50"
    return text + " %";
}

// Only makes the request. The card changes when the downloader's begin event reaches
// UpdateSlotView. The click sounds even if there is nothing to download.
void ScenarioChoiceSlot::OnDownloadClick() {
    LumaroManager* manager = LumaroManager::Instance();
    game::ScenarioDownloader* downloader = manager == nullptr ? nullptr : manager->ScenarioDownloader();
    if (downloader != nullptr && scenarioAssetData != nullptr)
        downloader->DownloadScenario(scenarioAssetData);
    Click();
}

// Brings the player back to their own episode. What gets loaded is the save's
// UnlockedScenarioIndex, or 1 without a save, and not this card's number; the card's number only
// decides whether the episode is already the one shown.
void ScenarioChoiceSlot::OnEnterClick() {
    LumaroManager* manager = LumaroManager::Instance();
    if (manager == nullptr) return;
    if (scenarioIndex == manager->presentlyLoadedIndex) {
        engine::Log::Info("Episode " + std::to_string(scenarioIndex) + " is the one shown: nothing to load");
    } else if (ScenarioLoader* player = manager->PlayerScenarioLoader()) {
        // The visited episode is unloaded before the player's is loaded, so the two are not shown
        // together.
        if (ScenarioLoader* visit = manager->VisitScenarioLoader()) manager->UnloadScenario(*visit);
        LumaroPlayerDataHandler* save = manager->LumaroPlayerDataHandler();
        const int own = save == nullptr ? 1 : save->PlayerData().UnlockedScenarioIndex();
        engine::Log::Info("Entering the player's episode " + std::to_string(own));
        manager->LoadScenario(own, true, *player, {}, true);
    }
    Click();
}

// Loads this card's episode through the visit loader. The player's scenario is only deactivated,
// not unloaded as OnEnterClick does with a visit. Both loaders are checked first, so the player's
// scenario is never switched off when there is no loader to show another in its place.
void ScenarioChoiceSlot::OnVisitClick() {
    LumaroManager* manager = LumaroManager::Instance();
    ScenarioLoader* player = manager == nullptr ? nullptr : manager->PlayerScenarioLoader();
    ScenarioLoader* visit = manager == nullptr ? nullptr : manager->VisitScenarioLoader();
    if (player != nullptr && visit != nullptr) {
        manager->DeactivateScenario(*player);
        manager->LoadScenario(scenarioIndex, false, *visit, {}, true);
    }
    Click();
}

// Tells the player why the episode cannot be entered. The toast starts at the lock, or at the card
// itself if the lock is gone. An unreadable episode has its own text; the other causes, locked or
// not downloaded, share toastMessage.
void ScenarioChoiceSlot::OnDisabledEnterClick() {
    if (ToastMessageHandler* toasts = ToastMessageHandler::Instance()) {
        engine::GameObject* lock = lockObject.Get();
        const engine::Vector3 at = lock != nullptr ? lock->transform().position() : transform().position();
        LumaroManager* manager = LumaroManager::Instance();
        game::ScenarioCatalogHandler* catalog =
            manager == nullptr ? nullptr : manager->ScenarioCatalogHandler();
        const bool unreadable = catalog != nullptr && catalog->IsUnreadable(scenarioIndex);
        toasts->PlayImageToastMessageAnimation(at, nullptr, unreadable ? kUnavailableText : toastMessage);
    }
    Click();
}

// Runs the action given to Init; an empty one does nothing.
void ScenarioChoiceSlot::HideView() {
    if (invokeHide) invokeHide();
}

void ScenarioChoiceSlot::OnDestroy() {
    RemoveListeners();
}

void ScenarioChoiceSlot::SetAccessBlocked(bool blocked) {
    SetShown(accessBlockedButton, blocked);
}

// Called both by Init before it subscribes anew and by OnDestroy. The pointers are dropped even
// when no downloader is left, so a second call finds nothing to remove.
void ScenarioChoiceSlot::RemoveListeners() {
    LumaroManager* manager = LumaroManager::Instance();
    game::ScenarioDownloader* downloader = manager == nullptr ? nullptr : manager->ScenarioDownloader();
    if (downloader != nullptr) {
        if (onBegin_ != nullptr) downloader->RemoveDownloadBeginListener(onBegin_);
        if (onProgress_ != nullptr) downloader->RemoveDownloadListener(onProgress_);
        if (onCompleted_ != nullptr) downloader->RemoveDownloadCompletedListener(onCompleted_);
    }
    onBegin_.reset();
    onProgress_.reset();
    onCompleted_.reset();
}

namespace {

// Pictures let taps through and keep the sprite's proportions inside the given size.
engine::Image& Picture(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                       engine::Vector2 size) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    engine::Image& image = object.AddComponent<engine::Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

/// A card button bound to one of the slot's clicks.
engine::Button& SlotButton(engine::GameObject& card, engine::Weak<ScenarioChoiceSlot> slot,
                           const std::string& name, const std::string& label, engine::Vector2 position,
                           engine::Color colour, void (ScenarioChoiceSlot::*click)()) {
    // The member pointer lets one builder serve all four buttons. The slot is held weakly, so a
    // click after it is gone does nothing.
    return PopupBuilder::LabelledButton(card, name, label, position, {112.0f, 52.0f}, colour, [slot, click] {
        if (ScenarioChoiceSlot* target = slot.Get()) (target->*click)();
    });
}

}  // namespace

ScenarioChoiceSlot& ScenarioChoiceSlot::Template(engine::GameObject& parent) {
    engine::GameObject& card = engine::GameObject::Create("ScenarioChoiceSlot", &parent);
    engine::RectTransform& rect = card.AddComponent<engine::RectTransform>();
    // Anchored and pivoted at the top centre, so the card's position is measured down from the
    // parent's top edge.
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({kWidth, kHeight});
    UISkin::Card(card.AddComponent<engine::Image>());
    ScenarioChoiceSlot& slot = card.AddComponent<ScenarioChoiceSlot>();
    engine::Weak<ScenarioChoiceSlot> weak(&slot);

    slot.scenarioImage = &Picture(card, "ScenarioImage", {-170.0f, 0.0f}, {110.0f, 110.0f});
    slot.scenarioImage.Get()->color = engine::Color(0.80f, 0.74f, 0.62f, 1.0f);  // no picture yet
    slot.characterImage = &Picture(card, "CharacterImage", {-128.0f, -36.0f}, {52.0f, 52.0f});
    // Starts hidden, because SetSlotView shows it only for a completed episode.
    slot.characterImage.Get()->gameObject().SetActive(false);
    engine::Image& lock = Picture(card, "Lock", {-170.0f, 0.0f}, {56.0f, 56.0f});
    lock.SetSprite(engine::SpriteLibrary::Get("Board/Lock"));
    slot.lockObject = &lock.gameObject();

    slot.slotIndexText = &PopupBuilder::Label(card, "IndexText", "", {-5.0f, 48.0f}, {200.0f, 28.0f}, 20.0f);
    engine::Text& title =
        PopupBuilder::Label(card, "TitleText", kComingSoonTitle, {-5.0f, 6.0f}, {200.0f, 58.0f}, 22.0f);
    title.bold = true;
    slot.slotTitleText = &title;
    slot.inProgressGo =
        &PopupBuilder::Label(card, "InProgress", "In progress", {-5.0f, -40.0f}, {200.0f, 26.0f}, 18.0f)
             .gameObject();
    slot.completedGo =
        &PopupBuilder::Label(card, "Completed", "Completed", {-5.0f, -40.0f}, {200.0f, 26.0f}, 18.0f)
             .gameObject();
    slot.unavailableGo =
        &PopupBuilder::Label(card, "Unavailable", kUnavailableText, {-5.0f, -40.0f}, {200.0f, 26.0f}, 18.0f)
             .gameObject();
    slot.unavailableGo.Get()->SetActive(false);
    slot.inProgressGo.Get()->SetActive(false);
    slot.completedGo.Get()->SetActive(false);

    engine::GameObject& status = engine::GameObject::Create("DownloadStatus", &card);
    // The status object fills the card, so the positions of the bar and the text inside it are
    // relative to the card's centre. Hiding this one object hides both.
    status.AddComponent<engine::RectTransform>().SetStretch();
    slot.downloadProgressFillBar = &DownloadProgressView::Bar(status, {-5.0f, -58.0f}, {190.0f, 12.0f});
    slot.downloadProgressText = &PopupBuilder::Label(status, "ProgressText", FormatPercent(0.0f),
                                                     {-5.0f, -38.0f}, {200.0f, 24.0f}, 18.0f);
    status.SetActive(false);
    slot.downloadStatusGo = &status;

    const engine::Color quiet = PopupBuilder::kQuietButtonColour;
    slot.inactiveEnterButton =
        &SlotButton(card, weak, "InactiveEnterButton", "Enter", {162.0f, 32.0f},
                    engine::Color(0.62f, 0.60f, 0.57f, 1.0f), &ScenarioChoiceSlot::OnDisabledEnterClick);
    slot.activeEnterButton = &SlotButton(card, weak, "EnterButton", "Enter", {162.0f, 32.0f},
                                         PopupBuilder::kButtonColour, &ScenarioChoiceSlot::OnEnterClick);
    slot.VisitButton =
        &SlotButton(card, weak, "VisitButton", "Visit", {162.0f, -32.0f},
                    engine::Color(0.40f, 0.55f, 0.85f, 1.0f), &ScenarioChoiceSlot::OnVisitClick);
    slot.DownloadButton = &SlotButton(card, weak, "DownloadButton", "Get", {162.0f, -32.0f}, quiet,
                                      &ScenarioChoiceSlot::OnDownloadClick);
    // All four start hidden; the first SetSlotView picks which to show. Until then a new card
    // offers no action.
    for (const engine::Weak<engine::Button>* button :
         {&slot.inactiveEnterButton, &slot.activeEnterButton, &slot.VisitButton, &slot.DownloadButton})
        button->Get()->gameObject().SetActive(false);

    // Over everything else: while a scenario downloads no card takes a tap.
    engine::GameObject& blocked = PopupBuilder::AnchoredPanel(card, "AccessBlocked", {0, 0}, {1, 1},
                                                              engine::Color(0.2f, 0.15f, 0.1f, 0.25f));
    // The cover spans the whole card and is created last. Its button gets no click listener here,
    // so it takes the taps and does nothing with them. SetAccessBlocked turns it on and off.
    slot.accessBlockedButton = &blocked.AddComponent<engine::Button>();
    blocked.SetActive(false);
    return slot;
}

}  // namespace game
