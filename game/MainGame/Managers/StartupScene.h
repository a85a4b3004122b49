#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Weak.h"

namespace game {

class BaseView;

class CoreGameplayManager;
struct BoardContent;

/// Builds the game's three scenes and the board template, and registers the
/// scenes under their build indexes for the engine's scene loads.
///
/// Scene 0, the start-up scene: the manager objects, inactive until the
/// ManagerLoader switches them on in start-up order (the saving manager
/// before any writer, the time server before any clock reader, TimeHandler
/// before the analytics, the wallet before the save coordinator, the view
/// registries before the internet check, the scene loader before the update
/// check, which needs the second scene's prompt); the cameras, the event
/// system, the routine runner, and the loading, transition and network
/// screens. GameManager's object is switched on by GameFlowGate once the
/// loading screen is done. Scene 1: the home panel, the main popups and the
/// system popups of GameplayUIManager. Scene 2: the RestartManager.
///
/// Object paths (stable; scripts and tests use them):
///   GlobalCanvas/LoadingView, GlobalCanvas/TransitionView, GlobalCanvas/NetworkErrorView
///   GameplayCanvas/HomePanel, GameplayCanvas/HomePanel/PlayButton (also SettingsButton, ShopButton,
///   TaskButton) GameplayCanvas/QuitGameView, GameplayCanvas/SettingView, GameplayCanvas/TaskView
///   UpdateCanvas/ApplicationUpdateView/Panel/UpdateNow, .../UpdateLater (above the loading screen)
///   GameplayCanvas/XpLevelProgressView/Panel/{Claim,Close}, GameplayCanvas/XpLevelCompleteView/Panel/Collect
///   CoreGameplay (the board root), CoreGameplay/BoardCanvas/GameplayView/BackButton
///   CoreGameplay/BoardCanvas/GameplayView/Places/{OrdersPlace,StoragePlace,InfoBarPlace,SideStrip}
class StartupScene final {
public:
    /// Adds the board's own objects under the board root and binds the
    /// root's board steps to them; empty while the board is not built.
    using BoardBuilder = std::function<void(engine::GameObject& root, CoreGameplayManager& board)>;

    /// The scenes with the merge board of the content.
    static void Register();
    /// The scenes with another board (tests): empty = the board root alone.
    static void Register(BoardBuilder board);
    /// content: the definitions the board plays with, which remote records
    /// write into; none (another board): those records write nothing.
    static void BuildStartUp(engine::Scene& scene, BoardBuilder board = {},
                             std::shared_ptr<const BoardContent> content = nullptr);
    /// The remote records that write into content the boards play with, on
    /// the persistent records' object: BubbleConfig with the bubbles' table,
    /// read here from the content and shared with every board's bubbles, and
    /// the highest simple item level; CollectableItemConfig with the coin and
    /// energy collectables of `content` (none: it writes nothing).
    static void AddContentConfigs(engine::GameObject& records, const BoardContent* content);
    static void BuildGame(engine::Scene& scene);
    static void BuildRestart(engine::Scene& scene);
    /// The tutorial stage on its canvas and the tutorials of the content.
    static void BuildTutorials(engine::Scene& scene);
    /// The paid offers' popups under the canvas: one per timed offer, the
    /// seasonal bundle's, the two super-charge packs' and the energy decoy offer.
    static std::vector<engine::Weak<BaseView>> BuildOfferViews(engine::GameObject& canvas);
    static engine::Template BoardTemplate(BoardBuilder board = {});
};

}  // namespace game
