#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "game/MainGame/Tutorial/TutorialEvent.h"
#include "game/MainGame/Tutorial/TutorialFields.h"

namespace game {

/// One operation content may bind an event to: the kind of value it takes
/// (None: it takes nothing and ignores what the event carries) and its body.
struct TutorialOperation {
    TutorialValueKind takes = TutorialValueKind::None;
    std::function<void(const TutorialValue&)> run;
};
using TutorialOperations = std::map<std::string, TutorialOperation, std::less<>>;

/// A step or helper that a tutorial's content builds: it reads its fields,
/// names the operations events may call on it and the events it raises.
class TutorialPart {
public:
    virtual ~TutorialPart() = default;

    /// Throws engine::ContentError naming the asset and the field.
    virtual void ReadFields(const TutorialFields& fields) { (void)fields; }
    /// The part's operations, bound to this part; the caller keeps them only
    /// behind a weak handle of the part's component.
    virtual TutorialOperations Operations() { return {}; }
    /// The event of that name, or none.
    virtual TutorialEvent* EventNamed(std::string_view name) {
        (void)name;
        return nullptr;
    }
};

}  // namespace game
