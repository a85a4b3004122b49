/*
 * Collects the images under an object, puts one shared material on them and later clears it.
 * ReadFields creates that material, and GetImage has to fill the list before SetMaterial or
 * UnsetMaterial has anything to work on. Images destroyed in between are skipped through their
 * weak handles.
 */
#include "game/MainGame/Tutorial/Helpers/TutorialUIMaterialHelper.h"

#include <string>

namespace game {

void TutorialUIMaterialHelper::GetImage(engine::GameObject* target) {
    // Cleared before the null check, so a null target empties the list and later calls don't touch
    // the previous object's images.
    images.clear();
    if (target == nullptr) return;
    for (engine::Image* image : target->GetComponentsInChildren<engine::Image>(true))
        images.emplace_back(image);
}

void TutorialUIMaterialHelper::SetMaterial() {
    for (const engine::Weak<engine::Image>& held : images)
        if (engine::Image* image = held.Get()) image->material = material;
}

void TutorialUIMaterialHelper::UnsetMaterial() {
    // Sets null whatever the image had before, since GetImage records no earlier material.
    for (const engine::Weak<engine::Image>& held : images)
        if (engine::Image* image = held.Get()) image->material = nullptr;
}

void TutorialUIMaterialHelper::ReadFields(const TutorialFields& fields) {
    const std::string name = fields.Get("material", std::string("TutorialUI"));
    if (name.empty()) fields.Fail("material", "is empty");
    material = engine::Material::Create(name, "UI/Default");
    std::vector<float> colour = fields.Get("color", std::vector<float>{});
    // The colour is optional: with no list the material stays as created.
    if (colour.empty()) return;
    if (colour.size() != 4) fields.Fail("color", "needs 4 numbers (r, g, b, a)");
    material->SetColor(engine::Color(colour[0], colour[1], colour[2], colour[3]));
}

TutorialOperations TutorialUIMaterialHelper::Operations() {
    return {
        {"GetImage",
         {TutorialValueKind::Transform,
          [this](const TutorialValue& value) { GetImage(TransformOf(value)); }}},
        {"SetMaterial", {TutorialValueKind::None, [this](const TutorialValue&) { SetMaterial(); }}},
        {"UnsetMaterial", {TutorialValueKind::None, [this](const TutorialValue&) { UnsetMaterial(); }}},
    };
}

}  // namespace game
