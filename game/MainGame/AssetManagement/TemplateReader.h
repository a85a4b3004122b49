#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/MainGame/AssetManagement/ContentNode.h"

namespace game {

/// Wiring done once a template's whole tree is built: object references by
/// path from the built root ("" is the root, "Items/Sofa" a descendant).
class TemplateBuild final {
public:
    explicit TemplateBuild(engine::GameObject& root) : root_(root) {}

    engine::GameObject& Root() const { return root_; }
    /// The object at the path; the reader checked that it exists.
    engine::GameObject* Find(const std::string& path) const;
    /// Runs after every object and component of the tree is made, before any wakes.
    void Later(std::function<void()> work) { later_.push_back(std::move(work)); }
    void RunLater();

private:
    engine::GameObject& root_;
    std::vector<std::function<void()>> later_;
};

/// Reads templates that the story packs hold as object trees, and builds them
/// into engine::Template values. An object is
///
///   {"name": "Sofa", "active": true, "position": [0, 1, 0], "rotation": 15, "scale": [1, 1, 1],
///    "components": [{"kind": "SpriteRenderer", "sprite": "Sofa", "sortingOrder": 3}],
///    "children": [ ...objects... ]}
///
/// with only "name" required. A template field holds such an object, or the
/// name of a document of the loaded packs that does. Every component kind is
/// registered by the feature that owns the component; the reader knows
/// "SpriteRenderer" (sprite by library name, color, flipX, sortingLayerName,
/// sortingOrder) and "SkeletonAnimation" (skeleton: a document of skeleton
/// data; skin, animation, loop, sortingLayerName, sortingOrder) itself.
/// Everything is checked while reading: a bad field, an unknown kind or a
/// reference to a missing object is a ContentError naming the asset, the
/// field and the object's path. Program-wide; main thread.
class TemplateReader final {
public:
    /// Adds a read component to one built object; runs at every instantiation.
    using Apply = std::function<void(engine::GameObject& object, TemplateBuild& build)>;
    /// Reads a component's fields (the whole component object) into its Apply.
    /// It calls RequireObject for each object path a field names.
    using KindReader = std::function<Apply(const ContentNode& component, TemplateReader& reader)>;

    static void RegisterKind(const std::string& kind, KindReader read);
    static bool HasKind(const std::string& kind);

    /// The template of a field, whose root must carry a component of rootKind
    /// when one is given; throws ContentError.
    static std::shared_ptr<const engine::Template> Read(const ContentNode& field,
                                                        const std::string& rootKind = "");

    /// Checks, once the tree is read, that the text of this node (a path from
    /// the root) names an object, and that the object has a component of the kind when one is given.
    void RequireObject(const ContentNode& pathField, const std::string& kind = "");

    struct Node;  // one object of a read tree

private:
    explicit TemplateReader(std::string rootName) : rootName_(std::move(rootName)) {}
    std::shared_ptr<Node> ReadNode(const ContentNode& object, const std::string& objectPath);
    void CheckReferences(const Node& root) const;

    std::string rootName_;
    struct Reference {
        ContentNode field;
        std::string path;
        std::string kind;
    };
    std::vector<Reference> references_;
};

}  // namespace game
