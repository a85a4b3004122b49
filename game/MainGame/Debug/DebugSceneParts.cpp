/*
 * Assembles the tester tools in three parts: start-up, home and board. Start-up makes the gate
 * with its keyword panel and passes a content flag to the update manager. The home and the board
 * each get a DebugTools object whose button opens a panel, filled from the top by CommonRows and
 * then with rows of its own. The buttons made here look up their target when tapped, through a
 * weak reference or a singleton, and do nothing if it is gone. Set Values and Reset Game appear on
 * both panels but act on the views that BuildGame makes, so the board's buttons depend on that
 * call.
 */
#include "game/MainGame/Debug/DebugSceneParts.h"

#include <memory>

#include "engine/content/ContentFolder.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/AdaptivePerformance/AdaptivePerfomanceManager.h"
#include "game/MainGame/Debug/Core/HiddenWinUtility.h"
#include "game/MainGame/Debug/Core/ItemSpawnButton.h"
#include "game/MainGame/Debug/Core/TempUICallBackManager.h"
#include "game/MainGame/Debug/DebugPanelBuilder.h"
#include "game/MainGame/Debug/DebugToolsContent.h"
#include "game/MainGame/Debug/DebugUtilityComponent.h"
#include "game/MainGame/Debug/DebugUtilityHandler.h"
#include "game/MainGame/Debug/GameKill/GameKillConfirmationView.h"
#include "game/MainGame/Debug/HiddenDebugUtility.h"
#include "game/MainGame/Debug/Meta/AdMediationTestSuite.h"
#include "game/MainGame/Debug/Meta/ScenarioCompletionUtility.h"
#include "game/MainGame/Debug/Meta/TempDataUtility.h"
#include "game/MainGame/Debug/Meta/TestFieldManager.h"
#include "game/MainGame/Debug/Meta/TimeScaleUtility.h"
#include "game/MainGame/Handler/BoardItemDataHandler.h"
#include "game/MainGame/Managers/ApplicationUpdateManager.h"
#include "game/MainGame/UI/Home/HomePanel.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"
#include "game/MainGame/UI/Widgets/UISkin.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {
namespace {

constexpr int kAccessCanvasOrder = 95;  // over the popups and the top bar, under the loading screens
// White with zero alpha: InvisibleTarget needs an Image to receive taps, and this keeps it from
// showing.
const engine::Color kClear(1.0f, 1.0f, 1.0f, 0.0f);
const engine::Color kDebugColour(0.80f, 0.30f, 0.55f, 1.0f);

// Reads and checks the file again on each call, with nothing cached. Bad content throws
// ContentError out of the builder that asked, even over a field that builder does not use.
DebugToolsContent Content() {
    const engine::ContentFolder folder = engine::ContentFolder::Default();
    return DebugToolsContent::Load(folder.Open(DebugToolsContent::kContentFile));
}

/// A clear picture filling its object that takes the taps of a hidden gesture.
void InvisibleTarget(engine::GameObject& object) {
    engine::Image& image = object.AddComponent<engine::Image>();
    image.color = kClear;
    image.raycastTarget = true;
}

// Hangs the keyword panel under the gate's object on its own canvas, so its sorting order and
// scaling do not depend on another screen's canvas.
void BuildAccessPanel(engine::GameObject& parent, DebugUtilityHandler& handler) {
    engine::GameObject& canvasObject = engine::GameObject::Create("AccessInputCanvas", &parent);
    canvasObject.AddComponent<engine::RectTransform>();
    engine::Canvas& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.sortingOrder = kAccessCanvasOrder;
    engine::CanvasScaler& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.referenceResolution = {540.0f, 960.0f};
    // Weighs width and height equally against 540 by 960; a 1080 by 1920 screen is twice both, so
    // the panel is drawn at scale 2.
    scaler.matchWidthOrHeight = 0.5f;
    canvasObject.AddComponent<engine::GraphicRaycaster>();

    engine::GameObject& root = PopupBuilder::Root("AccessInputPanel", canvasObject);
    // The handler gets the panel's root, not the canvas object above it, although the field is
    // named for a canvas.
    handler.accessInputCanvas = &root;
    // Both button callbacks capture this weak handle, not the handler reference, so a tap after
    // the gate is destroyed finds null and does nothing.
    engine::Weak<DebugUtilityHandler> weak(&handler);
    engine::GameObject& panel = PopupBuilder::Panel(root, {440.0f, 300.0f});
    PopupBuilder::Label(panel, "Title", "Tester Access", {0.0f, 100.0f}, {400.0f, 50.0f}, 32.0f).bold = true;
    engine::InputField& field =
        DebugPanelBuilder::Input(panel, "InputField", "Keyword", {0.0f, 20.0f}, {360.0f, 64.0f});
    field.maskText = true;  // a secret: never drawn, never in a dump
    handler.accessInputField = &field;
    PopupBuilder::LabelledButton(panel, "ConfirmButton", "Unlock", {-90.0f, -90.0f}, {160.0f, 64.0f},
                                 PopupBuilder::kButtonColour, [weak] {
                                     if (DebugUtilityHandler* gate = weak.Get())
                                         gate->OnUtilityAccessButtonClick();
                                 });
    PopupBuilder::LabelledButton(panel, "CloseButton", "Close", {90.0f, -90.0f}, {160.0f, 64.0f},
                                 PopupBuilder::kQuietButtonColour, [weak] {
                                     if (DebugUtilityHandler* gate = weak.Get()) gate->OnCloseAccessInput();
                                 });
}

/// The tools' object with its marker: the Debug button, and the panel it opens and closes.
engine::GameObject& DebugTools(engine::GameObject& parent, engine::Vector2 buttonAt, engine::Vector2 panelAt,
                               engine::Vector2 panelSize) {
    engine::GameObject& tools = engine::GameObject::Create("DebugTools", &parent);
    // Stretched over the parent, so the button and panel offsets passed in count from the parent's
    // centre.
    tools.AddComponent<engine::RectTransform>().SetStretch();
    tools.AddComponent<DebugUtilityComponent>();
    engine::GameObject& panel = engine::GameObject::Create("Panel", &tools);
    engine::RectTransform& rect = panel.AddComponent<engine::RectTransform>();
    rect.SetPointAnchors({0.5f, 0.5f}, panelSize);
    rect.SetAnchoredPosition(panelAt);
    engine::Image& back = panel.AddComponent<engine::Image>();
    back.color = PopupBuilder::kPanelColour;
    UISkin::Panel(back);
    // The title's centre sits 30 units under the panel's top edge: y 130 for the home's height of
    // 320, y 250 for the board's 560. The first row has to start below that.
    PopupBuilder::Label(panel, "Title", "Tester Tools", {0.0f, panelSize.y / 2 - 30.0f}, {300.0f, 44.0f},
                        26.0f)
        .bold = true;
    // The panel starts closed, and callers add their rows while it is inactive. The Debug button
    // is a child of the tools object, not of the panel, so it stays reachable while the panel is
    // hidden.
    panel.SetActive(false);
    PopupBuilder::LabelledButton(tools, "DebugButton", "Debug", buttonAt, {96.0f, 44.0f}, kDebugColour,
                                 [weak = engine::Weak<engine::GameObject>(&panel)] {
                                     if (engine::GameObject* shown = weak.Get())
                                         shown->SetActive(!shown->activeSelf());
                                 });
    return panel;
}

/// The rows both panels share, from the top row's centre y down.
void CommonRows(engine::GameObject& panel, float y) {
    // Rows are 52 high with a gap of 10, so centres lie 62 apart. From y 95 the three rows land at
    // 95, 33 and -29; callers that add rows below repeat this sum and must change with it.
    const float step = DebugPanelBuilder::kRowHeight + 10.0f;
    TempDataUtility::Template(panel, y);
    PopupBuilder::LabelledButton(panel, "SetValuesButton", "Set Values", {-140.0f, y - step}, {190.0f, 52.0f},
                                 PopupBuilder::kButtonColour, [] {
                                     // Asked for at the tap, not when the panel is built, so the
                                     // row can be made on a screen that does not hold the value
                                     // popup itself.
                                     if (TestFieldManager* values = TestFieldManager::Instance())
                                         values->ShowPopup();
                                 });
    TimeScaleUtility::Template(panel, 120.0f, y - step);
    AdMediationTestSuite& ads = AdMediationTestSuite::Template(panel, -120.0f, y - 2 * step);
    ads.onInit.AddListener(&ads, [] { engine::Log::Info("[Debug] ad mediation: initialisation asked"); });
    PopupBuilder::LabelledButton(panel, "ResetButton", "Reset Game", {140.0f, y - 2 * step}, {190.0f, 52.0f},
                                 engine::Color(0.85f, 0.35f, 0.30f, 1.0f), [] {
                                     // The one reset question lives in the game scene.
                                     if (auto* view = GameplayUIManager::GetView<GameKillConfirmationView>())
                                         view->ShowView();
                                 });
}

/// The spawner's categories: the plain chains as they are, everything else
/// (sources, chests, specials) in one category that is placed only plain.
std::shared_ptr<const BoardItemsDataSO> SpawnerCategories(const BoardItemDataHandler* items) {
    // The result is never null: with no handler or no sets it is simply an empty list.
    auto spawner = std::make_shared<BoardItemsDataSO>();
    if (items == nullptr || items->boardItemsDataSOs.empty()) return spawner;
    auto special = std::make_shared<CategoryDataSO>();
    special->categoryName = std::string(TempUICallBackManager::kSpecialCategory);
    for (std::size_t i = 0; i < items->boardItemsDataSOs.size(); ++i) {
        const std::shared_ptr<BoardItemsDataSO>& set = items->boardItemsDataSOs[i];
        if (set == nullptr) continue;
        for (const std::shared_ptr<CategoryDataSO>& category : set->categoryDataSOs) {
            // The first set's categories are shared by pointer, not copied, so they must not be
            // edited through the spawner. Items of later sets are appended to the special category
            // in set order. With a first set of A and B and a second of C and D, the list becomes
            // A, B and Special Category, which holds C's items and then D's.
            if (i == 0) {
                spawner->categoryDataSOs.push_back(category);
            } else {
                special->items.insert(special->items.end(), category->items.begin(), category->items.end());
            }
        }
    }
    // Added last, after the plain chains, and left out when the later sets bring no items, so the
    // tester is not offered an empty category.
    if (!special->items.empty()) spawner->categoryDataSOs.push_back(special);
    return spawner;
}

}  // namespace

void DebugSceneParts::BuildStartUp(engine::Scene& scene, engine::GameObject& handlerObject) {
    DebugUtilityHandler& handler = handlerObject.AddComponent<DebugUtilityHandler>();
    BuildAccessPanel(handlerObject, handler);
    // The update manager must already be a root of the scene under this name; otherwise the
    // content is not read and canHelp keeps its value.
    if (engine::GameObject* update = scene.FindRoot("ApplicationUpdateManager"))
        if (ApplicationUpdateManager* manager = update->GetComponent<ApplicationUpdateManager>())
            manager->canHelp = Content().canHelp;
}

BaseView& DebugSceneParts::BuildGame(engine::GameObject& canvas, HomePanel& home) {
    TestFieldManager::Template(canvas);
    GameKillConfirmationView& reset = GameKillConfirmationView::Template(canvas);
    // The hidden gesture: an invisible tap target over the empty title spot.
    if (engine::GameObject* title = home.gameObject().Find("Title")) {
        // Added to the existing Title object, so the tap area is the title's own rectangle; a home
        // without a Title gets no gesture.
        InvisibleTarget(*title);
        title->AddComponent<HiddenDebugUtility>();
    }
    engine::GameObject& panel =
        DebugTools(home.gameObject(), {0.0f, 250.0f}, {0.0f, 40.0f}, {520.0f, 320.0f});
    // Half the panel's height is 160 and the title is centred at 130, so the first row at 95
    // clears it.
    CommonRows(panel, 95.0f);
    // The device overlay stands over the home and the board alike; the home's panel switches it.
    performance::DevicePerformanceView& overlay = performance::DevicePerformanceView::Template(canvas);
    engine::GameObject& holder = engine::GameObject::Create("AdaptivePerfomanceManager", &canvas);
    // Held inactive while the component is added and given its view and parameters, so that
    // whatever runs on activation finds both set. Activating it earlier would start it without
    // them.
    holder.SetActive(false);
    performance::AdaptivePerfomanceManager& devices =
        holder.AddComponent<performance::AdaptivePerfomanceManager>();
    devices.perfView = &overlay;
    devices.performanceParams = performance::AdaptivePerformanceViewParamsSO::Load(
        engine::ContentFolder::Default().Open(performance::AdaptivePerformanceViewParamsSO::kContentFile));
    holder.SetActive(true);
    // The fourth row, below the three of CommonRows: 95 - 3 * 62 = -91. Its buttons reach down to
    // -117, inside the panel's lower edge at -160.
    const float row = 95.0f - 3 * (DebugPanelBuilder::kRowHeight + 10.0f);
    PopupBuilder::LabelledButton(panel, "DeviceInfoButton", "Device Info", {-140.0f, row}, {190.0f, 52.0f},
                                 PopupBuilder::kQuietButtonColour, [] {
                                     if (auto* devices = performance::AdaptivePerfomanceManager::Instance())
                                         devices->ToggleViews();
                                 });
    // The scenario tool's object gets its own marker component, the same one DebugTools puts on
    // the tools object.
    ScenarioCompletionUtility::Template(panel, canvas, {140.0f, row})
        .gameObject()
        .AddComponent<DebugUtilityComponent>();
    return reset;
}

void DebugSceneParts::BuildBoard(engine::GameObject& root, engine::GameObject& screen) {
    // Read before the first object is made, so a bad content file throws without leaving half a
    // panel on the board.
    const DebugToolsContent content = Content();
    // The Debug button at the order strip's far end, clear of the first cards and the back button.
    engine::GameObject& panel = DebugTools(screen, {215.0f, 350.0f}, {0.0f, 0.0f}, {520.0f, 560.0f});
    CommonRows(panel, 210.0f);
    // The next free row: CommonRows fills 210, 148 and 86, and one step of 62 further down is 24.
    TempUICallBackManager& spawner = TempUICallBackManager::Template(panel, 24.0f);
    // The categories and kind lists are handed over after Template and must be in place before the
    // spawner's Start sets up the category list.
    spawner.boardItemsDataSO = SpawnerCategories(root.GetComponentInChildren<BoardItemDataHandler>(true));
    spawner.optionDataListWithWrapped = content.optionDataListWithWrapped;
    spawner.optionDataListWithAll = content.optionDataListWithAll;
    spawner.optionDataListWithBubble = content.optionDataListWithBubble;
    // Two steps below the spawner's top row, 24 - 124 = -100, which leaves the rows at 24 and -38
    // to the template.
    const float quickRow = 24.0f - 2 * (DebugPanelBuilder::kRowHeight + 10.0f);
    float x = -170.0f;
    for (const DebugSpawnButtonData& button : content.spawnButtons) {
        // The cast needs no range check here because DebugToolsContent::Load has already refused
        // kinds outside the enum's range. Centres run -170, 0, 170; a fourth button would stand at
        // 340, past the panel's half width of 260.
        ItemSpawnButton::Template(spawner.gameObject(), button.label, {x, quickRow}, button.itemId,
                                  static_cast<ItemType>(button.itemType));
        x += 170.0f;
    }
    // The hidden order-win gesture in the margin right of the board's rows, where no tap
    // meant for a cell, a card or a button lands.
    engine::GameObject& win = engine::GameObject::Create("HiddenWinButton", &screen);
    engine::RectTransform& rect = win.AddComponent<engine::RectTransform>();
    // Covers x 237 to 269 and y -70 to 270, so its top stays below the Debug button, whose lower
    // edge is at 328. Check both when moving either.
    rect.SetPointAnchors({0.5f, 0.5f}, {32.0f, 340.0f});
    rect.SetAnchoredPosition({253.0f, 100.0f});
    InvisibleTarget(win);
    win.AddComponent<HiddenWinUtility>();
}

}  // namespace game
