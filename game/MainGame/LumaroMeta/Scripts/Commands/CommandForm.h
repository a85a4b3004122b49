#pragma once
#include <functional>
#include <memory>

#include "game/MainGame/LumaroMeta/Scripts/Commands/BaseCommand.h"

namespace game {

/// One of the four ways a command plays its change; the groups pass the form they were asked for on to their
/// members.
enum class CommandForm { Execute, Undo, ExecuteInstant, UndoInstant };

/// Starts the form on a command.
inline void PlayForm(BaseCommand& command, CommandForm form, BaseCommand::Callback onComplete) {
    switch (form) {
        case CommandForm::Execute:
            command.ExecuteCommand(std::move(onComplete));
            break;
        case CommandForm::Undo:
            command.UndoCommand(std::move(onComplete));
            break;
        case CommandForm::ExecuteInstant:
            command.ExecuteCommandInstant(std::move(onComplete));
            break;
        case CommandForm::UndoInstant:
            command.UndoCommandInstant(std::move(onComplete));
            break;
    }
}

}  // namespace game
