/*
 * Blurs a camera's picture through a post-process hook that exists while the component is enabled.
 * The hook's second callback says whether a frame has work, and OnRenderImage then decides by
 * mode: a timer drives continuous blurs, the UpdateMaterial flag one-time ones. Both end in
 * BlurPass, which shrinks and blurs the source through temporary textures and composites the
 * result into the destination.
 */
#include "game/MainGame/MobileBlur/MobileBlur.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/material/Graphics.h"
#include "engine/material/PostProcess.h"
#include "engine/material/Shader.h"
#include "engine/world/Camera.h"

namespace game {

namespace {

constexpr float kMinimumFrequency = 0.16f;

}  // namespace

int MobileBlur::blurAmountString() {
    static const int id = engine::Shader::PropertyToID("_BlurAmount");
    return id;
}

int MobileBlur::blurTexString() {
    static const int id = engine::Shader::PropertyToID("_BlurTex");
    return id;
}

int MobileBlur::maskTexString() {
    static const int id = engine::Shader::PropertyToID("_MaskTex");
    return id;
}

void MobileBlur::OnEnable() {
    engine::Camera* camera = GetComponent<engine::Camera>();
    if (camera == nullptr) return;
    // The callbacks hold a weak reference, so a call after the component is destroyed does
    // nothing. Without a camera hook_ stays 0 and OnDisable has nothing to remove.
    engine::Weak<MobileBlur> self(this);
    hook_ = engine::PostProcess::Add(
        camera->postProcessKey(),
        [self](engine::RenderTexture& source, engine::RenderTexture& destination) {
            if (MobileBlur* blur = self.Get()) blur->OnRenderImage(source, destination);
        },
        [self] {
            // A one-time blur writes only when asked; between requests its picture stays.
            MobileBlur* blur = self.Get();
            // Continuous mode answers true on every frame because its timer advances inside
            // OnRenderImage.
            return blur != nullptr &&
                   (blur->executionMode == EXECUTION_MODE::CONTINOUS || blur->UpdateMaterial);
        });
}

void MobileBlur::OnDisable() {
    if (hook_ != 0) engine::PostProcess::Remove(hook_);
    hook_ = 0;
}

bool MobileBlur::ValidateFrequency() {
    if (freq >= kMinimumFrequency) return true;
    // Raised to the minimum, so a bad rate costs one frame's timer step and the next check passes.
    freq = kMinimumFrequency;
    // Once: the render step runs every frame and must not flood the log.
    if (!rateErrorLogged_) engine::Log::Error("Blue Update Rate must be greater than or equal to 0.16f");
    rateErrorLogged_ = true;
    return false;
}

void MobileBlur::SetContinousUpdateFreq(float milliSeconds) {
    freq = milliSeconds;
    ValidateFrequency();
}

void MobileBlur::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
    if (executionMode == EXECUTION_MODE::CONTINOUS) {
        if (ValidateFrequency()) {
            // The step counts rendered frames, not elapsed time: at freq 12.5 it is 0.08 / 0.16 =
            // 0.5, so every second frame blurs; at 0.16 a single step already passes 1.
            initialTimer += (1.0f / freq) / kMinimumFrequency;
            if (initialTimer >= 1.0f) {
                BlurPass(source, destination);
                initialTimer = 0.0f;
            }
        }
    }
    CheckForMaterialUpdateRequest(source, destination);
    // Frames without a pass leave the destination alone: the last blur stays on show.
}

void MobileBlur::CheckForMaterialUpdateRequest(engine::RenderTexture& source,
                                               engine::RenderTexture& destination) {
    if (executionMode != EXECUTION_MODE::ONE_TIME || !UpdateMaterial) return;
    BlurPass(source, destination);
    // Cleared after the pass, so one request gives one blur. Continuous mode leaves the flag
    // alone, and a pending request is served once the mode changes to ONE_TIME.
    UpdateMaterial = false;
}

void MobileBlur::BlurPass(engine::RenderTexture& source, engine::RenderTexture& destination) {
    if (material == nullptr) {
        engine::Graphics::Blit(source, destination);
        return;
    }
    material->SetKeyword(kernelKeyword, KernelSize != 2);
    material->SetFloat(blurAmountString(), BlurAmount);
    // A set mask is handed over on every pass; a null one only when it replaces a mask, which
    // clears the old texture from the material.
    if (maskTexture != nullptr || maskTexture != previous) {
        previous = maskTexture;
        material->SetTexture(maskTexString(), maskTexture);
    }
    // Zero blur is a plain copy and needs no temporary textures.
    if (BlurAmount == 0.0f) {
        engine::Graphics::Blit(source, destination);
        return;
    }
    int w = source.width();
    int h = source.height();
    // The chain by pass count: {divisor} of each texture in order; a texture
    // listed again is written back into. The last entry is the result.
    std::vector<int> chain;
    // With 3 passes a 1920x1080 source goes to 480x270, then 240x135, then back into the first
    // 480x270 texture. Other counts leave the chain empty.
    switch (NumberOfPasses) {
        case 1:
            chain = {2};
            break;
        case 2:
            chain = {4, 2};
            break;
        case 3:
            chain = {4, 8, 4};
            break;
        case 4:
            chain = {4, 8, 16, 8};
            break;
        case 5:
            chain = {4, 8, 16, 8, 4};
            break;
        default:
            break;
    }
    std::shared_ptr<engine::RenderTexture> result;
    std::vector<std::shared_ptr<engine::RenderTexture>> made;  // by divisor, first use
    engine::RenderTexture* read = &source;
    for (int divisor : chain) {
        std::shared_ptr<engine::RenderTexture> target;
        for (const std::shared_ptr<engine::RenderTexture>& texture : made) {
            // Textures are matched by size, clamped to at least 1 pixel, so a repeated divisor
            // finds its earlier texture instead of taking another from the pool.
            if (texture->width() == std::max(1, w / divisor) && texture->height() == std::max(1, h / divisor))
                target = texture;
        }
        if (target == nullptr) {
            target = engine::RenderTexture::GetTemporary(w / divisor, h / divisor, 0, source.format());
            made.push_back(target);
        }
        engine::Graphics::Blit(*read, *target, material.get(), 0);
        // Each step reads what the previous one wrote; only the first reads the full-size source.
        read = target.get();
        result = target;
    }
    // The steps go back to the pool now; the result once composited.
    for (std::shared_ptr<engine::RenderTexture>& texture : made) {
        if (texture != result) engine::RenderTexture::ReleaseTemporary(std::move(texture));
    }
    // An empty chain sets no blur texture here, yet the composite pass still writes the
    // destination.
    material->SetTexture(blurTexString(), result != nullptr ? result->ToSprite() : nullptr);
    engine::Graphics::Blit(source, destination, material.get(), 1);
    // Released after the composite because the material samples it there; an earlier release would
    // let the pool hand it out while still in use.
    if (result != nullptr) engine::RenderTexture::ReleaseTemporary(std::move(result));
}

}  // namespace game
