/*
 * Turns a JSON file into blur settings in two steps: the file is read into a plain record, and its
 * values are checked before the sprite is looked up and the material created. A rejected value
 * throws, so the caller gets no half-filled settings.
 */
#include "game/MainGame/MobileBlur/BlurSettingsSO.h"

#include "engine/content/ContentError.h"
#include "engine/json/JsonMath.h"
#include "engine/render/SpriteLibrary.h"

namespace game {

namespace {

struct Record {
    std::string maskTexture;
    std::string material = "MobileBlur";
    int executionMode = 0;
    float continousModeFrequency = 0.16f;
    int NumberOfPasses = 3;
    int KernelSize = 2;
    float BlurAmount = 1.0f;
    engine::Color tintColor = engine::Color(0.0f, 0.0f, 0.0f, 0.3f);
};
// Keys absent from the file keep the record's defaults, so an empty object loads as a one-time
// blur with three passes and kernel size 2.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Record, maskTexture, material, executionMode,
                                                continousModeFrequency, NumberOfPasses, KernelSize,
                                                BlurAmount, tintColor)

}  // namespace

BlurSettingsSO BlurSettingsSO::Load(const engine::ContentFile& file) {
    Record record = file.Read<Record>();
    // Checked while still an int: the cast below would accept 2 as well, which matches neither
    // mode.
    if (record.executionMode != 0 && record.executionMode != 1)
        throw engine::ContentError(file.Name(), "executionMode", "must be 0 (ONE_TIME) or 1 (CONTINOUS)");
    if (record.BlurAmount < 0.0f)
        throw engine::ContentError(file.Name(), "BlurAmount", "must not be below 0");
    // Reached by an explicit empty name; a missing key falls back to the default.
    if (record.material.empty()) throw engine::ContentError(file.Name(), "material", "is empty");
    BlurSettingsSO settings;
    if (!record.maskTexture.empty()) settings.maskTexture = engine::SpriteLibrary::Get(record.maskTexture);
    settings.material = engine::Material::Create(record.material, "Hidden/MobileBlur");
    settings.executionMode = static_cast<MobileBlur::EXECUTION_MODE>(record.executionMode);
    settings.continousModeFrequency = record.continousModeFrequency;
    settings.NumberOfPasses = record.NumberOfPasses;
    settings.KernelSize = record.KernelSize;
    settings.BlurAmount = record.BlurAmount;
    settings.tintColor = record.tintColor;
    return settings;
}

}  // namespace game
