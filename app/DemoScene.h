#pragma once

namespace engine {
class Harness;
}

namespace app {

/// The small scene the program shows until the game's own scenes exist: a
/// title, three sprites that bob, a button that counts its clicks into the
/// preferences, and a scroll list of twelve rows. Built from engine objects,
/// so the runner, the renderer and the input are tried end to end. Register
/// puts it at build index 0; Install gives a harness the drawer and the probe
/// that show and place its widgets. The game replaces this file later.
///
/// Paths: "Demo/Title", "Demo/Sprites/Flower|Leaf|Sun", "Demo/PlayButton",
/// "Demo/List/Row0".."Demo/List/Row11".
class DemoScene final {
public:
    static constexpr int kBuildIndex = 0;

    static void Register();
    static void Install(engine::Harness& harness);
};

}  // namespace app
