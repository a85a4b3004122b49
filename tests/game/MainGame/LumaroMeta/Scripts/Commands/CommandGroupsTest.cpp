/*
 * Checks how a sequential and a concurrent command group pass control through their members and
 * when they call back. HeldCommand writes what it is asked to a journal and, except for the
 * instant play, keeps the callback until Finish is called, so a test decides when a member is
 * done. The journal then shows the order of the starts, and a counter shows how often the group
 * itself called back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/ConcurrentCommandGroup.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/SequentialCommandGroup.h"

namespace game {
namespace {

/// A member that remembers what it was asked and calls back only when told.
class HeldCommand final : public BaseCommand {
public:
    // The journal is borrowed, not owned, and has to outlive the command.
    explicit HeldCommand(std::string name, std::vector<std::string>* journal)
        : name_(std::move(name)), journal_(journal) {}

    void ExecuteCommand(Callback done) override { Hold("run", std::move(done)); }
    void UndoCommand(Callback done) override { Hold("undo", std::move(done)); }
    void ExecuteCommandInstant(Callback done) override {
        // Unlike the other plays, this one answers inside the call, which lets a group run through
        // without Finish.
        journal_->push_back(name_ + " instant");
        done();
    }
    void UndoCommandInstant(Callback done) override { Hold("undo instant", std::move(done)); }
    void ExecuteSaveFilter() override { journal_->push_back(name_ + " filter"); }
    void UpdateSaveState() override { journal_->push_back(name_ + " save"); }
    void ResetCommand() override {}
    std::string GetDesc() const override { return name_; }
    std::string GetFilterDesc() const override { return name_ + ";"; }

    void Finish() {
        // The callback is taken out and the field cleared before the call, because done may start
        // this command again and store a new callback. A second Finish with nothing held does
        // nothing.
        Callback done = std::move(pending_);
        pending_ = nullptr;
        if (done) done();
    }

private:
    void Hold(const std::string& what, Callback done) {
        journal_->push_back(name_ + " " + what);
        // One callback is held at a time; a new request replaces it.
        pending_ = std::move(done);
    }
    std::string name_;
    std::vector<std::string>* journal_;
    Callback pending_;
};

struct Members {
    std::vector<std::string> journal;
    std::vector<std::shared_ptr<HeldCommand>> held;
    std::vector<std::shared_ptr<BaseCommand>> Make(int count) {
        std::vector<std::shared_ptr<BaseCommand>> made;
        for (int i = 0; i < count; ++i) {
            // Names continue across calls of Make: the first three members are m0 to m2, two more
            // become m3 and m4. The commands keep the address of journal, so a Members object must
            // not be moved while they are in use.
            held.push_back(std::make_shared<HeldCommand>("m" + std::to_string(held.size()), &journal));
            made.push_back(held.back());
        }
        return made;
    }
};

TEST(CommandGroupsTest, ASequentialGroupPlaysItsMembersInTurnCallsBackOnceAndStartsOverNextTime) {
    Members members;
    auto group = std::make_shared<SequentialCommandGroup>();
    group->SetCommands(members.Make(3));
    engine::LogCapture log;
    int calls = 0;
    group->ExecuteCommand([&] { ++calls; });
    EXPECT_EQ(members.journal, std::vector<std::string>({"m0 run"}));
    members.held[0]->Finish();
    members.held[1]->Finish();
    EXPECT_EQ(calls, 0);
    members.held[2]->Finish();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(members.journal, std::vector<std::string>({"m0 run", "m1 run", "m2 run"}));
    for (const char* line :
         {"Executing --> m0 idx-> 0", "Executing --> m1 idx-> 1", "Executing --> m2 idx-> 2"})
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, line)) << line;

    // The next play, backwards, starts at the first member again, in the same order.
    members.journal.clear();
    group->UndoCommand([&] { ++calls; });
    EXPECT_EQ(members.journal, std::vector<std::string>({"m0 undo"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Undo --> m0 idx-> 0"));

    // Instant members that call back inside the call run the whole group inside it.
    auto instant = std::make_shared<SequentialCommandGroup>();
    // The undo above is still held at m0, so this part uses a separate group with members of its
    // own.
    instant->SetCommands(members.Make(2));
    members.journal.clear();
    bool done = false;
    instant->ExecuteCommandInstant([&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(members.journal, std::vector<std::string>({"m3 instant", "m4 instant"}));
    // The index is back at 0 after a full run, which lets the next play begin at the first member.
    EXPECT_EQ(instant->presentCommandIndex, 0);
    EXPECT_EQ(instant->GetDesc(), "Made of m3_m4_");
    EXPECT_EQ(instant->GetFilterDesc(), "Sequential Group filter Desc \nm3;m4;");
}

TEST(CommandGroupsTest, AConcurrentGroupStartsEveryMemberAndCallsBackOnceInEitherFinishingOrder) {
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        Members members;
        auto group = std::make_shared<ConcurrentCommandGroup>();
        group->SetCommands(members.Make(2));
        engine::LogCapture log;
        int calls = 0;
        group->ExecuteCommand([&] { ++calls; });
        EXPECT_EQ(members.journal, std::vector<std::string>({"m0 run", "m1 run"}));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "<color='yellow'>m1 1 length </color>"));
        // With reversed set, m1 finishes before m0. The first finish must not call back in either
        // order.
        members.held[reversed ? 1 : 0]->Finish();
        EXPECT_EQ(calls, 0);
        members.held[reversed ? 0 : 1]->Finish();
        EXPECT_EQ(calls, 1);
        // The count of finished members is cleared by the end of the run, so another run would
        // wait for both again.
        EXPECT_EQ(group->totalCommandsExecutionCompleted, 0);
        // Save and filter steps take no callback and go through the members in list order,
        // whichever of them finished first.
        group->UpdateSaveState();
        group->ExecuteSaveFilter();
        EXPECT_EQ(members.journal, std::vector<std::string>(
                                       {"m0 run", "m1 run", "m0 save", "m1 save", "m0 filter", "m1 filter"}));
        EXPECT_EQ(group->GetFilterDesc(), "Concurrent Group filter Desc \nm0;m1;");
    }
}

}  // namespace
}  // namespace game
