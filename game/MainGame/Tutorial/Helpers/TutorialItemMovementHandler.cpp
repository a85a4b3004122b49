#include "game/MainGame/Tutorial/Helpers/TutorialItemMovementHandler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/input/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/DragAndDrop/BoardItemMover.h"
#include "game/MainGame/DragAndDrop/ItemFrameHandler.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/Gameplay/Items/IPointerSecondClick.h"
#include "game/MainGame/Gameplay/Items/Sources/NewSimpleSourceItem.h"
#include "game/MainGame/Gameplay/Items/Sources/SimpleSourceItem.h"
#include "game/MainGame/Gameplay/Items/Special/TimerSpecialItem.h"
#include "game/MainGame/Tutorial/TutorialElementHandler.h"

namespace game {

void TutorialItemMovementHandler::OnEnable() {
    _boardItemMover = BoardItemMover::Current();
    FitToBoard();
}

void TutorialItemMovementHandler::LateUpdate() {
    FitToBoard();
}

void TutorialItemMovementHandler::FitToBoard() {
    BoardManager* board = BoardManager::Instance();
    engine::RectTransform* own = GetComponent<engine::RectTransform>();
    engine::RectTransform* parent =
        transform().parent() == nullptr
            ? nullptr
            : transform().parent()->gameObject().GetComponent<engine::RectTransform>();
    if (board == nullptr || own == nullptr || parent == nullptr) return;
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    float step = 0.0f;  // a cell's size on screen
    engine::Vector3 previous;
    bool any = false;
    for (const Row& row : board->AllCellList()) {
        for (const engine::Weak<Cell>& weak : row.cellList) {
            Cell* cell = weak.Get();
            if (cell == nullptr) continue;
            engine::Vector3 at = TutorialElementHandler::StagePointOf(cell->gameObject());
            if (any && step == 0.0f)
                step = std::max(std::abs(at.x - previous.x), std::abs(at.y - previous.y));
            previous = at;
            any = true;
            minX = std::min(minX, at.x);
            minY = std::min(minY, at.y);
            maxX = std::max(maxX, at.x);
            maxY = std::max(maxY, at.y);
        }
    }
    if (!any) return;
    cellStep_ = step;
    const float half = step * 0.5f;
    engine::Vector2 low, high;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, {minX - half, minY - half},
                                                                          nullptr, low) ||
        !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, {maxX + half, maxY + half},
                                                                          nullptr, high))
        return;
    own->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    own->SetPivot({0.5f, 0.5f});
    own->SetSizeDelta(high - low);
    own->SetAnchoredPosition((low + high) * 0.5f);
}

bool TutorialItemMovementHandler::IsOverOverlay(engine::Vector2 screen) const {
    const engine::RectTransform* own = GetComponent<engine::RectTransform>();
    return own != nullptr &&
           engine::RectTransformUtility::RectangleContainsScreenPoint(*own, screen, nullptr);
}

void TutorialItemMovementHandler::LimitToCells(std::vector<engine::Weak<Cell>> cells) {
    allowedCells_ = std::move(cells);
}

bool TutorialItemMovementHandler::IsOverAllowedCell(engine::Vector2 screen) const {
    const float half = cellStep_ * 0.5f;
    for (const engine::Weak<Cell>& weak : allowedCells_) {
        const Cell* cell = weak.Get();
        if (cell == nullptr) continue;
        engine::Vector3 at = TutorialElementHandler::StagePointOf(cell->gameObject());
        if (std::abs(screen.x - at.x) <= half && std::abs(screen.y - at.y) <= half) return true;
    }
    return false;
}

void TutorialItemMovementHandler::OnPointerDown(engine::PointerEventData& eventData) {
    ignoring_ = !allowedCells_.empty() && !IsOverAllowedCell(eventData.position);
    if (ignoring_) return;
    _onMouseDown.Invoke();
    if (BoardItemMover* mover = _boardItemMover.Get()) mover->OnPointerDown(eventData);
}

void TutorialItemMovementHandler::OnBeginDrag(engine::PointerEventData& eventData) {
    if (ignoring_) return;
    isDragging = true;
    if (BoardItemMover* mover = _boardItemMover.Get()) mover->OnBeginDrag(eventData);
    // Where the finger went down: by the time a drag is told apart from a tap it may be over the next cell.
    itemOldPosition = eventData.pressPosition;
}

void TutorialItemMovementHandler::OnDrag(engine::PointerEventData& eventData) {
    BoardItemMover* mover = _boardItemMover.Get();
    if (mover == nullptr || ignoring_) return;
    if (IsOverOverlay(eventData.position)) {
        mover->OnDrag(eventData);
        return;
    }
    // Off the board: the item goes back where the drag began.
    engine::PointerEventData back = eventData;
    back.position = itemOldPosition;
    mover->OnEndDrag(back);
}

void TutorialItemMovementHandler::OnEndDrag(engine::PointerEventData& eventData) {
    if (ignoring_) return;
    if (BoardItemMover* mover = _boardItemMover.Get()) {
        if (allowedCells_.empty() || IsOverAllowedCell(eventData.position)) {
            mover->OnEndDrag(eventData);
        } else {
            engine::PointerEventData back = eventData;
            back.position = itemOldPosition;
            mover->OnEndDrag(back);
        }
    }
    _onEndDrag.Invoke();
    isDragging = false;
}

void TutorialItemMovementHandler::OnPointerUp(engine::PointerEventData&) {
    if (ignoring_) return;
    if (!isDragging) {
        ItemFrameHandler* frame = ItemFrameHandler::Instance();
        BaseItem* item = frame == nullptr ? nullptr : frame->CurrentFramedItem();
        if (item != nullptr) {
            engine::Weak<BaseItem> selected(item);
            frame->SetSelectedFrame(item);
            BaseItem* still = selected.Get();
            bool secondTap = dynamic_cast<NewSimpleSourceItem*>(still) != nullptr ||
                             dynamic_cast<SimpleSourceItem*>(still) != nullptr ||
                             dynamic_cast<TimerSpecialItem*>(still) != nullptr;
            if (secondTap)
                if (IPointerSecondClick* use = dynamic_cast<IPointerSecondClick*>(still))
                    use->OnPointerSecondClick();
        }
        _onTap.Invoke();
    }
    _onMouseUp.Invoke();
}

}  // namespace game
