#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/content/ContentFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"

namespace game {

class Tutorial;
class TutorialManager;
class TutorialPart;

/// Builds the tutorials of the content: one file per tutorial in
/// content/Tutorial/, naming its type, repeatTime, its steps in order and
/// its parts (steps and helpers) with their kind, fields and events; each
/// event is a list of calls on named parts. content/Tutorial/TutorialManager.json
/// holds the master switch, the list a new player starts with and the
/// tutorials to build. A reference to a missing part, event or operation,
/// or a call whose value does not fit, throws ContentError naming the asset
/// and the field.
class TutorialBuilder final {
public:
    static constexpr std::string_view kManagerFile = "Tutorial/TutorialManager";

    /// A part every tutorial may call by name (the stage, the board overlay).
    struct SharedTarget {
        engine::Weak<engine::Component> component;
        TutorialPart* part = nullptr;  // valid while component lives
    };
    using SharedTargets = std::map<std::string, SharedTarget, std::less<>>;

    /// The tutorial of one file, as a child of parent (active).
    static Tutorial& Build(const engine::ContentFile& file, engine::GameObject& parent,
                           const SharedTargets& shared);

    /// The manager's settings from the content: the switch and the default list.
    static void Configure(const engine::ContentFolder& folder, TutorialManager& manager);
    /// Every tutorial the manager's file lists, under parent.
    static std::vector<Tutorial*> BuildAll(const engine::ContentFolder& folder, engine::GameObject& parent,
                                           const SharedTargets& shared);

    /// The part kinds content may name, for checks and tests.
    static std::vector<std::string> KindNames();
};

}  // namespace game
