#include "game/MainGame/Gameplay/Items/ItemTemplateArt.h"

#include <utility>
#include <vector>

namespace game {

engine::SpritePtr ItemTemplateArt::Tile(const std::string& name, engine::Color colour, bool ring) {
    constexpr int kSize = 32;
    std::vector<engine::Color32> pixels(kSize * kSize);
    engine::Color32 fill = engine::Color32(colour);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            float dx = x - (kSize - 1) * 0.5f, dy = y - (kSize - 1) * 0.5f;
            float r2 = dx * dx + dy * dy;
            bool inside = !ring || (r2 <= 15.5f * 15.5f && r2 >= 12.5f * 12.5f);
            pixels[y * kSize + x] = inside ? fill : engine::Color32{0, 0, 0, 0};
        }
    }
    engine::SpriteInfo info;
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

}  // namespace game
