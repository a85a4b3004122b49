/*
 * Stacks the shown buttons of a home panel edge from top to bottom inside a clipped, vertically
 * scrolling area. Template builds the area and its content; Add puts a button in and calls
 * Arrange, which places the buttons and sizes the content. Hidden buttons take no room, so Arrange
 * has to run again after one is shown or hidden.
 */
#include "game/MainGame/UI/Home/HomeButtonColumn.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace game {

void HomeButtonColumn::Add(engine::GameObject& button) {
    button.SetParent(&Content(), false);
    Arrange();
}

engine::GameObject& HomeButtonColumn::Content() {
    engine::RectTransform* rect = content.Get();
    // Without a content object buttons go under the column itself, where Arrange leaves them
    // unplaced.
    return rect == nullptr ? gameObject() : rect->gameObject();
}

int HomeButtonColumn::ShownCount() const {
    engine::RectTransform* rect = content.Get();
    if (rect == nullptr) return 0;
    int shown = 0;
    for (engine::GameObject* child : rect->gameObject().Children())
        if (child->activeSelf()) ++shown;
    return shown;
}

void HomeButtonColumn::Arrange() {
    engine::RectTransform* rect = content.Get();
    if (rect == nullptr) return;
    float y = 0.0f;
    for (engine::GameObject* child : rect->gameObject().Children()) {
        engine::RectTransform* button = child->GetComponent<engine::RectTransform>();
        if (button == nullptr || !child->activeSelf()) continue;
        const engine::Vector2 size = button->size();
        // Only a button too wide is scaled: a feature's own pulse on a fitting one stays its own.
        const float scale = size.x > kWidth ? kWidth / size.x : 1.0f;
        if (scale < 1.0f) child->transform().SetLocalScale({scale, scale, 1.0f});
        const float height = size.y * scale;
        // Each button hangs from the content's top edge at its own centre.
        button->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        // Two fitting buttons 100 high get centres at -50 and -(150 + kSpacing), and the content
        // becomes 200 + kSpacing high.
        button->SetAnchoredPosition({0.0f, -(y + height / 2.0f)});
        y += height + kSpacing;
    }
    // Drops the gap after the last button; an empty column would come out negative and is held at
    // 0.
    const float height = std::max(0.0f, y - kSpacing);
    if (std::abs(rect->sizeDelta().y - height) > 0.01f) rect->SetSizeDelta({0.0f, height});
}

HomeButtonColumn& HomeButtonColumn::Template(engine::GameObject& panel, const std::string& name,
                                             bool leftEdge, float top, float bottom) {
    engine::GameObject& root = engine::GameObject::Create(name, &panel);
    engine::RectTransform& area = root.AddComponent<engine::RectTransform>();
    const float x = leftEdge ? 0.0f : 1.0f;
    // Offsets count from the chosen edge: on the right the column runs from -(kEdgeInset + kWidth)
    // to -kEdgeInset.
    const float inset = leftEdge ? kEdgeInset : -kEdgeInset - kWidth;
    area.SetAnchors({x, 0.0f}, {x, 1.0f});
    area.SetPivot({0.5f, 1.0f});
    area.SetOffsetMin({inset, bottom});
    area.SetOffsetMax({inset + kWidth, -top});
    // No surface of its own: a tap between two buttons reaches the story behind,
    // a drag that starts on a button scrolls the column.
    root.AddComponent<engine::RectMask2D>();

    engine::GameObject& list = engine::GameObject::Create("Content", &root);
    engine::RectTransform& listRect = list.AddComponent<engine::RectTransform>();
    listRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    // With the pivot on the top edge the content grows downwards as Arrange sets its height, and
    // its width follows the area.
    listRect.SetPivot({0.5f, 1.0f});
    listRect.SetSizeDelta({0.0f, 0.0f});
    engine::ScrollRect& scroll = root.AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = engine::ScrollRect::MovementType::Clamped;
    scroll.viewport = &area;
    scroll.content = &listRect;

    HomeButtonColumn& column = root.AddComponent<HomeButtonColumn>();
    column.content = &listRect;
    return column;
}

}  // namespace game
