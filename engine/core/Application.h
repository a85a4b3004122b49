#pragma once
#include <functional>
#include <string>

namespace engine {

/// What the game asks of the running program: frame rate, sleep, background
/// running, quitting, links, its version and data folder. The app reads the
/// settings each frame; tests read them back.
class Application final {
public:
    static int targetFrameRate();  // -1 = the platform default
    static void SetTargetFrameRate(int fps);
    static bool neverSleep();  // keep the screen awake
    static void SetNeverSleep(bool never);
    static bool runInBackground();
    static void SetRunInBackground(bool run);
    static bool isFocused();
    static void SetFocused(bool focused);  // by the app when the window gains or loses focus

    static void Quit();
    static bool QuitRequested();
    static void ClearQuit();

    /// Opens an http, https or mailto link with the desktop's handler; other
    /// schemes are refused with a warning. Tests install a handler instead.
    static void OpenURL(const std::string& url);
    static void SetUrlOpener(std::function<void(const std::string&)> opener);

    static std::string version();  // e.g. "0.1.0"
    static void SetVersion(std::string version);
    static std::string persistentDataPath();
    static void SetPersistentDataPath(std::string path);

    static void Reset();  // back to defaults (new world, tests)
};

/// The drawing surface in pixels and the part of it safe from notches.
class Screen final {
public:
    struct SafeArea {
        float x = 0, y = 0, width = 0, height = 0;
    };
    static int width();
    static int height();
    static void SetSize(int width, int height);  // by the app on resize
    static SafeArea safeArea();                  // the whole screen on desktop
    static float dpi();
};

}  // namespace engine
