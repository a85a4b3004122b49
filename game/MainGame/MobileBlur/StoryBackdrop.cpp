/*
 * Prepares the scene for showing the story behind the board: it limits the story camera to one
 * layer, puts a large hidden square in front of that camera, and hands the square to a new blur
 * handler. Build creates the square first because the handler keeps a pointer to its renderer.
 */
#include "game/MainGame/MobileBlur/StoryBackdrop.h"

#include <memory>
#include <vector>

#include "engine/content/ContentFolder.h"
#include "engine/render/Sprite.h"
#include "engine/world/Camera.h"
#include "engine/world/LayerMask.h"
#include "engine/world/SpriteRenderer.h"
#include "game/MainGame/MobileBlur/BlurHandler.h"

namespace game {

void StoryBackdrop::Build(engine::Scene& scene, engine::GameObject& storyCamera) {
    engine::LayerMask::SetLayerName(kStoryLayer, "Story");
    // The mask has one bit set, 1 << 12 = 4096, so objects on other layers are not drawn by this
    // camera.
    if (engine::Camera* camera = storyCamera.GetComponent<engine::Camera>())
        camera->cullingMask = engine::LayerMask(1 << kStoryLayer);

    engine::Vector3 eye = storyCamera.transform().position();
    // A white square scaled over the whole view, coloured by the settings' tint; off until the blur.
    engine::GameObject& tint = engine::GameObject::CreateInScene("BlackTint", scene);
    tint.layer = kStoryLayer;
    tint.transform().SetPosition({eye.x, eye.y, 0.0f});
    tint.transform().SetLocalScale({40.0f, 40.0f, 1.0f});
    engine::SpriteInfo info;
    // At one pixel per unit the 1 by 1 sprite is one world unit wide, so the scale of 40 gives a
    // 40 by 40 square.
    info.pixelsPerUnit = 1.0f;
    engine::SpriteRenderer& tintRenderer = tint.AddComponent<engine::SpriteRenderer>();
    tintRenderer.sprite = engine::Sprite::FromPixels(
        "BlackTint", 1, 1, std::vector<engine::Color32>(1, engine::Color32(255, 255, 255, 255)), info);
    tintRenderer.sortingOrder = 1000;
    tintRenderer.SetEnabled(false);

    BlurHandler& handler =
        engine::GameObject::CreateInScene("BlurHandler", scene).AddComponent<BlurHandler>();
    handler.blackTint = &tintRenderer;
    engine::ContentFolder folder = engine::ContentFolder::Default();
    if (folder.Exists(BlurSettingsSO::kContentFile))
        handler.metaBlurSettings =
            std::make_shared<BlurSettingsSO>(BlurSettingsSO::Load(folder.Open(BlurSettingsSO::kContentFile)));
}

}  // namespace game
