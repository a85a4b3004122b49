#pragma once
#include "game/MainGame/LumaroMeta/Scripts/Commands/CommandGroup.h"

namespace game {

/// A task's several operations played one after another, first to last, in
/// every form; it calls back once, after the last member, and starts again
/// at the first member on its next play.
class SequentialCommandGroup final : public CommandGroup {
public:
    Callback onComplete;
    int presentCommandIndex = 0;

protected:
    void Play(CommandForm form, Callback done) override;
    const char* FilterHeader() const override { return "Sequential Group filter Desc "; }

private:
    void PlayCurrent(CommandForm form);
};

}  // namespace game
