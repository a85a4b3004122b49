#pragma once
#include "engine/core/Behaviour.h"
#include "engine/material/Material.h"
#include "engine/material/RenderTexture.h"
#include "engine/render/Sprite.h"

namespace game {

/// A camera's blur: after the camera has drawn, its picture goes down a
/// chain of smaller textures through the blur material and the blurred
/// result is laid over it. ONE_TIME blurs once per request (UpdateBlur, the
/// blur handler's Blur) and the kept output shows meanwhile; CONTINOUS blurs
/// at a rate. Lives on the camera's object; works while enabled.
class MobileBlur final : public engine::Behaviour {
public:
    enum class EXECUTION_MODE { ONE_TIME = 0, CONTINOUS = 1 };

    float initialTimer = 0.0f;    // continuous mode's accumulator
    engine::SpritePtr previous;   // the mask last handed to the material
    bool UpdateMaterial = false;  // a one-time blur is requested
    int NumberOfPasses = 3;
    int KernelSize = 2;
    float BlurAmount = 1.0f;
    engine::SpritePtr maskTexture;
    engine::MaterialPtr material;  // pass 0 blurs while copying, pass 1 composites
    float freq = 0.16f;
    EXECUTION_MODE executionMode = EXECUTION_MODE::ONE_TIME;

    static constexpr const char* kernelKeyword = "KERNEL";
    static int blurAmountString();
    static int blurTexString();
    static int maskTexString();

    void UpdateBlur() { UpdateMaterial = true; }
    /// Stores the rate; below 0.16 it logs the error once and keeps 0.16.
    void SetContinousUpdateFreq(float milliSeconds);
    /// The one-time check on its own: a pass when one is requested.
    void CheckForMaterialUpdateRequest(engine::RenderTexture& source, engine::RenderTexture& destination);
    /// What runs after each rendered frame of the camera.
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination);
    /// One blur of source into destination.
    void BlurPass(engine::RenderTexture& source, engine::RenderTexture& destination);

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<MobileBlur>(*this); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool ValidateFrequency();  // false when freq was below 0.16 (now 0.16)
    int hook_ = 0;             // the camera's post-process hook while enabled
    bool rateErrorLogged_ = false;
};

}  // namespace game
