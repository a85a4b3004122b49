/*
 * Keeps which environment types are unlocked and turns that, with the active environment, into
 * each tab's look and its answer to a tap. Awake offers the bar to the environment handler, which
 * calls RegisterOnEnvironmentSwitched to give the tabs their action and calls Highlight after
 * later switches. Changing a flag redraws nothing: a tab keeps its look until the next Highlight,
 * but a tap reads the flag at once.
 */
#include "game/MainGame/LumaroMeta/Scripts/Environment/LumaroEnvironmentBar.h"

#include "game/MainGame/FX/ToastMessageHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/LumaroEnvironment.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/LumaroEnvironmentHandler.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"

namespace game {

void LumaroEnvironmentBar::Awake() {
    Manager::Awake();
    OnLoadingDone();
    // An extra bar must not hook itself: the handler accepts one bar only, and this one could take
    // the place.
    if (!IsRegisteredInstance()) return;
    if (LumaroEnvironmentHandler* environments = LumaroEnvironmentHandler::Instance())
        environments->HookBar(*this);
}

bool LumaroEnvironmentBar::IsEnvironmentUnlocked(ENVIRONMENT_TYPE type) const {
    switch (type) {
        case ENVIRONMENT_TYPE::ROOM:
            return IsRoomUnlocked;
        case ENVIRONMENT_TYPE::SALON:
            return IsSalonUnlocked;
        case ENVIRONMENT_TYPE::WARDROBE:
            return IsWardrobeUnlocked;
        default:
            // Types without a flag, NONE included, count as unlocked.
            return true;
    }
}

void LumaroEnvironmentBar::SetUnlockEnvironment(ENVIRONMENT_TYPE type) {
    switch (type) {
        case ENVIRONMENT_TYPE::ROOM:
            IsRoomUnlocked = true;
            break;
        case ENVIRONMENT_TYPE::SALON:
            IsSalonUnlocked = true;
            break;
        case ENVIRONMENT_TYPE::WARDROBE:
            IsWardrobeUnlocked = true;
            break;
        default:
            break;
    }
}

void LumaroEnvironmentBar::Highlight(LumaroEnvironment* active) {
    if (active == nullptr) return;
    for (const engine::Weak<EnvironmentButton>& weak : environmentButtons) {
        EnvironmentButton* tab = weak.Get();
        if (tab == nullptr) continue;
        // Tested before the lock, so the environment on show is marked active even while its own
        // flag is still false.
        if (tab->EnvironmentType() == active->EnvironmentType())
            tab->SetActive(true);
        else if (IsEnvironmentUnlocked(tab->EnvironmentType()))
            tab->SetActive(false);
        else
            tab->SetLocked();
    }
}

void LumaroEnvironmentBar::RegisterOnEnvironmentSwitched(std::function<void(ENVIRONMENT_TYPE)> switchAction) {
    // The tabs keep these actions and may outlive the bar, so they hold it weakly; a second
    // registration replaces the first.
    engine::Weak<LumaroEnvironmentBar> self(this);
    for (const engine::Weak<EnvironmentButton>& weak : environmentButtons)
        if (EnvironmentButton* tab = weak.Get())
            tab->onEnvironmentSwitch = [self, switchAction](ENVIRONMENT_TYPE type) {
                if (LumaroEnvironmentBar* bar = self.Get()) bar->OnTabClicked(type, switchAction);
            };
}

void LumaroEnvironmentBar::OnTabClicked(ENVIRONMENT_TYPE type,
                                        const std::function<void(ENVIRONMENT_TYPE)>& switchAction) {
    if (IsEnvironmentUnlocked(type)) {
        if (switchAction) switchAction(type);
        if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::ButtonClick);
        return;
    }
    // Centred over the row, whichever tab was tapped.
    const engine::Vector3 at =
        (toastAnchor_.Get() == nullptr ? gameObject() : *toastAnchor_.Get()).transform().position();
    if (ToastMessageHandler* toasts = ToastMessageHandler::Instance())
        toasts->PlayImageToastMessageAnimation(at, nullptr, toastMessage);
}

}  // namespace game
