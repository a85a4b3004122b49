/*
 * Builds the demo's object tree in fractions of the screen size, and connects it to a harness for
 * drawing and probing. Register hands Build over as the scene's builder, while Install adds a
 * drawer and a probe that work on whatever DemoWidgets exist. The widgets are the shared state:
 * DemoButton writes a label and DemoList writes row rectangles and clips, and the drawer and probe
 * read them back. Both go through DrawnRect, so a bobbing sprite is reported where it is painted.
 */
#include "app/DemoScene.h"

#include <string>

#include "app/DemoButton.h"
#include "app/DemoHome.h"
#include "app/DemoList.h"
#include "app/DemoWidget.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/runner/Harness.h"

namespace app {
namespace {

DemoWidget& AddWidget(engine::GameObject& object, engine::ScreenRect rect, engine::Color colour,
                      std::string label = {}, std::string sprite = {}) {
    DemoWidget& widget = object.AddComponent<DemoWidget>();
    widget.rect = rect;
    widget.colour = colour;
    widget.label = std::move(label);
    widget.sprite = std::move(sprite);
    return widget;
}

void Build(engine::Scene& scene) {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    const float margin = w * 0.06f;

    engine::GameObject& root = engine::GameObject::CreateInScene("Demo", scene);
    root.AddComponent<DemoHome>();

    engine::GameObject& title = engine::GameObject::Create("Title", &root);
    AddWidget(title, {margin, h * 0.88f, w - 2 * margin, h * 0.08f}, engine::Color(0.95f, 0.78f, 0.35f, 1.0f),
              "Bloomvale");

    engine::GameObject& sprites = engine::GameObject::Create("Sprites", &root);
    // Each name serves twice: as the object's name and, after "Demo/", as the sprite's library
    // name. Changing one here changes both the object path and the picture looked up.
    const char* names[] = {"Flower", "Leaf", "Sun"};
    const float size = std::min(w * 0.22f, h * 0.12f);
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& sprite = engine::GameObject::Create(names[i], &sprites);
        // Centres sit at 20%, 50% and 80% of the width, and half the size is taken off to get the
        // left edge. With w = 500 and size = 100 the sprites start at 50, 200 and 350.
        float x = w * (0.2f + 0.3f * static_cast<float>(i)) - size * 0.5f;
        DemoWidget& widget = AddWidget(sprite, {x, h * 0.70f, size, size}, engine::Color::White(), {},
                                       std::string("Demo/") + names[i]);
        widget.bobPixels = size * 0.1f;
        // Periods of 1.5, 2 and 2.5 seconds keep the three sprites from swinging in step.
        widget.bobSeconds = 1.5f + 0.5f * static_cast<float>(i);
    }

    engine::GameObject& button = engine::GameObject::Create("PlayButton", &root);
    AddWidget(button, {w * 0.25f, h * 0.56f, w * 0.5f, h * 0.08f}, engine::Color(0.30f, 0.65f, 0.40f, 1.0f),
              "Tapped 0");
    // DemoButton looks up its DemoWidget in Start and keeps that result, so the widget has to be
    // on the object by then. Start also replaces the "Tapped 0" label with the saved count.
    button.AddComponent<DemoButton>();

    engine::GameObject& list = engine::GameObject::Create("List", &root);
    engine::ScreenRect viewport{margin, h * 0.05f, w - 2 * margin, h * 0.46f};
    // The panel behind the rows is a widget on the list object itself. DemoList sets a clip on its
    // children only, so this one is drawn without a clip.
    AddWidget(list, viewport, engine::Color(0.20f, 0.23f, 0.30f, 1.0f));
    DemoList& scroll = list.AddComponent<DemoList>();
    scroll.viewport = viewport;
    scroll.rowHeight = h * 0.065f;
    scroll.spacing = h * 0.008f;
    for (int i = 0; i < 12; ++i) {
        engine::GameObject& row = engine::GameObject::Create("Row" + std::to_string(i), &list);
        float shade = i % 2 == 0 ? 0.42f : 0.36f;
        // The viewport is only a starting rectangle: DemoList's LateUpdate gives each row its own
        // place and clip.
        AddWidget(row, viewport, engine::Color(shade, shade + 0.05f, shade + 0.15f, 1.0f),
                  "Row " + std::to_string(i + 1));
    }
}

// Flips from y up to y down. The rectangle's y is its bottom edge before and its top edge after,
// so the height is subtracted too: y 100 and height 50 on a 960-high screen give 960 - 100 - 50 =
// 810.
engine::RectF ToPainter(const engine::ScreenRect& rect, float screenHeight) {
    return engine::RectF{rect.x, screenHeight - rect.y - rect.height, rect.width, rect.height};
}

void Draw(engine::World& world, engine::Painter& painter) {
    const float height = static_cast<float>(painter.Height());
    for (DemoWidget* widget : world.FindObjectsOfType<DemoWidget>()) {
        if (!widget->isActiveAndEnabled()) continue;
        if (widget->clip) painter.PushClip(ToPainter(*widget->clip, height));
        engine::RectF dest = ToPainter(widget->DrawnRect(), height);
        if (widget->sprite.empty()) {
            painter.FillRect(dest, widget->colour);
        } else {
            engine::SpriteDrawOptions options;
            options.colour = widget->colour;
            painter.DrawSprite(*engine::SpriteLibrary::Get(widget->sprite), dest, options);
        }
        if (!widget->label.empty()) {
            engine::TextStyle style;
            // Text takes 45% of the rectangle's height but at least 12: a height of 60 gives 27,
            // while a height of 20 would give 9 and is raised to 12.
            style.size = std::max(12.0f, dest.h * 0.45f);
            style.colour = engine::Color(0.08f, 0.08f, 0.10f, 1.0f);
            engine::TextOptions options;
            options.alignH = engine::TextAlignH::Center;
            options.alignV = engine::TextAlignV::Middle;
            painter.DrawText(widget->label, dest, style, options);
        }
        // Matches the PushClip above under the same condition, so one row's clip does not carry
        // over to the next widget.
        if (widget->clip) painter.PopClip();
    }
}

}  // namespace

void DemoScene::Register() {
    engine::SceneManager::Register(kBuildIndex, "Demo", Build);
}

void DemoScene::Install(engine::Harness& harness) {
    engine::World* world = &harness.world();  // the harness owns the world and outlives its drawers
    // The lambda copies the pointer, because the local variable is gone once Install returns.
    harness.AddDrawer(0, [world](engine::Painter& painter) { Draw(*world, painter); });
    harness.AddProbe([](engine::GameObject& object, engine::ObjectView& view) {
        DemoWidget* widget = object.GetComponent<DemoWidget>();
        if (widget == nullptr) return;
        engine::ScreenRect rect = widget->DrawnRect();
        if (widget->clip) {
            // A row scrolled out of the viewport is not on screen; a row half
            // in is placed by its visible part, so a tap lands on what shows.
            const engine::ScreenRect& clip = *widget->clip;
            // Intersects the two rectangles: a row from y 480 to 540 in a clip ending at 500 is
            // reported as 480 to 500, a height of 20.
            float left = std::max(rect.x, clip.x);
            float bottom = std::max(rect.y, clip.y);
            float right = std::min(rect.x + rect.width, clip.x + clip.width);
            float top = std::min(rect.y + rect.height, clip.y + clip.height);
            // Rectangles that merely touch have no visible area and count as hidden too; the view
            // then gets neither rectangle nor text here.
            if (right <= left || top <= bottom) return;
            rect = engine::ScreenRect{left, bottom, right - left, top - bottom};
        }
        view.rect = rect;
        if (!widget->label.empty()) view.text = widget->label;
    });
}

}  // namespace app
