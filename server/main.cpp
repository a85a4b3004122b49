// bloomvale_backend: the game's backend as a small self-hosted HTTP service
// over one SQLite file. See README.md, "Backend server".
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <thread>

#include "engine/files/Files.h"
#include "engine/json/Json.h"
#include "server/BackendServer.h"

namespace {

// Goes to standard output for --help and to standard error when the options are wrong. The
// defaults are written out by hand here, so a change in Options or ServerLimits has to be made in
// this text as well.
constexpr const char* kUsage = R"(Usage: bloomvale_backend [options]

Serves Bloomvale's player accounts and cloud data over plain HTTP.

Options:
  --db FILE           the SQLite store (default: backend.sqlite3 here)
  --port N            the port (default 8780; 0 picks a free one)
  --bind ADDR         the address to listen on (default 127.0.0.1)
  --title-data FILE   a JSON object of text values every login receives
  --title-id ID       the title the game logs in to (default bloomvale)
  --help              print this text and exit

Limits (the defaults in brackets):
  --max-connections N           connections open at once, in all [512]
  --max-connections-per-peer N  connections open at once from one address [64]
  --header-seconds S            a request's headers must arrive within S [10]
  --body-seconds S              and its body within S more [30]
  --idle-seconds S              a kept-alive connection waits S for its next request [5]
  --workers N                   requests handled at once [8]
  --logins-per-minute N         login and sign-in code attempts per address [30]
  --accounts-per-hour N         new accounts per address [10]
  --failed-logins N             wrong secrets per account before it waits, then one a minute [5]
  --hash-rounds N               PBKDF2 rounds for new and upgraded secrets [600000]
Over a limit, a request is answered 429 with a Retry-After header.

The port is printed as the first line of standard output.
)";

// Starts out with the defaults; Parse overwrites only what the command line names. An empty
// titleData means that no file was given.
struct Options {
    std::string db = "backend.sqlite3";
    int port = 8780;
    std::string bind = "127.0.0.1";
    std::string titleData;
    std::string titleId = "bloomvale";
    backend_server::ServerLimits limits;
    int hashRounds = engine::Secrets::kHashRounds;
};

/// A whole number from `low` to `high`, or false.
bool ReadInt(const std::string& value, long low, long high, int& out) {
    char* end = nullptr;
    long number = std::strtol(value.c_str(), &end, 10);
    // The end pointer catches both an empty value, where nothing was read, and trailing
    // characters: "12x" stops at the x and is refused. strtol clamps a number too big for long, so
    // the range check sees it as merely very large. The output is untouched on failure.
    if (end == value.c_str() || *end != '\0' || number < low || number > high) return false;
    out = static_cast<int>(number);
    return true;
}

/// Seconds above 0 and at most a day, or false.
bool ReadSeconds(const std::string& value, double& out) {
    char* end = nullptr;
    double number = std::strtod(value.c_str(), &end);
    // Written as !(number > 0) so that "nan", which strtod accepts, is refused too; "inf" fails
    // the upper bound.
    if (end == value.c_str() || *end != '\0' || !(number > 0) || number > 86400) return false;
    out = number;
    return true;
}

/// A limit's flag and value; false for a bad value or an unknown flag.
bool ReadLimit(const std::string& flag, const std::string& value, Options& options) {
    // The limits are changed in place, and a refused value leaves the earlier one standing. Every
    // lower bound for a whole number is 1, so no limit can be switched off with 0.
    backend_server::ServerLimits& limits = options.limits;
    if (flag == "--max-connections") return ReadInt(value, 1, 100000, limits.maxConnections);
    if (flag == "--max-connections-per-peer") return ReadInt(value, 1, 100000, limits.maxConnectionsPerPeer);
    if (flag == "--header-seconds") return ReadSeconds(value, limits.headerSeconds);
    if (flag == "--body-seconds") return ReadSeconds(value, limits.bodySeconds);
    if (flag == "--idle-seconds") return ReadSeconds(value, limits.idleSeconds);
    if (flag == "--workers") return ReadInt(value, 1, 1024, limits.workers);
    if (flag == "--logins-per-minute") return ReadInt(value, 1, 1000000, limits.loginsPerMinute);
    if (flag == "--accounts-per-hour") return ReadInt(value, 1, 1000000, limits.accountsPerHour);
    if (flag == "--failed-logins") return ReadInt(value, 1, 1000000, limits.failedLogins);
    if (flag == "--hash-rounds")
        return ReadInt(value, 1, engine::BackendStore::kMaxHashRounds, options.hashRounds);
    return false;
}

// Reads flags and values in pairs, from left to right, so a repeated flag keeps its last value.
// False means that the caller should print the usage; options may then be partly filled.
bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        // Checked before a value is asked for, since --help has none and may stand last. Directly
        // after another flag it is taken as that flag's value instead.
        if (flag == "--help") {
            std::cout << kUsage;
            std::exit(0);
        }
        if (i + 1 >= argc) return false;
        std::string value = argv[++i];
        if (flag == "--db") {
            options.db = value;
        } else if (flag == "--bind") {
            options.bind = value;
        } else if (flag == "--title-data") {
            options.titleData = value;
        } else if (flag == "--title-id") {
            options.titleId = value;
        } else if (flag == "--port") {
            char* end = nullptr;
            long port = std::strtol(value.c_str(), &end, 10);
            // Unlike the limits, 0 is allowed here: it asks for a free port.
            if (end == value.c_str() || *end != '\0' || port < 0 || port > 65535) return false;
            options.port = static_cast<int>(port);
        } else {
            // Whatever is not matched above must be a limit; an unknown flag fails there.
            if (!ReadLimit(flag, value, options)) return false;
        }
    }
    // An empty --db or --title-id is refused, while an empty --title-data counts as not given.
    return !options.db.empty() && !options.titleId.empty();
}

// Accepts only an object whose values are all strings: {"a": "1"} passes, {"a": 1} does not. On
// false the map may already hold the entries before the bad one, so it must not be used then.
bool ReadTitleData(const std::string& file, std::map<std::string, std::string>& titleData) {
    std::optional<std::string> text = engine::Files::ReadAll(file);
    if (!text) return false;
    try {
        engine::json::Value value = engine::json::Parse(*text);
        if (!value.is_object()) return false;
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (!it.value().is_string()) return false;
            titleData[it.key()] = it.value().get<std::string>();
        }
        return true;
    } catch (const std::exception&) {
        // Malformed JSON that the parser reports by throwing ends up as the same false as a wrong
        // shape.
        return false;
    }
}

}  // namespace

// Exit status 2 stands for bad options or title data, 1 for a store, port or listening failure,
// and 0 for a normal stop.
int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::cerr << kUsage;
        return 2;
    }
    std::map<std::string, std::string> titleData;
    // The file is checked before the store is opened, so a bad one ends the run with the store
    // untouched.
    if (!options.titleData.empty() && !ReadTitleData(options.titleData, titleData)) {
        std::cerr << "bloomvale_backend: " << options.titleData << " is not a JSON object of texts\n";
        return 2;
    }

    // SIGINT and SIGTERM end the server cleanly: one thread waits for them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Must come before the server and the stopper thread are created: new threads inherit this
    // mask, and a thread without it could take the signal and end the process at once. A signal
    // that arrives early stays pending until sigwait collects it.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    ::signal(SIGPIPE, SIG_IGN);

    backend_server::BackendServer server(options.db, options.titleId, options.limits, options.hashRounds);
    if (!server.IsReady()) {
        std::cerr << "bloomvale_backend: cannot open the store " << options.db << "\n";
        return 1;
    }
    // Without --title-data nothing is written here, not even an empty map.
    if (!options.titleData.empty() && !server.SetTitleData(titleData)) {
        std::cerr << "bloomvale_backend: cannot store the title data\n";
        return 1;
    }
    // Returns the port really in use, which differs from options.port when that is 0; a negative
    // result means failure.
    int port = server.Bind(options.bind, options.port);
    if (port < 0) {
        std::cerr << "bloomvale_backend: cannot listen on " << options.bind << ":" << options.port << "\n";
        return 1;
    }
    // std::endl flushes, so a program reading this through a pipe gets the port right away.
    // Everything after it goes to standard error, which keeps the port alone on standard output.
    std::cout << port << std::endl;
    std::cerr << "bloomvale_backend: serving " << options.db << " on http://" << options.bind << ":" << port
              << "\n";

    // The server is captured by reference, which holds because the thread is joined before main
    // returns.
    std::thread stopper([&server, stopSignals] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.Stop();
    });
    // Blocks the main thread while the server runs; Stop, called from the stopper thread, is what
    // ends it after a signal.
    bool served = server.Listen();
    // Listen ends on a signal, or on a failure: wake the waiting thread either way.
    pthread_kill(stopper.native_handle(), SIGTERM);
    // If Listen failed by itself, no signal has come, and without the one just sent this join
    // would wait forever. After a real signal the extra SIGTERM does no harm, since it is blocked
    // in that thread.
    stopper.join();
    std::cerr << "bloomvale_backend: stopped\n";
    return served ? 0 : 1;
}
