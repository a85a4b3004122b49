#pragma once
#include <memory>
#include <vector>

#include "game/MainGame/LumaroMeta/Scripts/Commands/CommandForm.h"

namespace game {

/// A task's several operations all started at once, first to last, in every
/// form; it calls back once, when the last of them has called back, in
/// whichever order they finish.
class ConcurrentCommandGroup final : public BaseCommand,
                                     public std::enable_shared_from_this<ConcurrentCommandGroup> {
public:
    std::vector<std::shared_ptr<BaseCommand>> commands;
    int totalCommandsExecutionCompleted = 0;
    Callback onComplete;

    void SetCommands(std::vector<std::shared_ptr<BaseCommand>> members) { commands = std::move(members); }

    void ExecuteCommand(Callback done) override { Play(CommandForm::Execute, std::move(done)); }
    void UndoCommand(Callback done) override { Play(CommandForm::Undo, std::move(done)); }
    void ExecuteCommandInstant(Callback done) override { Play(CommandForm::ExecuteInstant, std::move(done)); }
    void UndoCommandInstant(Callback done) override { Play(CommandForm::UndoInstant, std::move(done)); }
    void ExecuteSaveFilter() override;
    void UpdateSaveState() override;
    void ResetCommand() override;
    std::string GetDesc() const override;
    std::string GetFilterDesc() const override;

private:
    void Play(CommandForm form, Callback done);
};

}  // namespace game
