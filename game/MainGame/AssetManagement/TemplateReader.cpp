/*
 * Turns JSON object trees into engine templates in two stages, reading and building. Read parses
 * and checks the tree once: ReadNode makes a Node for each object and has the reader registered
 * for each component's kind return an Apply, a function that adds that component later. Object
 * paths noted through RequireObject are checked once the whole tree is known. The finished
 * template shares the Node tree and replays it through BuildOn at each instantiation, then runs
 * the work queued with Later. The table of kinds is shared by the whole program, so a kind must be
 * registered before content that uses it is read.
 */
#include "game/MainGame/AssetManagement/TemplateReader.h"

#include <algorithm>
#include <map>

#include "engine/rig/AttachmentRenderer.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/rig/SkeletonData.h"
#include "engine/world/SpriteRenderer.h"

namespace game {

// Shared by the instances of a template and held as const once read, so building must leave it
// unchanged. The kinds list is kept beside the components because an Apply does not reveal which
// kind it came from, and the checks on the root and on references need to know.
struct TemplateReader::Node {
    std::string name;
    bool active = true;
    engine::Vector3 position;
    engine::Vector3 rotation;  // Euler degrees
    engine::Vector3 scale{1.0f, 1.0f, 1.0f};
    std::vector<Apply> components;
    std::vector<std::string> kinds;
    std::vector<std::shared_ptr<const Node>> children;
};

namespace {

// The map is created on first use, so a registration made during static initialization in another
// source file still finds it constructed.
std::map<std::string, TemplateReader::KindReader>& Kinds() {
    static std::map<std::string, TemplateReader::KindReader> kinds;
    return kinds;
}

engine::Color ReadColor(const ContentNode& component) {
    ContentNode color = component.Field("color");
    if (color.IsNull()) return engine::Color::White();
    std::vector<float> parts = color.As<std::vector<float>>();
    // Three numbers mean an opaque color: [1, 0, 0] becomes 1, 0, 0 with alpha 1. A missing color
    // has already returned white.
    if (parts.size() < 3 || parts.size() > 4) color.Fail("must hold 3 or 4 numbers");
    return {parts[0], parts[1], parts[2], parts.size() == 4 ? parts[3] : 1.0f};
}

TemplateReader::Apply ReadSpriteRenderer(const ContentNode& component, TemplateReader&) {
    engine::SpritePtr sprite = component.SpriteField("sprite");
    engine::Color color = ReadColor(component);
    bool flipX = component.Get<bool>("flipX", false);
    std::string layer = component.Get<std::string>("sortingLayerName", "Default");
    int order = component.Get<int>("sortingOrder", 0);
    // Captures by value, since the content node and the reader are gone when the template is
    // built; the fields are not parsed again for each instance.
    return [=](engine::GameObject& object, TemplateBuild&) {
        engine::SpriteRenderer& renderer = object.AddComponent<engine::SpriteRenderer>();
        renderer.sprite = sprite;
        renderer.color = color;
        renderer.flipX = flipX;
        renderer.sortingLayerName = layer;
        renderer.sortingOrder = order;
    };
}

TemplateReader::Apply ReadSkeleton(const ContentNode& component, TemplateReader&) {
    ContentNode dataField = component.Field("skeleton");
    const std::string document = component.RequireText("skeleton");
    // Checked here so that the error points at the skeleton field, before Open is asked for a
    // document that is not there.
    if (component.Content() == nullptr || component.Content()->Find(document) == nullptr)
        dataField.Fail("names no document '" + document + "' of the loaded packs");
    // Loaded once at read time; the Apply below captures the pointer, so the instances share one
    // set of skeleton data.
    std::shared_ptr<const engine::SkeletonData> data =
        engine::SkeletonData::Load(component.Content()->Open(document));
    std::string skin = component.Get<std::string>("skin");
    // An empty skin or animation name is allowed and skips the lookup; a name that is given must
    // exist in the skeleton data, so a misspelling fails at reading and not at the first
    // instantiation.
    if (!skin.empty() && data->FindSkin(skin) == nullptr)
        component.Field("skin").Fail("names no skin of '" + document + "'");
    std::string animation = component.Get<std::string>("animation");
    if (!animation.empty() && data->FindAnimation(animation) == nullptr)
        component.Field("animation").Fail("names no animation of '" + document + "'");
    bool loop = component.Get<bool>("loop", true);
    std::string layer = component.Get<std::string>("sortingLayerName", "Default");
    int order = component.Get<int>("sortingOrder", 0);
    std::map<std::string, float> materialFloats =
        component.Get<std::map<std::string, float>>("materialFloats");
    return [=](engine::GameObject& object, TemplateBuild&) {
        engine::SkeletonAnimation& skeleton = object.AddComponent<engine::SkeletonAnimation>();
        for (const auto& [property, value] : materialFloats)
            skeleton.material()->SetFloat(property, value);
        skeleton.initialSkinName = skin;
        skeleton.startingAnimation = animation;
        skeleton.startingLoop = loop;
        skeleton.sortingLayerName = layer;
        skeleton.sortingOrder = order;
        // Comes last so that the skin, starting animation and sorting values set above are in
        // place when the component takes its data.
        skeleton.Initialize(data);
    };
}

// A look of a boned figure: {"attachments": {"hair": "hair_long_red"}}.
TemplateReader::Apply ReadAttachmentRenderer(const ContentNode& component, TemplateReader&) {
    auto attachments = component.Get<std::map<std::string, std::string>>("attachments");
    // A look without any slot would change nothing, so an empty or missing map is treated as a
    // content error.
    if (attachments.empty()) component.Field("attachments").Fail("names no slot");
    return [=](engine::GameObject& object, TemplateBuild&) {
        object.AddComponent<engine::AttachmentRenderer>().attachments = attachments;
    };
}

struct BuiltInKinds {
    BuiltInKinds() {
        Kinds()["SpriteRenderer"] = ReadSpriteRenderer;
        Kinds()["AttachmentRenderer"] = ReadAttachmentRenderer;
        Kinds()["SkeletonAnimation"] = ReadSkeleton;
    }
};

// The static is constructed on the first call only. RegisterKind calls this before storing its own
// reader, so a feature that registers a built-in name replaces the built-in and is not overwritten
// by it later.
void EnsureBuiltIns() {
    static BuiltInKinds builtIns;
}

void BuildChildren(const std::vector<std::shared_ptr<const TemplateReader::Node>>& children,
                   engine::GameObject& parent, TemplateBuild& build);

// Works depth first: transform, components, then children. A component's Apply therefore runs
// before the objects below it exist, and wiring to them has to go through TemplateBuild::Later.
void BuildOn(const TemplateReader::Node& node, engine::GameObject& object, TemplateBuild& build) {
    object.transform().SetLocalPosition(node.position);
    object.transform().SetLocalEulerAngles(node.rotation);
    object.transform().SetLocalScale(node.scale);
    for (const TemplateReader::Apply& apply : node.components)
        apply(object, build);
    BuildChildren(node.children, object, build);
    // Switched off last, when the object's components and whole subtree have been made.
    if (!node.active) object.SetActive(false);
}

void BuildChildren(const std::vector<std::shared_ptr<const TemplateReader::Node>>& children,
                   engine::GameObject& parent, TemplateBuild& build) {
    for (const std::shared_ptr<const TemplateReader::Node>& child : children)
        BuildOn(*child, engine::GameObject::Create(child->name, &parent), build);
}

// Walks one name at a time: "Items/Sofa" finds the child Items of the root, then its child Sofa.
// An empty path skips the loop and gives the root itself, whose own name is not part of a path.
// Among siblings of the same name the first wins, and a name that is not found gives null.
const TemplateReader::Node* AtPath(const TemplateReader::Node& root, const std::string& path) {
    const TemplateReader::Node* node = &root;
    std::size_t start = 0;
    while (start < path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string name = path.substr(start, end - start);
        const TemplateReader::Node* next = nullptr;
        for (const std::shared_ptr<const TemplateReader::Node>& child : node->children)
            if (child->name == name) {
                next = child.get();
                break;
            }
        if (next == nullptr) return nullptr;
        node = next;
        start = end + 1;
    }
    return node;
}

}  // namespace

engine::GameObject* TemplateBuild::Find(const std::string& path) const {
    return path.empty() ? &root_ : root_.Find(path);
}

// Runs the work in the order it was queued, then empties the list so that a second call repeats
// nothing.
void TemplateBuild::RunLater() {
    for (const std::function<void()>& work : later_)
        work();
    later_.clear();
}

void TemplateReader::RegisterKind(const std::string& kind, KindReader read) {
    EnsureBuiltIns();
    Kinds()[kind] = std::move(read);
}

bool TemplateReader::HasKind(const std::string& kind) {
    EnsureBuiltIns();
    return Kinds().count(kind) != 0;
}

std::shared_ptr<const engine::Template> TemplateReader::Read(const ContentNode& field,
                                                             const std::string& rootKind) {
    EnsureBuiltIns();
    if (field.IsNull()) field.Fail("is missing");
    if (field.Json().is_string()) {
        // The tree is a document of its own in the loaded packs.
        const std::string document = field.As<std::string>();
        const engine::ContentFile* file =
            field.Content() == nullptr ? nullptr : field.Content()->Find(document);
        if (file == nullptr) field.Fail("names no document '" + document + "' of the loaded packs");
        // The new node carries the document's own name, so errors found inside the tree are
        // reported against that document and not against the field that named it.
        return Read(ContentNode(field.Content(), file->Name(), file->Json()), rootKind);
    }
    TemplateReader reader(field.RequireText("name"));
    std::shared_ptr<const Node> root = reader.ReadNode(field, reader.rootName_);
    // Has to wait for the whole tree, because a component may name an object that is read after
    // it.
    reader.CheckReferences(*root);
    if (!rootKind.empty() && std::find(root->kinds.begin(), root->kinds.end(), rootKind) == root->kinds.end())
        field.Fail("has no " + rootKind + " on its root object '" + root->name + "'");
    auto made = std::make_shared<engine::Template>();
    made->name = root->name;
    // Holding the root by shared pointer keeps the tree alive after the reader is gone. Each
    // instantiation gets its own TemplateBuild, so paths resolve inside that instance and not in
    // another.
    made->build = [root](engine::GameObject& object) {
        TemplateBuild build(object);
        BuildOn(*root, object, build);
        build.RunLater();
    };
    return made;
}

// Only notes the path, since the object may not have been read yet; the field is kept with it so
// that a later failure can point at the place that named it.
void TemplateReader::RequireObject(const ContentNode& pathField, const std::string& kind) {
    references_.push_back({pathField, pathField.As<std::string>(), kind});
}

// The object path serves error texts and starts with the root's name, as in "Room/Items/Sofa",
// unlike reference paths, which start below the root.
std::shared_ptr<TemplateReader::Node> TemplateReader::ReadNode(const ContentNode& object,
                                                               const std::string& objectPath) {
    auto node = std::make_shared<Node>();
    node->name = object.RequireText("name");
    node->active = object.Get<bool>("active", true);
    node->position = object.Vector3Field("position");
    ContentNode rotation = object.Field("rotation");
    // A single number turns the object about Z, the usual case in 2D: 15 becomes (0, 0, 15).
    // Otherwise the field is read as three angles.
    node->rotation = rotation.Json().is_number() ? engine::Vector3(0.0f, 0.0f, rotation.As<float>())
                                                 : object.Vector3Field("rotation");
    // Read only when present, so that an object without a scale keeps the Node's default of 1 on
    // each axis.
    if (object.Has("scale")) node->scale = object.Vector3Field("scale");
    for (const ContentNode& component : object.List("components")) {
        const std::string kind = component.RequireText("kind");
        auto found = Kinds().find(kind);
        if (found == Kinds().end())
            component.Field("kind").Fail("names an unknown component kind '" + kind + "' on object '" +
                                         objectPath + "'");
        node->components.push_back(found->second(component, *this));
        node->kinds.push_back(kind);
    }
    for (const ContentNode& child : object.List("children")) {
        std::shared_ptr<Node> made = ReadNode(child, objectPath + "/" + child.RequireText("name"));
        node->children.push_back(std::move(made));
    }
    return node;
}

void TemplateReader::CheckReferences(const Node& root) const {
    for (const Reference& reference : references_) {
        const Node* node = AtPath(root, reference.path);
        if (node == nullptr)
            reference.field.Fail("names no object '" + reference.path + "' under '" + root.name + "'");
        // An empty kind asks only that the object exists.
        if (!reference.kind.empty() &&
            std::find(node->kinds.begin(), node->kinds.end(), reference.kind) == node->kinds.end())
            reference.field.Fail("names object '" + reference.path + "', which has no " + reference.kind);
    }
}

}  // namespace game
