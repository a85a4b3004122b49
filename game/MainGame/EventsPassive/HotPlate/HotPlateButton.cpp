/*
 * Switches a home button between two looks: a wobbling icon with the free label, or a still icon
 * with a countdown. Init asks the manager which one applies, and the clock's callback later turns
 * the countdown into the free look by itself. Nothing here asks the manager again in between, so
 * Init has to be called anew when a free game is used up. SetAnimation only records the clip;
 * Update turns the icon from it each frame.
 */
#include "game/MainGame/EventsPassive/HotPlate/HotPlateButton.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/EventsPassive/HotPlate/HotPlateManager.h"
#include "game/MainGame/EventsPassive/HotPlate/HotPlateView.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {
namespace {

constexpr float kWobbleDegrees = 9.0f;
constexpr float kWobblePeriod = 1.6f;  // seconds: a shake, then a rest

}  // namespace

void HotPlateButton::Init() {
    HotPlateManager* game = HotPlateManager::Instance();
    if (game == nullptr) return;
    if (game->IsFreeHotPlateAvailable()) {
        SetAnimation(kWobble);
        SetTimerTextActive(false);
        return;
    }
    SetTimerTextActive(true);
    SetAnimation(kDefault);
    if (RemainingTimerClock* clock = _remainingTimerClock.Get())
        clock->StartTimer(game->NextFreeHotPlateAvailableTime(), [weak = engine::Weak<HotPlateButton>(this)] {
            // The clock can run out after the button is gone, hence the weak handle. The two calls
            // repeat what Init does when a free game is available.
            if (HotPlateButton* button = weak.Get()) {
                button->SetTimerTextActive(false);
                button->SetAnimation(kWobble);
            }
        });
}

void HotPlateButton::SetTimerTextActive(bool isActive) {
    if (engine::GameObject* timer = _timerContainer.Get()) timer->SetActive(isActive);
    // The label is the opposite of the timer, so one call switches both and they don't show
    // together.
    if (engine::GameObject* free = _freeTextContainer.Get()) free->SetActive(!isActive);
}

void HotPlateButton::SetAnimation(const std::string& clip) {
    animation_ = clip;
    phase_ = 0.0f;
    // Update no longer touches the icon under another clip, so a tilt left from the middle of a
    // shake has to be undone here.
    if (animation_ != kWobble)
        if (engine::GameObject* icon = _icon.Get())
            icon->transform().SetLocalRotation(engine::Quaternion::Identity());
}

void HotPlateButton::Update() {
    if (animation_ != kWobble) return;
    engine::GameObject* icon = _icon.Get();
    if (icon == nullptr) return;
    // The phase runs from 0 to 1 in each period and keeps what goes over: 0.98 plus a frame of
    // 0.064 seconds (0.04) is 1.02, which wraps to 0.02.
    phase_ = std::fmod(phase_ + engine::Time::DeltaTime() / kWobblePeriod, 1.0f);
    // A quick shake in the first third of each period, still for the rest.
    const float shake =
        phase_ < 0.33f ? std::sin(phase_ / 0.33f * 6.2831853f * 2.0f) * (1.0f - phase_ / 0.33f) : 0.0f;
    // The shake is two full sine swings that fade to 0 by phase 0.33. At 0.04125 the sine is 1 and
    // the fade 0.875, which tilts the icon by about 7.9 degrees.
    icon->transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, kWobbleDegrees * shake));
}

void HotPlateButton::OnButtonClick() {
    if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
    HotPlateView* view = HotPlateManager::View();
    if (view != nullptr && !view->IsActive()) view->ShowView();
}

HotPlateButton& HotPlateButton::Template(engine::GameObject& parent) {
    EventButtonParts parts =
        BuildEventButton(parent, "HotPlateButton", "Hot Plate", engine::Color(0.98f, 0.62f, 0.36f, 1.0f),
                         "Events/HotPlate/Icon");
    engine::GameObject& holder = parts.button.gameObject();
    HotPlateButton& event = holder.AddComponent<HotPlateButton>();
    parts.button.onClick.AddListener(&event, [weak = engine::Weak<HotPlateButton>(&event)] {
        if (HotPlateButton* target = weak.Get()) target->OnButtonClick();
    });
    event._icon = &parts.icon;
    event._remainingTimerClock = &parts.clock;
    // The clock's own object doubles as the timer container, so hiding the timer hides the clock.
    event._timerContainer = &parts.clock.gameObject();
    engine::Text& free =
        PopupBuilder::Label(holder, "FreeText", "Free!", {0.0f, -30.0f}, {100.0f, 30.0f}, 22.0f);
    free.bold = true;
    free.raycastTarget = false;
    event._freeTextContainer = &free.gameObject();
    free.gameObject().SetActive(false);
    // Init picks between label and clock but does not activate the button itself; that is left to
    // the caller.
    holder.SetActive(false);
    return event;
}

}  // namespace game
