/*
 * Runs BackendStore against a real SQLite file in a temporary folder, covering sign-in, versioned
 * user data, repeated requests, file permissions and older database files. The usual path
 * registers a platform account, trades its secret for a code, trades the code for a session, and
 * then reads or writes data under that session's player id. Time comes from a counter that the
 * tests move forward, so expiry needs no waiting. The later tests build an older database by hand
 * with raw SQLite calls and then open it through the store.
 */
#include "engine/services/BackendStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <limits>

#include "engine/files/Files.h"
#include "engine/files/TempFolder.h"
#include "engine/services/Secrets.h"

namespace engine {
namespace {

// Member order matters here: the store needs the folder and the clock, and the account is
// registered through the store. Destruction runs the other way, so the store is gone before its
// folder.
class BackendStoreTest : public ::testing::Test {
protected:
    // Does the platform's half of a sign-in. A code works for one login, so tests ask for a new
    // one before each further login.
    std::string Code(const PlatformAccount& account) {
        BackendAnswer<PlatformSignInResult> code =
            store.IssuePlatformCode(account.platformId, account.secret);
        EXPECT_TRUE(code.ok) << code.error.message;
        return code.value.serverCode;
    }
    // Passes true to let the store create a missing account, so a platform account's first login
    // makes its player and later ones find it.
    BackendSession Login(const std::string& code) {
        BackendAnswer<BackendSession> session = store.LoginWithPlatform("bloomvale", code, true);
        EXPECT_TRUE(session.ok) << session.error.error;
        return session.value;
    }

    TempFolder folder;
    // Counted in seconds. The store's clock callback reads this member through the captured
    // pointer, so adding to it ages codes, tickets and request ids at once.
    std::int64_t now = 1'700'000'000;
    // Few rounds keep these tests quick; the round count's own cases set theirs.
    BackendStore store{folder / "backend.sqlite3", "bloomvale", [this] { return now; }, 1000};
    PlatformAccount account = store.RegisterPlatformAccount("Fern").value;
};

TEST_F(BackendStoreTest, APlatformCodeLogsInOnceAndTheSecondCodeFindsTheSameAccount) {
    const std::string first = Code(account);
    BackendSession made = Login(first);
    EXPECT_TRUE(made.result.newlyCreated);
    EXPECT_FALSE(made.result.playerId.empty());

    // The clock has not moved since the first login, so the code is refused for being used and not
    // for its age.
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
    // Lands exactly on the limit: a code issued at time t is already refused at t plus
    // kCodeSeconds. The ticket check below tests the same edge.
    now += BackendStore::kCodeSeconds;
    EXPECT_EQ(store.LoginWithPlatform("bloomvale", late, true).error.error, BackendErrors::InvalidCode);

    BackendSession session = Login(Code(account));
    EXPECT_TRUE(store.PlayerOfTicket(session.ticket).ok);
    now += BackendStore::kTicketSeconds;
    EXPECT_EQ(store.PlayerOfTicket(session.ticket).error.error, BackendErrors::NotAuthenticated);

    // The logins run while the array is being filled, and the loop only checks their answers. The
    // account registered for the second case has never logged in, so with creation turned off
    // there is no player to find.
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
    // Creation is off here, so success proves that the login found the stored account.
    BackendAnswer<BackendSession> again = store.LoginWithCustomId("bloomvale", "install-1", secret, false);
    ASSERT_TRUE(again.ok);
    EXPECT_EQ(again.value.result.playerId, made.value.result.playerId);
    // Creation is on, yet a wrong secret for a known id must neither open that account nor replace
    // it with a new one.
    EXPECT_EQ(store.LoginWithCustomId("bloomvale", "install-1", std::string(40, 'x'), true).error.error,
              BackendErrors::InvalidCredentials);
    EXPECT_EQ(store.LoginWithCustomId("bloomvale", "install-2", secret, false).error.error,
              BackendErrors::AccountNotFound);

    // SQLite may hold recent writes in the -wal file until a checkpoint, so searching the main
    // file alone could miss a secret written moments ago. A missing journal counts as empty.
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
    // A new player's data is at version 0, so this update matches and raises it to 1.
    first.expectedVersion = 0;
    first.requestId = "r1";
    first.installId = "install-a";
    EXPECT_EQ(store.UpdateUserData(player, first).value, 1);
    EXPECT_EQ(store.UpdateUserData(player, first).value, 1);  // the same request, not applied twice

    // The copy still expects version 0 while the store is at 1. It needs its own request id, or it
    // would be answered as a repeat of r1 and the conflict would not be reached.
    UserDataUpdate stale = first;
    stale.requestId = "r2";
    stale.data = {{"Coins", "99"}};
    BackendAnswer<std::int64_t> refused = store.UpdateUserData(player, stale);
    EXPECT_EQ(refused.error.error, BackendErrors::DataVersionConflict);
    EXPECT_EQ(store.UpdateUserData(player, stale).error.error, BackendErrors::DataVersionConflict);

    // Leaves expectedVersion at its default, which skips the version check. The version goes from
    // 1 to 2, which shows that neither the repeat nor the two refusals raised it.
    UserDataUpdate remove;
    remove.keysToRemove = {"Coins"};
    remove.permission = UserDataPermission::Public;
    remove.installId = "install-b";
    EXPECT_EQ(store.UpdateUserData(player, remove).value, 2);

    BackendSession later = Login(Code(account));
    EXPECT_EQ(later.result.dataVersion, 2);
    EXPECT_EQ(later.result.lastWriterInstallId, "install-b");
    EXPECT_EQ(later.result.userData.count("Coins"), 0u);
    // The key holds a quote and SQL text. Finding it unchanged shows it was stored as data and not
    // run as part of a statement.
    EXPECT_EQ(later.result.userData.at("x'); DROP TABLE players; --").value, "kept as text");
}

TEST_F(BackendStoreTest, APlayerReadsAllOfTheirOwnDataButOnlyThePublicKeysOfAnother) {
    const std::string owner = Login(Code(account)).result.playerId;
    // Sets no permission, so these two keys stay private and must be missing from the other
    // player's view below.
    UserDataUpdate secret;
    secret.data = {{"CurrencyDataManager", "{}"}, {"CharacterSaveKey", "story"}};
    ASSERT_TRUE(store.UpdateUserData(owner, secret).ok);
    UserDataUpdate shown;
    shown.data = {{"profileName", "Fern"}};
    shown.permission = UserDataPermission::Public;
    ASSERT_TRUE(store.UpdateUserData(owner, shown).ok);

    // An empty second argument means the reader's own data.
    BackendAnswer<BackendLoginResult> own = store.ReadUserData(owner, "");
    ASSERT_TRUE(own.ok);
    EXPECT_EQ(own.value.userData.size(), 3u);
    EXPECT_EQ(own.value.dataVersion, 2);

    const std::string other = Login(Code(store.RegisterPlatformAccount("Moss").value)).result.playerId;
    BackendAnswer<BackendLoginResult> seen = store.ReadUserData(other, owner);
    ASSERT_TRUE(seen.ok);
    ASSERT_EQ(seen.value.userData.size(), 1u);
    EXPECT_EQ(seen.value.userData.begin()->first, "profileName");
    // The owner's data is at version 2, but another reader is told 0, so the number of writes
    // stays hidden along with the private keys.
    EXPECT_EQ(seen.value.dataVersion, 0);
    EXPECT_EQ(store.ReadUserData(other, "nobody").error.error, BackendErrors::AccountNotFound);
}

TEST_F(BackendStoreTest, MisshapenUpdatesAreRefusedWithoutChangingAnything) {
    BackendSession session = Login(Code(account));
    // The positional values are data, keys to remove, permission, expected version, request id and
    // install id. The expected version of -1 rules out a conflict, leaving the shape as the reason
    // for refusal.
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
    // A fresh login reads the version back: one accepted case would have made it at least 1.
    EXPECT_EQ(Login(Code(account)).result.dataVersion, 0);
}

TEST_F(BackendStoreTest, OnlyMinusOneWritesOverWhateverVersionIsStored) {
    const std::string player = Login(Code(account)).result.playerId;
    UserDataUpdate first;
    first.data = {{"Coins", "10"}};
    first.expectedVersion = 0;
    ASSERT_EQ(store.UpdateUserData(player, first).value, 1);
    // The smallest 64-bit value is included so that the extreme is refused like other negatives.
    for (std::int64_t version :
         {std::int64_t{-2}, std::int64_t{-5}, std::numeric_limits<std::int64_t>::min()}) {
        SCOPED_TRACE(version);
        UserDataUpdate forged;
        forged.data = {{"Coins", "999"}};
        forged.expectedVersion = version;
        EXPECT_EQ(store.UpdateUserData(player, forged).error.error, BackendErrors::InvalidRequest);
    }
    EXPECT_EQ(store.ReadUserData(player, "").value.userData.at("Coins").value, "10");
    UserDataUpdate blind;
    blind.data = {{"Coins", "20"}};
    // The default expected version overwrites blindly. Getting 2 also confirms that the forged
    // updates left the version at 1.
    EXPECT_EQ(store.UpdateUserData(player, blind).value, 2);
}

TEST_F(BackendStoreTest, ARequestIdIsAnsweredAgainWithinItsRetentionAndForgottenAfter) {
    const std::string player = Login(Code(account)).result.playerId;
    UserDataUpdate update;
    update.data = {{"Coins", "1"}};
    update.requestId = "r1";
    ASSERT_EQ(store.UpdateUserData(player, update).value, 1);
    now += BackendStore::kTicketSeconds;  // a retry as late as its session allows
    EXPECT_EQ(store.UpdateUserData(player, update).value, 1);

    // Now r1 is older than its retention, but its record goes only when another write comes in,
    // which is why r2 is sent first.
    now += BackendStore::kRequestIdSeconds;
    UserDataUpdate other;
    other.data = {{"Coins", "2"}};
    other.requestId = "r2";
    ASSERT_EQ(store.UpdateUserData(player, other).value, 2);  // this write forgets the old ids
    // With r1 forgotten, the same update counts as new and raises the version from 2 to 3. The r2
    // record is still fresh, so its repeat gets the old answer 2, not the current 3.
    EXPECT_EQ(store.UpdateUserData(player, update).value, 3);
    EXPECT_EQ(store.UpdateUserData(player, other).value, 2);
}

TEST_F(BackendStoreTest, TheStoreAndItsJournalAreReadableByTheirOwnerOnly) {
    UserDataUpdate write;
    write.data = {{"k", "v"}};
    // The write brings the -wal and -shm files into being, and they stay while the fixture's store
    // is open, so the loop below can stat them.
    ASSERT_TRUE(store.UpdateUserData(Login(Code(account)).result.playerId, write).ok);
    // A store made readable by others before is mended when it opens.
    const std::filesystem::path older = folder / "older.sqlite3";
    // SQLite takes an empty file as a new database, so the store can open this one.
    ASSERT_TRUE(Files::WriteAtomically(older, ""));
    ::chmod(older.c_str(), 0644);
    BackendStore reopened(older, "bloomvale");
    ASSERT_TRUE(reopened.IsOpen());
    for (const std::filesystem::path& file : {folder / "backend.sqlite3", folder / "backend.sqlite3-wal",
                                              folder / "backend.sqlite3-shm", older}) {
        SCOPED_TRACE(file.string());
        struct stat info {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0);
        // The mask keeps the permission bits and drops the file type. 0600 is read and write for
        // the owner and nothing for others.
        EXPECT_EQ(info.st_mode & 0777, 0600u);
    }
}

/// A store as the first servers made it: no round counts, hashes of 20,000 rounds.
class OlderBackendStoreTest : public ::testing::Test {
protected:
    // Writes the old tables directly, with no hash_rounds column, and one player p1 at data
    // version 4 who owns the custom id install-a.
    OlderBackendStoreTest() {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        const std::string hash = Secrets::HashSecret("salt", secret, Secrets::kLegacyHashRounds);
        const std::string sql =
            "CREATE TABLE players (player_id TEXT PRIMARY KEY, entity_id TEXT NOT NULL, created_at INTEGER "
            "NOT "
            "NULL, data_version INTEGER NOT NULL DEFAULT 0, last_install_id TEXT NOT NULL DEFAULT '');"
            "CREATE TABLE custom_ids (title_id TEXT NOT NULL, custom_id TEXT NOT NULL, salt TEXT NOT NULL, "
            "secret_hash TEXT NOT NULL, player_id TEXT NOT NULL, PRIMARY KEY (title_id, custom_id));"
            "CREATE TABLE update_requests (player_id TEXT NOT NULL, request_id TEXT NOT NULL, version "
            "INTEGER "
            "NOT NULL, error TEXT NOT NULL, PRIMARY KEY (player_id, request_id));"
            "INSERT INTO players VALUES ('p1', 'e1', 1, 4, 'install-a');"
            "INSERT INTO custom_ids VALUES ('bloomvale', 'install-a', 'salt', '" +
            hash + "', 'p1');";
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    // Reads through its own connection, so it sees what reached the file and not what a store
    // holds in memory. The result is -1 if no row can be read.
    std::int64_t StoredRounds() {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT hash_rounds FROM custom_ids", -1, &stmt, nullptr);
        const std::int64_t rounds = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : -1;
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return rounds;
    }
    // Has no WHERE clause because the table holds a single row. The hash_rounds column must exist
    // already, so a store has to have opened the file first.
    void SetStoredRounds(std::int64_t rounds) {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        const std::string sql = "UPDATE custom_ids SET hash_rounds = " + std::to_string(rounds);
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }

    TempFolder folder;
    std::filesystem::path file = folder / "backend.sqlite3";
    std::string secret = std::string(40, 'k');
};

TEST_F(OlderBackendStoreTest, AnOlderHashStillVerifiesAndIsRaisedToTodaysRoundsAtTheLogin) {
    {
        BackendStore store(file, "bloomvale");
        // The wrong secret goes first, while the hash still has its old round count, so the
        // refusal is checked against the older form.
        EXPECT_EQ(store.LoginWithCustomId("bloomvale", "install-a", std::string(40, 'x'), false).error.error,
                  BackendErrors::InvalidCredentials);
        BackendAnswer<BackendSession> login =
            store.LoginWithCustomId("bloomvale", "install-a", secret, false);
        ASSERT_TRUE(login.ok) << login.error.message;
        EXPECT_EQ(login.value.result.playerId, "p1");
        EXPECT_EQ(login.value.result.dataVersion, 4);
    }
    // The block above has closed its store by now, so the raised count is read from the file.
    EXPECT_EQ(StoredRounds(), Secrets::kHashRounds);
    BackendStore again(file, "bloomvale", {}, 1000);  // a lower setting never lowers a stored hash
    EXPECT_TRUE(again.LoginWithCustomId("bloomvale", "install-a", secret, false).ok);
    EXPECT_EQ(StoredRounds(), Secrets::kHashRounds);
}

TEST_F(OlderBackendStoreTest, ADamagedRoundCountIsAStoreFailureNotEndlessHashing) {
    // The temporary store closes at the end of this statement, before the raw connection changes
    // the column.
    ASSERT_TRUE(BackendStore(file, "bloomvale").IsOpen());  // adds the round count column
    // 1 shifted left by 40 is about 1.1 trillion rounds, which would keep a login hashing
    // practically without end if the stored number were believed.
    for (std::int64_t rounds : {std::int64_t{0}, std::int64_t{-3}, std::int64_t{1} << 40}) {
        SCOPED_TRACE(rounds);
        SetStoredRounds(rounds);
        BackendStore store(file, "bloomvale", {}, 1000);
        // The secret is the right one, so the answer must blame the store and not the player's
        // credentials.
        EXPECT_EQ(store.LoginWithCustomId("bloomvale", "install-a", secret, false).error.error,
                  BackendErrors::ServiceError);
    }
}

}  // namespace
}  // namespace engine
