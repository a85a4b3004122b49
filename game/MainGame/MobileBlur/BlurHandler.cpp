/*
 * Switches a camera's blur component and a tint renderer as a pair, through weak references, so
 * either may be absent while the other still follows the toggle. ToggleBlur first makes sure the
 * component exists and is set up; Blur and DeBlur then act on the stored references alone.
 */
#include "game/MainGame/MobileBlur/BlurHandler.h"

namespace game {

void BlurHandler::ToggleBlur(bool toggle, engine::GameObject* targetCamera) {
    ValidateBlurComponent(targetCamera);
    if (toggle) {
        Blur();
    } else {
        DeBlur();
    }
}

void BlurHandler::ValidateBlurComponent(engine::GameObject* targetCamera) {
    // A live component is kept whatever camera is passed, so the settings are copied once; after
    // it is destroyed, the next call with a camera sets one up again.
    if (mobileBlurMeta.Get() != nullptr || targetCamera == nullptr) return;
    MobileBlur* blur = targetCamera->GetComponent<MobileBlur>();
    if (blur == nullptr) {
        blur = &targetCamera->AddComponent<MobileBlur>();
        blur->SetEnabled(false);  // on with Blur
    }
    mobileBlurMeta = blur;
    if (const BlurSettingsSO* settings = metaBlurSettings.get()) {
        blur->NumberOfPasses = settings->NumberOfPasses;
        blur->KernelSize = settings->KernelSize;
        blur->BlurAmount = settings->BlurAmount;
        blur->maskTexture = settings->maskTexture;
        blur->material = settings->material;
        blur->freq = settings->continousModeFrequency;
        blur->executionMode = settings->executionMode;
        if (engine::SpriteRenderer* tint = blackTint.Get()) tint->color = settings->tintColor;
    }
}

void BlurHandler::Blur() {
    if (MobileBlur* blur = mobileBlurMeta.Get()) {
        blur->SetEnabled(true);
        // In ONE_TIME mode enabling alone draws no blur; this request does.
        blur->UpdateMaterial = true;
    }
    if (engine::SpriteRenderer* tint = blackTint.Get()) tint->SetEnabled(true);
}

void BlurHandler::DeBlur() {
    if (MobileBlur* blur = mobileBlurMeta.Get()) blur->SetEnabled(false);
    if (engine::SpriteRenderer* tint = blackTint.Get()) tint->SetEnabled(false);
}

}  // namespace game
