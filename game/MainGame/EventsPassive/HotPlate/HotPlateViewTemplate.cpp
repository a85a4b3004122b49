/*
 * Builds the object tree of the plate screen and wires the view's references to it. Row creates
 * the plates and appends them to allHotPlateList, so the order of its calls fixes which plates a
 * small round uses. The reward row, its scroller and the flight overlay are created after the
 * plates and linked to one another through the view.
 */
#include <algorithm>
#include <string>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/EventsPassive/HotPlate/HotPlateView.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {
namespace {

// Distance between the centres of neighbouring plates in a row.
constexpr float kPlateSpace = 150.0f;

// Only the cover has a picture of its own; the one plate picture fills the other four fields.
HotPlateSprites Sprites(const std::string& look) {
    const engine::SpritePtr plate = engine::SpriteLibrary::Get("Events/HotPlate/" + look + "Plate");
    return {plate, engine::SpriteLibrary::Get("Events/HotPlate/" + look + "Cover"), plate, plate, plate};
}

// One row of plates, centred, in the order they join allHotPlateList.
engine::GameObject& Row(HotPlateView& view, engine::GameObject& parent, const std::string& name, float y,
                        int first, int count) {
    engine::GameObject& row = PopupBuilder::Area(parent, name, {0.0f, y}, {500.0f, 140.0f}).gameObject();
    for (int i = 0; i < count; ++i) {
        // Centres the row on x = 0: three plates stand at -150, 0 and 150, two at -75 and 75.
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * kPlateSpace;
        view.allHotPlateList.emplace_back(&HotPlate::Template(row, first + i, {x, 0.0f}));
    }
    return row;
}

}  // namespace

HotPlateView& HotPlateView::Template(engine::GameObject& canvas, int plateCount) {
    engine::GameObject& root = PopupBuilder::Root("HotPlateView", canvas);
    HotPlateView& view = root.AddComponent<HotPlateView>();
    PopupBuilder::Animate(root, view);
    view.silverSprites = Sprites("Silver");
    view.goldenSprites = Sprites("Golden");
    view.fishSprite = engine::SpriteLibrary::Get("Events/HotPlate/Fish");
    engine::GameObject& panel = PopupBuilder::Panel(root, {530.0f, 800.0f});
    if (engine::RectTransform* panelRect = panel.GetComponent<engine::RectTransform>())
        panelRect->SetAnchoredPosition({0.0f, -50.0f});  // clear of the wallet strip
    PopupBuilder::Label(panel, "Title", "Hot Plate", {0.0f, 360.0f}, {380.0f, 52.0f}, 38.0f).bold = true;
    view.roundsNumberHolder = &RoundsNumberHolder::Template(panel, {0.0f, 265.0f}, 12);

    // The plates: three on top, the rest below; the bottom row goes when two or more are out of play.
    const int plates = std::max(plateCount, 5);
    // The top row takes the extra plate of an odd number: 5 gives 3 and 2, 6 gives 3 and 3, 7
    // gives 4 and 3. The minimum of five applies before the split.
    const int top = (plates + 1) / 2;
    engine::GameObject& platesRoot =
        PopupBuilder::Area(panel, "Plates", {0.0f, 60.0f}, {520.0f, 320.0f}).gameObject();
    // Both rows share this parent, so PlatesInOutAnimation can scale them as one.
    view._platesRoot = &platesRoot;
    // The top row has to be built first: OnStartRound plays plates from the front of
    // allHotPlateList, so the bottom ones are the first to drop out.
    view.topPlateContainer = &Row(view, platesRoot, "TopPlates", 75.0f, 0, top);
    view.bottomPlateContainer = &Row(view, platesRoot, "BottomPlates", -85.0f, top, plates - top);

    PopupBuilder::Label(panel, "RewardsCaption", "Collected", {0.0f, -170.0f}, {300.0f, 30.0f}, 22.0f);
    RewardsHolder& row = RewardsHolder::Template(panel, {0.0f, -235.0f}, {480.0f, 96.0f});
    view.rewardsHolder = &row;
    // The same object as the holder's own, so both calls in SetActiveRewardHolder switch one
    // object.
    view.rewardsScrollView = &row.gameObject();
    ScrollRectEnsureVisible& mover = row.gameObject().AddComponent<ScrollRectEnsureVisible>();
    // The mover works on the row's own scroll rect: the row is the window, and the holder of the
    // entries is what slides behind it.
    mover._sr = row._sr;
    mover._viewportTransform = row.gameObject().GetComponent<engine::RectTransform>();
    mover._content = row.rewardHolderTrasform;
    view._rewardScrollReactMover = &mover;

    // The button's handler keeps only a weak reference, so a click after the view is destroyed
    // does nothing.
    engine::Weak<HotPlateView> weak(&view);
    view.exitAndClaimButton =
        &PopupBuilder::LabelledButton(panel, "ExitAndClaimButton", "Claim & Exit", {0.0f, -340.0f},
                                      {240.0f, 68.0f}, PopupBuilder::kButtonColour, [weak] {
                                          if (HotPlateView* target = weak.Get())
                                              target->OnClickClaimAndExitButton();
                                      });

    // The flying reward, over everything in the view.
    engine::GameObject& flights = engine::GameObject::Create("RewardAnimationView", &root);
    flights.AddComponent<engine::RectTransform>().SetStretch();
    RewardAnimationView& flight = flights.AddComponent<RewardAnimationView>();
    RewardItemView& entryView = RewardItemView::Template(flights, "Reward", {72.0f, 84.0f}, 56.0f, 20.0f);
    engine::GameObject& entry = entryView.gameObject();
    entry.SetActive(false);
    flight.rewardItemView = &entryView;
    view.rewardAnimationView = &flight;
    // Off until PlayRewardCollectAnimation switches it on; Land switches it off again.
    flights.SetActive(false);
    return view;
}

}  // namespace game
