/*
 * Keeps the process-wide application and screen settings in one static state and opens links. The
 * setters only store values here, and Quit only raises a flag, so a caller has to poll
 * QuitRequested and act on it. A link passes the scheme check first, then goes to the installed
 * opener or, without one, to the desktop.
 */
#include "engine/core/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {
namespace {

struct AppState {
    int targetFrameRate = -1;
    bool neverSleep = false;
    bool runInBackground = false;
    bool focused = true;
    bool quit = false;
    std::string version = "0.1.0";
    std::string dataPath;
    std::function<void(const std::string&)> opener;
    int width = 540;
    int height = 960;
};

// Created on first use, so it is ready even when called from another static's initialiser.
AppState& State() {
    static AppState state;
    return state;
}

bool AllowedLink(const std::string& url) {
    for (const char* scheme : {"http://", "https://", "mailto:"}) {
        if (url.rfind(scheme, 0) == 0) return true;
    }
    return false;
}

// The link goes to xdg-open as one argument, never through a shell.
void OpenWithDesktop(const std::string& url) {
    pid_t pid = 0;
    std::string program = "xdg-open";
    // argv must end with a null pointer. The const_cast is there because posix_spawnp takes char*
    // entries; it looks the program up on PATH.
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("cannot open link: xdg-open is not available");
    }
}

}  // namespace

int Application::targetFrameRate() {
    return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    State().targetFrameRate = fps;
}
bool Application::neverSleep() {
    return State().neverSleep;
}
void Application::SetNeverSleep(bool never) {
    State().neverSleep = never;
}
bool Application::runInBackground() {
    return State().runInBackground;
}
void Application::SetRunInBackground(bool run) {
    State().runInBackground = run;
}
bool Application::isFocused() {
    return State().focused;
}
void Application::SetFocused(bool focused) {
    State().focused = focused;
}
void Application::Quit() {
    State().quit = true;
}
bool Application::QuitRequested() {
    return State().quit;
}
void Application::ClearQuit() {
    State().quit = false;
}

void Application::OpenURL(const std::string& url) {
    if (!AllowedLink(url)) {
        Log::Warning("link refused, not http, https or mailto: " + url);
        return;
    }
    if (State().opener) {
        State().opener(url);
        return;
    }
    OpenWithDesktop(url);
}

// An empty function removes the opener, and OpenURL goes back to the desktop.
void Application::SetUrlOpener(std::function<void(const std::string&)> opener) {
    State().opener = std::move(opener);
}
std::string Application::version() {
    return State().version;
}
void Application::SetVersion(std::string version) {
    State().version = std::move(version);
}
std::string Application::persistentDataPath() {
    return State().dataPath;
}
void Application::SetPersistentDataPath(std::string path) {
    State().dataPath = std::move(path);
}

void Application::Reset() {
    AppState fresh;
    // The opener is carried over because the assignment below replaces the whole state; size,
    // version, data path and the quit flag return to their defaults.
    fresh.opener = State().opener;
    State() = fresh;
}

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}

void Screen::SetSize(int width, int height) {
    State().width = width;
    State().height = height;
}

// Covers the whole window with no insets: 0, 0, 540, 960 at the default size.
Screen::SafeArea Screen::safeArea() {
    return {0, 0, static_cast<float>(State().width), static_cast<float>(State().height)};
}

float Screen::dpi() {
    return 96.0f;
}

}  // namespace engine
