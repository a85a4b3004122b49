#pragma once
#include <memory>
#include <vector>

#include "game/MainGame/LumaroMeta/Scripts/Commands/CommandForm.h"

namespace game {

/// A task's several operations played one after another, first to last, in
/// every form; it calls back once, after the last member, and starts again
/// at the first member on its next play.
class SequentialCommandGroup final : public BaseCommand,
                                     public std::enable_shared_from_this<SequentialCommandGroup> {
public:
    std::vector<std::shared_ptr<BaseCommand>> commands;
    Callback onComplete;
    int presentCommandIndex = 0;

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
    void PlayCurrent(CommandForm form);
};

}  // namespace game
