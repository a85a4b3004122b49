/*
 * Turns tutorial content files into live objects. Build checks the head of a file, creates an
 * inactive root with one child object per part, and then makes two further passes: Wire connects
 * the events of the parts to operations of other parts, and the step names are resolved into the
 * tutorial's ordered list. BuildAll does this for the tutorials named in the manager file, while
 * Configure reads that file's settings into the manager. Faults in the content are thrown as
 * ContentError with the file and the path of the field, so an author can find the entry.
 */
#include "game/MainGame/Tutorial/TutorialBuilder.h"

#include <set>

#include "engine/content/ContentError.h"
#include "game/MainGame/Tutorial/BaseTutorialStep.h"
#include "game/MainGame/Tutorial/Hand/TutorialHandController.h"
#include "game/MainGame/Tutorial/Hand/TutorialMoveHandController.h"
#include "game/MainGame/Tutorial/Helpers/BackgroundTapActionHandler.h"
#include "game/MainGame/Tutorial/Helpers/ChatDescriptionController.h"
#include "game/MainGame/Tutorial/Helpers/HighlighterSizeController.h"
#include "game/MainGame/Tutorial/Helpers/ItemTransformFindByItemType.h"
#include "game/MainGame/Tutorial/Helpers/MergeCellsFindByItemType.h"
#include "game/MainGame/Tutorial/Helpers/TutorialButtonController.h"
#include "game/MainGame/Tutorial/Helpers/TutorialButtonFinder.h"
#include "game/MainGame/Tutorial/Helpers/TutorialDialogueWaitTask.h"
#include "game/MainGame/Tutorial/Helpers/TutorialFreeButtonFinder.h"
#include "game/MainGame/Tutorial/Helpers/TutorialHomeWait.h"
#include "game/MainGame/Tutorial/Helpers/TutorialItemInfoHelper.h"
#include "game/MainGame/Tutorial/Helpers/TutorialItemLayerController.h"
#include "game/MainGame/Tutorial/Helpers/TutorialItemSelectionHandler.h"
#include "game/MainGame/Tutorial/Helpers/TutorialItemSortingLayerController.h"
#include "game/MainGame/Tutorial/Helpers/TutorialObject.h"
#include "game/MainGame/Tutorial/Helpers/TutorialOrderBlockerController.h"
#include "game/MainGame/Tutorial/Helpers/TutorialOrderCompleteButtonFinder.h"
#include "game/MainGame/Tutorial/Helpers/TutorialOrderFinder.h"
#include "game/MainGame/Tutorial/Helpers/TutorialRechargingSourceFinder.h"
#include "game/MainGame/Tutorial/Helpers/TutorialRewardDataAdder.h"
#include "game/MainGame/Tutorial/Helpers/TutorialShopCloseButtonActivator.h"
#include "game/MainGame/Tutorial/Helpers/TutorialShopFreeButtonFinder.h"
#include "game/MainGame/Tutorial/Helpers/TutorialSourceSpawnBlockController.h"
#include "game/MainGame/Tutorial/Helpers/TutorialTaskCompleteButtonFinder.h"
#include "game/MainGame/Tutorial/Helpers/TutorialTaskWait.h"
#include "game/MainGame/Tutorial/Helpers/TutorialTriggerHandler.h"
#include "game/MainGame/Tutorial/Helpers/TutorialUIMaterialHelper.h"
#include "game/MainGame/Tutorial/Helpers/TutorialViewHideTask.h"
#include "game/MainGame/Tutorial/Steps/MergeTutorialStep.h"
#include "game/MainGame/Tutorial/Steps/NonIntrusiveTapTutorialStep.h"
#include "game/MainGame/Tutorial/Steps/NonintrusiveDrageTutorialStep.h"
#include "game/MainGame/Tutorial/Steps/NonintrusiveHandMoveTutorialStep.h"
#include "game/MainGame/Tutorial/Steps/NonintrusiveStorageDragTutorialStep.h"
#include "game/MainGame/Tutorial/Steps/TapTutotialStep.h"
#include "game/MainGame/Tutorial/Steps/WaitForSomeActionCompleteStep.h"
#include "game/MainGame/Tutorial/Steps/WaitForSpecificTimeStep.h"
#include "game/MainGame/Tutorial/Tutorial.h"
#include "game/MainGame/Tutorial/TutorialManager.h"

namespace game {
namespace {

using engine::json::Value;

// Two views of one new object: the engine component and the tutorial interface. Both are taken
// while the concrete type is still known, which spares later code a cast between the two bases.
struct Made {
    engine::Component* component = nullptr;
    TutorialPart* part = nullptr;
};
using Factory = std::function<Made(engine::GameObject&)>;

// T has to derive from both engine::Component and TutorialPart, or the conversions to Made do not
// compile.
template <class T>
Factory Make() {
    return [](engine::GameObject& object) {
        T& made = object.AddComponent<T>();
        return Made{&made, &made};
    };
}

// The table from the "kind" text in content to the code that adds that component. A new step or
// helper class can be used in content only after it gets an entry here, and renaming a key breaks
// the files that use it. The map is built on the first call and shared from then on.
const std::map<std::string, Factory, std::less<>>& Kinds() {
    static const std::map<std::string, Factory, std::less<>> kinds = [] {
        std::map<std::string, Factory, std::less<>> all = {
            {"MergeTutorialStep", Make<MergeTutorialStep>()},
            {"NonintrusiveDrageTutorialStep", Make<NonintrusiveDrageTutorialStep>()},
            {"NonintrusiveHandMoveTutorialStep", Make<NonintrusiveHandMoveTutorialStep>()},
            {"NonintrusiveStorageDragTutorialStep", Make<NonintrusiveStorageDragTutorialStep>()},
            {"NonIntrusiveTapTutorialStep", Make<NonIntrusiveTapTutorialStep>()},
            {"TapTutotialStep", Make<TapTutotialStep>()},
            {"WaitForSomeActionCompleteStep", Make<WaitForSomeActionCompleteStep>()},
            {"WaitForSpecificTimeStep", Make<WaitForSpecificTimeStep>()},
            {"ChatDescriptionController", Make<ChatDescriptionController>()},
            {"HighlighterSizeController", Make<HighlighterSizeController>()},
            {"ItemTransformFindByItemType", Make<ItemTransformFindByItemType>()},
            {"MergeCellsFindByItemType", Make<MergeCellsFindByItemType>()},
            {"TutorialHandController", Make<TutorialHandController>()},
            {"TutorialMoveHandController", Make<TutorialMoveHandController>()},
            {"TutorialItemSelectionHandler", Make<TutorialItemSelectionHandler>()},
            {"TutorialOrderCompleteButtonFinder", Make<TutorialOrderCompleteButtonFinder>()},
            {"BackgroundTapActionHandler", Make<BackgroundTapActionHandler>()},
            {"TutorialButtonController", Make<TutorialButtonController>()},
            {"TutorialButtonFinder", Make<TutorialButtonFinder>()},
            {"TutorialFreeButtonFinder", Make<TutorialFreeButtonFinder>()},
            {"TutorialItemLayerController", Make<TutorialItemLayerController>()},
            {"TutorialObject", Make<TutorialObject>()},
            {"TutorialOrderBlockerController", Make<TutorialOrderBlockerController>()},
            {"TutorialOrderFinder", Make<TutorialOrderFinder>()},
            {"TutorialRechargingSourceFinder", Make<TutorialRechargingSourceFinder>()},
            {"TutorialSourceSpawnBlockController", Make<TutorialSourceSpawnBlockController>()},
            {"TutorialTriggerHandler", Make<TutorialTriggerHandler>()},
            {"TutorialViewHideTask", Make<TutorialViewHideTask>()},
            {"TutorialDialogueWaitTask", Make<TutorialDialogueWaitTask>()},
            {"TutorialItemInfoHelper", Make<TutorialItemInfoHelper>()},
            {"TutorialItemSortingLayerController", Make<TutorialItemSortingLayerController>()},
            {"TutorialRewardDataAdder", Make<TutorialRewardDataAdder>()},
            {"TutorialShopCloseButtonActivator", Make<TutorialShopCloseButtonActivator>()},
            {"TutorialShopFreeButtonFinder", Make<TutorialShopFreeButtonFinder>()},
            {"TutorialTaskCompleteButtonFinder", Make<TutorialTaskCompleteButtonFinder>()},
            {"TutorialTaskWait", Make<TutorialTaskWait>()},
            {"TutorialHomeWait", Make<TutorialHomeWait>()},
            {"TutorialUIMaterialHelper", Make<TutorialUIMaterialHelper>()},
        };
        return all;
    }();
    return kinds;
}

const char* KindName(TutorialValueKind kind) {
    return TutorialValueKindName(kind);
}

/// A built part: its object's name, its kind and what it is.
struct Built {
    std::string kind;
    // Says whether the part still exists. The raw pointer next to it cannot tell, so this handle
    // is checked before part is used.
    engine::Weak<engine::Component> component;
    TutorialPart* part = nullptr;
};

/// The operations every part has: its object shown or hidden.
void AddObjectOperations(TutorialOperations& operations, engine::Component& component) {
    // Captured as a weak handle because the operations are kept inside events, which may be raised
    // after the object is gone.
    engine::Weak<engine::GameObject> object(&component.gameObject());
    // emplace leaves an existing entry alone, so a part that defines its own SetActive or
    // SetInactive keeps it.
    operations.emplace("SetActive",
                       TutorialOperation{TutorialValueKind::None, [object](const TutorialValue&) {
                                             if (engine::GameObject* o = object.Get()) o->SetActive(true);
                                         }});
    operations.emplace("SetInactive",
                       TutorialOperation{TutorialValueKind::None, [object](const TutorialValue&) {
                                             if (engine::GameObject* o = object.Get()) o->SetActive(false);
                                         }});
}

// Connects the events of one part. For each event name it walks a list of calls, finds the target
// part and its operation, checks that the event carries what the operation takes, and adds a
// listener. It needs the finished map of parts, since a target may stand later in the file than
// the owner. The first fault throws, so a call is added only after it has passed its checks.
void Wire(const engine::ContentFile& file, const std::string& path, const Value& events, Built& owner,
          const std::map<std::string, Built, std::less<>>& parts,
          const TutorialBuilder::SharedTargets& shared) {
    if (!events.is_object())
        throw engine::ContentError(file.Name(), path, "must be an object of event lists");
    for (auto entry = events.begin(); entry != events.end(); ++entry) {
        const std::string eventPath = path + "." + entry.key();
        TutorialEvent* event = owner.part->EventNamed(entry.key());
        if (event == nullptr)
            throw engine::ContentError(file.Name(), eventPath, "is not an event of " + owner.kind);
        if (!entry.value().is_array())
            throw engine::ContentError(file.Name(), eventPath, "must be a list of calls");
        for (size_t j = 0; j < entry.value().size(); ++j) {
            const Value& call = entry.value()[j];
            // Paths grow as the walk goes deeper: the first call of OnEndStep on the third part is
            // "parts[2].events.OnEndStep[0]", and a bad operation name there is reported at that
            // path plus ".call".
            const std::string callPath = eventPath + "[" + std::to_string(j) + "]";
            if (!call.is_object() || !call.contains("target") || !call["target"].is_string() ||
                !call.contains("call") || !call["call"].is_string())
                throw engine::ContentError(file.Name(), callPath, "needs \"target\" and \"call\" as texts");
            const std::string target = call["target"].get<std::string>();
            const std::string name = call["call"].get<std::string>();
            engine::Weak<engine::Component> component;
            TutorialPart* part = nullptr;
            // The file's own parts are searched before the shared targets. The order cannot hide a
            // shared one, because Build refuses a part name that is also a shared name.
            if (auto local = parts.find(target); local != parts.end()) {
                component = local->second.component;
                part = local->second.part;
            } else if (auto common = shared.find(target); common != shared.end()) {
                component = common->second.component;
                part = common->second.part;
            }
            // Catches both an unknown name and a shared target whose component no longer exists.
            if (part == nullptr || component.Get() == nullptr)
                throw engine::ContentError(file.Name(), callPath + ".target",
                                           "names no part: '" + target + "'");
            // A fresh map for each call; the chosen operation is copied into the listener below,
            // so the map may go away afterwards.
            TutorialOperations operations = part->Operations();
            AddObjectOperations(operations, *component.Get());
            auto operation = operations.find(name);
            if (operation == operations.end())
                throw engine::ContentError(file.Name(), callPath + ".call",
                                           "'" + name + "' is not an operation of '" + target + "'");
            const TutorialValueKind takes = operation->second.takes;
            // An operation that takes nothing fits any event, and any other needs the same kind.
            // For example, waitedAction carries an Action: StopWait takes None and may be called
            // from it, while WatchTarget takes a Transform and is refused.
            if (takes != TutorialValueKind::None && takes != event->Kind())
                throw engine::ContentError(file.Name(), callPath + ".call",
                                           "'" + name + "' takes " + KindName(takes) + " but " + entry.key() +
                                               " carries " + KindName(event->Kind()));
            // Operations such as SetOnTapAction capture their part as a plain this pointer, so the
            // listener has to see that the component still exists before it runs one.
            event->Add([component, run = operation->second.run](const TutorialValue& value) {
                if (component.Get() != nullptr) run(value);
            });
        }
    }
}

}  // namespace

// The names come out in sorted order, as the table is a std::map.
std::vector<std::string> TutorialBuilder::KindNames() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : Kinds())
        names.push_back(name);
    return names;
}

// Builds one tutorial under parent and returns it with its root active. The order of the passes
// matters: parts are created and their fields read first, events are wired once every name is
// known, steps are resolved last, and only then is the root switched on. The head of the file is
// checked before anything is created, so a bad type, repeatTime or empty step list leaves no
// object behind.
Tutorial& TutorialBuilder::Build(const engine::ContentFile& file, engine::GameObject& parent,
                                 const SharedTargets& shared) {
    const Value& json = file.Json();
    if (!json.is_object()) throw engine::ContentError(file.Name(), "", "must be an object");
    const std::string typeName = file.ReadField<std::string>("type");
    TutorialType type = TutorialType::None;
    // None is refused even where the lookup knows the name, since it stands for having no type.
    if (!TutorialTypeFromName(typeName.c_str(), type) || type == TutorialType::None)
        throw engine::ContentError(file.Name(), "type", "'" + typeName + "' is not a tutorial type");
    const int repeatTime = json.contains("repeatTime") ? file.ReadField<int>("repeatTime") : 1;
    // Zero passes and has the same effect as 1: Tutorial completes after its first run.
    if (repeatTime < 0) throw engine::ContentError(file.Name(), "repeatTime", "must not be negative");
    // A file without "parts" gets an empty list here; as the steps must name parts, it then fails
    // at its first step.
    const Value& partList = json.contains("parts") ? json["parts"] : Value::array();
    if (!partList.is_array()) throw engine::ContentError(file.Name(), "parts", "must be a list");
    const std::vector<std::string> stepNames = file.ReadField<std::vector<std::string>>("steps");
    if (stepNames.empty()) throw engine::ContentError(file.Name(), "steps", "is empty");

    engine::GameObject& root = engine::GameObject::Create(std::string("Tutorial_") + typeName, &parent);
    root.SetActive(false);  // registers once it is whole
    Tutorial& tutorial = root.AddComponent<Tutorial>();
    tutorial.type = type;
    tutorial.repeatTime = repeatTime;

    std::map<std::string, Built, std::less<>> parts;
    // The part names by their position in the file. The map sorts by name, so the wiring pass
    // needs this list to get from an index back to its part.
    std::vector<std::string> order;
    for (size_t i = 0; i < partList.size(); ++i) {
        const std::string path = "parts[" + std::to_string(i) + "]";
        const Value& entry = partList[i];
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
            entry["name"].get<std::string>().empty())
            throw engine::ContentError(file.Name(), path + ".name", "is missing or empty");
        const std::string name = entry["name"].get<std::string>();
        // Names share one space with the shared targets, so that a "target" text in an event has a
        // single meaning.
        if (parts.count(name) != 0 || shared.count(name) != 0)
            throw engine::ContentError(file.Name(), path + ".name", "'" + name + "' is used twice");
        if (!entry.contains("kind") || !entry["kind"].is_string())
            throw engine::ContentError(file.Name(), path + ".kind", "is missing");
        const std::string kind = entry["kind"].get<std::string>();
        auto factory = Kinds().find(kind);
        if (factory == Kinds().end())
            throw engine::ContentError(file.Name(), path + ".kind",
                                       "'" + kind + "' is not a step or helper kind");
        // A child of the inactive root, so the new part is not active in the hierarchy while the
        // rest is still being built.
        engine::GameObject& object = engine::GameObject::Create(name, &root);
        Made made = factory->second(object);
        // A named object makes both sides of the choice below lvalues, so fields refers to the
        // entry's own value instead of a copy.
        static const Value none = Value::object();
        const Value& fields = entry.contains("fields") ? entry["fields"] : none;
        if (!fields.is_object())
            throw engine::ContentError(file.Name(), path + ".fields", "must be an object");
        // Called even when the entry has no fields; the part then reads from an empty object and
        // keeps its defaults.
        made.part->ReadFields(TutorialFields(file.Name(), path + ".fields", fields));
        parts[name] = Built{kind, engine::Weak<engine::Component>(made.component), made.part};
        order.push_back(name);
    }
    // A second pass over the same list: an event of parts[0] may call parts[4], which did not
    // exist while the first was being made.
    for (size_t i = 0; i < partList.size(); ++i) {
        const Value& entry = partList[i];
        if (!entry.contains("events")) continue;
        // Each round of the first loop either added one name to order or threw, so order[i]
        // belongs to partList[i].
        Wire(file, "parts[" + std::to_string(i) + "].events", entry["events"], parts[order[i]], parts,
             shared);
    }
    // The order of "steps" decides the running order, whatever the order of the parts. Shared
    // targets are not searched, so a step has to be a part of this file.
    for (size_t i = 0; i < stepNames.size(); ++i) {
        const std::string path = "steps[" + std::to_string(i) + "]";
        auto found = parts.find(stepNames[i]);
        if (found == parts.end())
            throw engine::ContentError(file.Name(), path, "names no part: '" + stepNames[i] + "'");
        // Helpers and steps sit in the same map, and the cast is what tells them apart: naming a
        // TutorialButtonFinder here, for instance, is an error if it does not derive from
        // BaseTutorialStep.
        auto* step = dynamic_cast<BaseTutorialStep*>(found->second.component.Get());
        if (step == nullptr)
            throw engine::ContentError(file.Name(), path, "'" + stepNames[i] + "' is not a step");
        tutorial.tutorialSteps.emplace_back(step);
    }
    // With the root active, Tutorial's Start can run and register a tutorial whose steps and
    // events are complete.
    root.SetActive(true);
    return tutorial;
}

// Fills in the manager's switch and its default player records from the manager file. Both fields
// are optional: tutorials are on by default, and the default record list is empty.
void TutorialBuilder::Configure(const engine::ContentFolder& folder, TutorialManager& manager) {
    engine::ContentFile file = folder.Open(kManagerFile);
    manager.isTutorialActive =
        file.Json().contains("isTutorialActive") ? file.ReadField<bool>("isTutorialActive") : true;
    if (!file.Json().contains("_tutorialDefaultPlayerData")) {
        // The manager keeps the defaults as JSON text, so an absent field becomes the text of an
        // empty list, not an empty string.
        manager._tutorialDefaultPlayerData = "[]";
        return;
    }
    // Checked here, so that a bad default is the content's fault and not a new player's.
    const auto list = file.ReadField<std::vector<TutorialPlayerData>>("_tutorialDefaultPlayerData");
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string field = "_tutorialDefaultPlayerData[" + std::to_string(i) + "]";
        // Building a std::string makes this a comparison of the text rather than of addresses.
        if (TutorialTypeName(list[i].type) == std::string("None"))
            throw engine::ContentError(file.Name(), field + ".type", "is not a tutorial type");
        // The stored state is a plain number cast to the enum, so a value such as 3 has to be
        // caught by its range.
        if (static_cast<int>(list[i].state) < 0 || static_cast<int>(list[i].state) > 2)
            throw engine::ContentError(file.Name(), field + ".state", "is not a state (0 to 2)");
    }
    // Written from the parsed records and not copied from the file, so the manager receives just
    // what passed the checks above.
    manager._tutorialDefaultPlayerData = engine::json::Write(list);
}

// Builds the tutorials in the order the manager file lists them and returns them in that order.
// The pointers do not own anything: the components belong to the objects created under parent.
std::vector<Tutorial*> TutorialBuilder::BuildAll(const engine::ContentFolder& folder,
                                                 engine::GameObject& parent, const SharedTargets& shared) {
    engine::ContentFile manager = folder.Open(kManagerFile);
    const std::vector<std::string> names = manager.ReadField<std::vector<std::string>>("tutorials");
    std::vector<Tutorial*> built;
    std::set<TutorialType> types;
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string asset = "Tutorial/" + names[i];
        // Checked before opening, so the error points at the entry in the manager file that holds
        // the wrong name.
        if (!folder.Exists(asset))
            throw engine::ContentError(manager.Name(), "tutorials[" + std::to_string(i) + "]",
                                       "names no file " + asset);
        Tutorial& tutorial = Build(folder.Open(asset), parent, shared);
        // The type is known only once the file has been read, hence the check after Build. It also
        // catches one file listed twice, since the second build brings the same type again. Types
        // must be unique because a player record is matched to its tutorial by type.
        if (!types.insert(tutorial.type).second)
            throw engine::ContentError(asset, "type", "another tutorial has this type");
        built.push_back(&tutorial);
    }
    return built;
}

}  // namespace game
