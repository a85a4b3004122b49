#pragma once

namespace demo {

/// A small scene of the engine's real components, with no game in it, so the
/// runner, the renderer and the input are tried end to end by DemoRunTest: an
/// orthographic camera over three tappable world sprites, and a canvas with a
/// title, a button that counts its clicks into the preferences and a scroll
/// list of twelve rows. Register puts it at build index 0 of the test's world.
///
/// Object paths (stable; scripts and tests tap them):
///   Demo                               back key (Escape) quits
///   Demo/Main Camera                   Camera (z = -10, orthographic) + Physics2DRaycaster
///   Demo/EventSystem
///   Demo/Sprites/Flower|Leaf|Sun       SpriteRenderer + BoxCollider2D; a tap tints it and
///                                      counts "Demo.SpriteTaps"
///   Demo/Canvas                        Canvas + CanvasScaler (540 x 960) + GraphicRaycaster
///   Demo/Canvas/Title                  Text "Bloomvale"
///   Demo/Canvas/PlayButton             Image + Button; clicks counted in "Demo.Taps"
///   Demo/Canvas/PlayButton/Label       Text "Tapped N"
///   Demo/Canvas/List                   Image + RectMask2D + ScrollRect (vertical)
///   Demo/Canvas/List/Content           VerticalLayoutGroup + ContentSizeFitter
///   Demo/Canvas/List/Content/Row0..Row11         Image
///   Demo/Canvas/List/Content/Row0..Row11/Label   Text "Row 1".."Row 12"
class DemoScene final {
public:
    static constexpr int kBuildIndex = 0;
    static constexpr int kRows = 12;

    static void Register();
};

}  // namespace demo
