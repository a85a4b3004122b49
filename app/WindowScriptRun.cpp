#include "app/WindowScriptRun.h"

#include <SDL.h>

#include <memory>
#include <string>

#include "app/GameWindow.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/SdlPainter.h"
#include "engine/runner/Harness.h"

namespace app {
namespace {

/// Empties the window's event queue, so the desktop sees it answer; true
/// when the window was asked to close.
bool DrainEvents() {
    bool close = false;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) close = true;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) close = true;
    }
    return close;
}

engine::ScriptResult Failed(const std::string& message) {
    engine::ScriptResult result;
    result.ok = false;
    result.message = message;
    return result;
}

}  // namespace

engine::ScriptResult WindowScriptRun::Run(engine::Harness& harness) {
    std::string problem;
    std::unique_ptr<GameWindow> window = GameWindow::Open(harness.options(), problem);
    if (window == nullptr) return Failed(problem);
    engine::SdlPainter& painter = window->painter();

    bool closed = false;
    harness.SetFramePresenter([&harness, &painter, &closed] {
        if (DrainEvents() && !closed) {
            closed = true;
            engine::Log::Warning("window: closed while the script runs; it stops after this line");
            engine::Application::Quit();
        }
        harness.DrawFrame(painter);
    });
    // The frame the script stands on is drawn once more, read back on its way to the screen.
    harness.SetScreenshotSource([&harness, &painter] {
        painter.CaptureNextFrame();
        harness.DrawFrame(painter);
        return painter.TakeCapture();
    });
    harness.DrawFrame(painter);  // the started game, before the first line
    engine::ScriptResult result = harness.RunFile(harness.options().scriptFile);
    harness.SetFramePresenter(nullptr);
    harness.SetScreenshotSource(nullptr);
    if (closed) return Failed("the window was closed before the script's end");
    return result;
}

}  // namespace app
