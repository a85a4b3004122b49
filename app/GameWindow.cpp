/*
 * Creates the SDL window first and its painter second, and builds a GameWindow only when both
 * exist, so an object of this class has both until its destructor releases them in reverse order.
 */
#include "app/GameWindow.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/SdlPainter.h"
#include "engine/runner/RunnerOptions.h"

namespace app {

std::unique_ptr<GameWindow> GameWindow::Open(const engine::RunnerOptions& options, std::string& problem) {
    SDL_Window* window =
        SDL_CreateWindow("Bloomvale", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        problem = std::string("cannot open a window: ") + SDL_GetError();
        engine::Log::Error("window: " + problem);
        return nullptr;
    }
    // A size below 4 divides to 0, so the minimum is held at 1.
    SDL_SetWindowMinimumSize(window, std::max(1, options.width / 4), std::max(1, options.height / 4));
    std::unique_ptr<engine::SdlPainter> painter = engine::SdlPainter::ForWindow(window);
    if (painter == nullptr) {
        // Nothing owns the window yet, so this path destroys it by hand.
        SDL_DestroyWindow(window);
        problem = "cannot draw in the window";
        return nullptr;
    }
    // The constructor is private and out of make_unique's reach, hence the plain new.
    return std::unique_ptr<GameWindow>(new GameWindow(window, std::move(painter)));
}

GameWindow::GameWindow(SDL_Window* window, std::unique_ptr<engine::SdlPainter> painter)
    : window_(window), painter_(std::move(painter)) {}

GameWindow::~GameWindow() {
    painter_.reset();  // its renderer goes before the window it draws on
    SDL_DestroyWindow(window_);
}

}  // namespace app
