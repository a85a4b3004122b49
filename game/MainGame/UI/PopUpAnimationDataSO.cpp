/*
 * Turns a JSON content file into popup animation settings. Load starts from the struct's defaults
 * and lets the readers overwrite the fields whose members are present, so a partial file works.
 * Lists of the wrong length are reported as a ContentError with file and field. Validate runs
 * last, over defaults and read values together. Shared keeps one loaded object and hands out the
 * same pointer until the content root changes.
 */
#include "game/MainGame/UI/PopUpAnimationDataSO.h"

#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/ContentFolder.h"

namespace game {
namespace {

using Numbers = std::vector<float>;

/// The member as a list of numbers, or none when absent.
const engine::json::Value* Member(const engine::ContentFile& file, const char* field) {
    const engine::json::Value& json = file.Json();
    // A file whose top level is not an object counts as having no members, so Load then gives
    // plain defaults.
    if (!json.is_object() || !json.contains(field)) return nullptr;
    return &json.at(field);
}

Numbers NumbersOf(const engine::ContentFile& file, const std::string& field, const engine::json::Value& value,
                  size_t count) {
    // Because the length is checked here, callers can index the result up to count - 1 without
    // testing it.
    if (!value.is_array() || value.size() != count)
        throw engine::ContentError(file.Name(), field, "must be " + std::to_string(count) + " numbers");
    Numbers numbers;
    for (const engine::json::Value& entry : value) {
        if (!entry.is_number()) throw engine::ContentError(file.Name(), field, "must hold numbers");
        numbers.push_back(entry.get<float>());
    }
    return numbers;
}

void ReadVector2(const engine::ContentFile& file, const char* field, engine::Vector2& out) {
    if (const engine::json::Value* value = Member(file, field)) {
        Numbers n = NumbersOf(file, field, *value, 2);
        out = {n[0], n[1]};
    }
}

void ReadVector3(const engine::ContentFile& file, const char* field, engine::Vector3& out) {
    if (const engine::json::Value* value = Member(file, field)) {
        Numbers n = NumbersOf(file, field, *value, 3);
        out = {n[0], n[1], n[2]};
    }
}

void ReadCurve(const engine::ContentFile& file, const char* field, engine::AnimationCurve& out) {
    const engine::json::Value* value = Member(file, field);
    if (value == nullptr) return;
    // An absent curve keeps its default, but an empty array is refused, as it would replace that
    // default with a curve without keys.
    if (!value->is_array() || value->empty()) throw engine::ContentError(file.Name(), field, "needs keys");
    std::vector<engine::Keyframe> keys;
    for (size_t i = 0; i < value->size(); ++i) {
        // The index becomes part of the reported field: a bad third key of xInCurve is named
        // xInCurve[2].
        Numbers n = NumbersOf(file, std::string(field) + "[" + std::to_string(i) + "]", value->at(i), 4);
        keys.emplace_back(n[0], n[1], n[2], n[3]);
    }
    out = engine::AnimationCurve(std::move(keys));
}

void ReadGradient(const engine::ContentFile& file, engine::Gradient& out) {
    const engine::json::Value* value = Member(file, "bgColor");
    if (value == nullptr) return;
    std::vector<engine::GradientColorKey> colours;
    std::vector<engine::GradientAlphaKey> alphas;
    if (value->contains("colorKeys"))
        for (const engine::json::Value& key : value->at("colorKeys")) {
            Numbers n = NumbersOf(file, "bgColor.colorKeys", key, 4);
            // The fourth number is the key's time, so [1, 0, 0, 0.5] is red at the halfway point.
            // Alpha is fixed at 1 here because opacity has its own keys below.
            colours.push_back({engine::Color(n[0], n[1], n[2], 1.0f), n[3]});
        }
    if (value->contains("alphaKeys"))
        for (const engine::json::Value& key : value->at("alphaKeys")) {
            Numbers n = NumbersOf(file, "bgColor.alphaKeys", key, 2);
            alphas.push_back({n[0], n[1]});
        }
    // Replaces the whole gradient: a key list missing from the file is passed on empty, not filled
    // from the default.
    out = engine::Gradient(std::move(colours), std::move(alphas));
}

}  // namespace

void PopUpAnimationDataSO::Validate(const std::string& assetName) const {
    // The animation divides frame time by these four durations. Zero would break the progress
    // value, and a negative one would make it run backwards, so a loop waiting for 1 would not
    // end.
    if (speed.x <= 0) throw engine::ContentError(assetName, "speed.x", "must be above 0");
    if (speed.y <= 0) throw engine::ContentError(assetName, "speed.y", "must be above 0");
    if (bgSpeed.x <= 0) throw engine::ContentError(assetName, "bgSpeed.x", "must be above 0");
    if (bgSpeed.y <= 0) throw engine::ContentError(assetName, "bgSpeed.y", "must be above 0");
}

PopUpAnimationDataSO PopUpAnimationDataSO::Load(const engine::ContentFile& file) {
    PopUpAnimationDataSO data;
    ReadVector2(file, "interval", data.interval);
    ReadVector2(file, "speed", data.speed);
    ReadVector3(file, "startScale", data.startScale);
    ReadVector3(file, "endScale", data.endScale);
    ReadCurve(file, "xInCurve", data.xInCurve);
    ReadCurve(file, "yInCurve", data.yInCurve);
    ReadCurve(file, "xOutCurve", data.xOutCurve);
    ReadCurve(file, "yOutCurve", data.yOutCurve);
    ReadGradient(file, data.bgColor);
    ReadVector2(file, "bgSpeed", data.bgSpeed);
    ReadVector2(file, "canvasAlpha", data.canvasAlpha);
    if (const engine::json::Value* value = Member(file, "canvasAlphaFadeSpeed")) {
        if (!value->is_number())
            throw engine::ContentError(file.Name(), "canvasAlphaFadeSpeed", "must be a number");
        data.canvasAlphaFadeSpeed = value->get<float>();
    }
    data.Validate(file.Name());
    return data;
}

std::shared_ptr<const PopUpAnimationDataSO> PopUpAnimationDataSO::Shared() {
    // Read per content folder: tests and runs that point elsewhere get their own.
    static std::string folder;
    static std::shared_ptr<const PopUpAnimationDataSO> shared;
    engine::ContentFolder content = engine::ContentFolder::Default();
    std::string root = content.Root().string();
    // Tested ahead of the cache, so a content folder without the file gives none even when another
    // folder's data is still held.
    if (!content.Exists(kContentFile)) return nullptr;  // content without one: popups open at once
    if (shared == nullptr || folder != root) {
        // If Load throws, neither static has changed and the next call tries again. On a change of
        // folder, popups holding the earlier object keep it alive through their own pointers.
        shared = std::make_shared<const PopUpAnimationDataSO>(Load(content.Open(kContentFile)));
        folder = root;
    }
    return shared;
}

}  // namespace game
