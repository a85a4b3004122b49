#include "game/MainGame/LumaroMeta/Scripts/Commands/SequentialCommandGroup.h"

#include "engine/core/Log.h"

namespace game {
namespace {

const char* LogVerb(CommandForm form) {
    switch (form) {
        case CommandForm::Execute:
            return "Executing";
        case CommandForm::ExecuteInstant:
            return "Instant Executing";
        case CommandForm::Undo:
            return "Undo";
        case CommandForm::UndoInstant:
            return "UndoInstant";
    }
    return "";
}

}  // namespace

void SequentialCommandGroup::Play(CommandForm form, Callback done) {
    onComplete = std::move(done);
    if (commands.empty()) {
        Callback finished = std::move(onComplete);
        onComplete = nullptr;
        if (finished) finished();
        return;
    }
    PlayCurrent(form);
}

void SequentialCommandGroup::PlayCurrent(CommandForm form) {
    BaseCommand& member = *commands[presentCommandIndex];
    engine::Log::Info(std::string(LogVerb(form)) + " --> " + member.GetDesc() + " idx-> " +
                      std::to_string(presentCommandIndex));
    std::weak_ptr<SequentialCommandGroup> weak = weak_from_this();
    PlayForm(member, form, [weak, form] {
        std::shared_ptr<SequentialCommandGroup> group = weak.lock();
        if (group == nullptr) return;
        ++group->presentCommandIndex;
        if (group->presentCommandIndex < static_cast<int>(group->commands.size())) {
            group->PlayCurrent(form);
            return;
        }
        group->presentCommandIndex = 0;
        Callback finished = std::move(group->onComplete);
        group->onComplete = nullptr;
        if (finished) finished();
    });
}

void SequentialCommandGroup::ExecuteSaveFilter() {
    for (const std::shared_ptr<BaseCommand>& member : commands)
        member->ExecuteSaveFilter();
}

void SequentialCommandGroup::UpdateSaveState() {
    for (const std::shared_ptr<BaseCommand>& member : commands)
        member->UpdateSaveState();
}

void SequentialCommandGroup::ResetCommand() {
    for (const std::shared_ptr<BaseCommand>& member : commands)
        member->ResetCommand();
}

std::string SequentialCommandGroup::GetDesc() const {
    std::string text = "Made of ";
    for (const std::shared_ptr<BaseCommand>& member : commands)
        text += member->GetDesc() + "_";
    return text;
}

std::string SequentialCommandGroup::GetFilterDesc() const {
    std::string text = "Sequential Group filter Desc \n";
    for (const std::shared_ptr<BaseCommand>& member : commands)
        text += member->GetFilterDesc();
    return text;
}

}  // namespace game
