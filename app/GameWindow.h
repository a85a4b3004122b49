#pragma once
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {
class SdlPainter;
struct RunnerOptions;
}  // namespace engine

namespace app {

/// The game's desktop window and the painter that draws into it: resizable,
/// opened at --size (a quarter of it at the least), closed when this dies.
/// Made by a window run for its whole length; SDL video must be up.
class GameWindow final {
public:
    /// Null, with the reason in `problem` (and logged), when no window or no
    /// renderer for it can be made.
    static std::unique_ptr<GameWindow> Open(const engine::RunnerOptions& options, std::string& problem);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    SDL_Window* window() const { return window_; }
    engine::SdlPainter& painter() const { return *painter_; }

private:
    GameWindow(SDL_Window* window, std::unique_ptr<engine::SdlPainter> painter);

    SDL_Window* window_;
    std::unique_ptr<engine::SdlPainter> painter_;
};

}  // namespace app
