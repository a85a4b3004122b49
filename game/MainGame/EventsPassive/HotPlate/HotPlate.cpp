/*
 * Drives one plate: its owner sets the sprites and the reward, tweens lift the cover off or bring
 * it back, and separate timers report when that is done. A tap goes to the manager first, and the
 * reward glow plays only if the manager then holds this plate as the clicked one. Init and
 * OnDisable share one reset that puts the cover on, so a plate is shown again from a known pose.
 * Parts are weak handles, and a missing one is skipped.
 */
#include "game/MainGame/EventsPassive/HotPlate/HotPlate.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/EventsPassive/HotPlate/HotPlateManager.h"
#include "game/MainGame/Handler/SpriteHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {
namespace {

constexpr float kCoverLift = 70.0f;  // how far the cover rises as it opens

engine::Image& Picture(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                       engine::Vector2 size) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    engine::Image& image = object.AddComponent<engine::Image>();
    image.preserveAspect = true;
    // The pictures let taps through, so that the button on the plate's root gets them.
    image.raycastTarget = false;
    return image;
}

void SetSprite(const engine::Weak<engine::Image>& image, const engine::SpritePtr& sprite) {
    if (engine::Image* target = image.Get()) target->SetSprite(sprite);
}

void SetShown(const engine::Weak<engine::GameObject>& object, bool on) {
    if (engine::GameObject* target = object.Get()) target->SetActive(on);
}

// Given a component, this switches its whole object, so anything else on that object goes with it.
template <class T>
void SetShown(const engine::Weak<T>& component, bool on) {
    if (T* target = component.Get()) target->gameObject().SetActive(on);
}

}  // namespace

void HotPlate::Init(int id) {
    plateId = id;
    ResetPose();
}

void HotPlate::ResetPose() {
    if (engine::Image* cover = _plateCapImage.Get()) {
        // Tweens are killed before the pose is set; one still running would move the cover away
        // again on its next step.
        engine::Tweens::Kill(&cover->transform());
        cover->gameObject().SetActive(true);
        cover->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        cover->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    if (engine::GameObject* glow = rewardGlow.Get()) {
        engine::Tweens::Kill(&glow->transform());
        glow->SetActive(false);
    }
    transform().SetLocalRotation(engine::Quaternion::Identity());
    SetShown(_rewardImage, true);
}

void HotPlate::OnDisable() {
    ResetPose();
}

void HotPlate::SetPlate(const HotPlateSprites& sprites) {
    SetSprite(_plateImage, sprites.plate);
    SetSprite(_plateCapImage, sprites.cover);
    SetSprite(_plateMiddle, sprites.middle);
    SetSprite(_plateBack, sprites.back);
    SetSprite(_plateOpend, sprites.opened);
}

void HotPlate::SetReward(const RewardData& reward) {
    if (engine::Text* text = _rewardQuantityText.Get()) {
        text->SetText(std::to_string(reward.quantity));
        // SetFish hides this text, so a plate that held the fish before needs it switched on
        // again.
        text->gameObject().SetActive(true);
    }
    SetSprite(_rewardImage, SpriteHandler::PictureOf(reward.Id()));
}

// The fish takes the place of the reward picture and has no quantity to show, so an earlier
// reward's number must not stay visible.
void HotPlate::SetFish(const engine::SpritePtr& fish) {
    SetSprite(_rewardImage, fish);
    SetShown(_rewardQuantityText, false);
}

// Moves and shrinks the cover at the same time. The callback hangs on a timer of the same length
// rather than on the tweens, so it comes even when the plate has no cover; it may be empty, and it
// is dropped if the plate is destroyed first.
void HotPlate::OpenPlate(std::function<void()> onPlateOpen) {
    SetGoldenGlowActive(false);
    engine::Weak<HotPlate> weak(this);
    if (engine::Image* cover = _plateCapImage.Get()) {
        engine::Tweens::LocalMoveY(cover->transform(), kCoverLift, kOpenSeconds);
        engine::Tweens::Scale(cover->transform(), 0.6f, kOpenSeconds);
    }
    engine::Tweens::DelayedCall(kOpenSeconds, [weak, done = std::move(onPlateOpen)] {
        HotPlate* plate = weak.Get();
        if (plate == nullptr) return;
        // Switched off before the callback runs, so IsCovered already answers false inside it.
        SetShown(plate->_plateCapImage, false);
        if (done) done();
    });
}

// Brings the cover back to the height and scale that ResetPose uses. The reward stays under it
// while it comes down, and the callback follows after kCloseSeconds, if one was given and the
// plate still exists.
void HotPlate::ClosePlate(std::function<void()> onPlateClosed) {
    SetRewardGlow(false);
    SetShown(_rewardImage, true);
    if (engine::Image* cover = _plateCapImage.Get()) {
        cover->gameObject().SetActive(true);
        // An opening tween that is still running would pull the cover up against the closing one.
        engine::Tweens::Kill(&cover->transform());
        engine::Tweens::LocalMoveY(cover->transform(), 0.0f, kCloseSeconds);
        engine::Tweens::Scale(cover->transform(), 1.0f, kCloseSeconds);
    }
    if (!onPlateClosed) return;
    engine::Weak<HotPlate> weak(this);
    engine::Tweens::DelayedCall(kCloseSeconds, [weak, done = std::move(onPlateClosed)] {
        if (weak.Get() != nullptr) done();
    });
}

void HotPlate::OnClickPlateButton() {
    HotPlateManager* game = HotPlateManager::Instance();
    if (game == nullptr || !game->IsPlaying()) return;
    game->OnPlateClick(plateId);
    // Read after OnPlateClick, which may change it: a tap that leaves another plate as the clicked
    // one gets no glow.
    if (game->clickedPlateId != plateId) return;
    engine::GameObject* glow = rewardGlow.Get();
    if (glow == nullptr) return;
    glow->SetActive(true);
    // Starts from nothing, so that a glow left at some scale by an earlier tap grows in afresh.
    glow->transform().SetLocalScale({0.0f, 0.0f, 1.0f});
    engine::Tweens::Scale(glow->transform(), 1.0f, kGlowSeconds);
    // The delay counts from the tap, not from the end of the growth: the glow is full at 0.3
    // seconds, starts to shrink at 1.5 and is gone at 1.8. Its object stays active at scale 0
    // until SetRewardGlow or ResetPose turns it off.
    engine::Tweens::Scale(glow->transform(), 0.0f, kGlowSeconds).SetDelay(kGlowHoldSeconds);
}

void HotPlate::PlayWobble() {
    engine::Tweens::PunchRotation(transform(), {0.0f, 0.0f, 8.0f}, 0.5f, 8, 1.0f);
}

void HotPlate::SetRewardGlow(bool on) {
    SetShown(rewardGlow, on);
}

void HotPlate::SetGoldenGlowActive(bool on) {
    SetShown(_goldenGlowGO, on);
}

void HotPlate::SetPlateInteractable(bool on) {
    if (engine::Button* button = _plateButton.Get()) button->interactable = on;
}

// Null when the plate has no reward picture, so callers must check before they use it.
engine::Transform* HotPlate::GetRewardImageTransform() const {
    engine::Image* image = _rewardImage.Get();
    return image != nullptr ? &image->transform() : nullptr;
}

// Goes by the cover object's own switch, not by its height or its parents. A cover that is lifting
// off still counts until OpenPlate's timer ends, and one coming back counts from the start of
// ClosePlate.
bool HotPlate::IsCovered() const {
    engine::Image* cover = _plateCapImage.Get();
    return cover != nullptr && cover->gameObject().activeSelf();
}

// Names count from 1, so index 0 becomes "Plate1". The index is not stored: Init must follow to
// set plateId, and it also hides the reward glow. The children are made from the golden glow at
// the back to the cover, which comes last so that it lies over the reward.
HotPlate& HotPlate::Template(engine::GameObject& parent, int index, engine::Vector2 position) {
    engine::GameObject& root = engine::GameObject::Create("Plate" + std::to_string(index + 1), &parent);
    engine::RectTransform& rect = root.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({130.0f, 130.0f});
    rect.SetAnchoredPosition(position);
    HotPlate& plate = root.AddComponent<HotPlate>();
    plate._goldenGlowGO = &PopupBuilder::Decoration(root, "GoldenGlow", {-0.1f, -0.1f}, {1.1f, 1.1f},
                                                    engine::Color(1.0f, 0.84f, 0.30f, 0.45f));
    plate._plateBack = &Picture(root, "Back", {0.0f, -6.0f}, {124.0f, 124.0f});
    plate._plateBack.Get()->color = engine::Color(0.0f, 0.0f, 0.0f, 0.18f);
    plate._plateImage = &Picture(root, "Plate", {0.0f, 0.0f}, {120.0f, 120.0f});
    plate._plateMiddle = &Picture(root, "Middle", {0.0f, 0.0f}, {70.0f, 70.0f});
    // Alpha 0 keeps this picture invisible, whatever sprite SetPlate gives it, for as long as the
    // colour stays.
    plate._plateMiddle.Get()->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    plate._plateOpend = &Picture(root, "Opened", {0.0f, 0.0f}, {120.0f, 120.0f});
    plate._plateOpend.Get()->gameObject().SetActive(false);
    plate.rewardGlow = &PopupBuilder::Decoration(root, "RewardGlow", {0.1f, 0.1f}, {0.9f, 0.9f},
                                                 engine::Color(1.0f, 0.95f, 0.55f, 0.6f));
    plate._rewardImage = &Picture(root, "Reward", {0.0f, 6.0f}, {64.0f, 64.0f});
    plate._rewardQuantityText =
        &PopupBuilder::Label(root, "Quantity", "", {0.0f, -34.0f}, {110.0f, 30.0f}, 24.0f);
    plate._rewardQuantityText.Get()->bold = true;
    plate._rewardQuantityText.Get()->raycastTarget = false;
    plate._plateCapImage = &Picture(root, "Cover", {0.0f, 0.0f}, {118.0f, 118.0f});
    // A fully transparent image on the root gives the button an area of 130 by 130 to be tapped,
    // without drawing over the plate.
    engine::Image& hit = root.AddComponent<engine::Image>();
    hit.color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    engine::Button& button = root.AddComponent<engine::Button>();
    button.onClick.AddListener(&plate, [weak = engine::Weak<HotPlate>(&plate)] {
        if (HotPlate* target = weak.Get()) target->OnClickPlateButton();
    });
    plate._plateButton = &button;
    return plate;
}

}  // namespace game
