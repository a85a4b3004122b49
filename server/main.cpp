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

constexpr const char* kUsage = R"(Usage: bloomvale_backend [options]

Serves Bloomvale's player accounts and cloud data over plain HTTP.

Options:
  --db FILE           the SQLite store (default: backend.sqlite3 here)
  --port N            the port (default 8780; 0 picks a free one)
  --bind ADDR         the address to listen on (default 127.0.0.1)
  --title-data FILE   a JSON object of text values every login receives
  --title-id ID       the title the game logs in to (default bloomvale)
  --help              print this text and exit

The port is printed as the first line of standard output.
)";

struct Options {
    std::string db = "backend.sqlite3";
    int port = 8780;
    std::string bind = "127.0.0.1";
    std::string titleData;
    std::string titleId = "bloomvale";
};

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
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
            if (end == value.c_str() || *end != '\0' || port < 0 || port > 65535) return false;
            options.port = static_cast<int>(port);
        } else {
            return false;
        }
    }
    return !options.db.empty() && !options.titleId.empty();
}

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
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::cerr << kUsage;
        return 2;
    }
    std::map<std::string, std::string> titleData;
    if (!options.titleData.empty() && !ReadTitleData(options.titleData, titleData)) {
        std::cerr << "bloomvale_backend: " << options.titleData << " is not a JSON object of texts\n";
        return 2;
    }

    // SIGINT and SIGTERM end the server cleanly: one thread waits for them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    ::signal(SIGPIPE, SIG_IGN);

    backend_server::BackendServer server(options.db, options.titleId);
    if (!server.IsReady()) {
        std::cerr << "bloomvale_backend: cannot open the store " << options.db << "\n";
        return 1;
    }
    if (!options.titleData.empty() && !server.SetTitleData(titleData)) {
        std::cerr << "bloomvale_backend: cannot store the title data\n";
        return 1;
    }
    int port = server.Bind(options.bind, options.port);
    if (port < 0) {
        std::cerr << "bloomvale_backend: cannot listen on " << options.bind << ":" << options.port << "\n";
        return 1;
    }
    std::cout << port << std::endl;
    std::cerr << "bloomvale_backend: serving " << options.db << " on http://" << options.bind << ":" << port
              << "\n";

    std::thread stopper([&server, stopSignals] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.Stop();
    });
    bool served = server.Listen();
    // Listen ends on a signal, or on a failure: wake the waiting thread either way.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    std::cerr << "bloomvale_backend: stopped\n";
    return served ? 0 : 1;
}
