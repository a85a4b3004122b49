#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialoguePanelReaders.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/rig/SkeletonData.h"
#include "engine/rig/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/AssetManagement/TemplateReader.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/CinematicRigAnimation.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueAnimatorAnimation.h"
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueNarrativeCharacter.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/Widgets/UISkin.h"

namespace game {
namespace {

using Apply = TemplateReader::Apply;

engine::RectTransform& Fill(engine::GameObject& object) {
    engine::RectTransform* rect = object.GetComponent<engine::RectTransform>();
    if (rect == nullptr) rect = &object.AddComponent<engine::RectTransform>();
    rect->SetStretch();
    return *rect;
}

std::vector<CinematicAnimationInfo> ReadInfos(const ContentNode& component,
                                              const engine::SkeletonData* data) {
    std::vector<CinematicAnimationInfo> infos;
    std::set<std::string> ids;
    const std::vector<ContentNode> list = component.List("cinematicAnimationInfos");
    if (list.empty()) component.Field("cinematicAnimationInfos").Fail("is empty");
    for (const ContentNode& entry : list) {
        CinematicAnimationInfo info;
        info.animationId = ComponentId(entry.RequireText("animationId"));
        info.nextAnimationId =
            ComponentId(entry.Get<std::string>("nextAnimationId", std::string(ComponentId::None)));
        info.isLoop = entry.Get<bool>("isLoop", false);
        if (!ids.insert(info.animationId.stringId).second) entry.Field("animationId").Fail("is listed twice");
        if (data != nullptr && data->FindAnimation(info.animationId.stringId) == nullptr)
            entry.Field("animationId").Fail("names no animation of the skeleton");
        infos.push_back(info);
    }
    for (std::size_t i = 0; i < infos.size(); ++i)
        if (infos[i].HasNext() && ids.count(infos[i].nextAnimationId.stringId) == 0)
            list[i].Field("nextAnimationId").Fail("names no clip of cinematicAnimationInfos");
    return infos;
}

Apply ReadCinematic(const ContentNode& component, TemplateReader&) {
    std::shared_ptr<const engine::SkeletonData> data;
    if (component.Has("skeleton")) {
        const std::string document = component.RequireText("skeleton");
        if (component.Content() == nullptr || component.Content()->Find(document) == nullptr)
            component.Field("skeleton").Fail("names no document '" + document + "' of the loaded packs");
        data = engine::SkeletonData::Load(component.Content()->Open(document));
    }
    const std::string skin = component.Get<std::string>("skin");
    if (data != nullptr && !skin.empty() && data->FindSkin(skin) == nullptr)
        component.Field("skin").Fail("names no skin of the skeleton");
    const std::vector<CinematicAnimationInfo> infos = ReadInfos(component, data.get());
    const engine::Vector2 size =
        component.Has("size") ? component.Vector2Field("size") : engine::Vector2{320.0f, 420.0f};
    const engine::Vector2 position =
        component.Has("position") ? component.Vector2Field("position") : engine::Vector2{};
    return [=](engine::GameObject& object, TemplateBuild&) {
        Fill(object);
        CinematicRigAnimation& cinematic = object.AddComponent<CinematicRigAnimation>();
        cinematic.cinematicAnimationInfos = infos;
        if (data == nullptr) return;
        engine::GameObject& figure = engine::GameObject::Create("Skeleton", &object);
        engine::RectTransform& rect = figure.AddComponent<engine::RectTransform>();
        rect.SetPointAnchors({0.5f, 0.5f}, size);
        rect.SetAnchoredPosition(position);
        engine::SkeletonGraphic& skeleton = figure.AddComponent<engine::SkeletonGraphic>();
        skeleton.initialSkinName = skin;
        skeleton.Initialize(data);
        cinematic.skeletonGraphic = &skeleton;
    };
}

// The darkening laid over a portrait: the portrait's own picture in black,
// so it dims the portrait and nothing around it.
engine::Image& Overlay(engine::GameObject& parent, const engine::SpritePtr& sprite) {
    engine::GameObject& fade = PopupBuilder::AnchoredPanel(parent, "Fade", {0.0f, 0.0f}, {1.0f, 1.0f},
                                                           engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    engine::Image& image = *fade.GetComponent<engine::Image>();
    image.SetSprite(sprite);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return image;
}

// A speaker's portrait: the content's picture, or, when the speaker is named
// and has a figure, that figure in its present look (made once the scene starts).
engine::Image& Speaker(engine::GameObject& parent, const char* name, engine::Vector2 min, engine::Vector2 max,
                       const engine::SpritePtr& sprite, const std::string& characterId) {
    engine::GameObject& object = PopupBuilder::AnchoredPanel(parent, name, min, max, engine::Color::White());
    engine::Image& image = *object.GetComponent<engine::Image>();
    image.SetSprite(sprite);
    image.preserveAspect = true;
    image.raycastTarget = false;
    if (!characterId.empty()) {
        DialogueNarrativeCharacter& portrait = DialogueNarrativeCharacter::AddTo(object);
        portrait.characterId = ComponentId(characterId);
    }
    return Overlay(object, sprite);
}

engine::Text& Box(engine::GameObject& parent, const char* name, engine::Vector2 min, engine::Vector2 max,
                  engine::Weak<engine::GameObject>& boxField) {
    engine::GameObject& box = PopupBuilder::AnchoredPanel(parent, name, min, max, PopupBuilder::kPanelColour);
    engine::Image& image = *box.GetComponent<engine::Image>();
    image.raycastTarget = false;
    UISkin::Panel(image);
    boxField = &box;
    box.SetActive(false);
    return PopupBuilder::AnchoredLabel(box, "Text", "", {0.06f, 0.1f}, {0.94f, 0.9f}, 26.0f);
}

Apply ReadAnimatorScene(const ContentNode& component, TemplateReader&) {
    const float time = component.Get<float>("_animationTime", 0.4f);
    if (time <= 0.0f) component.Field("_animationTime").Fail("must be above 0");
    for (const char* size : {"_maskStartHeight", "_maskEndHeight"})
        if (!component.Has(size)) component.Field(size).Fail("is missing");
    const engine::Vector2 maskStart = component.Vector2Field("_maskStartHeight");
    const engine::Vector2 maskEnd = component.Vector2Field("_maskEndHeight");
    const engine::SpritePtr left = component.SpriteField("leftCharacter");
    const engine::SpritePtr right = component.SpriteField("rightCharacter");
    const std::string leftId = component.Get<std::string>("leftCharacterId", std::string());
    const std::string rightId = component.Get<std::string>("rightCharacterId", std::string());
    return [=](engine::GameObject& object, TemplateBuild&) {
        Fill(object);
        engine::Image& backdrop = object.AddComponent<engine::Image>();
        backdrop.color = engine::Color(0.12f, 0.1f, 0.16f, 1.0f);
        engine::CanvasGroup& group = object.AddComponent<engine::CanvasGroup>();
        group.alpha = 0.0f;
        DialogueAnimatorAnimation& scene = object.AddComponent<DialogueAnimatorAnimation>();
        scene._animationTime = time;
        scene._maskStartHeight = maskStart;
        scene._maskEndHeight = maskEnd;
        scene._canvasGroup = &group;

        engine::GameObject& mask = engine::GameObject::Create("Mask", &object);
        engine::RectTransform& maskRect = mask.AddComponent<engine::RectTransform>();
        maskRect.SetPointAnchors({0.5f, 0.62f}, maskStart);
        // The mask follows the speaking side; it is a shape, never drawn itself
        // (a lit panel here showed as a grey box behind the portraits).
        engine::Image& light = mask.AddComponent<engine::Image>();
        light.raycastTarget = false;
        mask.AddComponent<engine::Mask>().showMaskGraphic = false;
        scene._mask = &light;
        scene._leftCharacterFade =
            &Speaker(object, "LeftCharacter", {0.0f, 0.38f}, {0.52f, 0.86f}, left, leftId);
        scene._rightCharacterFade =
            &Speaker(object, "RightCharacter", {0.48f, 0.38f}, {1.0f, 0.86f}, right, rightId);
        scene._leftDialogue =
            &Box(object, "LeftDialogueBox", {0.04f, 0.12f}, {0.8f, 0.34f}, scene._leftDialogueBox);
        scene._rightDialogue =
            &Box(object, "RightDialogueBox", {0.2f, 0.12f}, {0.96f, 0.34f}, scene._rightDialogueBox);

        engine::Button& next = object.AddComponent<engine::Button>();
        next.transition = engine::Selectable::Transition::None;
        next.onClick.AddListener(&scene, [weak = engine::Weak<DialogueAnimatorAnimation>(&scene)] {
            if (DialogueAnimatorAnimation* target = weak.Get()) target->OnClickNext();
        });
    };
}

}  // namespace

void DialoguePanelReaders::Register() {
    TemplateReader::RegisterKind("CinematicRigAnimation", ReadCinematic);
    TemplateReader::RegisterKind("DialogueAnimatorAnimation", ReadAnimatorScene);
}

}  // namespace game
