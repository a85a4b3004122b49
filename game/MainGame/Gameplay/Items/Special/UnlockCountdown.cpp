/*
 * Runs a chest's unlock wait: Resume turns the saved start moment into seconds left and hands them
 * to Start, whose clock then calls Step to renew the ring and the skip price. Bind has to come
 * first, since the length, full price and ring it stores feed the time left, the cost and the
 * fill. The clock holds the seconds, while the running flag keeps Start from launching a second
 * count. The start moment belongs to the caller; Open and CutByAd take it by reference, so the
 * caller's own value changes.
 */
#include "game/MainGame/Gameplay/Items/Special/UnlockCountdown.h"

#include <algorithm>

#include "game/MainGame/FX/Materials/MaterialFill.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Gameplay/Items/CooldownPrice.h"
#include "game/MainGame/Gameplay/Items/ItemTemplateArt.h"
#include "game/MainGame/Gameplay/Items/SkipAdOffer.h"
#include "game/MainGame/Tutorial/TutorialManager.h"
#include "game/MainGame/UI/MiniInfoView.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {

Timer& UnlockCountdown::AddRing(engine::GameObject& root, int order) {
    engine::GameObject& ring = engine::GameObject::Create("TimerRing", &root);
    engine::SpriteRenderer& renderer = ItemTemplateArt::AddRenderer(
        ring, ItemTemplateArt::Tile("Board/UnlockRing", engine::Color(0.95f, 0.6f, 0.15f, 1.0f), true),
        order);
    // The ring's material shows the share of the time left (the timer's fill).
    renderer.materials.SetSharedMaterial(engine::Material::Create("Board/UnlockRing"));
    ring.AddComponent<MaterialFill>();
    ring.SetActive(false);
    Timer& timer = root.AddComponent<Timer>();
    // ShowClock reaches the ring object through this link. The ring starts inactive and stays
    // hidden until a count shows it.
    timer.clock = &ring;
    return timer;
}

void UnlockCountdown::Bind(int lengthSeconds, const RewardData& fullPrice, engine::Weak<Timer> ring) {
    length_ = lengthSeconds;
    fullPrice_ = fullPrice;
    ring_ = std::move(ring);
}

RewardData UnlockCountdown::SkipCost() const {
    return RewardData(fullPrice_.rewardId, CooldownPrice::SkipCost(Left(), length_, fullPrice_.quantity));
}

bool UnlockCountdown::Start(BaseItem& chest, int seconds, std::function<void()> onEnd) {
    // Set before both checks: a running count takes the new seconds but keeps its first onEnd, and
    // an inactive chest still reports the right Left and SkipCost.
    clock_.SetLeft(static_cast<float>(seconds));
    if (running_) return true;
    if (!chest.gameObject().activeInHierarchy()) return false;
    running_ = true;
    ShowClock(true);
    if (Timer* timer = ring_.Get()) timer->UpdateValue(Fill());
    // The count runs on the chest's object and stops with it, so this
    // countdown, a member of the chest, outlives every step of it.
    engine::Weak<BaseItem> weak(&chest);
    clock_.Start(
        chest,
        [this, onEnd = std::move(onEnd)] {
            // Cleared before onEnd runs, so a callback that calls Start again gets a new count
            // instead of the early return above.
            running_ = false;
            if (onEnd) onEnd();
        },
        [this, weak] {
            if (BaseItem* self = weak.Get()) Step(*self);
        },
        true);
    return true;
}

void UnlockCountdown::Step(BaseItem& chest) {
    if (Timer* timer = ring_.Get()) timer->UpdateValue(Fill());
    SkipAdOffer::RefreshPriceAtWholeMinute(chest, Left(), SkipCost());
}

UnlockCountdown::State UnlockCountdown::Resume(BaseItem& chest, double startMoment,
                                               std::function<void()> onEnd) {
    ShowClock(false);
    if (startMoment == 0.0) return State::Locked;
    const int left = RestClock::SecondsLeft(startMoment, length_);
    // Time already up is only reported: onEnd is not called here, so the caller must act on Over
    // itself.
    if (left <= 0) return State::Over;
    return Start(chest, left, std::move(onEnd)) ? State::Counting : State::Hidden;
}

void UnlockCountdown::Stop() {
    clock_.Stop();
    running_ = false;
}

void UnlockCountdown::Open(double& startMoment) {
    // With a length of 600, a start moment of 1000 becomes 400, which puts the whole wait in the
    // past. The clock is zeroed as well, so Left agrees with the moved moment.
    startMoment -= length_;
    Stop();
    clock_.SetLeft(0.0f);
}

void UnlockCountdown::CutByAd(double& startMoment, int percent) {
    clock_.CutByAd(startMoment, length_, percent);
}

void UnlockCountdown::ShowClock(bool shown) {
    Timer* timer = ring_.Get();
    if (timer == nullptr) return;
    if (engine::GameObject* clock = timer->clock.Get()) clock->SetActive(shown);
}

float UnlockCountdown::Fill() const {
    // The lower bound of 1 keeps an unbound or zero length from dividing by zero. With 150 of 600
    // seconds left the fill is 0.25.
    return static_cast<float>(Left()) / static_cast<float>(std::max(1, length_));
}

engine::Routine UnlockCountdown::StartTutorialNextFrame(TutorialType type, std::function<void()> freeAction) {
    co_await engine::NextFrame();
    TutorialManager* tutorials = TutorialManager::Instance();
    if (tutorials == nullptr || !tutorials->IsTutorialPending(type)) co_return;
    // The chests stand on the first board: their lessons wait until the opening is over (it pauses
    // between its steps without its dim, where another tutorial's request would get through).
    if (!tutorials->IsTutorialCompleted(TutorialType::CoreIntroduction)) co_return;
    // Another chest's lesson already shows: the bar's free action stays that chest's.
    if (tutorials->IsAnyTutorialActive()) co_return;
    // The bar gets its free action before the tutorial is activated, and only after every early
    // exit, so a refused lesson leaves the bar as it was.
    if (MiniInfoView* bar = CoreUIManager::GetView<MiniInfoView>())
        bar->SetTutorialFreeButton(std::move(freeAction));
    tutorials->ActivateTutorial(type);
}

void UnlockCountdown::StopTutorial(TutorialType type) {
    TutorialManager* tutorials = TutorialManager::Instance();
    if (tutorials != nullptr && tutorials->IsTutorialRunning(type)) tutorials->StopTutorialForcefully(type);
}

}  // namespace game
