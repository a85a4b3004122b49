/*
 * Gives UI images their library sprites: each image method passes a piece name and a draw type to
 * Apply, while Title just flags a text.
 */
#include "game/MainGame/UI/Widgets/UISkin.h"

#include "engine/render/SpriteLibrary.h"

namespace game {

void UISkin::Apply(engine::Image& image, const char* piece, bool sliced) {
    // Without artwork the image keeps its present sprite and type, so a caller's plain look stays
    // in place.
    if (!engine::SpriteLibrary::HasArtwork(piece)) return;
    image.SetSprite(engine::SpriteLibrary::Get(piece));
    image.type = sliced ? engine::Image::Type::Sliced : engine::Image::Type::Simple;
}

void UISkin::Panel(engine::Image& image) {
    Apply(image, "UI/Panel", true);
}

void UISkin::Button(engine::Image& image) {
    Apply(image, "UI/Button", true);
}

void UISkin::Card(engine::Image& image) {
    Apply(image, "UI/Card", true);
}

void UISkin::Plate(engine::Image& image) {
    Apply(image, "UI/Plate", true);
}

void UISkin::Badge(engine::Image& image) {
    Apply(image, "UI/Badge", false);
}

void UISkin::Halo(engine::Image& image) {
    Apply(image, "UI/Halo", true);
}

void UISkin::Title(engine::Text& text) {
    text.title = true;
}

}  // namespace game
