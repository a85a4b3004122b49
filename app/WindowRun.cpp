/*
 * Runs the game in a desktop window, from SDL's start to its shutdown. InitVideo has to succeed
 * before Run, and Shutdown comes last. Each turn of Run's loop measures the letterbox, passes the
 * waiting SDL events to the game's input and world, steps the harness by the measured time, draws,
 * and waits out the rest of the frame. Input is fed before the step, so a frame sees the events
 * that came in ahead of it. The loop ends on a close event or when the harness reports a quit
 * request.
 */
#include "app/WindowRun.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "app/GameWindow.h"
#include "app/Letterbox.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/SdlPainter.h"
#include "engine/runner/Harness.h"

namespace app {
namespace {

constexpr int kMousePointer = 0;

/// The game's key names are SDL's, except the few it spells its own way.
std::string KeyName(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return "Escape";  // the back key
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return "Return";
        case SDLK_BACKSPACE:
            return "Backspace";
        default:
            // SDL gives an empty name for a key it has no name for, and that is passed on as it
            // is.
            return SDL_GetKeyName(key);
    }
}

Letterbox CurrentLetterbox(SDL_Window* window, const engine::Harness& harness) {
    int w = 0;
    int h = 0;
    // This size is in the same units as SDL_GetMouseState, which the letterbox converts. On a
    // high-density display the drawable's pixel size can be larger and would put the pointer in
    // the wrong place.
    SDL_GetWindowSize(window, &w, &h);
    return Letterbox(harness.logicalWidth(), harness.logicalHeight(), w, h);
}

}  // namespace

bool WindowRun::InitVideo() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        engine::Log::Error(std::string("window: cannot start SDL video: ") + SDL_GetError());
        return false;
    }
    return true;
}

// Failures found before InitVideo are shown here as well, which SDL's simple message box permits.
// It gets no parent window, since there may be none.
void WindowRun::ShowStartupError(const std::string& message) {
    std::string text = "Bloomvale cannot start:\n\n" + message;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Bloomvale", text.c_str(), nullptr) != 0)
        engine::Log::Warning(std::string("window: cannot show the error in a message box: ") +
                             SDL_GetError());
}

// SDL_Quit ends the video system, so windows and renderers have to be gone first. Run's GameWindow
// dies when Run returns, and main destroys the harness before it calls this.
void WindowRun::Shutdown() {
    SDL_Quit();
}

int WindowRun::Run(engine::Harness& harness) {
    std::string problem;
    std::unique_ptr<GameWindow> opened = GameWindow::Open(harness.options(), problem);
    if (opened == nullptr) {
        ShowStartupError(problem);
        return 1;
    }
    SDL_Window* window = opened->window();
    engine::SdlPainter& painter = opened->painter();
    // SDL sends SDL_TEXTINPUT events only while text input is on; it is turned off again after the
    // loop.
    SDL_StartTextInput();

    Uint64 frequency = SDL_GetPerformanceFrequency();
    // Taken after the window is open, so the time spent opening it is not part of the first step.
    Uint64 last = SDL_GetPerformanceCounter();
    bool running = true;
    bool paused = false;  // minimised: the game is in the background
    while (running && !harness.QuitRequested()) {
        // Measured once per frame: a resize handled in the event loop below takes effect for the
        // pointer on the next turn.
        Letterbox box = CurrentLetterbox(window, harness);
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            switch (event.type) {
                case SDL_QUIT:
                    // The break leaves only the switch, so the rest of the queue is still drained
                    // before the loop ends.
                    running = false;
                    break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP:
                case SDL_MOUSEMOTION: {
                    // The renderer rewrites event positions to its logical size;
                    // the window's own mouse position is what the letterbox converts.
                    int wx = 0;
                    int wy = 0;
                    Uint32 buttons = SDL_GetMouseState(&wx, &wy);
                    engine::Vector2 p = box.ToLogical(static_cast<float>(wx), static_cast<float>(wy));
                    if (event.type == SDL_MOUSEMOTION) {
                        engine::Input::FeedPointerMove(kMousePointer, p.x, p.y);
                    } else if (event.button.button == SDL_BUTTON_LEFT) {
                        bool down = event.type == SDL_MOUSEBUTTONDOWN;
                        // A press on a bar is outside the picture: ignore it.
                        if (down && !box.Inside(static_cast<float>(wx), static_cast<float>(wy))) break;
                        // A release is fed even from a bar, with its position clamped to the
                        // picture, so a drag that began inside can end.
                        engine::Input::FeedPointer(kMousePointer, p.x, p.y, down);
                    }
                    (void)buttons;
                    break;
                }
                case SDL_MOUSEWHEEL:
                    engine::Input::FeedScroll(static_cast<float>(event.wheel.x),
                                              static_cast<float>(event.wheel.y));
                    break;
                case SDL_KEYDOWN:
                case SDL_KEYUP:
                    // A held key makes SDL repeat its key-down; dropping the repeats keeps one
                    // press a single press for the game.
                    if (event.key.repeat == 0)
                        engine::Input::FeedKey(KeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN);
                    break;
                case SDL_TEXTINPUT:
                    engine::Input::FeedText(event.text.text);
                    break;
                case SDL_WINDOWEVENT:
                    if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                        event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                        bool focused = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                        // Set first, so Application already holds the new state when the world is
                        // told.
                        engine::Application::SetFocused(focused);
                        harness.world().SendApplicationFocus(focused);
                    } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                               event.window.event == SDL_WINDOWEVENT_RESTORED) {
                        // A minimised window is the desktop's background: the game pauses there.
                        const bool minimised = event.window.event == SDL_WINDOWEVENT_MINIMIZED;
                        // SDL also reports a restore when a maximised window returns to its normal
                        // size. Comparing with paused keeps that from sending a resume with no
                        // pause before it.
                        if (minimised != paused) {
                            paused = minimised;
                            harness.world().SendApplicationPause(paused);
                        }
                    } else if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                        running = false;
                    }
                    break;
                default:
                    break;
            }
        }
        // Leaves before another step or draw once the window has been closed.
        if (!running) break;

        Uint64 now = SDL_GetPerformanceCounter();
        double step = static_cast<double>(now - last) / static_cast<double>(frequency);
        last = now;
        // The cap drops time instead of saving it up, since last has already moved on: after a 2
        // second stall the game advances by a third of a second.
        harness.Step(std::min(step, kMaxStepSeconds));
        harness.DrawFrame(painter);

        // Vsync paces the frames; a target frame rate the game set paces them too.
        int fps = engine::Application::targetFrameRate();
        // With no target set, the wait below aims at 60 frames a second.
        if (fps <= 0) fps = 60;
        double spent =
            static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(frequency);
        // At a target of 30 a frame has 33.3 ms; if the step and draw took 10 ms, 23.3 ms are left
        // to wait. Time blocked on vsync inside the draw counts as spent, so the two waits do not
        // add up. A remainder of 1 ms or less, or a late frame's negative one, is not waited for.
        double left = 1.0 / fps - spent;
        // The wait runs the asset system's hops as they come (a download's steps), not only at frame starts.
        if (left > 0.001)
            engine::MainThread::RunPromptUntil(
                engine::MainThread::Clock::now() +
                std::chrono::duration_cast<engine::MainThread::Clock::duration>(
                    std::chrono::duration<double>(left)));
    }
    SDL_StopTextInput();
    return 0;
}

}  // namespace app
