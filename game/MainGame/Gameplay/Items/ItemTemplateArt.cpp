/*
 * Supplies sprites and child objects for item templates. Tile answers existing artwork by name or
 * draws a 32 by 32 picture in its place; AddRenderer attaches a sprite at a sorting order. The
 * three mark builders combine both on a new child of root, placed and scaled relative to it.
 */
#include "game/MainGame/Gameplay/Items/ItemTemplateArt.h"

#include <utility>
#include <vector>

#include "engine/render/SpriteLibrary.h"

namespace game {

engine::SpritePtr ItemTemplateArt::Tile(const std::string& name, engine::Color colour, bool ring) {
    // When artwork exists, colour and ring have no effect.
    if (engine::SpriteLibrary::HasArtwork(name)) return engine::SpriteLibrary::Get(name);
    constexpr int kSize = 32;
    std::vector<engine::Color32> pixels(kSize * kSize);
    engine::Color32 fill = engine::Color32(colour);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Offsets run from -15.5 to 15.5, so the shape is centred between the two middle
            // pixels.
            float dx = x - (kSize - 1) * 0.5f, dy = y - (kSize - 1) * 0.5f;
            float r2 = dx * dx + dy * dy;
            // For a ring, pixel (15, 1) has r2 210.5, between 156.25 and 240.25, and is filled;
            // pixel (15, 15) with 0.5 and the corner with 480.5 stay transparent.
            bool inside = !ring || (r2 <= 15.5f * 15.5f && r2 >= 12.5f * 12.5f);
            pixels[y * kSize + x] = inside ? fill : engine::Color32{0, 0, 0, 0};
        }
    }
    engine::SpriteInfo info;
    // 32 pixels at 32 per unit make the drawn tile one unit wide, so a mark's local scale is its
    // size in root's units.
    info.pixelsPerUnit = static_cast<float>(kSize);
    return engine::Sprite::FromPixels(name, kSize, kSize, pixels, info);
}

engine::SpriteRenderer& ItemTemplateArt::AddRenderer(engine::GameObject& object, engine::SpritePtr sprite,
                                                     int order) {
    engine::SpriteRenderer& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.sortingOrder = order;
    return renderer;
}

engine::GameObject& ItemTemplateArt::AddClock(engine::GameObject& root, int order, const std::string& tile,
                                              engine::Color colour) {
    engine::GameObject& clock = engine::GameObject::Create("Timer", &root);
    clock.transform().SetLocalPosition({0.0f, -0.3f, 0.0f});
    clock.transform().SetLocalScale({0.6f, 0.2f, 1.0f});
    AddRenderer(clock, Tile(tile, colour), order);
    clock.SetActive(false);
    return clock;
}

engine::GameObject& ItemTemplateArt::AddReadyMark(engine::GameObject& root, int order) {
    engine::GameObject& ready = engine::GameObject::Create("Ready", &root);
    ready.transform().SetLocalPosition({0.3f, 0.3f, 0.0f});
    ready.transform().SetLocalScale({0.2f, 0.2f, 1.0f});
    AddRenderer(ready, Tile("Board/Ready", engine::Color(0.45f, 0.80f, 0.95f, 1.0f)), order);
    return ready;
}

engine::GameObject& ItemTemplateArt::AddMaxTick(engine::GameObject& root, int order) {
    engine::GameObject& max = engine::GameObject::Create("MaxTick", &root);
    max.transform().SetLocalPosition({-0.3f, 0.3f, 0.0f});
    max.transform().SetLocalScale({0.25f, 0.25f, 1.0f});
    AddRenderer(max, Tile("Board/MaxTick", engine::Color(0.95f, 0.75f, 0.2f, 1.0f)), order);
    max.SetActive(false);
    return max;
}

}  // namespace game
