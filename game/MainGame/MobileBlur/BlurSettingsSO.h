#pragma once
#include <string>

#include "engine/content/ContentFile.h"
#include "engine/material/Material.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "game/MainGame/MobileBlur/MobileBlur.h"

namespace game {

/// How the story scene behind the board is blurred, read from
/// content/FX/BlurSettingsSO.json:
///   {"maskTexture": "", "material": "MobileBlur", "executionMode": 0, "continousModeFrequency": 0.16,
///    "NumberOfPasses": 3, "KernelSize": 2, "BlurAmount": 1.5, "tintColor": [0, 0, 0, 0.3]}
/// maskTexture names a sprite (empty: none; its alpha says where the blur shows).
struct BlurSettingsSO {
    engine::SpritePtr maskTexture;
    engine::MaterialPtr material;
    MobileBlur::EXECUTION_MODE executionMode = MobileBlur::EXECUTION_MODE::ONE_TIME;
    float continousModeFrequency = 0.16f;
    int NumberOfPasses = 3;  // 1..5 blur; others composite without a blur
    int KernelSize = 2;
    float BlurAmount = 1.0f;  // >= 0
    engine::Color tintColor = engine::Color(0.0f, 0.0f, 0.0f, 0.3f);

    /// Throws engine::ContentError naming the asset and the field.
    static BlurSettingsSO Load(const engine::ContentFile& file);
    static constexpr const char* kContentFile = "FX/BlurSettingsSO";
};

}  // namespace game
