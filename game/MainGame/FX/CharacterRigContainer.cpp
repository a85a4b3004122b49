/*
 * Turns a content list of characters and rigs into templates that build canvas figures. Loading
 * from a folder first asks a kept result whether the list and skeleton files are unchanged, and
 * otherwise goes through the general Load, which checks every bind and opens each skeleton through
 * a callback. Make builds the same kind of container from one figure text, without a list. Both
 * end in FigureTemplate, whose lambda does the building later, when the template is used.
 */
#include "game/MainGame/FX/CharacterRigContainer.h"

#include <mutex>

#include "engine/content/ContentError.h"
#include "engine/files/Files.h"
#include "engine/rig/SkeletonGraphic.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/CharacterRig/CharacterRigAnimation.h"

namespace game {

namespace {

struct RigRecord {
    std::string skeleton;  // content file of the skeleton
    std::vector<CharacterAnimationData> characterAnimationsData;
};
// A key missing from the JSON takes the value of a default-made record, so a rig without a table
// parses with an empty one instead of throwing here.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RigRecord, skeleton, characterAnimationsData)

struct BindRecord {
    ComponentId characterId;
    std::string rigAnimation;
};

// A speaker's id is written as the dialogue lines write it, a plain text, or
// as a saved id, {"stringId": ...}.
void from_json(const engine::json::Value& json, BindRecord& bind) {
    engine::json::detail::RequireObject(json);
    const BindRecord fallback;
    if (auto id = json.find("characterId"); id != json.end() && id->is_string()) {
        bind.characterId = ComponentId(id->get<std::string>());
    } else {
        engine::json::detail::ReadMember(json, "characterId", bind.characterId, fallback.characterId);
    }
    engine::json::detail::ReadMember(json, "rigAnimation", bind.rigAnimation, fallback.rigAnimation);
}

}  // namespace

// Searches in list order, so the first match wins. The pointer leads into characterRigs and is
// good only while the container lives and that vector is not changed; a caller must hold its
// shared_ptr for as long as it uses the template.
const engine::Template* CharacterRigContainer::GetCharacterRig(const std::string& characterId) const {
    for (const CharacterRigBind& bind : characterRigs) {
        if (bind.characterId.stringId == characterId) return &bind.rigAnimation;
    }
    return nullptr;
}

std::map<std::string, const engine::Template*> CharacterRigContainer::GetCharacterRigLookup() const {
    std::map<std::string, const engine::Template*> lookup;
    for (size_t i = 0; i < characterRigs.size(); ++i) {
        const std::string& id = characterRigs[i].characterId.stringId;
        // emplace leaves an existing key alone and reports false. With "Baker" at 0 and again at
        // 3, the error names characterRigs[3].characterId, the later of the two.
        if (!lookup.emplace(id, &characterRigs[i].rigAnimation).second)
            throw engine::ContentError(asset_, "characterRigs[" + std::to_string(i) + "].characterId",
                                       "repeats \"" + id + "\"");
    }
    return lookup;
}

engine::Template CharacterRigContainer::FigureTemplate(const std::string& id,
                                                       std::shared_ptr<const engine::SkeletonData> skeleton,
                                                       std::vector<CharacterAnimationData> table) {
    // The lambda owns copies of the id and the table and a share of the skeleton, so the template
    // keeps working after Load or Make has returned and its locals are gone.
    return {"Customer", [id, skeleton, table](engine::GameObject& root) {
                engine::RectTransform& rect = root.AddComponent<engine::RectTransform>();
                rect.SetAnchorMin({0.0f, 0.0f});
                rect.SetAnchorMax({1.0f, 1.0f});
                rect.SetSizeDelta({0.0f, 0.0f});
                engine::SkeletonGraphic& graphic = root.AddComponent<engine::SkeletonGraphic>();
                // One figure serves many characters: each wears the skin named after it, where there is one.
                if (skeleton->FindSkin(id) != nullptr) graphic.initialSkinName = id;
                graphic.Initialize(skeleton);
                CharacterRigAnimation& character = root.AddComponent<CharacterRigAnimation>();
                character.characterName = id;
                character.characterAnimationsData = table;
                character.skeletonGraphic = &graphic;
            }};
}

namespace {

// The last list read from a content folder, with the bytes of the skeleton
// files it read then. The start builds the order strip, the energy offers and
// the dog from the same list: they share one load instead of each parsing
// every figure again.
struct KeptFigures {
    std::filesystem::path root;
    engine::json::Value list;
    std::map<std::filesystem::path, std::string> skeletonFiles;  // path -> bytes as read
    std::shared_ptr<const CharacterRigContainer> container;

    bool Holds(const engine::ContentFile& file, const engine::ContentFolder& folder) const {
        // The cheap comparisons come first; the skeleton files are read only when the folder and
        // the parsed list both match.
        if (container == nullptr || root != folder.Root() || list != file.Json()) return false;
        // A hit still reads every skeleton file but parses none. A file that can no longer be read
        // gives an empty optional, which differs from any stored string, even an empty one, so it
        // forces a fresh load.
        for (const auto& [path, bytes] : skeletonFiles)
            if (engine::Files::ReadAll(path) != bytes) return false;
        return true;
    }
};

}  // namespace

std::shared_ptr<const CharacterRigContainer> CharacterRigContainer::Load(
    const engine::ContentFile& file, const engine::ContentFolder& folder) {
    static std::mutex mutex;
    static KeptFigures kept;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // The lock covers this check and the later store, not the load between them. Two threads
        // that both miss will both load, and the one that finishes last leaves its result in kept.
        if (kept.Holds(file, folder)) return kept.container;
    }
    // Built aside from kept, so a ContentError thrown during the load leaves the previous figures
    // in place.
    KeptFigures fresh{folder.Root(), file.Json(), {}, nullptr};
    // The opener also records each skeleton's bytes for Holds to compare later. It captures fresh
    // by reference, which is sound because the inner Load calls it only before returning.
    fresh.container = Load(file, [&folder, &fresh](const std::string& document) {
        engine::ContentFile skeleton = folder.Open(document);
        fresh.skeletonFiles[skeleton.Path()] = engine::Files::ReadAll(skeleton.Path()).value_or("");
        return skeleton;
    });
    std::lock_guard<std::mutex> lock(mutex);
    // Callers that hold the previous container keep it alive through their own shared_ptr.
    kept = std::move(fresh);
    return kept.container;
}

std::shared_ptr<const CharacterRigContainer> CharacterRigContainer::Load(const engine::ContentFile& file,
                                                                         const SkeletonOpener& openSkeleton) {
    std::vector<BindRecord> binds = file.ReadField<std::vector<BindRecord>>("characterRigs");
    std::map<std::string, RigRecord> rigs = file.ReadField<std::map<std::string, RigRecord>>("rigAnimations");
    std::map<std::string, std::shared_ptr<const engine::SkeletonData>> skeletons;  // by content file
    auto container = std::make_shared<CharacterRigContainer>();
    container->asset_ = file.Name();
    for (size_t i = 0; i < binds.size(); ++i) {
        std::string field = "characterRigs[" + std::to_string(i) + "]";
        const BindRecord& bind = binds[i];
        if (bind.characterId.stringId.empty())
            throw engine::ContentError(file.Name(), field + ".characterId", "is empty");
        auto rig = rigs.find(bind.rigAnimation);
        if (rig == rigs.end())
            throw engine::ContentError(file.Name(), field + ".rigAnimation",
                                       "names no entry of rigAnimations: \"" + bind.rigAnimation + "\"");
        // The subscript adds a null entry on first use and the reference fills it in place. If
        // "Baker" and "Farmer" both use a rig on "Orders/CustomerFigure", the file is opened once
        // and each bind then gets its own renamed data.
        std::shared_ptr<const engine::SkeletonData>& shared = skeletons[rig->second.skeleton];
        // Fails naming the skeleton's own file.
        if (shared == nullptr) shared = engine::SkeletonData::Load(openSkeleton(rig->second.skeleton));
        std::shared_ptr<const engine::SkeletonData> data = shared->Renamed(bind.characterId.stringId);
        for (size_t k = 0; k < rig->second.characterAnimationsData.size(); ++k) {
            const CharacterAnimationData& entry = rig->second.characterAnimationsData[k];
            std::string where =
                "rigAnimations." + bind.rigAnimation + ".characterAnimationsData[" + std::to_string(k) + "]";
            // Checked at load so that a misspelt animation fails with its exact field and not when
            // a figure first plays it. Only rigs that some bind uses are checked; an unused entry
            // of rigAnimations is neither opened nor examined.
            if (data->FindAnimation(entry.animationId) == nullptr)
                throw engine::ContentError(file.Name(), where + ".animationId",
                                           "is no animation of " + rig->second.skeleton);
            if (entry.HasNext() && data->FindAnimation(entry.nextAnimationId) == nullptr)
                throw engine::ContentError(file.Name(), where + ".nextAnimationId",
                                           "is no animation of " + rig->second.skeleton);
        }
        container->characterRigs.push_back(
            {bind.characterId,
             FigureTemplate(bind.characterId.stringId, data, rig->second.characterAnimationsData)});
    }
    container->GetCharacterRigLookup();  // a repeated id fails here, at load
    return container;
}

std::shared_ptr<const CharacterRigContainer> CharacterRigContainer::Make(
    const std::vector<ComponentId>& types, const std::string& figureText,
    const std::vector<CharacterAnimationData>& table) {
    auto container = std::make_shared<CharacterRigContainer>();
    for (const ComponentId& type : types) {
        // A repeated type is skipped, so the first one counts and GetCharacterRigLookup cannot
        // throw on the result. Unlike Load, nothing here checks the table's animation ids against
        // the skeleton.
        if (container->GetCharacterRig(type.stringId) != nullptr) continue;
        container->characterRigs.push_back(
            {type, FigureTemplate(
                       type.stringId,
                       engine::SkeletonData::Load(engine::ContentFile::FromText(type.stringId, figureText)),
                       table)});
    }
    return container;
}

}  // namespace game
