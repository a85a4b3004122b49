/*
 * Waits for a drag to change what lies in _cell2. The start records the level of the cell's item
 * and registers one check for both pointer-up and drag end on the highlighter. That check compares
 * the cell's present state with the recorded level, then either ends the step or raises
 * _onPointerUpStep and goes on waiting. The cell has to be set before the step starts, since its
 * level is read first.
 */
#include "game/MainGame/Tutorial/Steps/NonintrusiveDrageTutorialStep.h"

#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"
#include "game/MainGame/ScriptableObjects/Items/BaseItemDataSO.h"
#include "game/MainGame/Tutorial/TutorialElementHandler.h"

namespace game {
namespace {

// Gives 0 when the cell, its item or the item's data is missing, so callers need no null checks of
// their own.
int LevelIn(const Cell* cell) {
    const BaseItem* item = cell == nullptr ? nullptr : cell->GetBaseItem();
    const BaseItemDataSO* data = item == nullptr ? nullptr : item->GetBaseItemDataSO();
    return data == nullptr ? 0 : data->level;
}

}  // namespace

void NonintrusiveDrageTutorialStep::OnStartStep1() {
    _cell2ItemLevel = LevelIn(_cell2.Get());
    _onStartStep.Invoke();
    if (TutorialElementHandler* stage = Stage()) {
        // The stage holds these callbacks and may call them after the step is gone, hence the weak
        // handle.
        auto check = [weak = engine::Weak<NonintrusiveDrageTutorialStep>(this)] {
            if (NonintrusiveDrageTutorialStep* step = weak.Get()) step->Check();
        };
        stage->RegisterOnHighlighterPointerUp(check);
        stage->RegisterOnHighlighterEndDrag(check);
        stage->SetActivateBackGround(_showBackground, TutorialElementHandler::kDefaultAlpha, false);
    }
}

void NonintrusiveDrageTutorialStep::Check() {
    Cell* cell = _cell2.Get();
    // With level 3 recorded, the step ends once the cell holds level 4; a level still at 3 does
    // not end it. A missing or emptied cell ends it as well.
    if (cell == nullptr || cell->GetBaseItem() == nullptr || LevelIn(cell) == _cell2ItemLevel + 1) {
        EndStep();
        return;
    }
    _onPointerUpStep.Invoke();
}

void NonintrusiveDrageTutorialStep::EndStep() {
    _onEndStep.Invoke();
    if (TutorialElementHandler* stage = Stage())
        stage->SetActivateBackGround(!_hideBackground, TutorialElementHandler::kDefaultAlpha, false);
    BaseTutorialStep::EndStep();
}

void NonintrusiveDrageTutorialStep::ReadFields(const TutorialFields& fields) {
    BaseTutorialStep::ReadFields(fields);
    _showBackground = fields.Get("_showBackground", _showBackground);
    _hideBackground = fields.Get("_hideBackground", _hideBackground);
}

TutorialOperations NonintrusiveDrageTutorialStep::Operations() {
    TutorialOperations operations = BaseTutorialStep::Operations();
    // The finder's pair names the drop cell second.
    operations["SetMergeCells"] = {TutorialValueKind::Cells, [this](const TutorialValue& value) {
                                       if (const auto* cells = std::get_if<TutorialCells>(&value))
                                           _cell2 = cells->second.Get();
                                   }};
    return operations;
}

TutorialEvent* NonintrusiveDrageTutorialStep::EventNamed(std::string_view name) {
    if (name == "_onStartStep") return &_onStartStep;
    if (name == "_onEndStep") return &_onEndStep;
    if (name == "_onPointerUpStep") return &_onPointerUpStep;
    return nullptr;
}

}  // namespace game
