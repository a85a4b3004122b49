/*
 * Builds a small scene entirely in code and gives the builder to the scene manager under a fixed
 * build index. Build makes the root and the event system, then a world of sprites with a camera,
 * then a canvas with title, button and scroll list. World and canvas each have their own
 * raycaster, through which presses reach their objects. The object names form the paths that tests
 * use, so renaming or moving an object breaks them.
 */
#include "tests/e2e/Demo/DemoScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics2DRaycaster.h"
#include "engine/world/SpriteRenderer.h"
#include "tests/e2e/Demo/DemoButton.h"
#include "tests/e2e/Demo/DemoHome.h"
#include "tests/e2e/Demo/DemoSprite.h"

namespace demo {
namespace {

const engine::Color kInk(0.08f, 0.08f, 0.10f, 1.0f);

/// A canvas object stretched between two normalised corners of its parent.
engine::RectTransform& AddRect(const std::string& name, engine::GameObject& parent, engine::Vector2 anchorMin,
                               engine::Vector2 anchorMax) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    // With no extra size and no offset the rectangle is exactly the area between the anchors: 0.25
    // to 0.75 of a parent 540 wide runs from 135 to 405.
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

engine::Text& AddLabel(engine::GameObject& parent, const std::string& text, float size) {
    engine::RectTransform& rect = AddRect("Label", parent, {0, 0}, {1, 1});
    engine::Text& label = rect.gameObject().AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.alignment = engine::TextAnchor::MiddleCenter;
    label.color = kInk;
    label.raycastTarget = false;  // the button or row under it takes the press
    // Returned so that the caller can change the defaults, as the list rows do with the colour.
    return label;
}

void BuildWorld(engine::GameObject& root) {
    engine::GameObject& eye = engine::GameObject::Create("Main Camera", &root);
    eye.tag = "MainCamera";
    // Set back from the sprites, which stand at z = 0.
    eye.transform().SetPosition({0.0f, 0.0f, -10.0f});
    engine::Camera& camera = eye.AddComponent<engine::Camera>();
    camera.orthographicSize = 5.0f;
    camera.backgroundColor = engine::Color(0.12f, 0.14f, 0.18f, 1.0f);
    eye.AddComponent<engine::Physics2DRaycaster>();

    engine::GameObject& sprites = engine::GameObject::Create("Sprites", &root);
    const char* names[] = {"Flower", "Leaf", "Sun"};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& item = engine::GameObject::Create(names[i], &sprites);
        // i - 1 centres the three on the middle: x is -1.7, 0 and 1.7.
        item.transform().SetPosition({1.7f * static_cast<float>(i - 1), 2.4f, 0.0f});
        engine::SpriteRenderer& renderer = item.AddComponent<engine::SpriteRenderer>();
        renderer.SetSprite(std::string("Demo/") + names[i]);
        engine::BoxCollider2D& box = item.AddComponent<engine::BoxCollider2D>();
        // The box takes its size from the renderer, so the sprite has to be set before this.
        box.size = renderer.LocalSize();
        item.AddComponent<DemoSprite>();
    }
}

void BuildList(engine::GameObject& canvas) {
    engine::RectTransform& list = AddRect("List", canvas, {0.06f, 0.05f}, {0.94f, 0.51f});
    list.gameObject().AddComponent<engine::Image>().color = engine::Color(0.20f, 0.23f, 0.30f, 1.0f);
    list.gameObject().AddComponent<engine::RectMask2D>();

    // Both anchors lie on the list's top edge, so the content has the list's width but no height
    // of its own; the fitter below supplies that.
    engine::RectTransform& content = AddRect("Content", list.gameObject(), {0, 1}, {1, 1});
    // With the pivot at the top, the content grows downwards from the list's top edge.
    content.SetPivot({0.5f, 1.0f});
    content.SetAnchoredPosition({0.0f, 0.0f});
    engine::VerticalLayoutGroup& column = content.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    column.SetPadding({8, 8, 8, 8});
    column.SetSpacing(8.0f);
    // Keeps the rows at their preferred height instead of stretching them over spare room.
    column.SetChildForceExpandHeight(false);
    // Twelve rows of 64, eleven gaps of 8 and padding of 8 at both ends make 768 + 88 + 16 = 872,
    // against a list 0.46 x 960 = 441.6 high, so there is something to scroll.
    content.gameObject().AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);

    for (int i = 0; i < DemoScene::kRows; ++i) {
        engine::GameObject& row =
            engine::GameObject::Create("Row" + std::to_string(i), &content.gameObject());
        // No anchors are set here, because the layout group places the rows.
        row.AddComponent<engine::RectTransform>();
        float shade = i % 2 == 0 ? 0.42f : 0.36f;
        row.AddComponent<engine::Image>().color = engine::Color(shade, shade + 0.05f, shade + 0.15f, 1.0f);
        row.AddComponent<engine::LayoutElement>().SetPreferredHeight(64.0f);
        // Object names count from 0 and texts from 1: Row0 shows "Row 1".
        AddLabel(row, "Row " + std::to_string(i + 1), 28.0f).color = engine::Color::White();
    }

    engine::ScrollRect& scroll = list.gameObject().AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    // The list is its own viewport, so the mask on it clips the rows that scroll out.
    scroll.viewport = &list;
    scroll.content = &content;
}

void BuildCanvas(engine::GameObject& root) {
    engine::GameObject& canvas = engine::GameObject::Create("Canvas", &root);
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    engine::CanvasScaler& scaler = canvas.AddComponent<engine::CanvasScaler>();
    // On a screen of this size one canvas unit is one pixel, which the row height check in
    // DemoRunTest relies on.
    scaler.referenceResolution = {540.0f, 960.0f};
    scaler.matchWidthOrHeight = 0.5f;
    canvas.AddComponent<engine::GraphicRaycaster>();

    engine::RectTransform& title = AddRect("Title", canvas, {0.06f, 0.88f}, {0.94f, 0.96f});
    engine::Text& titleText = title.gameObject().AddComponent<engine::Text>();
    titleText.SetText("Bloomvale");
    titleText.SetFontSize(52.0f);
    titleText.bold = true;
    titleText.alignment = engine::TextAnchor::MiddleCenter;
    titleText.color = engine::Color(0.95f, 0.78f, 0.35f, 1.0f);

    engine::RectTransform& button = AddRect("PlayButton", canvas, {0.25f, 0.56f}, {0.75f, 0.64f});
    button.gameObject().AddComponent<engine::Image>().color = engine::Color(0.30f, 0.65f, 0.40f, 1.0f);
    button.gameObject().AddComponent<engine::Button>();
    AddLabel(button.gameObject(), "Tapped 0", 32.0f);
    button.gameObject().AddComponent<DemoButton>();  // after its label: it shows the saved count at once

    BuildList(canvas);
}

void Build(engine::Scene& scene) {
    engine::GameObject& root = engine::GameObject::CreateInScene("Demo", scene);
    root.AddComponent<DemoHome>();
    engine::GameObject::Create("EventSystem", &root).AddComponent<engine::EventSystem>();
    BuildWorld(root);
    BuildCanvas(root);
}

}  // namespace

void DemoScene::Register() {
    // Only stores the builder. It has to run after any clearing of the registry and before the
    // scene at this index is started.
    engine::SceneManager::Register(kBuildIndex, "Demo", Build);
}

}  // namespace demo
