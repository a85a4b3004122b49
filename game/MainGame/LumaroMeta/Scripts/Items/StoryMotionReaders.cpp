/*
 * Turns content nodes into steps that add components to objects. Register ties each kind name to a
 * reader, which checks the fields first and returns a closure holding the checked values by copy.
 * The closure adds and fills the component when an object is built. Links to other objects are
 * written as paths and resolved in build.Later, once the tree stands; a component that needs its
 * link from the start is itself added there. RequireEndingAnimator stands apart from this and
 * searches the raw JSON.
 */
#include "game/MainGame/LumaroMeta/Scripts/Items/StoryMotionReaders.h"

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/content/ContentError.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/json/JsonMath.h"
#include "engine/rig/SkinnedPart.h"
#include "game/MainGame/AssetManagement/TemplateReader.h"
#include "game/MainGame/FX/FxParticleData.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/BlendShapMovementEffect.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/ItemHighlightFxEffect.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Motion/BezierSpline.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Motion/CustomAnimator.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Motion/FrameAnimation.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Motion/ItemSpawnFx.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Motion/OnK.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Motion/RotateWithCurve.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Motion/SplineDecorator.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Motion/SplineParticleWalker.h"

namespace game {
namespace {

using Apply = TemplateReader::Apply;

// A path field (optional) and its object once the tree is built.
struct Ref {
    // Tells an absent field from a written one, whatever path the latter holds.
    bool given = false;
    std::string path;
    engine::GameObject* Find(TemplateBuild& build) const { return given ? build.Find(path) : nullptr; }
};

// Passes the path to RequireObject while reading and leaves the lookup to Ref::Find. An absent
// field gives a Ref whose Find returns null, so a reader with an optional path must test given or
// accept null.
Ref Path(const ContentNode& desc, std::string_view field, TemplateReader& reader,
         const std::string& kind = "") {
    if (!desc.Has(field)) return {};
    reader.RequireObject(desc.Field(field), kind);
    return {true, desc.Field(field).As<std::string>()};
}

Ref RequirePath(const ContentNode& desc, std::string_view field, TemplateReader& reader,
                const std::string& kind = "") {
    // The readers count on Fail not returning: they use the object found for a required path
    // without a null test.
    if (!desc.Has(field)) desc.Field(field).Fail("is missing");
    return Path(desc, field, reader, kind);
}

float Positive(const ContentNode& desc, std::string_view field, float fallback) {
    float value = desc.Get<float>(field, fallback);
    // Zero fails as well as negative values, and the fallback goes through the same test, so a
    // reader must pass one above 0.
    if (value <= 0.0f) desc.Field(field).Fail("must be above 0");
    return value;
}

Apply ReadSpline(const ContentNode& desc, TemplateReader&) {
    std::vector<engine::Vector3> points = desc.Get<std::vector<engine::Vector3>>("points");
    // Neighbouring curves share an end point: 4 points make 1 curve, 7 make 2, and 6 fail because
    // 5 % 3 is 2. The size test comes first since a single point would pass the second test, and
    // with no points the unsigned size() - 1 would wrap around.
    if (points.size() < 4 || (points.size() - 1) % 3 != 0)
        desc.Field("points").Fail("must hold 3 × curves + 1 points, at least 4");
    // A joint is an end point of a curve, so 7 points need (7 - 1) / 3 + 1 = 3 modes. When the
    // field is left out, each joint gets mode 0.
    std::vector<int> modes =
        desc.Get<std::vector<int>>("modes", std::vector<int>((points.size() - 1) / 3 + 1, 0));
    if (modes.size() != (points.size() - 1) / 3 + 1) desc.Field("modes").Fail("must hold one mode per joint");
    for (int mode : modes)
        if (mode < 0 || mode > 2) desc.Field("modes").Fail("holds a mode outside 0..2");
    bool loop = desc.Get<bool>("loop", false);
    return [=](engine::GameObject& object, TemplateBuild&) {
        BezierSpline& spline = object.AddComponent<BezierSpline>();
        spline.points = points;
        spline.modes.clear();
        // The cast below relies on the 0..2 check made while reading. Modes are kept as plain ints
        // until then because that is how the content writes them.
        for (int mode : modes)
            spline.modes.push_back(static_cast<BezierControlPointMode>(mode));
        spline.loop = loop;
    };
}

Apply ReadDecorator(const ContentNode& desc, TemplateReader& reader) {
    Ref spline = RequirePath(desc, "spline", reader, "BezierSpline");
    int frequency = desc.Get<int>("frequency", 1);
    bool look = desc.Get<bool>("lookForward", false);
    std::vector<std::shared_ptr<const engine::Template>> items;
    // Each item is read once into a template of its own; the closures and the decorators they make
    // share it through the pointer.
    for (const ContentNode& item : desc.List("items"))
        items.push_back(TemplateReader::Read(item));
    return [=](engine::GameObject& object, TemplateBuild& build) {
        // Added once the spline exists: the decorator lays its copies as it wakes.
        build.Later([&object, &build, spline, frequency, look, items] {
            SplineDecorator& decorator = object.AddComponent<SplineDecorator>();
            // Find's result is used without a null test, which rests on RequirePath having
            // demanded the path. The object and the build are captured by reference, so both must
            // still live when this step runs.
            decorator.spline = spline.Find(build)->GetComponent<BezierSpline>();
            decorator.frequency = frequency;
            decorator.lookForward = look;
            decorator.items = items;
        });
    };
}

Apply ReadParticleWalker(const ContentNode& desc, TemplateReader& reader) {
    Ref spline = RequirePath(desc, "spline", reader, "BezierSpline");
    float duration = desc.Get<float>("duration", 0.0f);
    return [=](engine::GameObject& object, TemplateBuild& build) {
        // Unlike the decorator, the walker can be added at once: its Update does nothing while the
        // spline is unset, so only the link has to wait for Later.
        SplineParticleWalker& walker = object.AddComponent<SplineParticleWalker>();
        walker.duration = duration;
        build.Later(
            [&walker, &build, spline] { walker.spline = spline.Find(build)->GetComponent<BezierSpline>(); });
    };
}

Apply ReadCustomAnimator(const ContentNode& desc, TemplateReader& reader) {
    Ref target = Path(desc, "objTransform", reader);
    engine::AnimationCurve curve =
        desc.Get<engine::AnimationCurve>("animationCurve", engine::AnimationCurve::Linear(0, 0, 1, 1));
    bool looping = desc.Get<bool>("isLooping", false), onEnable = desc.Get<bool>("isPlayOnEnable", false);
    std::vector<AnimationKeyData> keys;
    for (const ContentNode& node : desc.List("animationKeys")) {
        // A key without a scale gets 1 on each axis, since 0 would shrink the object to nothing.
        // The rotation is written as Euler angles and turned into a quaternion here, once for each
        // key.
        AnimationKeyData key(node.Vector3Field("position"),
                             node.Has("scale") ? node.Vector3Field("scale") : engine::Vector3::One(),
                             engine::Quaternion::Euler(node.Vector3Field("rotation")));
        key.keyDuration = Positive(node, "keyDuration", 1.0f);
        keys.push_back(key);
    }
    if (keys.size() < 2)
        desc.Field("animationKeys").Fail("must hold at least two keys: a move goes from one to the next");
    return [=](engine::GameObject& object, TemplateBuild& build) {
        CustomAnimator& animator = object.AddComponent<CustomAnimator>();
        animator.animationCurve = curve;
        animator.isLooping = looping;
        animator.isPlayOnEnable = onEnable;
        animator.animationKeys = keys;
        // The animator's own object is the default target. A named one replaces it only in Later,
        // because it may be a part of the tree that is not built yet.
        animator.objTransform = &object;
        if (target.given)
            build.Later([&animator, &build, target] { animator.objTransform = target.Find(build); });
    };
}

Apply ReadFrameAnimation(const ContentNode& desc, TemplateReader& reader) {
    std::vector<engine::SpritePtr> sprites;
    std::vector<ContentNode> names = desc.List("sprites");
    for (const ContentNode& name : names) {
        // SpriteField reads a member: wrap each name as one.
        engine::json::Value holder = {{"sprite", name.Json()}};
        // The holder lives for one pass of the loop, so the node over it is a temporary used up in
        // this statement. It is given the path of the original name and not one of its own.
        sprites.push_back(
            ContentNode(desc.Content(), desc.Asset(), holder, name.Path()).SpriteField("sprite"));
    }
    if (sprites.empty()) desc.Field("sprites").Fail("is empty");
    Ref renderer = Path(desc, "animationSprite", reader, "SpriteRenderer");
    float speed = Positive(desc, "speed", 1.0f);
    return [=](engine::GameObject& object, TemplateBuild& build) {
        FrameAnimation& frames = object.AddComponent<FrameAnimation>();
        frames.sprites = sprites;
        frames.speed = speed;
        build.Later([&frames, &object, &build, renderer] {
            // Without a path the renderer is sought on the animation's own object. Doing this in
            // Later also finds a renderer that is added to the object after this component.
            engine::GameObject* target = renderer.given ? renderer.Find(build) : &object;
            frames.animationSprite = target->GetComponent<engine::SpriteRenderer>();
        });
    };
}

Apply ReadSpawn(const ContentNode& desc, TemplateReader& reader) {
    if (!desc.Has("objectToAnimate")) desc.Field("objectToAnimate").Fail("is missing");
    // This field holds a whole template and not a path into the tree: the spawner keeps it as a
    // template, and nothing is built from it here.
    std::shared_ptr<const engine::Template> rising = TemplateReader::Read(desc.Field("objectToAnimate"));
    Ref point = Path(desc, "InstantiatePoint", reader);
    float minX = desc.Get<float>("minX", 0.0f), maxX = desc.Get<float>("maxX", 0.0f);
    // The two speeds and repeatTime must be above 0, while minX and maxX above are taken as
    // written, so they may be 0 or negative.
    float shortest = Positive(desc, "speedX", 1.0f), longest = Positive(desc, "speedY", 1.0f);
    float repeat = Positive(desc, "repeatTime", 1.0f);
    return [=](engine::GameObject& object, TemplateBuild& build) {
        // Adding the component waits along with the lookup, so its point is filled in the same
        // step and it is never on the object before the point can be found.
        build.Later([&object, &build, rising, point, minX, maxX, shortest, longest, repeat] {
            ItemSpawnFx& spawn = object.AddComponent<ItemSpawnFx>();
            spawn.objectToAnimate = rising;
            // Null when the content names no InstantiatePoint, as that path is optional.
            spawn.InstantiatePoint = point.Find(build);
            spawn.minX = minX;
            spawn.maxX = maxX;
            spawn.speedX = shortest;
            spawn.speedY = longest;
            spawn.repeatTime = repeat;
        });
    };
}

Apply ReadRotate(const ContentNode& desc, TemplateReader&) {
    float most = desc.Get<float>("maxRotation", 15.0f);
    // Swing divides the frame time by this: with speed 2, a frame of 0.02 s moves t by 0.01. A
    // negative speed would drive t away from 1, and the swing would never reach its end.
    float speed = Positive(desc, "speed", 1.0f);
    bool inverse = desc.Get<bool>("inverse", false);
    engine::AnimationCurve curve =
        desc.Get<engine::AnimationCurve>("curve", engine::AnimationCurve::Linear(0, 0, 1, 1));
    return [=](engine::GameObject& object, TemplateBuild&) {
        RotateWithCurve& rotate = object.AddComponent<RotateWithCurve>();
        // OnEnable turns maxRotation and inverse into the two end poses, so a change made after it
        // shows only at the next enabling. Swing reads speed and curve at each step instead.
        rotate.maxRotation = most;
        rotate.speed = speed;
        rotate.inverse = inverse;
        rotate.curve = curve;
    };
}

Apply ReadHighlight(const ContentNode& desc, TemplateReader& reader) {
    float moveSpeed = desc.Get<float>("_moveSpeed", 1.0f), distance = desc.Get<float>("_moveDistance", 0.3f);
    float lerp = Positive(desc, "_lerpDuration", 2.0f);
    engine::Color target = desc.Get<engine::Color>("_targetColor", engine::Color::White());
    engine::Color start = desc.Get<engine::Color>("startColor", engine::Color::White());
    std::vector<Ref> renderers;
    for (const ContentNode& path : desc.List("_spriteRenderers")) {
        reader.RequireObject(path, "SpriteRenderer");
        // The Ref is made by hand because Path reads a named field, while these paths are elements
        // of a list. As each one is present, given is true.
        renderers.push_back({true, path.As<std::string>()});
    }
    return [=](engine::GameObject& object, TemplateBuild& build) {
        ItemHighlightFxEffect& highlight = object.AddComponent<ItemHighlightFxEffect>();
        highlight._moveSpeed = moveSpeed;
        highlight._moveDistance = distance;
        highlight._lerpDuration = lerp;
        highlight._targetColor = target;
        highlight.startColor = start;
        build.Later([&highlight, &build, renderers] {
            // Renderers are appended in the order of the content list, one for each path, with a
            // repeated path giving a repeated entry.
            for (const Ref& ref : renderers)
                highlight._spriteRenderers.emplace_back(
                    ref.Find(build)->GetComponent<engine::SpriteRenderer>());
        });
    };
}

Apply ReadBlendMovement(const ContentNode& desc, TemplateReader& reader) {
    // The default curve climbs to 100 and not to 1 as in the other readers here, so a curve
    // written in content must use that larger scale too.
    engine::AnimationCurve curve =
        desc.Get<engine::AnimationCurve>("blendingCurve", engine::AnimationCurve::Linear(0, 0, 1, 100));
    float time = Positive(desc, "time", 1.0f);
    Ref mesh = RequirePath(desc, "skinnedMeshRR", reader, "SkinnedPart");
    return [=](engine::GameObject& object, TemplateBuild& build) {
        // The component is added together with its link, so it does not sit on the object without
        // its mesh while the tree is still being built.
        build.Later([&object, &build, curve, time, mesh] {
            BlendShapMovementEffect& movement = object.AddComponent<BlendShapMovementEffect>();
            movement.blendingCurve = curve;
            movement.time = time;
            movement.skinnedMeshRR = mesh.Find(build)->GetComponent<engine::SkinnedPart>();
        });
    };
}

Apply ReadParticleSystem(const ContentNode& desc, TemplateReader&) {
    FxParticleData data = desc.As<FxParticleData>();
    // The check sits here and not in the closure, so a bad duration fails while the content is
    // read and before any object is made.
    if (data.duration <= 0.0f) desc.Field("duration").Fail("must be above 0");
    return [data](engine::GameObject& object, TemplateBuild&) {
        engine::ParticleSystem& system = object.AddComponent<engine::ParticleSystem>();
        data.Apply(system);
    };
}

Apply ReadAnimator(const ContentNode& desc, TemplateReader&) {
    if (!desc.Has("controller")) desc.Field("controller").Fail("is missing");
    std::shared_ptr<engine::AnimatorController> controller;
    // A runtime_error from parsing is reported again as a failure of the controller field, which
    // ties the message to its place in the content. Exceptions of other types pass through
    // unchanged.
    try {
        controller =
            engine::AnimatorController::FromJson(desc.Field("controller").Json().dump(), desc.Asset());
    } catch (const std::runtime_error& error) {
        desc.Field("controller").Fail(error.what());
    }
    // The controller is parsed once, and each animator made by this closure points to that same
    // one, so a change to it would show in all of them.
    return [controller](engine::GameObject& object, TemplateBuild&) {
        object.AddComponent<engine::Animator>().controller = controller;
    };
}

Apply ReadSkinnedPart(const ContentNode& desc, TemplateReader&) {
    std::vector<std::string> shapes = desc.Get<std::vector<std::string>>("blendShapeNames");
    return [shapes](engine::GameObject& object, TemplateBuild&) {
        object.AddComponent<engine::SkinnedPart>().blendShapeNames = shapes;
    };
}

// Searches depth first, the object's own components before its children, and stops at the first
// hit. It works on JSON that no reader may have checked yet, so a value that is not an object or a
// list is passed over. A missing isLooping counts as false, the same default as in
// ReadCustomAnimator.
bool HasLoopingAnimator(const engine::json::Value& object) {
    if (!object.is_object()) return false;
    if (auto components = object.find("components"); components != object.end() && components->is_array())
        for (const engine::json::Value& component : *components)
            if (component.is_object() && component.value("kind", "") == "CustomAnimator" &&
                component.value("isLooping", false))
                return true;
    if (auto children = object.find("children"); children != object.end() && children->is_array())
        for (const engine::json::Value& child : *children)
            if (HasLoopingAnimator(child)) return true;
    return false;
}

}  // namespace

void StoryMotionReaders::RequireEndingAnimator(const ContentNode& templateField) {
    // Points either at the field's own JSON or at the document it names. A name without a document
    // leaves the plain string here, in which the search finds nothing, so this check then raises
    // no failure.
    const engine::json::Value* tree = &templateField.Json();
    if (tree->is_string() && templateField.Content() != nullptr) {
        // A template named as a document of the packs is looked at in that document.
        if (const engine::ContentFile* document = templateField.Content()->Find(tree->get<std::string>()))
            tree = &document->Json();
    }
    if (HasLoopingAnimator(*tree))
        templateField.Fail("holds a looping CustomAnimator, which would never let the effect end");
}

// Templates refer to readers by these names, so this must run before the first template that uses
// one of them is read.
void StoryMotionReaders::Register() {
    TemplateReader::RegisterKind("BezierSpline", ReadSpline);
    TemplateReader::RegisterKind("SplineDecorator", ReadDecorator);
    TemplateReader::RegisterKind("SplineParticleWalker", ReadParticleWalker);
    // HasLoopingAnimator compares with this same name, so the two must change together.
    TemplateReader::RegisterKind("CustomAnimator", ReadCustomAnimator);
    TemplateReader::RegisterKind("FrameAnimation", ReadFrameAnimation);
    TemplateReader::RegisterKind("ItemSpawnFx", ReadSpawn);
    TemplateReader::RegisterKind("RotateWithCurve", ReadRotate);
    // OnK takes no values, so fields written for it are not read.
    TemplateReader::RegisterKind("OnK", [](const ContentNode&, TemplateReader&) -> Apply {
        return [](engine::GameObject& object, TemplateBuild&) { object.AddComponent<OnK>(); };
    });
    TemplateReader::RegisterKind("ItemHighlightFxEffect", ReadHighlight);
    TemplateReader::RegisterKind("BlendShapMovementEffect", ReadBlendMovement);
    TemplateReader::RegisterKind("ParticleSystem", ReadParticleSystem);
    TemplateReader::RegisterKind("Animator", ReadAnimator);
    TemplateReader::RegisterKind("SkinnedPart", ReadSkinnedPart);
}

}  // namespace game
