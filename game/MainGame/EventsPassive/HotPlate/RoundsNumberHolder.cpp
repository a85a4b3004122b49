/*
 * Colours a strip of round slots and works out where the arrow and the strip stand for a given
 * round. ShowHolder does the full setup: it fits the slot list to the number of rounds, paints
 * each slot and places everything without animation. SetCurrentRound then handles a single step,
 * repainting one slot and sliding to the new place. Both end in Place, which asks PlacementFor for
 * slot counts, turns them into x positions and hands them to MoveTo. The length of
 * roundNumberHolders serves as the round count in that calculation, so it is trimmed before
 * anything is placed.
 */
#include "game/MainGame/EventsPassive/HotPlate/RoundsNumberHolder.h"

#include <string>

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "game/MainGame/EventsPassive/HotPlate/HotPlateManager.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

void RoundsNumberHolder::ShowHolder() {
    gameObject().SetActive(true);
    SetHolder();
}

void RoundsNumberHolder::HideHolder() {
    gameObject().SetActive(false);
}

// Falls back to Normal when the manager, its data asset or the round's entry is absent, so a slot
// still gets a colour.
HotPlateRoundType RoundsNumberHolder::TypeOf(int round) const {
    HotPlateManager* game = HotPlateManager::Instance();
    const HotPlateRoundData* data = game != nullptr && game->hotPlateDataSO != nullptr
                                        ? game->hotPlateDataSO->GetHotPlateRoundData(round)
                                        : nullptr;
    return data != nullptr ? data->hotPlateRoundType : HotPlateRoundType::Normal;
}

void RoundsNumberHolder::SetHolder() {
    HotPlateManager* game = HotPlateManager::Instance();
    // Without a manager, or with no rounds reported, the slots already built set the number.
    const int rounds = game != nullptr && game->RoundCount() > 0
                           ? game->RoundCount()
                           : static_cast<int>(roundNumberHolders.size());
    if (RoundNumberHolder* last = lastRoundNumberHolder.Get()) {
        last->SetRoundHolder(rounds, goldenBG);
        last->SetOutlineColor(goldenOutlineColor);
    }
    if (RewardItemView* prize = _grandPrizeItemView.Get()) {
        const HotPlateRewardSetDataSO* table = game != nullptr ? game->CurrentRewardTable() : nullptr;
        if (table != nullptr) prize->SetReward(table->finalRoundReward, true);
    }
    // Surplus slots are hidden before the list is cut, because their handles are lost with the
    // cut. With 30 slots and 20 rounds, indices 20 to 29 go dark and are dropped.
    for (std::size_t i = 0; i < roundNumberHolders.size(); ++i)
        if (RoundNumberHolder* slot = roundNumberHolders[i].Get())
            slot->gameObject().SetActive(static_cast<int>(i) < rounds);
    if (static_cast<int>(roundNumberHolders.size()) > rounds)
        roundNumberHolders.resize(static_cast<std::size_t>(rounds));
    const int current = game != nullptr ? game->hotPlateCurrentData.roundNumber : 1;
    SetAllRoundHolder(current);
}

// Slots up to and including the given round turn green; later ones are coloured by type. For round
// 3, indices 0 to 2 are green and number 4 is the first to ask TypeOf.
void RoundsNumberHolder::SetAllRoundHolder(int round) {
    for (std::size_t i = 0; i < roundNumberHolders.size(); ++i) {
        RoundNumberHolder* slot = roundNumberHolders[i].Get();
        if (slot == nullptr) continue;
        const int number = static_cast<int>(i) + 1;
        if (static_cast<int>(i) < round) {
            slot->SetRoundHolder(number, greenBG);
            slot->SetOutlineColor(greyOutlineColor);
        } else {
            const HotPlateRoundType type = TypeOf(number);
            slot->SetRoundHolder(number, GetBGSprite(type));
            slot->SetOutlineColor(GetOutLineColor(type));
        }
    }
    Place(round, false);
}

// Repaints this round's slot only, so it relies on earlier slots being green already, from
// ShowHolder or from previous steps.
void RoundsNumberHolder::SetCurrentRound(int round) {
    const std::size_t index = static_cast<std::size_t>(round - 1);
    // The test for round >= 1 comes first because round 0 would wrap to a huge unsigned index.
    if (round >= 1 && index < roundNumberHolders.size())
        if (RoundNumberHolder* slot = roundNumberHolders[index].Get()) {
            slot->SetRoundBG(greenBG);
            slot->SetOutlineColor(greyOutlineColor);
        }
    Place(round, true);
}

// In each case arrowSlot + stripOffset + 1 equals the round, which keeps the arrow over the right
// slot. With 20 slots, hold 3 and 8 visible: round 2 gives {1, 0}, round 10 gives {2, 7}, and past
// round 15 the strip stays at 12, so round 16 gives {3, 12} and round 20 gives {7, 12}.
RoundsNumberHolder::Placement RoundsNumberHolder::PlacementFor(int round) const {
    const int n = static_cast<int>(roundNumberHolders.size());
    const int h = arrowHoldRoundNumber;
    const int v = visibleRoundCount;
    if (round < h) return {round - 1, 0};
    if (round > n + h - v) return {round - (n - v) - 1, n - v};
    return {h - 1, round - h};
}

void RoundsNumberHolder::Place(int round, bool animate) {
    currentRound_ = round;
    const Placement at = PlacementFor(round);
    // Arrow slot 2 is at -230 + 2 * 62.62 = -104.76. The strip's x is negated below because it
    // scrolls left as rounds advance: offset 7 gives -438.34.
    MoveTo(arrowTransform.Get(), roundNumberStartPos + roundNumberSpace * static_cast<float>(at.arrowSlot),
           arrowMove_, animate);
    MoveTo(holderTransform.Get(), -(roundNumberSpace * static_cast<float>(at.stripOffset)), stripMove_,
           animate);
}

void RoundsNumberHolder::MoveTo(engine::RectTransform* target, float x, engine::Tween& running,
                                bool animate) {
    if (target == nullptr) return;
    const engine::Vector2 from = target->anchoredPosition();
    const engine::Vector2 to{x, from.y};
    const float dx = to.x - from.x;
    // A difference under 0.00001 units counts as already there, so no tween is started for it.
    if (dx * dx < 1e-10f) return;
    // The previous move has to stop first, or it would go on writing its own x over the new one.
    running.Kill();
    if (!animate) {
        target->SetAnchoredPosition(to);
        return;
    }
    // The tween can outlive its target, so both callbacks go through a weak handle. The getter
    // reads the current position, so an interrupted slide goes on from where it stopped.
    engine::Weak<engine::RectTransform> weak(target);
    running =
        engine::Tweens::To<engine::Vector2>(
            [weak] { return weak.Get() != nullptr ? weak.Get()->anchoredPosition() : engine::Vector2{}; },
            [weak](engine::Vector2 value) {
                if (engine::RectTransform* rect = weak.Get()) rect->SetAnchoredPosition(value);
            },
            to, kMoveSeconds)
            .SetEase(engine::Ease::Linear)
            .SetTarget(target);
}

// There is no default case, so compilers that check enum switches can point out an unhandled type.
// A value matching no case gets green.
engine::SpritePtr RoundsNumberHolder::GetBGSprite(HotPlateRoundType type) const {
    switch (type) {
        case HotPlateRoundType::Normal:
        case HotPlateRoundType::Safe:
            return greyBG;
        case HotPlateRoundType::Jackpot:
            return purpleBG;
        case HotPlateRoundType::Final:
            return goldenBG;
    }
    return greenBG;
}

// Pairs with GetBGSprite case for case; a new type needs an entry in both for ring and background
// to agree.
engine::Color RoundsNumberHolder::GetOutLineColor(HotPlateRoundType type) const {
    switch (type) {
        case HotPlateRoundType::Normal:
        case HotPlateRoundType::Safe:
            return greyOutlineColor;
        case HotPlateRoundType::Jackpot:
            return purpleOutlineColor;
        case HotPlateRoundType::Final:
            return goldenOutlineColor;
    }
    return greenOutlineColor;
}

RoundsNumberHolder& RoundsNumberHolder::Template(engine::GameObject& parent, engine::Vector2 position,
                                                 int slots) {
    engine::RectTransform& area =
        PopupBuilder::Area(parent, "RoundsNumberHolder", position, {520.0f, 130.0f});
    engine::GameObject& root = area.gameObject();
    RoundsNumberHolder& bar = root.AddComponent<RoundsNumberHolder>();
    bar.greyBG = engine::SpriteLibrary::Get("UI/RoundGrey");
    bar.greenBG = engine::SpriteLibrary::Get("UI/RoundGreen");
    bar.purpleBG = engine::SpriteLibrary::Get("UI/RoundPurple");
    bar.goldenBG = engine::SpriteLibrary::Get("UI/RoundGolden");
    // The grand prize and the final round's marker above the strip.
    engine::RectTransform& prizeArea =
        PopupBuilder::Area(root, "GrandPrize", {110.0f, 38.0f}, {200.0f, 56.0f});
    PopupBuilder::Label(prizeArea.gameObject(), "Caption", "Grand prize", {-30.0f, 0.0f}, {120.0f, 30.0f},
                        18.0f);
    bar.lastRoundNumberHolder = &RoundNumberHolder::Template(prizeArea.gameObject(), "FinalRound", 48.0f);
    RewardItemView& prizeView =
        RewardItemView::Template(prizeArea.gameObject(), "Prize", {56.0f, 56.0f}, 44.0f, 16.0f);
    prizeView.transform().SetLocalPosition({96.0f, 0.0f, 0.0f});
    bar._grandPrizeItemView = &prizeView;
    // The strip in a window over the visible slots; a frame inside it puts
    // the strip back on the bar's own coordinates, so its x is just the scroll.
    const float first = bar.roundNumberStartPos - bar.roundNumberSpace * 0.5f;
    const float window = bar.roundNumberSpace * static_cast<float>(bar.visibleRoundCount);
    const float centre = first + window * 0.5f;
    engine::RectTransform& viewport = PopupBuilder::Area(root, "Viewport", {centre, -20.0f}, {window, 64.0f});
    viewport.gameObject().AddComponent<engine::RectMask2D>();
    engine::RectTransform& frame =
        PopupBuilder::Area(viewport.gameObject(), "Frame", {-centre, 0.0f}, {0.0f, 64.0f});
    engine::RectTransform& stripRect =
        PopupBuilder::Area(frame.gameObject(), "Strip", {0.0f, 0.0f}, {0.0f, 64.0f});
    engine::GameObject& strip = stripRect.gameObject();
    bar.holderTransform = &stripRect;
    // Slot 8 (index 7) is centred at 208.34, inside the window's right edge at 239.65; slot 9 at
    // 270.96 is masked until the strip scrolls.
    for (int i = 0; i < slots; ++i)
        bar.roundNumberHolders.emplace_back(&RoundNumberHolder::Template(
            strip, "Round" + std::to_string(i + 1),
            bar.roundNumberStartPos + bar.roundNumberSpace * static_cast<float>(i)));
    // A child of the bar and not of the viewport, so it neither scrolls with the strip nor gets
    // clipped.
    engine::Text& arrow =
        PopupBuilder::Label(root, "Arrow", "v", {bar.roundNumberStartPos, 22.0f}, {40.0f, 30.0f}, 26.0f);
    arrow.bold = true;
    arrow.raycastTarget = false;
    bar.arrowTransform = arrow.gameObject().GetComponent<engine::RectTransform>();
    return bar;
}

}  // namespace game
