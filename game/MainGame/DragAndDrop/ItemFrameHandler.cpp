/*
 * Keeps one selected item and places a single shared frame object over its cell. Selecting also
 * fills the info bar, while hiding the frame leaves the selection in place. Resetting clears
 * selection, frame and bar together.
 */
#include "game/MainGame/DragAndDrop/ItemFrameHandler.h"

#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/UI/MiniInfoView.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {

void ItemFrameHandler::SetSelectedFrame(BaseItem* baseItem) {
    // A refused item leaves the earlier selection and its frame untouched.
    if (baseItem == nullptr || baseItem->MyCell() == nullptr) return;
    currentFramedItem = baseItem;
    if (engine::GameObject* frame = _currentFrameTransform.Get()) {
        engine::Vector3 at = baseItem->MyCell()->transform().position();
        // Only x and y follow the cell; the frame keeps its own z and so its depth.
        frame->transform().SetPosition({at.x, at.y, frame->transform().position().z});
        frame->SetActive(true);
    }
    baseItem->SetInfoView();
}

void ItemFrameHandler::ShowFrameAt(engine::Transform& itemTransform) {
    engine::GameObject* frame = _currentFrameTransform.Get();
    if (frame == nullptr) return;
    engine::Vector3 at = itemTransform.position();
    frame->transform().SetPosition({at.x, at.y, frame->transform().position().z});
    frame->SetActive(true);
}

void ItemFrameHandler::HideFrame() {
    if (engine::GameObject* frame = _currentFrameTransform.Get()) frame->SetActive(false);
}

void ItemFrameHandler::ResetSelectedFrame() {
    if (MiniInfoView* bar = CoreUIManager::GetView<MiniInfoView>()) bar->SetDefaultView();
    currentFramedItem.Reset();
    HideFrame();
}

void ItemFrameHandler::TryResetFrame(const BaseItem* baseItem) {
    if (IsItemSelected(baseItem)) ResetSelectedFrame();
}

bool ItemFrameHandler::IsItemSelected(const BaseItem* baseItem) const {
    // Without the null test a null argument would match an empty selection.
    return baseItem != nullptr && currentFramedItem.Get() == baseItem;
}

void ItemFrameHandler::ForgetItem(const BaseItem* baseItem) {
    if (!currentFramedItem.Is(baseItem)) return;
    currentFramedItem.Reset();
    HideFrame();
}

void ItemFrameHandler::OnApplicationPause(bool paused) {
    if (paused) _isFromPause = true;
}

// Refills the info bar once after a pause. The flag is cleared only when an item is selected, so
// it otherwise waits for a later focus; focus changes without a pause do nothing.
void ItemFrameHandler::OnApplicationFocus(bool focused) {
    if (!focused || !_isFromPause) return;
    if (BaseItem* item = currentFramedItem.Get()) {
        item->SetInfoView();
        _isFromPause = false;
    }
}

}  // namespace game
