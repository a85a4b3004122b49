#include "game/MainGame/Tutorial/Steps/MergeTutorialStep.h"

#include "engine/world/Collider2D.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/ScriptableObjects/Items/BaseItemDataSO.h"
#include "game/MainGame/Tutorial/TutorialElementHandler.h"

namespace game {
namespace {

constexpr int kSettleFrames = 3;  // a merge and its item replacement settle within these

int LevelIn(const Cell* cell) {
    const BaseItem* item = cell == nullptr ? nullptr : cell->GetBaseItem();
    const BaseItemDataSO* data = item == nullptr ? nullptr : item->GetBaseItemDataSO();
    return data == nullptr ? 0 : data->level;
}

bool Empty(const Cell* cell) {
    return cell == nullptr || cell->GetBaseItem() == nullptr;
}

}  // namespace

void MergeTutorialStep::SetMergeCells(Cell* first, Cell* second) {
    _cell1 = first;
    _cell2 = second;
}

void MergeTutorialStep::OnStartStep1() {
    _onStartStep.Invoke();
    TutorialElementHandler* stage = Stage();
    if (stage == nullptr) return;
    stage->SetActivateBackGround(_showBackground, TutorialElementHandler::kDefaultAlpha, false);
    stage->RegisterOnHighlighterEndDrag([weak = engine::Weak<MergeTutorialStep>(this)] {
        if (MergeTutorialStep* step = weak.Get()) step->StartCoroutine(step->CheckForTutorialSuccess());
    });
    StartCoroutine(HoldTarget());
}

engine::Routine MergeTutorialStep::HoldTarget() {
    co_await engine::WaitFrames(kSettleFrames);
    if (Cell* target = _cell2.Get()) {
        if (BaseItem* item = target->GetBaseItem()) {
            if (engine::Collider2D* collider = item->Collider()) collider->SetEnabled(false);
            heldStill_ = item;
        }
    }
    _cell1Level = LevelIn(_cell1.Get());
    _cell2Level = LevelIn(_cell2.Get());
}

engine::Routine MergeTutorialStep::CheckForTutorialSuccess() {
    co_await engine::WaitFrames(kSettleFrames);
    if (IsMerged()) EndStep();
}

bool MergeTutorialStep::IsMerged() const {
    if (Empty(_cell1.Get())) return !Empty(_cell2.Get()) && LevelIn(_cell2.Get()) == _cell2Level + 1;
    if (Empty(_cell2.Get())) return LevelIn(_cell1.Get()) == _cell1Level + 1;
    return false;
}

void MergeTutorialStep::EndStep() {
    _onEndStep.Invoke();
    // A step ended without the merge leaves the target draggable again.
    if (BaseItem* item = heldStill_.Get())
        if (engine::Collider2D* collider = item->Collider()) collider->SetEnabled(true);
    heldStill_.Reset();
    if (TutorialElementHandler* stage = Stage())
        stage->SetActivateBackGround(!_hideBackground, TutorialElementHandler::kDefaultAlpha, false);
    BaseTutorialStep::EndStep();
}

void MergeTutorialStep::ReadFields(const TutorialFields& fields) {
    BaseTutorialStep::ReadFields(fields);
    _showBackground = fields.Get("_showBackground", _showBackground);
    _hideBackground = fields.Get("_hideBackground", _hideBackground);
}

TutorialOperations MergeTutorialStep::Operations() {
    TutorialOperations operations = BaseTutorialStep::Operations();
    operations["SetMergeCells"] = {TutorialValueKind::Cells, [this](const TutorialValue& value) {
                                       if (const auto* cells = std::get_if<TutorialCells>(&value))
                                           SetMergeCells(cells->first.Get(), cells->second.Get());
                                   }};
    return operations;
}

TutorialEvent* MergeTutorialStep::EventNamed(std::string_view name) {
    if (name == "_onStartStep") return &_onStartStep;
    if (name == "_onEndStep") return &_onEndStep;
    return nullptr;
}

}  // namespace game
