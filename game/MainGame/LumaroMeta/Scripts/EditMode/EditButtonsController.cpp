/*
 * Turns a long press into edit mode and a press on the strip's button back out of it. A press
 * starts a routine that counts frames and fills the ring; a release stops it, while a full count
 * calls SetEditButtonView, which swaps the home and the top bar for the strip and the task
 * buttons. The callback given to the strip leads to ResetHomeView, which swaps them back.
 * _inputWaitRoutine is set when a hold starts and cleared when it is released or completed, and
 * both pointer handlers read it.
 */
#include "game/MainGame/LumaroMeta/Scripts/EditMode/EditButtonsController.h"

#include "engine/input/PointerEventData.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/LumaroMeta/Scripts/EditMode/EditButtonsControllerView.h"
#include "game/MainGame/UI/Home/HomePanel.h"
#include "game/MainGame/UI/TopBar/TopBar.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {

void EditButtonsController::OnPointerDown(engine::PointerEventData& eventData) {
    // A second push of the edit strip would leave a stack entry the back key can never leave.
    if (IsInEditMode()) return;
    // A second press during a hold starts the count again from zero; with the old routine left
    // running, two would fill the same ring.
    if (_inputWaitRoutine) _inputWaitRoutine->Stop();
    // Placed before the routine shows the ring, so it does not appear where the last press was.
    PlaceRing(eventData);
    _inputWaitRoutine = StartCoroutine(WaitForHold());
}

void EditButtonsController::OnPointerUp(engine::PointerEventData&) {
    // Empty after a completed hold, because WaitForHold clears it before entering edit mode; the
    // release that follows such a hold therefore changes nothing.
    if (!_inputWaitRoutine) return;
    if (CircularLoadingBar* ring = _circularLoadingBar.Get()) ring->SetActive(false);
    _inputWaitRoutine->Stop();
    _inputWaitRoutine.reset();
}

engine::Routine EditButtonsController::WaitForHold() {
    int count = 0;
    if (CircularLoadingBar* ring = _circularLoadingBar.Get()) ring->SetActive(true);
    while (true) {
        // Counts frames, not seconds, so a slower frame rate makes a longer hold. With a limit of
        // 80, pass 80 sets the fill to 80/80, pass 81 sets 81/80, and pass 82 finds 81 > 80 and
        // enters edit mode.
        if (count > inputMaxWaitCount) {
            // Edit mode hides the home, and this surface with it: the routine is done first.
            if (CircularLoadingBar* ring = _circularLoadingBar.Get()) ring->SetActive(false);
            _inputWaitRoutine.reset();
            SetEditButtonView();
            co_return;
        }
        ++count;
        if (CircularLoadingBar* ring = _circularLoadingBar.Get())
            ring->SetFill(static_cast<float>(count) / static_cast<float>(inputMaxWaitCount));
        co_await engine::NextFrame();
    }
}

void EditButtonsController::HideTaskEditButtons() {
    if (TaskButtonHolder* holder = _taskButtonHolder.Get()) holder->HideHolder();
}

void EditButtonsController::ShowTaskEditButtons() {
    if (TaskButtonHolder* holder = _taskButtonHolder.Get()) holder->ShowHolder();
}

// Asks the strip itself instead of keeping a flag, so there is no second state to hold in step. A
// strip that is not there counts as not in edit mode.
bool EditButtonsController::IsInEditMode() const {
    EditButtonsControllerView* view = GameplayUIManager::TryGetView<EditButtonsControllerView>();
    return view != nullptr && view->IsActive();
}

void EditButtonsController::SetEditButtonView() {
    ShowTaskEditButtons();
    if (EditButtonsControllerView* view = GameplayUIManager::GetView<EditButtonsControllerView>()) {
        // The strip can keep this callback after the controller is gone; the weak handle then
        // turns the press into nothing.
        engine::Weak<EditButtonsController> weak(this);
        view->SetOnBackButton([weak] {
            if (EditButtonsController* controller = weak.Get()) controller->ResetHomeView();
        });
        // Shown only once its callback is set, so its button already leads back to this
        // controller.
        view->ShowView();
    }
    if (HomePanel* home = GameplayUIManager::TryGetView<HomePanel>()) home->HideView();
    if (TopBar* bar = GameplayUIManager::TryGetView<TopBar>()) bar->HideView();
}

// Undoes SetEditButtonView step by step: whatever is shown or hidden there needs its opposite
// here.
void EditButtonsController::ResetHomeView() {
    HideTaskEditButtons();
    if (EditButtonsControllerView* view = GameplayUIManager::GetView<EditButtonsControllerView>())
        view->HideView();
    if (HomePanel* home = GameplayUIManager::TryGetView<HomePanel>()) home->ShowView();
    if (TopBar* bar = GameplayUIManager::TryGetView<TopBar>()) bar->ShowView();
}

// The ring is a child of the surface, so the press is converted from screen to the surface's local
// coordinates. When a part is absent or the conversion fails, the ring keeps its last place.
void EditButtonsController::PlaceRing(const engine::PointerEventData& eventData) {
    CircularLoadingBar* ring = _circularLoadingBar.Get();
    engine::RectTransform* surface = GetComponent<engine::RectTransform>();
    engine::RectTransform* rect = ring == nullptr ? nullptr : ring->_rectTransform.Get();
    if (surface == nullptr || rect == nullptr) return;
    engine::Vector2 local;
    if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*surface, eventData.position,
                                                                         surface->CanvasCamera(), local))
        rect->SetAnchoredPosition(local);
}

EditButtonsController& EditButtonsController::Template(engine::GameObject& homePanel) {
    engine::GameObject& surface = engine::GameObject::Create("StoryTouchSurface", &homePanel);
    surface.AddComponent<engine::RectTransform>().SetStretch();
    surface.AddComponent<engine::Image>().color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);  // takes the press
    surface.SetAsFirstSibling();  // behind the home's buttons
    EditButtonsController& controller = surface.AddComponent<EditButtonsController>();

    engine::GameObject& ringObject = engine::GameObject::Create("HoldRing", &surface);
    engine::RectTransform& ringRect = ringObject.AddComponent<engine::RectTransform>();
    ringRect.SetSizeDelta({120.0f, 120.0f});
    engine::Image& ringImage = ringObject.AddComponent<engine::Image>();
    ringImage.SetSprite(engine::SpriteLibrary::Get("UI/Ring"));
    ringImage.color = engine::Color(1.0f, 0.96f, 0.85f, 0.95f);
    ringImage.type = engine::Image::Type::Filled;
    ringImage.fillMethod = engine::Image::FillMethod::Radial360;
    ringImage.fillOrigin = engine::Image::Origin360Top;
    // The ring appears right under the finger, in front of the surface, and must not take the
    // pointer from it.
    ringImage.raycastTarget = false;
    CircularLoadingBar& ring = ringObject.AddComponent<CircularLoadingBar>();
    ring._rectTransform = &ringRect;
    ring._image = &ringImage;
    // Stays off until WaitForHold shows it.
    ringObject.SetActive(false);
    controller._circularLoadingBar = &ring;
    return controller;
}

}  // namespace game
