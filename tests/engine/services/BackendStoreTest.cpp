#include "engine/services/BackendStore.h"

#include <gtest/gtest.h>

#include "engine/files/Files.h"
#include "engine/files/TempFolder.h"

namespace engine {
namespace {

class BackendStoreTest : public ::testing::Test {
protected:
    std::string Code(const PlatformAccount& account) {
        BackendAnswer<PlatformSignInResult> code =
            store.IssuePlatformCode(account.platformId, account.secret);
        EXPECT_TRUE(code.ok) << code.error.message;
        return code.value.serverCode;
    }
    BackendSession Login(const std::string& code) {
        BackendAnswer<BackendSession> session = store.LoginWithPlatform("bloomvale", code, true);
        EXPECT_TRUE(session.ok) << session.error.error;
        return session.value;
    }

    TempFolder folder;
    std::int64_t now = 1'700'000'000;
    BackendStore store{folder / "backend.sqlite3", "bloomvale", [this] { return now; }};
    PlatformAccount account = store.RegisterPlatformAccount("Fern").value;
};

TEST_F(BackendStoreTest, APlatformCodeLogsInOnceAndTheSecondCodeFindsTheSameAccount) {
    const std::string first = Code(account);
    BackendSession made = Login(first);
    EXPECT_TRUE(made.result.newlyCreated);
    EXPECT_FALSE(made.result.playerId.empty());

    BackendAnswer<BackendSession> replay = store.LoginWithPlatform("bloomvale", first, true);
    EXPECT_FALSE(replay.ok);
    EXPECT_EQ(replay.error.error, BackendErrors::InvalidCode);

    BackendSession again = Login(Code(account));
    EXPECT_FALSE(again.result.newlyCreated);
    EXPECT_EQ(again.result.playerId, made.result.playerId);
    EXPECT_NE(again.ticket, made.ticket);
}

TEST_F(BackendStoreTest, CodesAndTicketsExpireAndBadCredentialsAreRefused) {
    const std::string late = Code(account);
    now += BackendStore::kCodeSeconds;
    EXPECT_EQ(store.LoginWithPlatform("bloomvale", late, true).error.error, BackendErrors::InvalidCode);

    BackendSession session = Login(Code(account));
    EXPECT_TRUE(store.PlayerOfTicket(session.ticket).ok);
    now += BackendStore::kTicketSeconds;
    EXPECT_EQ(store.PlayerOfTicket(session.ticket).error.error, BackendErrors::NotAuthenticated);

    struct Case {
        const char* name;
        BackendAnswer<BackendSession> answer;
        const char* error;
    } cases[] = {
        {"wrong title", store.LoginWithPlatform("other", Code(account), true), BackendErrors::InvalidTitleId},
        {"no account wanted",
         store.LoginWithPlatform("bloomvale", Code(store.RegisterPlatformAccount("").value), false),
         BackendErrors::AccountNotFound},
        {"unknown code", store.LoginWithPlatform("bloomvale", "00ff", true), BackendErrors::InvalidCode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.answer.ok);
        EXPECT_EQ(c.answer.error.error, c.error);
    }
    EXPECT_EQ(store.IssuePlatformCode(account.platformId, "not the secret").error.error,
              BackendErrors::InvalidCredentials);
}

TEST_F(BackendStoreTest, ACustomIdNeedsItsSecretWhichIsKeptOnlyAsAHash) {
    const std::string secret(40, 'k');
    BackendAnswer<BackendSession> made = store.LoginWithCustomId("bloomvale", "install-1", secret, true);
    ASSERT_TRUE(made.ok);
    EXPECT_TRUE(made.value.result.newlyCreated);
    BackendAnswer<BackendSession> again = store.LoginWithCustomId("bloomvale", "install-1", secret, false);
    ASSERT_TRUE(again.ok);
    EXPECT_EQ(again.value.result.playerId, made.value.result.playerId);
    EXPECT_EQ(store.LoginWithCustomId("bloomvale", "install-1", std::string(40, 'x'), true).error.error,
              BackendErrors::InvalidCredentials);
    EXPECT_EQ(store.LoginWithCustomId("bloomvale", "install-2", secret, false).error.error,
              BackendErrors::AccountNotFound);

    std::string bytes = Files::ReadAll(folder / "backend.sqlite3").value_or("");
    bytes += Files::ReadAll(folder / "backend.sqlite3-wal").value_or("");
    EXPECT_EQ(bytes.find(secret), std::string::npos);
    EXPECT_EQ(bytes.find(account.secret), std::string::npos);
    EXPECT_EQ(bytes.find(again.value.ticket), std::string::npos);
}

TEST_F(BackendStoreTest, UpdatesRaiseTheVersionRefuseStaleOnesAndAnswerARepeatedRequestAgain) {
    BackendSession session = Login(Code(account));
    const std::string player = session.result.playerId;
    UserDataUpdate first;
    first.data = {{"Coins", "12"}, {"x'); DROP TABLE players; --", "kept as text"}};
    first.expectedVersion = 0;
    first.requestId = "r1";
    first.installId = "install-a";
    EXPECT_EQ(store.UpdateUserData(player, first).value, 1);
    EXPECT_EQ(store.UpdateUserData(player, first).value, 1);  // the same request, not applied twice

    UserDataUpdate stale = first;
    stale.requestId = "r2";
    stale.data = {{"Coins", "99"}};
    BackendAnswer<std::int64_t> refused = store.UpdateUserData(player, stale);
    EXPECT_EQ(refused.error.error, BackendErrors::DataVersionConflict);
    EXPECT_EQ(store.UpdateUserData(player, stale).error.error, BackendErrors::DataVersionConflict);

    UserDataUpdate remove;
    remove.keysToRemove = {"Coins"};
    remove.permission = UserDataPermission::Public;
    remove.installId = "install-b";
    EXPECT_EQ(store.UpdateUserData(player, remove).value, 2);

    BackendSession later = Login(Code(account));
    EXPECT_EQ(later.result.dataVersion, 2);
    EXPECT_EQ(later.result.lastWriterInstallId, "install-b");
    EXPECT_EQ(later.result.userData.count("Coins"), 0u);
    EXPECT_EQ(later.result.userData.at("x'); DROP TABLE players; --").value, "kept as text");
}

TEST_F(BackendStoreTest, MisshapenUpdatesAreRefusedWithoutChangingAnything) {
    BackendSession session = Login(Code(account));
    struct Case {
        const char* name;
        UserDataUpdate update;
    } cases[] = {
        {"empty key", {{{"", "v"}}, {}, UserDataPermission::Private, -1, "", ""}},
        {"long key", {{{std::string(200, 'k'), "v"}}, {}, UserDataPermission::Private, -1, "", ""}},
        {"huge value",
         {{{"k", std::string(BackendStore::kMaxValueBytes + 1, 'v')}},
          {},
          UserDataPermission::Private,
          -1,
          "",
          ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(store.UpdateUserData(session.result.playerId, c.update).error.error,
                  BackendErrors::InvalidRequest);
    }
    EXPECT_EQ(Login(Code(account)).result.dataVersion, 0);
}

}  // namespace
}  // namespace engine
