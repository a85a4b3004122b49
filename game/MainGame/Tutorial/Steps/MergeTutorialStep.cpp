/*
 * Runs a step that ends when two watched cells show a merge. The start limits input to those cells
 * and records their item levels a few frames later. Each drag end starts CheckForTutorialSuccess,
 * which compares the cells with the recorded levels through IsMerged and calls EndStep on a match.
 * EndStep then lifts the input limit and sets the background.
 */
#include "game/MainGame/Tutorial/Steps/MergeTutorialStep.h"

#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/ScriptableObjects/Items/BaseItemDataSO.h"
#include "game/MainGame/Tutorial/Helpers/TutorialItemMovementHandler.h"
#include "game/MainGame/Tutorial/TutorialElementHandler.h"

namespace game {
namespace {

constexpr int kSettleFrames = 3;  // a merge and its item replacement settle within these

// Gives 0 for a missing cell, item or data alike, so a result of 0 doesn't prove the cell is
// empty; Empty answers that.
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
    // Fired first, so a listener can still call SetMergeCells here; the input limit and the level
    // reading use the cells set by then.
    _onStartStep.Invoke();
    TutorialElementHandler* stage = Stage();
    if (stage == nullptr) return;
    stage->SetActivateBackGround(_showBackground, TutorialElementHandler::kDefaultAlpha, false);
    stage->RegisterOnHighlighterEndDrag([weak = engine::Weak<MergeTutorialStep>(this)] {
        if (MergeTutorialStep* step = weak.Get()) step->StartCoroutine(step->CheckForTutorialSuccess());
    });
    // Either seed may go onto the other; anything else on the board stays where it is.
    if (TutorialItemMovementHandler* input = TutorialItemMovementHandler::Instance())
        input->LimitToCells({_cell1, _cell2});
    StartCoroutine(ReadLevels());
}

engine::Routine MergeTutorialStep::ReadLevels() {
    // These levels are what IsMerged measures against, so they are read only once the items have
    // settled.
    co_await engine::WaitFrames(kSettleFrames);
    _cell1Level = LevelIn(_cell1.Get());
    _cell2Level = LevelIn(_cell2.Get());
}

engine::Routine MergeTutorialStep::CheckForTutorialSuccess() {
    // At the drag end itself the cells may still hold the items from before the merge.
    co_await engine::WaitFrames(kSettleFrames);
    if (IsMerged()) EndStep();
}

bool MergeTutorialStep::IsMerged() const {
    // A merge leaves one cell empty and the other one level up. With levels 2 and 2 recorded,
    // empty and 3 is a merge; empty and 2 is only an item gone, and two empty cells or two filled
    // ones don't count either.
    if (Empty(_cell1.Get())) return !Empty(_cell2.Get()) && LevelIn(_cell2.Get()) == _cell2Level + 1;
    // The first cell is known to hold an item here, so only its level needs checking.
    if (Empty(_cell2.Get())) return LevelIn(_cell1.Get()) == _cell1Level + 1;
    return false;
}

void MergeTutorialStep::EndStep() {
    _onEndStep.Invoke();
    // The limit sits on the shared input handler, not on this step, so it has to be lifted here.
    if (TutorialItemMovementHandler* input = TutorialItemMovementHandler::Instance()) input->ClearCellLimit();
    // The flag is inverted: _hideBackground true passes false and turns the background off, while
    // false leaves it on for what follows.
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
    // Starts from the base step's table, so its operations stay available beside SetMergeCells.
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
