/*
 * Builds the calendar's object tree in code and returns the DailyRewardView wired to it. Template
 * lays out the panel, then calls Character for each entry of the character list and Card for each
 * day. Those two assemble their parts from Picture, Plate, Burst and RewardCell, and keep the
 * parts that change later in the fields of their own component. Ticks, blurs, new items and bursts
 * start inactive, while a card's cover starts in place. Positions are offsets from the parent's
 * centre, y upwards, in canvas units.
 */
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/material/Material.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/Features/DailyReward/DailyRewardCharacterSO.h"
#include "game/MainGame/Features/DailyReward/DailyRewardCollectionView.h"
#include "game/MainGame/Features/DailyReward/DailyRewardDataSO.h"
#include "game/MainGame/Features/DailyReward/DailyRewardView.h"
#include "game/MainGame/Features/DailyReward/IntroduceNewCharacter.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {
namespace {

// Four cards and the gaps of 10 that Template leaves take 4 * 108 + 3 * 10 = 462 units of the 500
// wide panel. A card wider than 117.5 would push the first row over the panel's edges.
constexpr float kCardWidth = 108.0f;
constexpr float kCardHeight = 164.0f;
// A reward cell is 50 wide with 2 between cells, so two take 102 of the card's 108 units. A third
// cell would need 154 and stick out on both sides.
constexpr int kRewardsPerCard = 2;

// A card waits at rest, pulses while it can be claimed, and pops once when it opens.
constexpr const char* kCardController = R"({
  "clips": [
    {"name": "Idle", "length": 1, "loop": true, "tracks": [
      {"path": "", "property": "LocalScaleX", "keys": [[0, 1], [1, 1]]},
      {"path": "", "property": "LocalScaleY", "keys": [[0, 1], [1, 1]]}]},
    {"name": "ClaimableCardAnimation", "length": 0.6, "loop": true, "tracks": [
      {"path": "", "property": "LocalScaleX", "interpolation": "Smooth", "keys": [[0, 1], [0.3, 1.08], [0.6, 1]]},
      {"path": "", "property": "LocalScaleY", "interpolation": "Smooth", "keys": [[0, 1], [0.3, 1.08], [0.6, 1]]}]},
    {"name": "ClaimAnimation", "length": 0.5, "loop": false, "tracks": [
      {"path": "", "property": "LocalScaleX", "interpolation": "Smooth", "keys": [[0, 1], [0.2, 1.2], [0.5, 1]]},
      {"path": "", "property": "LocalScaleY", "interpolation": "Smooth", "keys": [[0, 1], [0.2, 1.2], [0.5, 1]]}]}
  ],
  "states": [{"name": "Idle", "clip": "Idle"}, {"name": "ClaimableCardAnimation", "clip": "ClaimableCardAnimation"},
             {"name": "ClaimAnimation", "clip": "ClaimAnimation"}],
  "defaultState": "Idle"
})";

// The character breathes while shown and bows out when the calendar closes.
constexpr const char* kCharacterController = R"({
  "clips": [
    {"name": "Idle", "length": 2, "loop": true, "tracks": [
      {"path": "", "property": "LocalScaleX", "interpolation": "Smooth", "keys": [[0, 1], [1, 1.02], [2, 1]]},
      {"path": "", "property": "LocalScaleY", "interpolation": "Smooth", "keys": [[0, 1], [1, 1.03], [2, 1]]}]},
    {"name": "Out_Animation", "length": 0.3, "loop": false, "tracks": [
      {"path": "", "property": "LocalScaleX", "interpolation": "Smooth", "keys": [[0, 1], [0.3, 0.9]]},
      {"path": "", "property": "LocalScaleY", "interpolation": "Smooth", "keys": [[0, 1], [0.3, 0.9]]}]}
  ],
  "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Out_Animation", "clip": "Out_Animation"}],
  "defaultState": "Idle"
})";

// An empty sprite name skips the library lookup, as for the card and reward icons, which have no
// picture at build time. The sprite keeps its proportions inside size, so a box of another shape
// leaves a margin instead of stretching it. Taps go through the image to whatever is behind it.
engine::Image& Picture(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                       engine::Vector2 size, const std::string& sprite) {
    engine::Image& image =
        PopupBuilder::Area(parent, name, position, size).gameObject().AddComponent<engine::Image>();
    if (!sprite.empty()) image.SetSprite(engine::SpriteLibrary::Get(sprite));
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// Sliced drawing keeps the sprite's borders unstretched, so one card sprite serves both the 108 by
// 164 card and the 300 by 290 backdrop; colour then tints it.
engine::Image& Plate(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                     engine::Vector2 size, engine::Color colour) {
    engine::Image& image =
        PopupBuilder::Area(parent, name, position, size).gameObject().AddComponent<engine::Image>();
    image.SetSprite(engine::SpriteLibrary::Get("UI/Card"));
    image.type = engine::Image::Type::Sliced;
    image.color = colour;
    image.raycastTarget = false;
    return image;
}

// With no rate over time, the system's only output is the single burst of 18 particles at time 0,
// and the last of them is gone after at most 0.7 seconds. It neither loops nor starts on its own,
// and its object is inactive, so whoever uses it has to activate the object and play it.
engine::ParticleSystem& Burst(engine::GameObject& parent) {
    engine::GameObject& object =
        PopupBuilder::Area(parent, "ClaimParticles", {0.0f, 0.0f}, {10.0f, 10.0f}).gameObject();
    engine::ParticleSystem& burst = object.AddComponent<engine::ParticleSystem>();
    burst.main.duration = 0.6f;
    burst.main.loop = false;
    burst.main.playOnAwake = false;
    burst.main.startLifetime = {0.4f, 0.7f};
    burst.main.startSpeed = {90.0f, 200.0f};
    burst.main.startSize = {6.0f, 14.0f};
    burst.main.startColor = engine::Color(1.0f, 0.86f, 0.35f, 1.0f);
    burst.emission.rateOverTime = 0.0f;
    burst.emission.bursts = {{0.0f, 18}};
    burst.renderer.spriteName = "FX/Star";
    object.SetActive(false);
    return burst;
}

// The cell's own position stays at zero because the row's layout group places it. Icon and count
// are empty and the cell is inactive until a reward is put in, so a day with one reward need not
// show a blank second cell.
DailyRewardItemView& RewardCell(engine::GameObject& row, int index) {
    engine::RectTransform& cell =
        PopupBuilder::Area(row, "Reward" + std::to_string(index + 1), {0.0f, 0.0f}, {50.0f, 64.0f});
    DailyRewardItemView& view = cell.gameObject().AddComponent<DailyRewardItemView>();
    view._rewardImage = &Picture(cell.gameObject(), "Icon", {0.0f, 10.0f}, {40.0f, 40.0f}, "");
    view._rewardText =
        &PopupBuilder::Label(cell.gameObject(), "Count", "", {0.0f, -22.0f}, {54.0f, 24.0f}, 17.0f);
    view._rewardText.Get()->bold = true;
    cell.gameObject().SetActive(false);
    return view;
}

// The index counts from 0 but the object names from 1, so index 0 gives Card1, in step with the
// day it shows.
DailyRewardCardView& Card(engine::GameObject& parent, int index, engine::Vector2 position) {
    engine::RectTransform& rect =
        PopupBuilder::Area(parent, "Card" + std::to_string(index + 1), position, {kCardWidth, kCardHeight});
    engine::GameObject& object = rect.gameObject();
    DailyRewardCardView& card = object.AddComponent<DailyRewardCardView>();
    engine::GameObject& glow = PopupBuilder::Decoration(
        object, "ClaimableGlow", {-0.1f, -0.08f}, {1.1f, 1.08f}, engine::Color(1.0f, 0.84f, 0.30f, 0.8f));
    card.cardParticleGO = &glow;
    Plate(object, "Background", {0.0f, 0.0f}, {kCardWidth, kCardHeight},
          engine::Color(1.0f, 0.98f, 0.92f, 1.0f));
    PopupBuilder::Label(object, "Day", "Day", {-14.0f, 64.0f}, {60.0f, 28.0f}, 18.0f).raycastTarget = false;
    // Only the number is kept in a field, since the word beside it is the same on each card.
    engine::Text& number = PopupBuilder::Label(object, "DayText", "", {24.0f, 64.0f}, {40.0f, 28.0f}, 22.0f);
    number.bold = true;
    number.raycastTarget = false;
    card._dayText = &number;
    card.IconImage = &Picture(object, "Icon", {0.0f, 16.0f}, {52.0f, 52.0f}, "");
    engine::RectTransform& row = PopupBuilder::Area(object, "Rewards", {0.0f, -42.0f}, {kCardWidth, 64.0f});
    // The group only places the cells, centred with 2 units between them. With control and forced
    // expansion off, they keep their 50 by 64 size instead of being stretched over the row.
    engine::HorizontalLayoutGroup& layout = row.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    layout.SetSpacing(2.0f);
    layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    for (int i = 0; i < kRewardsPerCard; ++i)
        card._rewardViews.emplace_back(&RewardCell(row.gameObject(), i));
    // White at 55 percent opacity, so it pales the card without hiding what is on it.
    engine::GameObject& blur =
        Plate(object, "Blur", {0.0f, 0.0f}, {kCardWidth, kCardHeight}, engine::Color(1.0f, 1.0f, 1.0f, 0.55f))
            .gameObject();
    blur.SetActive(false);
    card._blurImage = &blur;
    engine::Image& tick = Picture(object, "Tick", {36.0f, 22.0f}, {36.0f, 36.0f}, "Board/Tick");
    tick.gameObject().SetActive(false);
    card._rightTick = &tick;
    // The cover leaves the day's number in sight.
    engine::Image& cover =
        Plate(object, "CardHider", {0.0f, -19.0f}, {kCardWidth - 4.0f, kCardHeight - 38.0f},
              engine::Color(0.69f, 0.76f, 0.87f, 1.0f));
    // The gift is a child of the cover, so switching the cover off removes both at once. The cover
    // is 126 high around -19 and so ends at y = 44, while the day labels begin at 50.
    Picture(cover.gameObject(), "Gift", {0.0f, 0.0f}, {64.0f, 64.0f}, "Items/L1_GiftCrate");
    card._cardHider = &cover.gameObject();
    card.particleGO = &Burst(object);
    // The clips' empty path means the animated object itself, so the card scales with all its
    // children. Each clip starts and ends at scale 1, so a finished pop leaves the card at its
    // laid-out size.
    engine::Animator& animator = object.AddComponent<engine::Animator>();
    animator.controller = engine::AnimatorController::FromJson(kCardController, "DailyRewardCard");
    card.rewardCardAnim = &animator;
    return card;
}

// Turns one data entry into a figure with its item groups, one group per day of dressing. The
// items are children of the character, so they move and scale with it.
DailyRewardCharacter& Character(engine::GameObject& stage, const DailyRewardCharacterData& data) {
    engine::RectTransform& rect = PopupBuilder::Area(stage, data.name, {0.0f, -10.0f}, {300.0f, 300.0f});
    engine::GameObject& object = rect.gameObject();
    DailyRewardCharacter& character = object.AddComponent<DailyRewardCharacter>();
    Picture(object, "Figure", {0.0f, 0.0f}, {200.0f, 260.0f}, data.figure);
    for (std::size_t g = 0; g < data.itemGroups.size(); ++g) {
        const CharacterItemGroupData& groupData = data.itemGroups[g];
        // This reference points into the list and is used only within this pass, before the next
        // emplace_back could move the group.
        CharacterItemGroup& group = character.itemGroups.emplace_back();
        group.taskIcon = engine::SpriteLibrary::Get(groupData.taskIcon);
        // Group 0 gives names such as Day1Old1, Day1New1 and Day1Particles.
        const std::string prefix = "Day" + std::to_string(g + 1);
        for (std::size_t i = 0; i < groupData.oldItems.size(); ++i) {
            const CharacterItemPicture& item = groupData.oldItems[i];
            group.oldItems.emplace_back(&Picture(object, prefix + "Old" + std::to_string(i + 1),
                                                 {item.x, item.y}, {item.size, item.size}, item.sprite));
        }
        // Old items stay active and new ones start inactive, so a freshly built character wears
        // its undressed look. Dressing a group means swapping the two lists.
        for (std::size_t i = 0; i < groupData.newItems.size(); ++i) {
            const CharacterItemPicture& item = groupData.newItems[i];
            engine::Image& image = Picture(object, prefix + "New" + std::to_string(i + 1), {item.x, item.y},
                                           {item.size, item.size}, item.sprite);
            image.gameObject().SetActive(false);
            group.newItems.emplace_back(&image);
        }
        engine::ParticleSystem& sparkle = Burst(object);
        // Burst gives each system the same name, so the day's prefix is what tells the groups'
        // particles apart.
        sparkle.gameObject().SetName(prefix + "Particles");
        group.particle = &sparkle;
    }
    // The closing clip ends at scale 0.9 and does not return to 1; the Idle clip, which is the
    // default state, brings the scale back when it plays.
    engine::Animator& animator = object.AddComponent<engine::Animator>();
    animator.controller = engine::AnimatorController::FromJson(kCharacterController, "DailyRewardCharacter");
    character._Animator = &animator;
    // All characters share one place on the stage, so each starts hidden and the view shows the
    // one it needs.
    object.SetActive(false);
    return character;
}

}  // namespace

DailyRewardView& DailyRewardView::Template(engine::GameObject& canvas,
                                           const DailyRewardCharacterSO& characters) {
    engine::GameObject& root = PopupBuilder::Root("DailyRewardView", canvas);
    DailyRewardView& view = root.AddComponent<DailyRewardView>();
    PopupBuilder::Animate(root, view);
    // The button callbacks hold this weak reference, so a tap that comes after the view is
    // destroyed finds null and does nothing.
    engine::Weak<DailyRewardView> weak(&view);
    engine::GameObject& panel = PopupBuilder::Panel(root, {500.0f, 840.0f});
    PopupBuilder::Label(panel, "Title", "Daily Reward", {0.0f, 382.0f}, {400.0f, 56.0f}, 38.0f).bold = true;
    PopupBuilder::FittedLabel(panel, "Info", "Come back every day to dress up your friend!", {0.0f, 340.0f},
                              {440.0f, 34.0f}, 20.0f)
        .raycastTarget = false;

    engine::GameObject& stage =
        PopupBuilder::Area(panel, "Stage", {0.0f, 170.0f}, {320.0f, 300.0f}).gameObject();
    Plate(stage, "Backdrop", {0.0f, 0.0f}, {300.0f, 290.0f}, engine::Color(1.0f, 0.90f, 0.70f, 1.0f));
    // The order of the list matters: the character at position k is the one that dresses calendar
    // k.
    for (const DailyRewardCharacterData& data : characters.characters)
        view.dailyRewardCharacters.emplace_back(&Character(stage, data));

    // The rows are 176 apart, which leaves 12 units between cards 164 high. The first row's top is
    // at -60 + 82 = 22, just under the backdrop's lower edge at 25, and the second row's bottom is
    // at -318, above the buttons' top at -332. Taller cards need all of these moved.
    const float rowY[2] = {-60.0f, -236.0f};
    // The first four cards form the upper row and the rest the lower, each row centred on x = 0.
    // In the upper row, column 0 lands at (0 - 1.5) * 118 = -177 and column 3 at 177. The lower
    // row holds four cards at most before it outgrows the panel, so this layout works for up to
    // eight days.
    for (int k = 0; k < DailyRewardDataSO::kMaxDays; ++k) {
        const int row = k < 4 ? 0 : 1;
        const int inRow = row == 0 ? 4 : DailyRewardDataSO::kMaxDays - 4;
        const int column = row == 0 ? k : k - 4;
        const float x =
            (static_cast<float>(column) - (static_cast<float>(inRow) - 1.0f) / 2.0f) * (kCardWidth + 10.0f);
        view._dailyRewardCardViews.emplace_back(&Card(panel, k, {x, rowY[row]}));
    }

    // Claim and Close lie on exactly the same spot, so only one of them can be shown at a time,
    // according to the mode the view opens in.
    view._claimButton = &PopupBuilder::LabelledButton(panel, "ClaimButton", "Claim", {0.0f, -368.0f},
                                                      {220.0f, 72.0f}, PopupBuilder::kButtonColour, [weak] {
                                                          if (DailyRewardView* target = weak.Get())
                                                              target->OnClaim();
                                                      });
    view._closeButton =
        &PopupBuilder::LabelledButton(panel, "CloseButton", "Close", {0.0f, -368.0f}, {220.0f, 72.0f},
                                      PopupBuilder::kQuietButtonColour, [weak] {
                                          if (DailyRewardView* target = weak.Get()) target->HideView();
                                      });

    // The flying reward hangs on the root and not on the panel, so its place does not depend on
    // the panel's. It has no sprite and stays inactive until a reward floats.
    engine::Image& floating = Picture(root, "RewardCollectAnimationImage", {0.0f, 0.0f}, {64.0f, 64.0f}, "");
    floating.gameObject().SetActive(false);
    view._RewardCollectAnimationImage = &floating;
    // One material is made per view and kept in it, so the cards can share it instead of each
    // creating their own.
    engine::MaterialPtr grey = engine::Material::Create("DailyRewardGray");
    grey->EnableKeyword("GRAYSCALE");
    view._grayScaleUIMaterial = grey;

    // Both popups are built under the canvas, beside the calendar and not inside it, so they can
    // be shown or hidden apart from it. The view keeps only weak references to them.
    view._dailyRewardCollectionView = &DailyRewardCollectionView::Template(canvas);
    view.introduceNewCharacter = &IntroduceNewCharacter::Template(canvas);
    return view;
}

}  // namespace game
