#pragma once
// The built bloomvale_backend, started by a test on 127.0.0.1 with port 0
// and a database in a folder of the test's; its log goes to a file there.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/files/Files.h"

namespace testing_support {

class BackendProcess {
public:
    explicit BackendProcess(const std::filesystem::path& folder) : folder_(folder) {}
    ~BackendProcess() { Stop(); }
    BackendProcess(const BackendProcess&) = delete;
    BackendProcess& operator=(const BackendProcess&) = delete;

    /// Starts the server (with any more flags) and reads the port it prints;
    /// false when it did not start.
    bool Start(const std::vector<std::string>& flags = {}) {
        int out[2];
        if (::pipe(out) != 0) return false;
        const std::string db = (folder_ / "backend.sqlite3").string();
        const std::string log = LogFile().string();
        std::vector<const char*> argv = {"bloomvale_backend", "--db", db.c_str(), "--port", "0"};
        for (const std::string& flag : flags)
            argv.push_back(flag.c_str());
        argv.push_back(nullptr);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            std::FILE* err = std::fopen(log.c_str(), "a");
            if (err != nullptr) ::dup2(::fileno(err), STDERR_FILENO);
            ::close(out[0]);
            ::execv(BLOOMVALE_BACKEND_BINARY, const_cast<char* const*>(argv.data()));
            ::_exit(127);
        }
        ::close(out[1]);
        std::string line;
        char c = 0;
        while (::read(out[0], &c, 1) == 1 && c != '\n')
            line += c;
        ::close(out[0]);
        port_ = line.empty() ? 0 : std::stoi(line);
        return port_ > 0;
    }
    void Pause() { Signal(SIGSTOP); }
    void Resume() { Signal(SIGCONT); }
    void Stop() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGCONT);
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }

    int Port() const { return port_; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::filesystem::path LogFile() const { return folder_ / "backend.log"; }
    std::string Log() const { return engine::Files::ReadAll(LogFile()).value_or(""); }

private:
    void Signal(int signal) {
        if (pid_ > 0) ::kill(pid_, signal);
    }

    std::filesystem::path folder_;
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace testing_support
