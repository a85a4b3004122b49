#include "game/MainGame/LumaroMeta/Scripts/Dialogue/DialogueReaders.h"

#include <map>
#include <set>

#include "engine/assets/AssetContent.h"
#include "engine/json/JsonRecord.h"
#include "game/MainGame/AssetManagement/AssetReaders.h"
#include "game/MainGame/AssetManagement/TemplateReader.h"

namespace game {
namespace {

// A text id, or the record {"stringId": ...}; blank fails.
ComponentId ReadId(const ContentNode& owner, const char* field) {
    ContentNode node = owner.Field(field);
    if (node.IsNull()) node.Fail("is missing");
    ComponentId id = node.Json().is_string() ? ComponentId(node.As<std::string>()) : node.As<ComponentId>();
    if (id.stringId.find_first_not_of(" \t\r\n") == std::string::npos) node.Fail("is blank");
    return id;
}

const std::map<std::string, DialogueKind>& Kinds() {
    static const std::map<std::string, DialogueKind> kinds = [] {
        std::map<std::string, DialogueKind> made;
        for (DialogueKind kind :
             {DialogueKind::Chat, DialogueKind::Image, DialogueKind::Black, DialogueKind::Cinematic,
              DialogueKind::Action, DialogueKind::Animator, DialogueKind::Narrative})
            made.emplace(DialogueKindName(kind), kind);
        return made;
    }();
    return kinds;
}

std::shared_ptr<BaseDialogueDataSo> ReadCinematic(const ContentNode& entry) {
    auto cinematic = std::make_shared<CinematicDialogueDataSo>();
    cinematic->cinematicRigAnimation =
        TemplateReader::Read(entry.Field("cinematicRigAnimation"), "CinematicRigAnimation");
    for (const ContentNode& step : entry.List("animationSequence"))
        cinematic->animationSequence.push_back(step.Json().is_string() ? ComponentId(step.As<std::string>())
                                                                       : step.As<ComponentId>());
    cinematic->dialogueSequence = entry.Get<std::vector<std::string>>("dialogueSequence");
    if (cinematic->animationSequence.empty()) entry.Field("animationSequence").Fail("is empty");
    if (cinematic->dialogueSequence.size() != cinematic->animationSequence.size())
        entry.Field("dialogueSequence").Fail("must hold one caption per step of animationSequence");
    return cinematic;
}

CharacterPosition ReadSide(const ContentNode& owner) {
    const int side = owner.Get<int>("characterPosition", 0);
    if (side < -1 || side > 1) owner.Field("characterPosition").Fail("must be from -1 to 1");
    return static_cast<CharacterPosition>(side);
}

std::shared_ptr<BaseDialogueDataSo> ReadAnimator(const ContentNode& entry) {
    auto animator = std::make_shared<AnimatorDialogueDataSo>();
    animator->dialogueAnimatorAnimation =
        TemplateReader::Read(entry.Field("dialogueAnimatorAnimation"), "DialogueAnimatorAnimation");
    for (const ContentNode& line : entry.List("conversationSequence"))
        animator->conversationSequence.push_back({ReadSide(line), line.RequireText("dialogue")});
    if (animator->conversationSequence.empty()) entry.Field("conversationSequence").Fail("is empty");
    return animator;
}

std::shared_ptr<BaseDialogueDataSo> ReadNarrative(const ContentNode& entry) {
    auto narrative = std::make_shared<NarrativeDialogueData>();
    narrative->background = entry.SpriteField("background");
    for (auto [field, side] : {std::pair{"leftCharacter", &narrative->leftCharacter},
                               std::pair{"rightCharacter", &narrative->rightCharacter}}) {
        ContentNode character = entry.Field(field);
        if (character.IsNull()) continue;
        side->characterId = ReadId(character, "characterId");
        side->characterSprite = character.SpriteField("characterSprite");
    }
    for (const ContentNode& line : entry.List("narratives")) {
        NarrativeDialogueData::NarrativeData read;
        read.characterId = ReadId(line, "characterId");
        read.dialogue = line.RequireText("dialogue");
        read.hasLeftCharacter = line.Get<bool>("hasLeftCharacter", true);
        read.hasRightCharacter = line.Get<bool>("hasRightCharacter", true);
        narrative->narratives.push_back(std::move(read));
    }
    if (narrative->narratives.empty()) entry.Field("narratives").Fail("is empty");
    return narrative;
}

std::shared_ptr<BaseDialogueDataSo> ReadEntry(const ContentNode& entry) {
    const std::string kindName = entry.RequireText("kind");
    auto found = Kinds().find(kindName);
    if (found == Kinds().end()) entry.Field("kind").Fail("names an unknown dialogue kind '" + kindName + "'");
    std::shared_ptr<BaseDialogueDataSo> made;
    switch (found->second) {
        case DialogueKind::Chat: {
            auto chat = std::make_shared<ChatDialogueDataSo>();
            chat->dialogueText = entry.RequireText("dialogueText");
            ContentNode speaker = entry.Field("speakerCharacter");
            if (speaker.IsNull()) speaker.Fail("is missing");
            chat->speakerCharacter.characterId = ReadId(speaker, "characterId");
            if (speaker.Has("expressionId"))
                chat->speakerCharacter.expressionId = ReadId(speaker, "expressionId");
            chat->characterPosition = ReadSide(entry);
            made = chat;
            break;
        }
        case DialogueKind::Image: {
            auto image = std::make_shared<ImageDialogueDataSo>();
            image->dialogueImageSprite = entry.SpriteField("dialogueImageSprite");
            if (image->dialogueImageSprite == nullptr) entry.Field("dialogueImageSprite").Fail("is missing");
            made = image;
            break;
        }
        case DialogueKind::Black: {
            auto black = std::make_shared<BlackDialogueDataSo>();
            black->dialogue = entry.RequireText("dialogue");
            made = black;
            break;
        }
        case DialogueKind::Action: {
            auto action = std::make_shared<ActionDialogueDataSo>();
            action->actionId = entry.Require<int>("actionId");
            made = action;
            break;
        }
        case DialogueKind::Cinematic:
            made = ReadCinematic(entry);
            break;
        case DialogueKind::Animator:
            made = ReadAnimator(entry);
            break;
        case DialogueKind::Narrative:
            made = ReadNarrative(entry);
            break;
    }
    made->kind = found->second;
    made->id = ReadId(entry, "id");
    made->canAutoPlay = entry.Get<bool>("canAutoPlay", false);
    return made;
}

DialogueContainer ReadTree(const ContentNode& tree) {
    DialogueContainer made;
    made.treeId = ReadId(tree, "treeId");
    made.isSkippable = tree.Get<bool>("isSkippable", true);
    std::vector<ContentNode> entries = tree.List("dialogues");
    if (entries.empty()) tree.Field("dialogues").Fail("is empty");
    std::map<std::string, std::shared_ptr<BaseDialogueDataSo>> byId;
    std::vector<std::shared_ptr<BaseDialogueDataSo>> read;
    for (const ContentNode& entry : entries) {
        std::shared_ptr<BaseDialogueDataSo> made_entry = ReadEntry(entry);
        if (!byId.emplace(made_entry->id.stringId, made_entry).second)
            entry.Field("id").Fail("repeats the entry id '" + made_entry->id.stringId + "'");
        read.push_back(made_entry);
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        ContentNode next = entries[i].Field("nextDialogueData");
        if (next.IsNull()) continue;
        const std::string target = ReadId(entries[i], "nextDialogueData").stringId;
        auto found = byId.find(target);
        if (found == byId.end())
            next.Fail("names no entry of tree '" + made.treeId.stringId + "': '" + target + "'");
        read[i]->nextDialogueData = found->second;
    }
    // Walking from the first entry must reach an end.
    std::set<const BaseDialogueDataSo*> seen;
    for (std::shared_ptr<const BaseDialogueDataSo> at = read.front(); at != nullptr;
         at = at->nextDialogueData.lock())
        if (!seen.insert(at.get()).second)
            tree.Field("dialogues").Fail("runs in a circle at entry '" + at->id.stringId + "'");
    made.dialogues.assign(read.begin(), read.end());
    return made;
}

// The scenario's own speakers: a speaker list written in place, or the name of
// a document of the packs holding one; skeletons are documents of the packs.
std::shared_ptr<const CharacterRigContainer> ReadSpeakers(const ContentNode& node) {
    const engine::AssetContent* content = node.Content();
    if (content == nullptr) node.Fail("cannot be read outside its pack");
    const std::string asset = node.Asset();
    auto open = [content, asset](const std::string& document) {
        const engine::ContentFile* found = content->Find(document);
        if (found == nullptr)
            throw engine::ContentError(document, "", "is no document of the packs of " + asset);
        return *found;
    };
    if (node.Json().is_string()) {
        const std::string document = node.As<std::string>();
        const engine::ContentFile* list = content->Find(document);
        if (list == nullptr) node.Fail("names no document of the packs: '" + document + "'");
        return CharacterRigContainer::Load(*list, open);
    }
    if (!node.Json().is_object()) node.Fail("must be a speaker list or the name of a document holding one");
    try {
        return CharacterRigContainer::Load(engine::ContentFile(node.Asset(), {}, node.Json()), open);
    } catch (const engine::ContentError& error) {
        if (error.Asset() != node.Asset()) throw;  // a skeleton's own document
        throw engine::ContentError(node.Asset(), engine::json::detail::JoinField(node.Path(), error.Field()),
                                   error.Message());
    }
}

}  // namespace

void DialogueReaders::Register() {
    AssetReaders::Register<DialogueAsset>(
        [](const engine::AssetContent& content) { return ReadDialogueAsset(ContentNode::MainOf(content)); });
}

DialogueAsset DialogueReaders::ReadDialogueAsset(const ContentNode& asset) {
    DialogueAsset made;
    made.name = asset.Asset();
    for (const ContentNode& tree : asset.List("dialogueContainers")) {
        DialogueContainer read = ReadTree(tree);
        if (made.FindTree(read.treeId.stringId) != nullptr)
            tree.Field("treeId").Fail("repeats the tree id '" + read.treeId.stringId + "'");
        made.dialogueContainers.push_back(std::move(read));
    }
    std::set<int> segments;
    for (const ContentNode& row : asset.List("dialoguePerSegments")) {
        DialoguePerSegment read;
        read.segmentID = row.Require<int>("segmentID");
        if (read.segmentID < 0) row.Field("segmentID").Fail("must not be below 0");
        if (!segments.insert(read.segmentID).second)
            row.Field("segmentID").Fail("repeats segment " + std::to_string(read.segmentID));
        read.dialogueTreeID = ReadId(row, "dialogueTreeID");
        if (made.FindTree(read.dialogueTreeID.stringId) == nullptr)
            row.Field("dialogueTreeID").Fail("names no tree '" + read.dialogueTreeID.stringId + "'");
        made.dialoguePerSegments.push_back(std::move(read));
    }
    if (ContentNode speakers = asset.Field("characterRigContainer"); !speakers.IsNull())
        made.characterRigContainer = ReadSpeakers(speakers);
    return made;
}

}  // namespace game
