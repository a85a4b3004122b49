/*
 * Keeps one environment shown and passes each change on. Start wires the viewport, shows the
 * initial environment and hooks the tab row if it exists; from then on a tab tap comes back
 * through SwitchEnvironment, which swaps the objects, hands the edit buttons their new holder and
 * calls the listeners, the row's highlight among them. The handler and the row may wake in either
 * order, so both try HookBar, and started_ and barListener_ let it work once.
 */
#include "game/MainGame/LumaroMeta/Scripts/Environment/LumaroEnvironmentHandler.h"

#include <algorithm>

#include "engine/world/Camera.h"
#include "game/MainGame/LumaroMeta/Scripts/EditMode/EditButtonsController.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/LumaroEnvironmentBar.h"
#include "game/MainGame/Managers/CameraRefHolder.h"

namespace game {

void LumaroEnvironmentHandler::Awake() {
    Manager::Awake();
    OnLoadingDone();
}

void LumaroEnvironmentHandler::Start() {
    engine::Weak<LumaroEnvironmentHandler> self(this);
    CameraRefHolder* cameras = CameraRefHolder::Instance();
    engine::GameObject* metaCamera = cameras == nullptr ? nullptr : cameras->MetaCamera.Get();
    engine::Camera* camera = metaCamera == nullptr ? nullptr : metaCamera->GetComponent<engine::Camera>();
    if (game::ViewportItemsHandler* viewport = viewPortItemHandler.Get()) {
        if (camera != nullptr) viewport->Init(*camera);
        engine::Weak<game::ViewportItemsHandler> weakViewport(viewport);
        viewportListener_ = std::make_shared<std::function<void(LumaroEnvironment*)>>(
            [weakViewport](LumaroEnvironment* environment) {
                if (game::ViewportItemsHandler* handler = weakViewport.Get())
                    handler->OnEnvironmentChanged(environment);
            });
        // Registered before the first switch, so the viewport handler hears of the initial
        // environment too.
        RegisterOnEnvironmentChanged(viewportListener_);
    }
    SwitchEnvironment(initialEnvironment);
    started_ = true;
    if (LumaroEnvironmentBar* bar = LumaroEnvironmentBar::Instance()) HookBar(*bar);
}

void LumaroEnvironmentHandler::HookBar(LumaroEnvironmentBar& bar) {
    // Before Start has run the bar is turned away; Start then looks it up itself.
    if (!started_ || barListener_ != nullptr) return;
    engine::Weak<LumaroEnvironmentHandler> self(this);
    bar.RegisterOnEnvironmentSwitched([self](ENVIRONMENT_TYPE type) {
        if (LumaroEnvironmentHandler* handler = self.Get()) handler->SwitchActiveEnvironmentTo(type);
    });
    engine::Weak<LumaroEnvironmentBar> tabs(&bar);
    barListener_ =
        std::make_shared<std::function<void(LumaroEnvironment*)>>([tabs](LumaroEnvironment* active) {
            if (LumaroEnvironmentBar* row = tabs.Get()) row->Highlight(active);
        });
    RegisterOnEnvironmentChanged(barListener_);
}

ENVIRONMENT_TYPE LumaroEnvironmentHandler::ActiveEnvironmentType() const {
    LumaroEnvironment* active = activeEnvironment.Get();
    return active == nullptr ? ENVIRONMENT_TYPE::NONE : active->EnvironmentType();
}

// Listeners are compared by shared pointer, not by what they do: the same pointer is kept once,
// and removal needs that very pointer.
void LumaroEnvironmentHandler::RegisterOnEnvironmentChanged(const Listener& listener) {
    if (listener == nullptr) return;
    if (std::find(onEnvironmentChanged.begin(), onEnvironmentChanged.end(), listener) ==
        onEnvironmentChanged.end())
        onEnvironmentChanged.push_back(listener);
}

void LumaroEnvironmentHandler::DeregisterOnEnvironmentChanged(const Listener& listener) {
    onEnvironmentChanged.erase(
        std::remove(onEnvironmentChanged.begin(), onEnvironmentChanged.end(), listener),
        onEnvironmentChanged.end());
}

void LumaroEnvironmentHandler::SwitchEnvironment(ENVIRONMENT_TYPE type) {
    if (LumaroEnvironment* active = activeEnvironment.Get()) {
        if (active->EnvironmentType() == type) return;
        active->OnUnset();
    }
    // Set before the listeners run, so one that asks for ActiveEnvironment gets the new one; a
    // type without an environment leaves it null.
    activeEnvironment = GetEnvironment(type);
    LumaroEnvironment* next = activeEnvironment.Get();
    if (next != nullptr) next->OnSet();
    if (game::EditButtonsController* edit = editButtonsController.Get())
        edit->AssignTaskButtonHolder(next == nullptr ? nullptr : next->TaskButtonHolder());
    // A listener may add or remove listeners: call the ones registered now.
    const std::vector<Listener> listeners = onEnvironmentChanged;
    // The active environment is read again for each call: if a listener switches once more, the
    // ones after it get the newest environment. One removed meanwhile is still called this time.
    for (const Listener& listener : listeners)
        if (listener != nullptr && *listener) (*listener)(activeEnvironment.Get());
}

void LumaroEnvironmentHandler::SwitchToInitialEnvironment() {
    SwitchEnvironment(initialEnvironment);
    if (LumaroEnvironmentBar* bar = LumaroEnvironmentBar::Instance())
        bar->SetUnlockEnvironment(initialEnvironment);
}

LumaroEnvironment* LumaroEnvironmentHandler::GetEnvironment(ENVIRONMENT_TYPE type) const {
    // The type's number is the list position, so the list must follow the enum's values. With five
    // entries 0 to 4 are valid; -1 or 5 gives null.
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(Environments.size())) return nullptr;
    return Environments[static_cast<size_t>(index)].Get();
}

}  // namespace game
