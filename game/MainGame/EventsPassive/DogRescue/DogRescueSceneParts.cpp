/*
 * Adds the event's popups, home icon and board button to scenes under construction, and connects
 * the event handler to its asset. BuildGame and BuildBoard each load the dog's figure for
 * themselves and pass it on as a pointer, null when the figure list has no dog. A missing home
 * column has a fallback, while a missing strip, handler or config makes its step do nothing.
 */
#include "game/MainGame/EventsPassive/DogRescue/DogRescueSceneParts.h"

#include <memory>

#include "engine/content/ContentFolder.h"
#include "engine/core/Log.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventEndPopup.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventHandler.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventIcon.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventPlayPopup.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventProgressCoreButton.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueFigure.h"
#include "game/MainGame/FX/CharacterRigContainer.h"
#include "game/MainGame/RemoteConfig/DogRescueConfig.h"
#include "game/MainGame/UI/Gameplay/GameplayLayoutHandler.h"
#include "game/MainGame/UI/Home/HomeButtonColumn.h"
#include "game/MainGame/UI/Home/HomePanel.h"

namespace game {
namespace {

// The dog among the customers' figures; none when the list lacks it.
engine::Template DogFigure() {
    const engine::ContentFolder folder = engine::ContentFolder::Default();
    std::shared_ptr<const CharacterRigContainer> figures =
        CharacterRigContainer::Load(folder.Open(CharacterRigContainer::kContentFile), folder);
    const engine::Template* dog = figures->GetCharacterRig(DogRescueFigure::kCharacterId);
    // The dog is copied out because the pointer comes from figures, which this function lets go of
    // on return. Without a dog the empty Template has no build function, and that is what the
    // callers test.
    return dog != nullptr ? *dog : engine::Template{};
}

// Searches the given scene for its FeatureManagers root, so that root and its handler have to be
// there before BindAsset runs.
DogRescueEventHandler* Handler(engine::Scene& scene) {
    engine::GameObject* features = scene.FindRoot("FeatureManagers");
    return features != nullptr ? features->GetComponent<DogRescueEventHandler>() : nullptr;
}

}  // namespace

std::pair<BaseView*, BaseView*> DogRescueSceneParts::BuildGame(engine::GameObject& canvas,
                                                               engine::GameObject& home) {
    const engine::Template figure = DogFigure();
    // figure is a local, so this pointer holds only until the function returns. An empty template
    // becomes null, which DogRescueFigure::Place takes as no dog.
    const engine::Template* dog = figure.build ? &figure : nullptr;
    DogRescueEventPlayPopup& play = DogRescueEventPlayPopup::Template(canvas, dog);
    DogRescueEventEndPopup& end = DogRescueEventEndPopup::Template(canvas, dog);
    EventInfoPopup& info = EventInfoPopup::Template(
        canvas, "DogRescueInfoPopup", "Dog Rescue",
        {"Serve orders on the board to get Dog Tokens.", "Tap a Dog Token twice to collect it.",
         "Fill each goal to rescue a dog and win its gifts.", "Claim the gifts from the dog on the board!"});
    // Both popups share the one info panel made above.
    play._dogRescueEventInfoPopup = &info;
    end._dogRescueEventInfoPopup = &info;
    HomePanel* panel = home.GetComponent<HomePanel>();
    HomeButtonColumn* column = panel != nullptr ? panel->liveEventColumn.Get() : nullptr;
    // Without a home panel or a live-events column the icon goes straight onto home.
    DogRescueEventIcon::Template(column != nullptr ? column->Content() : home);
    return {&play, &end};
}

void DogRescueSceneParts::BuildBoard(GameplayLayoutHandler& layout) {
    engine::RectTransform* strip = layout._rectTransform.Get();
    // Without a strip no button is made and the layout's handle to it stays as it was.
    if (strip == nullptr) return;
    const engine::Template figure = DogFigure();
    layout.dogRescueEventProgressCoreButton =
        &DogRescueEventProgressCoreButton::Template(*strip, figure.build ? &figure : nullptr).gameObject();
}

void DogRescueSceneParts::BindAsset(engine::Scene& scene, engine::GameObject& remoteConfig) {
    DogRescueEventHandler* event = Handler(scene);
    DogRescueConfig* config = remoteConfig.GetComponent<DogRescueConfig>();
    // When either one is absent, the handler keeps the asset it had.
    if (event != nullptr && config != nullptr) event->_eventDataSO = config->_dogRescueEventDataSO;
}

}  // namespace game
