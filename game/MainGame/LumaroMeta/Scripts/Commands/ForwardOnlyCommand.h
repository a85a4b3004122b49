#pragma once
#include "game/MainGame/LumaroMeta/Scripts/Commands/BaseCommand.h"

namespace game {

/// A scenario step with only its forward play (the reveal, the step to the
/// next scenario): its instant and backward plays do nothing and never call
/// back, so nothing that awaits a call back may use them; it changes no item,
/// so a save rebuilt from the done tasks skips it.
class ForwardOnlyCommand : public BaseCommand {
public:
    void UndoCommand(Callback) final {}
    void ExecuteCommandInstant(Callback) final {}
    void UndoCommandInstant(Callback) final {}
    void ExecuteSaveFilter() final {}
    void ResetCommand() final {}
};

}  // namespace game
