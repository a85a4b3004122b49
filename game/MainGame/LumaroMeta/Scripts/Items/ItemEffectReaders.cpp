/*
 * Turns the authored description of an item and its effects into functions that later build them
 * on a game object. The work has two phases: reading checks the content and copies its values, and
 * the returned Maker then adds the component and looks up objects in the tree being built.
 * ReadEffect picks a reader from EffectKinds by the authored kind, with MakeEffect and
 * MakeBoneEffect as the frames those readers share. ReadItemKind gathers the four lists and puts
 * off making the effects through TemplateBuild::Later. Register hooks the Item kind into the
 * template reader, so it has to run before content with an Item is read.
 */
#include "game/MainGame/LumaroMeta/Scripts/Items/ItemEffectReaders.h"

#include <array>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/content/ContentError.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/json/JsonMath.h"
#include "engine/rig/SkeletonAnimation.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/AnimationFxEffect.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/BlendShapFxEffect.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/CustomAnimatorFxEffect.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/DelayCoroutineFXEffect.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/InstantBlendShapeFxEffect.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/InstantBoolFxEffect.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/InstantBoolFxEffectGroup.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/InstantColorFxEffect.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/InstantColorFxEffectGroup.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/InstantFloatFxEffect.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/InstantFloatFxEffectGroup.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/InstantTexFxEffect.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/InstantTransformControlFxEffect.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/InstantVector4FxEffect.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/InstantVector4FxEffectGroup.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/ItemFxEffectGroup.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/MaterialColorPropertyFx.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/MaterialFloatPropertyCoroutineFX.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/MaterialFloatPropertyCoroutineFXGroup.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/ParticleFxEffect.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/RigFxEffect.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/ScaleCoroutineItemFx.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/SplineWalker.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/SplineWalkerCoroutineFxEffect.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/ToggleGOFxEffect.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Item.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/StoryMotionReaders.h"

namespace game {
namespace {

using Maker = ItemEffectReaders::Maker;
using EffectReader = std::function<Maker(const ContentNode& effect, TemplateReader& reader)>;

// An object named by path from the template's root, kept with where it was
// written so a fault found while building still names the asset and the field.
struct PathRef {
    // Stays false when an optional field was left out. Find then gives null without searching, and
    // the callers take that as their default, such as the item's own object for a host.
    bool given = false;
    std::string path, asset, field;

    engine::GameObject* Find(TemplateBuild& build) const { return given ? build.Find(path) : nullptr; }
    // Declared noreturn because callers go straight on to use what they looked up: BindRenderer
    // passes the renderer to Set right after the null branch that calls this.
    [[noreturn]] void Fail(const std::string& why) const { throw engine::ContentError(asset, field, why); }
};

// A field left out gives an empty reference and no fault; RequirePath is the form that insists on
// one. Callers that fetch a component from the object while building pass its kind here, so that
// RequireObject can judge the path while the content is still being read.
PathRef ReadPath(const ContentNode& desc, std::string_view field, TemplateReader& reader,
                 const std::string& kind = "") {
    PathRef ref;
    if (!desc.Has(field)) return ref;
    ContentNode node = desc.Field(field);
    reader.RequireObject(node, kind);
    ref.given = true;
    ref.path = node.As<std::string>();
    ref.asset = node.Asset();
    ref.field = node.Path();
    return ref;
}

// What every effect has: its label and the object it sits on.
struct Common {
    std::string naeme;
    PathRef host;

    // Puts the effect on the named host, or on the item's own object when the content names none.
    // The label is copied onto the component because ReadItemKind later finds shared effects by
    // it.
    template <class Effect>
    Effect& Add(engine::GameObject& item, TemplateBuild& build) const {
        engine::GameObject* object = host.Find(build);
        Effect& effect = (object == nullptr ? item : *object).template AddComponent<Effect>();
        effect.naeme = naeme;
        return effect;
    }
};

Common ReadCommon(const ContentNode& desc, TemplateReader& reader) {
    return {desc.Get<std::string>("naeme"), ReadPath(desc, "object", reader)};
}

// A renderer or bone target: by path now, or by bone name when the character binds its bones.
struct BoneTarget {
    // Content may give both a path and a bone name. The path then wins, because a target found by
    // path is marked as bound and the bone binding leaves such an effect as it is.
    PathRef target;
    std::string boneName;

    void BindRenderer(IBoneItemTarget<engine::Renderer>& effect, TemplateBuild& build) const {
        engine::GameObject* object = target.Find(build);
        // Without a path the effect stays unbound here and waits for the character's bone binding,
        // which goes by boneName.
        if (object == nullptr) return;
        engine::Renderer* renderer = object->GetComponent<engine::Renderer>();
        if (renderer == nullptr) target.Fail("names object '" + target.path + "', which has no renderer");
        try {
            effect.Set(renderer);
            // Comes after Set, so an effect whose Set threw is never marked as bound.
            effect.MarkBoundByPath();
        } catch (const std::invalid_argument& error) {
            // Set knows nothing of the content it was called for. Its complaint is raised again as
            // a content error that names the asset and the field; exceptions of other types pass
            // through unchanged.
            target.Fail(error.what());
        }
    }
};

BoneTarget ReadBoneTarget(const ContentNode& desc, TemplateReader& reader) {
    BoneTarget bone{ReadPath(desc, "target", reader), desc.Get<std::string>("boneName")};
    if (!bone.target.given) desc.RequireText("boneName");  // else nothing would ever bind it
    return bone;
}

engine::AnimationCurve Curve(const ContentNode& desc, std::string_view field,
                             engine::AnimationCurve fallback) {
    return desc.Get<engine::AnimationCurve>(field, std::move(fallback));
}

// Zero is refused along with negative values, unlike in ReadDelay, where a wait of 0 is allowed.
// The fallback goes through the same check, so it has to be above 0 too: a particle effect without
// a duration gets 1.0 and passes, while an authored 0 fails.
float Seconds(const ContentNode& desc, std::string_view field, float fallback) {
    float value = desc.Get<float>(field, fallback);
    if (value <= 0.0f) desc.Field(field).Fail("must be above 0 seconds");
    return value;
}

std::shared_ptr<const engine::Template> RequireTemplate(const ContentNode& desc, std::string_view field) {
    // Field is asked for the absent entry on purpose: the node it returns is what lets the fault
    // name the place where the template should have been written.
    if (!desc.Has(field)) desc.Field(field).Fail("is missing");
    return TemplateReader::Read(desc.Field(field));
}

// ---- material properties ----

engine::Color32 ReadColor32(const ContentNode& node) {
    // Read as int so that the range check comes before the narrowing to a byte; otherwise 256
    // would turn into 0 unnoticed. Three channels mean an opaque colour: [255, 128, 0] becomes
    // (255, 128, 0, 255), while [255, 128, 0, 64] keeps its own alpha.
    std::vector<int> parts = node.As<std::vector<int>>();
    if (parts.size() < 3 || parts.size() > 4) node.Fail("must hold 3 or 4 channels of 0..255");
    for (int part : parts)
        if (part < 0 || part > 255) node.Fail("must hold channels of 0..255");
    return engine::Color32(static_cast<std::uint8_t>(parts[0]), static_cast<std::uint8_t>(parts[1]),
                           static_cast<std::uint8_t>(parts[2]),
                           static_cast<std::uint8_t>(parts.size() == 4 ? parts[3] : 255));
}

template <class T>
MaterialProperty<T> ReadProperty(const ContentNode& node) {
    // InstantMaterial and the coroutine readers pass desc.Field(...) without asking Has first, so
    // an absent property is caught here.
    if (node.IsNull()) node.Fail("is missing");
    MaterialProperty<T> property;
    property.shaderPropertyId = LumaroId(node.RequireText("shaderPropertyId"));
    // The branch is chosen at compile time because the value types are read in different ways:
    // sprites and colours have readers of their own, and the other types use Get. A colour that is
    // left out keeps the value a new MaterialProperty starts with, while the Get branch falls back
    // to T{}, which is 0 for a float and false for a bool.
    if constexpr (std::is_same_v<T, engine::SpritePtr>) {
        property.propertyValue = node.SpriteField("propertyValue");
    } else if constexpr (std::is_same_v<T, engine::Color32>) {
        if (node.Has("propertyValue")) property.propertyValue = ReadColor32(node.Field("propertyValue"));
    } else {
        property.propertyValue = node.Get<T>("propertyValue", T{});
    }
    return property;
}

template <class T>
std::vector<MaterialProperty<T>> ReadProperties(const ContentNode& desc, std::string_view field) {
    std::vector<MaterialProperty<T>> properties;
    for (const ContentNode& node : desc.List(field))
        properties.push_back(ReadProperty<T>(node));
    // An empty list is a fault in the content, as the effect would play and change nothing.
    if (properties.empty()) desc.Field(field).Fail("is empty");
    return properties;
}

// An effect of its kind on its host, filled by `fill` once the tree is built.
template <class E>
Maker MakeEffect(const ContentNode& desc, TemplateReader& reader,
                 std::function<void(E&, TemplateBuild&)> fill) {
    // Read now rather than in the lambda, so that a bad label or host path is reported while the
    // content is read, even if the template is never built.
    Common common = ReadCommon(desc, reader);
    // Captures by value, since the Maker is called after desc and reader may be gone, and it can
    // be called again for another build. The return type is written out because a lambda would
    // otherwise deduce a plain E and return a copy instead of the component that sits on the
    // object.
    return [=](engine::GameObject& item, TemplateBuild& build) -> ItemFxEffectBase& {
        E& effect = common.Add<E>(item, build);
        fill(effect, build);
        return effect;
    };
}

// The same for an effect on a renderer or a bone, bound by its target or left to the bone binding.
template <class E>
Maker MakeBoneEffect(const ContentNode& desc, TemplateReader& reader, std::function<void(E&)> fill) {
    BoneTarget bone = ReadBoneTarget(desc, reader);
    return MakeEffect<E>(desc, reader, [bone, fill](E& effect, TemplateBuild& build) {
        // The bone name and the values are in place before BindRenderer calls Set, so Set works on
        // a filled effect. Keep this order when adding fields.
        effect.boneName = bone.boneName;
        fill(effect);
        bone.BindRenderer(effect, build);
    });
}

// For paths an effect cannot do without. Build steps that use the result of Find without a null
// check depend on coming through here; a path read with ReadPath alone may be absent and has to be
// tested.
PathRef RequirePath(const ContentNode& desc, std::string_view field, TemplateReader& reader,
                    const std::string& kind = "") {
    if (!desc.Has(field)) desc.Field(field).Fail("is missing");
    return ReadPath(desc, field, reader, kind);
}

// The instant material effects: one property field or a list of them.
template <class E, class T>
EffectReader InstantMaterial(std::string field, bool many,
                             void (*assign)(E&, std::vector<MaterialProperty<T>>)) {
    // This outer lambda is the reader stored in EffectKinds and runs once for each authored
    // effect; the inner one runs for each build. `assign` is a plain function pointer, so the
    // lambdas passed for it cannot capture anything.
    return [field, many, assign](const ContentNode& desc, TemplateReader& reader) -> Maker {
        // A single property is wrapped in a vector of one, which lets both forms share one
        // `assign` signature. With `many` false the vector therefore holds exactly one element,
        // and the table's single forms can take p[0]. With `many` true ReadProperties has already
        // refused an empty list.
        std::vector<MaterialProperty<T>> properties =
            many ? ReadProperties<T>(desc, field) : std::vector{ReadProperty<T>(desc.Field(field))};
        return MakeBoneEffect<E>(desc, reader, [=](E& effect) { assign(effect, properties); });
    };
}

// ---- the other effects ----

Maker ReadBlendShape(const ContentNode& desc, TemplateReader& reader) {
    // Index and value may both be left out and are then 0. Only the bone or target is demanded, by
    // ReadBoneTarget.
    int index = desc.Get<int>("propertyIndex", 0);
    float value = desc.Get<float>("value", 0.0f);
    return MakeBoneEffect<InstantBlendShapeFxEffect>(desc, reader, [=](InstantBlendShapeFxEffect& effect) {
        effect.propertyIndex = index;
        effect.value = value;
    });
}

Maker ReadTransformControl(const ContentNode& desc, TemplateReader& reader) {
    // Does by hand what MakeBoneEffect does for renderers, because this effect is bound to a
    // transform and BindRenderer accepts only renderer targets.
    BoneTarget bone = ReadBoneTarget(desc, reader);
    engine::Vector3 position = desc.Vector3Field("positionOffset"), scale = desc.Vector3Field("scaleOffset"),
                    rotation = desc.Vector3Field("rotationOffset");
    bool applyPosition = desc.Get<bool>("applyPosition", false),
         applyScale = desc.Get<bool>("applyScale", false),
         applyRotation = desc.Get<bool>("applyRotation", false);
    return MakeEffect<InstantTransformControlFxEffect>(
        desc, reader, [=](InstantTransformControlFxEffect& effect, TemplateBuild& build) {
            effect.boneName = bone.boneName;
            effect.positionOffset = position;
            effect.applyPosition = applyPosition;
            effect.scaleOffset = scale;
            effect.applyScale = applyScale;
            effect.rotationOffset = rotation;
            effect.applyRotation = applyRotation;
            // No component has to be looked for, as the transform comes straight from the object.
            // The offsets and flags are assigned above so that Set finds them ready. Without a
            // path this block is skipped and the bone binding supplies the transform by boneName.
            if (engine::GameObject* target = bone.target.Find(build)) {
                effect.Set(&target->transform());
                effect.MarkBoundByPath();
            }
        });
}

Maker ReadToggle(const ContentNode& desc, TemplateReader& reader) {
    PathRef target = RequirePath(desc, "targetObject", reader);
    // A toggle without effectState switches its target on; hiding has to be written out as false.
    bool state = desc.Get<bool>("effectState", true);
    return MakeEffect<ToggleGOFxEffect>(desc, reader, [=](ToggleGOFxEffect& effect, TemplateBuild& build) {
        effect.targetObject = target.Find(build);
        effect.effectState = state;
    });
}

Maker ReadAnimation(const ContentNode& desc, TemplateReader& reader) {
    std::string clip = desc.RequireText("clipName");
    PathRef animator = RequirePath(desc, "targetAnimator", reader, "Animator");
    return MakeEffect<AnimationFxEffect>(desc, reader, [=](AnimationFxEffect& effect, TemplateBuild& build) {
        effect.clipName = clip;
        // Find and GetComponent are used without a null check here. That rests on RequirePath
        // above, which refuses a missing field and has the path checked for an Animator.
        effect.targetAnimator = animator.Find(build)->GetComponent<engine::Animator>();
    });
}

Maker ReadRig(const ContentNode& desc, TemplateReader& reader) {
    std::string id = desc.RequireText("animationId");
    PathRef skeleton = RequirePath(desc, "skeletonAnimation", reader, "SkeletonAnimation");
    return MakeEffect<RigFxEffect>(desc, reader, [=](RigFxEffect& effect, TemplateBuild& build) {
        auto* figure = skeleton.Find(build)->GetComponent<engine::SkeletonAnimation>();
        // The animation name can be checked only now, when the skeleton component exists. A
        // skeleton without data skips the check, so an unknown name passes in that case. The fault
        // is reported at the skeletonAnimation field, whose place was kept in the reference.
        if (figure->skeletonData() != nullptr && figure->skeletonData()->FindAnimation(id) == nullptr)
            skeleton.Fail("has no animation '" + id + "'");
        effect.animationId = id;
        effect.skeletonAnimation = figure;
    });
}

Maker ReadGroup(const ContentNode& desc, TemplateReader& reader) {
    std::vector<Maker> members;
    // Members go through ReadEffect like entries of an item, so a group may hold further groups. A
    // member cannot be a "ref", though, as only ReadItemKind understands those, and a member's
    // label is not offered to later references either.
    for (const ContentNode& member : desc.List("itemEffects"))
        members.push_back(ItemEffectReaders::ReadEffect(member, reader));
    if (members.empty())
        desc.Field("itemEffects").Fail("is empty: a group plays its members one after another");
    Common common = ReadCommon(desc, reader);
    return [=](engine::GameObject& item, TemplateBuild& build) -> ItemFxEffectBase& {
        std::vector<engine::Weak<ItemFxEffectBase>> made;
        // The members are made before the group and in authored order, which is the order the
        // group gets them in. Each one goes to its own host, or to the item's object, whichever
        // host the group itself has.
        for (const Maker& member : members)
            made.emplace_back(&member(item, build));
        auto& group = common.Add<ItemFxEffectGroup>(item, build);
        group.itemEffects = std::move(made);
        return group;
    };
}

Maker ReadDelay(const ContentNode& desc, TemplateReader& reader) {
    float delay = desc.Get<float>("delaytime", 0.0f);
    // Exactly 0 is allowed, which is why this does not use Seconds.
    if (delay < 0.0f) desc.Field("delaytime").Fail("must not be below 0");
    return MakeEffect<DelayCoroutineFXEffect>(
        desc, reader, [=](DelayCoroutineFXEffect& effect, TemplateBuild&) { effect.delaytime = delay; });
}

Maker ReadParticles(const ContentNode& desc, TemplateReader& reader) {
    PathRef particles = RequirePath(desc, "particleEffect", reader, "ParticleSystem");
    // Checked to be above 0 while reading; the build step only copies it.
    float duration = Seconds(desc, "duration", 1.0f);
    return MakeEffect<ParticleFxEffect>(desc, reader, [=](ParticleFxEffect& effect, TemplateBuild& build) {
        effect.particleEffect = particles.Find(build)->GetComponent<engine::ParticleSystem>();
        effect.duration = duration;
    });
}

Maker ReadScale(const ContentNode& desc, TemplateReader& reader) {
    PathRef target = RequirePath(desc, "targetObject", reader);
    // This default is a constant curve, unlike the rising ones of the material effects, so a scale
    // effect that should change over time needs a curve of its own.
    engine::AnimationCurve curve =
        Curve(desc, "scaleCurve", engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f));
    float multiplier = desc.Get<float>("scaleMultiplier", 1.0f);
    float time = Seconds(desc, "time", 0.3f);
    bool swap = desc.Get<bool>("swapSkinMesh", false);
    return MakeEffect<ScaleCoroutineItemFx>(desc, reader,
                                            [=](ScaleCoroutineItemFx& effect, TemplateBuild& build) {
                                                effect.swapSkinMesh = swap;
                                                effect.targetObject = target.Find(build);
                                                effect.scaleCurve = curve;
                                                effect.scaleMultiplier = multiplier;
                                                effect.time = time;
                                            });
}

Maker ReadFloatCoroutine(const ContentNode& desc, TemplateReader& reader) {
    // The list form is used although the field name is singular: materialProperty has to be a list
    // with at least one entry here, while ReadColorCoroutine takes a single object under the same
    // name.
    std::vector<MaterialProperty<float>> properties = ReadProperties<float>(desc, "materialProperty");
    engine::AnimationCurve curve =
        Curve(desc, "transparencyCurve", engine::AnimationCurve::Linear(0, 0, 1, 1));
    float time = Seconds(desc, "time", 0.5f);
    return MakeBoneEffect<MaterialFloatPropertyCoroutineFX>(desc, reader,
                                                            [=](MaterialFloatPropertyCoroutineFX& effect) {
                                                                effect.materialProperty = properties;
                                                                effect.transparencyCurve = curve;
                                                                effect.time = time;
                                                            });
}

Maker ReadFloatCoroutineGroup(const ContentNode& desc, TemplateReader& reader) {
    std::vector<MaterialFloatPropertyFX> properties;
    // Each entry pairs one property with its own curve, while `time` below is shared by them all.
    // An entry without a curve gets the linear default, so entries with and without one can be
    // mixed.
    for (const ContentNode& node : desc.List("materialFloatProperties")) {
        MaterialFloatPropertyFX record;
        record.materialProperty = ReadProperty<float>(node.Field("materialProperty"));
        record.valueCurve = Curve(node, "valueCurve", engine::AnimationCurve::Linear(0, 0, 1, 1));
        properties.push_back(record);
    }
    if (properties.empty()) desc.Field("materialFloatProperties").Fail("is empty");
    float time = Seconds(desc, "time", 0.5f);
    return MakeBoneEffect<MaterialFloatPropertyCoroutineFXGroup>(
        desc, reader, [=](MaterialFloatPropertyCoroutineFXGroup& effect) {
            effect.materialFloatProperties = properties;
            effect.time = time;
        });
}

Maker ReadColorCoroutine(const ContentNode& desc, TemplateReader& reader) {
    // A single property object, not a list; ReadProperty refuses it when it is absent.
    MaterialProperty<engine::Color32> property =
        ReadProperty<engine::Color32>(desc.Field("materialProperty"));
    engine::AnimationCurve curve =
        Curve(desc, "transparencyCurve", engine::AnimationCurve::Linear(0, 0, 1, 1));
    float time = Seconds(desc, "time", 0.5f);
    return MakeBoneEffect<MaterialColorPropertyFx>(desc, reader, [=](MaterialColorPropertyFx& effect) {
        effect.materialProperty = property;
        effect.transparencyCurve = curve;
        effect.time = time;
    });
}

Maker ReadBlendShapeCoroutine(const ContentNode& desc, TemplateReader& reader) {
    // The default's last argument is 100, where the material effects have 1. A curve copied from
    // one of those would reach only a hundredth of this default.
    engine::AnimationCurve curve = Curve(desc, "blendingCurve", engine::AnimationCurve::Linear(0, 0, 1, 100));
    float time = Seconds(desc, "time", 0.5f);
    int index = desc.Get<int>("propertyIndex", 0);
    return MakeBoneEffect<BlendShapFxEffect>(desc, reader, [=](BlendShapFxEffect& effect) {
        effect.blendingCurve = curve;
        effect.time = time;
        effect.propertyIndex = index;
    });
}

Maker ReadCustomAnimatorEffect(const ContentNode& desc, TemplateReader& reader) {
    PathRef animator = ReadPath(desc, "customAnimator", reader, "CustomAnimator");
    std::shared_ptr<const engine::Template> copy = RequireTemplate(desc, "objectToinstantiate");
    PathRef parent = ReadPath(desc, "parent", reader);
    // An effect that never ends would keep its item's list from ever completing, since Item counts
    // the ends. With no animator named, the one in the template has to be an ending one, which can
    // be checked while reading. A named animator is part of the tree, so its looping flag is
    // checked in the build step instead.
    if (!animator.given) StoryMotionReaders::RequireEndingAnimator(desc.Field("objectToinstantiate"));
    return MakeEffect<CustomAnimatorFxEffect>(
        desc, reader, [=](CustomAnimatorFxEffect& effect, TemplateBuild& build) {
            if (engine::GameObject* object = animator.Find(build)) {
                auto* keys = object->GetComponent<CustomAnimator>();
                if (keys->isLooping) animator.Fail("names a looping custom animator, which would never end");
                effect.customAnimator = keys;
            }
            effect.objectToinstantiate = copy;
            engine::GameObject* under = parent.Find(build);
            // An omitted parent becomes the object the effect sits on, which is its host and not
            // necessarily the item.
            effect.parent = under == nullptr ? &effect.gameObject() : under;
        });
}

template <class Walker>
Maker ReadWalker(const ContentNode& desc, TemplateReader& reader) {
    std::shared_ptr<const engine::Template> copy = RequireTemplate(desc, "objectToAnimate");
    PathRef parent = ReadPath(desc, "instantiateParent", reader);
    PathRef spline = RequirePath(desc, "spline", reader, "BezierSpline");
    float duration = Seconds(desc, "duration", 1.0f);
    bool look = desc.Get<bool>("LookForward", false);
    int mode = desc.Get<int>("mode", 0);
    // Checked before the cast below, because static_cast would turn any int into a
    // SplineWalkerMode without complaint.
    if (mode < 0 || mode > 2) desc.Field("mode").Fail("must be 0..2");
    // These fields, with rotation and lookAtTransform, are read for both walkers but used by only
    // one. On a plain SplineWalker they are still parsed, so a malformed value is reported there
    // as well and a good one is dropped.
    bool reverse = desc.Get<bool>("isReverseAnimatation", false),
         manual = desc.Get<bool>("isManualRotation", false);
    engine::Vector3 rotation = desc.Vector3Field("rotation");
    PathRef lookAt = ReadPath(desc, "lookAtTransform", reader);
    return MakeEffect<Walker>(desc, reader, [=](Walker& effect, TemplateBuild& build) {
        effect.objectToAnimate = copy;
        // Left unset when no parent was given, as an empty instantiateParent already means the
        // effect's own object.
        if (engine::GameObject* under = parent.Find(build)) effect.instantiateParent = under;
        effect.spline = spline.Find(build)->GetComponent<BezierSpline>();
        effect.duration = duration;
        effect.LookForward = look;
        effect.mode = static_cast<SplineWalkerMode>(mode);
        // Has to be `if constexpr`: SplineWalker is not shown to these assignments at all, so it
        // need not have the members.
        if constexpr (std::is_same_v<Walker, SplineWalkerCoroutineFxEffect>) {
            effect.isReverseAnimatation = reverse;
            effect.isManualRotation = manual;
            effect.rotation = rotation;
            effect.lookAtTransform = lookAt.Find(build);
        }
    });
}

std::map<std::string, EffectReader>& EffectKinds() {
    // Built on the first call, so it does not depend on the order in which static objects of other
    // sources are set up. The keys are the kind names written in content; renaming a class does
    // not require changing its key, but changing a key breaks the content that uses it. A new
    // effect needs an entry here to be readable.
    static std::map<std::string, EffectReader> kinds = {
        {"InstantFloatFxEffect", InstantMaterial<InstantFloatFxEffect, float>(
                                     "floatProperty", false,
                                     [](InstantFloatFxEffect& e, std::vector<MaterialProperty<float>> p) {
                                         e.floatProperty = p[0];
                                     })},
        {"InstantFloatFxEffectGroup",
         InstantMaterial<InstantFloatFxEffectGroup, float>(
             "floatProperties", true,
             [](InstantFloatFxEffectGroup& e, std::vector<MaterialProperty<float>> p) {
                 e.floatProperties = p;
             })},
        {"InstantBoolFxEffect", InstantMaterial<InstantBoolFxEffect, bool>(
                                    "textureProperty", false,
                                    [](InstantBoolFxEffect& e, std::vector<MaterialProperty<bool>> p) {
                                        // The bool form reads the field textureProperty, just as
                                        // InstantTexFxEffect does. The kind decides how
                                        // propertyValue is parsed, not the field name.
                                        e.textureProperty = p[0];
                                    })},
        {"InstantBoolFxEffectGroup",
         InstantMaterial<InstantBoolFxEffectGroup, bool>(
             "booleanProperties", true,
             [](InstantBoolFxEffectGroup& e, std::vector<MaterialProperty<bool>> p) {
                 e.booleanProperties = p;
             })},
        {"InstantColorFxEffect",
         InstantMaterial<InstantColorFxEffect, engine::Color32>(
             "colorProperty", false,
             [](InstantColorFxEffect& e, std::vector<MaterialProperty<engine::Color32>> p) {
                 e.colorProperty = p[0];
             })},
        {"InstantColorFxEffectGroup",
         InstantMaterial<InstantColorFxEffectGroup, engine::Color32>(
             "colorProperties", true,
             [](InstantColorFxEffectGroup& e, std::vector<MaterialProperty<engine::Color32>> p) {
                 e.colorProperties = p;
             })},
        {"InstantTexFxEffect",
         InstantMaterial<InstantTexFxEffect, engine::SpritePtr>(
             "textureProperty", false,
             [](InstantTexFxEffect& e, std::vector<MaterialProperty<engine::SpritePtr>> p) {
                 e.textureProperty = p[0];
             })},
        {"InstantVector4FxEffect",
         InstantMaterial<InstantVector4FxEffect, engine::Vector4>(
             "vector2Property", false,
             [](InstantVector4FxEffect& e, std::vector<MaterialProperty<engine::Vector4>> p) {
                 // Filled from a Vector4 in spite of the member's name, so the content has to
                 // supply a value that reads as one.
                 e.vector2Property = p[0];
             })},
        {"InstantVector4FxEffectGroup",
         InstantMaterial<InstantVector4FxEffectGroup, engine::Vector4>(
             "vector4Properties", true,
             [](InstantVector4FxEffectGroup& e, std::vector<MaterialProperty<engine::Vector4>> p) {
                 e.vector4Properties = p;
             })},
        {"InstantBlendShapeFxEffect", ReadBlendShape},
        {"InstantTransformControlFxEffect", ReadTransformControl},
        {"ToggleGOFxEffect", ReadToggle},
        {"AnimationFxEffect", ReadAnimation},
        {"RigFxEffect", ReadRig},
        {"ItemFxEffectGroup", ReadGroup},
        {"DelayCoroutineFXEffect", ReadDelay},
        {"ParticleFxEffect", ReadParticles},
        {"ScaleCoroutineItemFx", ReadScale},
        {"MaterialFloatPropertyCoroutineFX", ReadFloatCoroutine},
        {"MaterialFloatPropertyCoroutineFXGroup", ReadFloatCoroutineGroup},
        {"MaterialColorPropertyFx", ReadColorCoroutine},
        {"BlendShapFxEffect", ReadBlendShapeCoroutine},
        {"CustomAnimatorFxEffect", ReadCustomAnimatorEffect},
        {"SplineWalker", ReadWalker<SplineWalker>},
        {"SplineWalkerCoroutineFxEffect", ReadWalker<SplineWalkerCoroutineFxEffect>},
    };
    return kinds;
}

// ---- the item ----

// One list entry: an effect made here, or a label of one made before.
struct Entry {
    // Set for an effect described in place and null for a reference; the build step tells the two
    // apart by this. For a reference, `ref` holds the label to look up.
    Maker make;
    std::string ref;
    PathRef where;  // for a fault in a reference
};

TemplateReader::Apply ReadItemKind(const ContentNode& component, TemplateReader& reader) {
    static const char* const kLists[] = {"setEffects", "unsetEffects", "instantSetEffects",
                                         "instantUnsetEffects"};
    // The index runs through kLists, these lists and the `targets` array below alike, so all three
    // have to keep the same order.
    std::array<std::vector<Entry>, 4> lists;
    std::set<std::string> labels;
    for (int i = 0; i < 4; ++i) {
        for (const ContentNode& entry : component.List(kLists[i])) {
            if (entry.Has("ref")) {
                std::string label = entry.RequireText("ref");
                // Only labels already met count, so a reference can point back but not ahead. With
                // "glow" labelled in setEffects, unsetEffects may hold {"ref": "glow"}; the other
                // way round fails, because setEffects is read first.
                if (labels.count(label) == 0)
                    entry.Field("ref").Fail("names no effect of this item listed before: '" + label + "'");
                ContentNode node = entry.Field("ref");
                lists[i].push_back({nullptr, label, {true, label, node.Asset(), node.Path()}});
                continue;
            }
            // The label is added after the effect was read, so nothing inside an effect can refer
            // to the effect itself.
            lists[i].push_back({ItemEffectReaders::ReadEffect(entry, reader), "", {}});
            if (entry.Has("naeme")) labels.insert(entry.Get<std::string>("naeme"));
        }
    }
    return [lists](engine::GameObject& object, TemplateBuild& build) {
        Item& item = object.AddComponent<Item>();
        // Effects name other objects by path, so making them waits until the tree is there. The
        // lambda holds item, object and build by reference and has to run while all three are
        // alive; the lists are copied.
        build.Later([&item, &object, &build, lists] {
            std::map<std::string, ItemFxEffectBase*> made;
            Item::Effects* targets[] = {&item.setEffects, &item.unsetEffects, &item.instantSetEffects,
                                        &item.instantUnsetEffects};
            for (int i = 0; i < 4; ++i) {
                for (const Entry& entry : lists[i]) {
                    // The entries are walked in the order they were read in, so a label that
                    // passed the check there is already in `made`. A reference yields the same
                    // component, not a second one: "glow" from the example above ends up in both
                    // setEffects and unsetEffects as one effect.
                    ItemFxEffectBase* effect = entry.make ? &entry.make(object, build) : made.at(entry.ref);
                    // When a label is used twice, the later effect replaces the earlier one, and a
                    // reference gets the latest one listed before it.
                    if (entry.make && !effect->naeme.empty()) made[effect->naeme] = effect;
                    targets[i]->emplace_back(effect);
                }
            }
        });
    };
}

}  // namespace

// The one way in for effect descriptions, used for item entries and group members alike. An
// unknown kind fails while reading and names the kind it found.
Maker ItemEffectReaders::ReadEffect(const ContentNode& effect, TemplateReader& reader) {
    const std::string kind = effect.RequireText("kind");
    auto found = EffectKinds().find(kind);
    if (found == EffectKinds().end()) effect.Field("kind").Fail("is not an item effect: '" + kind + "'");
    return found->second(effect, reader);
}

void ItemEffectReaders::Register() {
    // Item components in templates are handed to ReadItemKind from here on.
    TemplateReader::RegisterKind("Item", ReadItemKind);
    StoryMotionReaders::Register();
}

}  // namespace game
