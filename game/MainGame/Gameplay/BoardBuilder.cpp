/*
 * Builds the whole board scene in code, as a template that makes the managers, the cells with
 * their covers and locks, the item templates, the input catcher and the canvas. Make runs the
 * steps, while small helpers create an object under a given parent and return its component, so
 * that the caller can link it to others. Those links set the order: the managers come first
 * because later parts are handed to them, such as the lock markers to BoardAreaManager and the
 * views to CoreUIManager.
 */
#include "game/MainGame/Gameplay/BoardBuilder.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBestFit.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/LayerMask.h"
#include "engine/world/SpriteRenderer.h"
#include "game/MainGame/Constants/PrefsKeys.h"
#include "game/MainGame/DataManagement/CloudBoardDataSaveStrategy.h"
#include "game/MainGame/DragAndDrop/BoardItemMover.h"
#include "game/MainGame/DragAndDrop/ItemFrameHandler.h"
#include "game/MainGame/DragAndDrop/RuleManager.h"
#include "game/MainGame/EventsPassive/BalloonRise/BalloonItem.h"
#include "game/MainGame/EventsPassive/DogRescue/DogRescueItem.h"
#include "game/MainGame/FX/CoreAnimationBuilder.h"
#include "game/MainGame/FX/Curves/RotationWithCurve.h"
#include "game/MainGame/Gameplay/AreaLock.h"
#include "game/MainGame/Gameplay/BoardAreaManager.h"
#include "game/MainGame/Gameplay/BoardDataHandler.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Gameplay/Bubble/BubbleItem.h"
#include "game/MainGame/Gameplay/Cell.h"
#include "game/MainGame/Gameplay/CellUnlockFeature.h"
#include "game/MainGame/Gameplay/Items/Boosters/InfiniteEnergyBoosterItem.h"
#include "game/MainGame/Gameplay/Items/Boosters/SourceCoolDownBooster.h"
#include "game/MainGame/Gameplay/Items/BoxItem.h"
#include "game/MainGame/Gameplay/Items/CollectableItem.h"
#include "game/MainGame/Gameplay/Items/ItemBody.h"
#include "game/MainGame/Gameplay/Items/ItemTemplateArt.h"
#include "game/MainGame/Gameplay/Items/PackageItem.h"
#include "game/MainGame/Gameplay/Items/RewardSelectionItem.h"
#include "game/MainGame/Gameplay/Items/SimpleItem.h"
#include "game/MainGame/Gameplay/Items/Sources/AutomaticStaticSourceItem.h"
#include "game/MainGame/Gameplay/Items/Sources/BreakableSourceItem.h"
#include "game/MainGame/Gameplay/Items/Sources/NewSimpleSourceItem.h"
#include "game/MainGame/Gameplay/Items/Sources/SimpleSourceItem.h"
#include "game/MainGame/Gameplay/Items/Sources/SpecialItemSpawnFeederByEnergy.h"
#include "game/MainGame/Gameplay/Items/Sources/StaticSimpleSourceItem.h"
#include "game/MainGame/Gameplay/Items/Sources/StaticWrapedSourceItem.h"
#include "game/MainGame/Gameplay/Items/Special/SpecialItem.h"
#include "game/MainGame/Gameplay/Items/Special/TimerSpecialItem.h"
#include "game/MainGame/Gameplay/Items/WrapedItem.h"
#include "game/MainGame/Handler/BoardItemDataHandler.h"
#include "game/MainGame/Handler/ItemHandler.h"
#include "game/MainGame/Handler/ItemsFactory.h"
#include "game/MainGame/Handler/SpriteHandler.h"
#include "game/MainGame/ItemMergeIndicator/ItemMergeHintManager.h"
#include "game/MainGame/ItemMergeIndicator/TwoMergableItemFinder.h"
#include "game/MainGame/Reward/SpriteConstants.h"
#include "game/MainGame/Systems/Gifts/CharacterGiftView.h"
#include "game/MainGame/Systems/Gifts/CharacterGiftViewBuilder.h"
#include "game/MainGame/Systems/Orders/GameOrderHandler.h"
#include "game/MainGame/Systems/Orders/GameOrdersView.h"
#include "game/MainGame/Systems/Storage/GameStorageHandler.h"
#include "game/MainGame/Systems/Storage/StorageMainView.h"
#include "game/MainGame/Systems/Storage/StorageMiniView.h"
#include "game/MainGame/Systems/Storage/StorageViewHandler.h"
#include "game/MainGame/UI/MiniInfoView.h"
#include "game/MainGame/UI/MiniInfoViewButton.h"
#include "game/MainGame/UI/RewardSelection/RewardSelectionView.h"
#include "game/MainGame/UI/Timer.h"
#include "game/MainGame/UI/Widgets/SpriteRendererFillBar.h"
#include "game/MainGame/UI/Widgets/UISkin.h"
#include "game/MainGame/UIManagement/CoreUIManager.h"

namespace game {
namespace {

const engine::Color kInk(0.10f, 0.10f, 0.12f, 1.0f);
constexpr float kInfoBadge = 30.0f;  // the info button's side, canvas units

// Sorting orders within the board, bottom to top.
constexpr int kCellOrder = 0, kGreenOrder = 1, kItemOrder = 10, kTickOrder = 11, kFrameOrder = 20,
              kCoverOrder = 30, kLockOrder = 40;

/// A square tile of one colour, optionally only its outline.
engine::SpritePtr Tile(const std::string& name, engine::Color colour, bool outline = false) {
    // Artwork of this name wins, and then colour and outline have no effect. Otherwise a tile of
    // 32 by 32 pixels is painted here, so the board can be drawn without image files.
    if (engine::SpriteLibrary::HasArtwork(name)) return engine::SpriteLibrary::Get(name);
    constexpr int kSize = 32;
    std::vector<engine::Color32> pixels(kSize * kSize);
    engine::Color32 fill = engine::Color32(colour);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Three pixels on each side count as the edge. With outline set, the 26 by 26 pixels
            // inside stay transparent, so what lies under the frame shows through.
            bool edge = x < 3 || y < 3 || x >= kSize - 3 || y >= kSize - 3;
            pixels[y * kSize + x] = (!outline || edge) ? fill : engine::Color32{0, 0, 0, 0};
        }
    }
    engine::SpriteInfo info;
    // 32 pixels at 32 per unit make the tile exactly one unit wide, so an object sets the tile's
    // size by its scale, as the cells do with cellSize.
    info.pixelsPerUnit = static_cast<float>(kSize);
    return engine::Sprite::FromPixels(name, kSize, kSize, pixels, info);
}

// A null sprite is accepted, for renderers whose picture is set later. The order should come from
// the constants above, which keep items over cells, covers over items and locks over covers.
engine::SpriteRenderer& AddRenderer(engine::GameObject& object, engine::SpritePtr sprite, int order) {
    engine::SpriteRenderer& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.sortingOrder = order;
    return renderer;
}

// Gives the manager an object of its own under managers and returns the component, so the caller
// can fill its fields in the same statement or keep the reference for links made later.
template <class T>
T& AddManager(engine::GameObject& managers, const char* name) {
    return engine::GameObject::Create(name, &managers).AddComponent<T>();
}

// min and max are fractions of the parent. With a size delta and a position of zero the rectangle
// fills that span exactly and follows the parent's size: the info bar's 0.39 to 0.97 across a
// canvas 540 wide is 313.2 units.
engine::RectTransform& AddRect(const std::string& name, engine::GameObject& parent, engine::Vector2 min,
                               engine::Vector2 max) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(min, max);
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return rect;
}

engine::Text& AddText(engine::GameObject& parent, const std::string& name, engine::Vector2 min,
                      engine::Vector2 max, float size, engine::TextAnchor alignment) {
    engine::Text& text = AddRect(name, parent, min, max).gameObject().AddComponent<engine::Text>();
    text.SetFontSize(size);
    text.alignment = alignment;
    text.color = kInk;
    // Kept out of raycasts: a button's label spans the whole button and lies in front of its
    // image, which is what a tap should hit.
    text.raycastTarget = false;
    // The bar's boxes are small and its texts come from content: a long one is set smaller, never cut.
    text.gameObject().AddComponent<engine::TextBestFit>().minFontSize = 10.0f;
    return text;
}

// Builds a skinned rectangle with a centred bold label on it. labelOut is for callers that restyle
// or keep the text; it may be null, and when given it is set before the return.
engine::Button& AddButton(engine::GameObject& parent, const std::string& name, engine::Vector2 min,
                          engine::Vector2 max, engine::Color colour, const std::string& label,
                          engine::Text** labelOut = nullptr) {
    engine::RectTransform& rect = AddRect(name, parent, min, max);
    engine::Image& image = rect.gameObject().AddComponent<engine::Image>();
    image.color = colour;
    UISkin::Button(image);
    engine::Button& button = rect.gameObject().AddComponent<engine::Button>();
    engine::Text& text =
        AddText(rect.gameObject(), "Label", {0, 0}, {1, 1}, 22.0f, engine::TextAnchor::MiddleCenter);
    text.SetText(label);
    text.bold = true;
    UISkin::Title(text);
    if (labelOut != nullptr) *labelOut = &text;
    // Starts hidden. Several of the info bar's buttons share one place, so the view has to switch
    // on just those it wants shown.
    rect.gameObject().SetActive(false);
    return button;
}

// One of the info bar's action buttons: a label and, for a price, the currency's icon.
MiniInfoViewButton& AddBarButton(engine::GameObject& bar, const std::string& name, engine::Vector2 min,
                                 engine::Vector2 max, engine::Color colour, const std::string& label,
                                 bool withIcon = false) {
    engine::Text* text = nullptr;
    engine::Button& button = AddButton(bar, name, min, max, colour, label, &text);
    MiniInfoViewButton& action = button.gameObject().AddComponent<MiniInfoViewButton>();
    action._text = text;
    // Without an icon _currencyImage stays unset, and the label keeps AddButton's full width and
    // size of 22.
    if (!withIcon) return action;
    text->SetFontSize(18.0f);
    // The label gives up the right third to the icon, which spans 0.62 to 0.94 of the width. The
    // RectTransform is sure to be there, since AddText makes its object through AddRect.
    text->GetComponent<engine::RectTransform>()->SetAnchors({0.04f, 0.0f}, {0.64f, 1.0f});
    engine::Image& icon = AddRect("Icon", button.gameObject(), {0.62f, 0.18f}, {0.94f, 0.82f})
                              .gameObject()
                              .AddComponent<engine::Image>();
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    action._currencyImage = &icon;
    return action;
}

// The countdown: a sand-glass that flips while the count runs, and the time left.
void AddBarTimer(engine::GameObject& bar, MiniInfoView& info) {
    engine::RectTransform& timer = AddRect("Timer", bar, {0.24f, 0.04f}, {0.71f, 0.30f});
    engine::RectTransform& glassRect = AddRect("SandGlass", timer.gameObject(), {0.0f, 0.0f}, {0.14f, 1.0f});
    engine::Image& glass = glassRect.gameObject().AddComponent<engine::Image>();
    glass.SetSprite(engine::SpriteLibrary::Get("FX/SandGlass"));
    glass.preserveAspect = true;
    glass.raycastTarget = false;
    // The rotation is given the glass's own rectangle and not the timer's, so the time text beside
    // it isn't turned along.
    glassRect.gameObject().AddComponent<RotationWithCurve>().hourGlassRect = &glassRect;
    info._timerText = &AddText(timer.gameObject(), "Text", {0.16f, 0.0f}, {1.0f, 1.0f}, 18.0f,
                               engine::TextAnchor::MiddleLeft);
    info._timerText.Get()->bold = true;
    info._timerGO = &timer.gameObject();
    // Starts hidden because the timer and the description share the bar's lower middle: the
    // description covers heights 0.04 to 0.60 and the timer 0.04 to 0.30.
    timer.gameObject().SetActive(false);
}

// The bar under the board: the picture with its "i" on the left, the title,
// the description or countdown in the middle, and a column of action buttons
// on the right (an ad or free unlock above a price, or one button between).
MiniInfoView& BuildInfoBar(engine::GameObject& canvas) {
    // Right of the storage and the board's side strip (the story button).
    engine::RectTransform& rect = AddRect("InfoBar", canvas, {0.39f, 0.02f}, {0.97f, 0.17f});
    engine::GameObject& bar = rect.gameObject();
    engine::Image& barImage = bar.AddComponent<engine::Image>();
    barImage.color = engine::Color(0.98f, 0.95f, 0.88f, 1.0f);
    UISkin::Panel(barImage);
    MiniInfoView& info = bar.AddComponent<MiniInfoView>();

    engine::Image& picture =
        AddRect("Picture", bar, {0.02f, 0.12f}, {0.21f, 0.88f}).gameObject().AddComponent<engine::Image>();
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    info._itemImage = &picture;
    info._itemLevelText =
        &AddText(bar, "Level", {0.02f, 0.0f}, {0.21f, 0.2f}, 14.0f, engine::TextAnchor::MiddleCenter);
    // The selected item's chain opens from "i" on the picture's corner; "?" stands there while nothing is
    // selected.
    // A round badge of its own size: anchored to a point, so the bar's proportions never stretch it.
    info._infoButton =
        &AddButton(bar, "Info", {0.0f, 0.0f}, {0.0f, 0.0f}, engine::Color(0.36f, 0.66f, 0.42f, 1.0f), "i");
    // Replaces the zero anchors passed to AddButton with a single point, the picture's upper right
    // corner, and a fixed side of 30. The offset of a quarter side, -7.5 both ways, then draws the
    // badge in over the picture.
    if (engine::RectTransform* badge = info._infoButton.Get()->GetComponent<engine::RectTransform>()) {
        badge->SetPointAnchors({0.21f, 0.88f}, {kInfoBadge, kInfoBadge});
        badge->SetAnchoredPosition({-kInfoBadge * 0.25f, -kInfoBadge * 0.25f});
    }
    info.questionMarkGo =
        &AddText(bar, "QuestionMark", {0.02f, 0.12f}, {0.21f, 0.88f}, 40.0f, engine::TextAnchor::MiddleCenter)
             .gameObject();
    // questionMarkGo holds the object and not the text, so the text is fetched back from it;
    // AddText has just added it, so the result isn't null.
    info.questionMarkGo.Get()->GetComponent<engine::Text>()->SetText("?");
    info._rewardNotificationButton = &AddButton(bar, "RewardNotification", {0.20f, 0.80f}, {0.25f, 0.98f},
                                                engine::Color(0.92f, 0.30f, 0.30f, 1.0f), "!");

    info._titleText =
        &AddText(bar, "Heading", {0.25f, 0.60f}, {0.71f, 0.95f}, 18.0f, engine::TextAnchor::MiddleLeft);
    info._titleText.Get()->bold = true;
    info._headingLayoutElement = &info._titleText.Get()->gameObject().AddComponent<engine::LayoutElement>();
    info._descriptionText =
        &AddText(bar, "Description", {0.25f, 0.04f}, {0.71f, 0.60f}, 15.0f, engine::TextAnchor::UpperLeft);
    AddBarTimer(bar, info);

    // Three places in the right-hand column. The upper one starts at 0.52 and the lower one ends
    // at 0.48, so those two can be shown together; the middle one runs from 0.27 to 0.73 and
    // overlaps both, so a button there must be shown alone. Buttons given the same place, such as
    // Sell, Delete, Undo and Collect, exclude each other.
    const engine::Vector2 upMin{0.73f, 0.52f}, upMax{0.98f, 0.95f};
    const engine::Vector2 downMin{0.73f, 0.05f}, downMax{0.98f, 0.48f};
    const engine::Vector2 midMin{0.73f, 0.27f}, midMax{0.98f, 0.73f};
    const engine::Color gold(0.95f, 0.78f, 0.30f, 1.0f), green(0.45f, 0.80f, 0.45f, 1.0f),
        blue(0.60f, 0.80f, 0.98f, 1.0f), pink(0.95f, 0.45f, 0.70f, 1.0f);
    info._sellButton = &AddBarButton(bar, "Sell", midMin, midMax, gold, "Sell", true);
    info._deleteButton =
        &AddBarButton(bar, "Delete", midMin, midMax, engine::Color(0.90f, 0.45f, 0.40f, 1.0f), "Delete");
    info._undoButton =
        &AddBarButton(bar, "Undo", midMin, midMax, engine::Color(0.55f, 0.70f, 0.95f, 1.0f), "Undo");
    info._collectButton = &AddBarButton(bar, "Collect", midMin, midMax, green, "Collect", true);
    info._collectButton.Get()->_text.Get()->SetFontSize(16.0f);
    info._unlockWithoutCostButton = &AddBarButton(bar, "Unlock", upMin, upMax, green, "Unlock");
    // Made with AddButton and not AddBarButton because the view keeps only its object: it can't be
    // pressed, and its label stays as it is set here.
    engine::Button& grey =
        AddButton(bar, "GreyUnlock", upMin, upMax, engine::Color(0.72f, 0.72f, 0.72f, 1.0f), "Unlock");
    grey.interactable = false;
    info._greyUnlockButton = &grey.gameObject();
    info._adButton = &AddBarButton(bar, "Ad", upMin, upMax, pink, "Watch ad");
    info.adButtonAnimator = &info._adButton.Get()->gameObject().AddComponent<engine::Animator>();
    info._bubbleAdClaimButton = &AddBarButton(bar, "BubbleAd", upMin, upMax, pink, "Watch ad");
    // Loops over pointers to the members, so the weak references aren't copied; both labels go
    // from AddButton's 22 to 18.
    for (const engine::Weak<MiniInfoViewButton>* ad : {&info._adButton, &info._bubbleAdClaimButton})
        ad->Get()->_text.Get()->SetFontSize(18.0f);
    // These three start with an empty label and an icon without a sprite. Text and picture can be
    // filled in through the _text and _currencyImage links that AddBarButton sets.
    info._skipButton = &AddBarButton(bar, "Skip", downMin, downMax, blue, "", true);
    info._unlockWithCostButton = &AddBarButton(bar, "UnlockCost", downMin, downMax, blue, "", true);
    info._bubbleClaimButton = &AddBarButton(bar, "BubbleClaim", downMin, downMax, blue, "", true);
    return info;
}

// The lambda fills the root object it is given and captures nothing, so the template depends on no
// local state. ItemTemplate pairs it with the ItemType it is for.
ItemTemplate SimpleItemTemplate() {
    engine::Template prefab{"SimpleItem", [](engine::GameObject& root) {
                                // This layer puts the item's collider into the mover's drag start
                                // mask; on a layer outside that mask the item couldn't be picked
                                // up.
                                root.layer = BoardLayers::Item;
                                engine::SpriteRenderer& renderer = AddRenderer(root, nullptr, kItemOrder);
                                engine::BoxCollider2D& box = root.AddComponent<engine::BoxCollider2D>();
                                SimpleItem& item = root.AddComponent<SimpleItem>();
                                item.spriteRenderer = &renderer;
                                item.col = &box;
                                engine::GameObject& tick = engine::GameObject::Create("Tick", &root);
                                // At scale 0.3 around (0.3, -0.3) a tick one unit wide covers 0.15
                                // to 0.45 across and -0.45 to -0.15 in height, the lower right
                                // corner of a cell whose edges lie at 0.5.
                                tick.transform().SetLocalPosition({0.3f, -0.3f, 0.0f});
                                tick.transform().SetLocalScale({0.3f, 0.3f, 1.0f});
                                AddRenderer(tick, Tile("Board/Tick", engine::Color(0.2f, 0.75f, 0.3f, 1.0f)),
                                            kTickOrder);
                                tick.SetActive(false);
                                item.tickGO = &tick;
                                engine::GameObject& max = ItemTemplateArt::AddMaxTick(root, kTickOrder);
                                item._maxTick = &max;
                            }};
    return ItemTemplate{ItemType::Simple, std::move(prefab)};
}

// Along a resting source's bottom edge: a grey bar that grows from the left as the rest passes,
// full width at its end. Hidden while the source may spawn.
SpriteRendererFillBar& AddGreyFillBar(engine::GameObject& root, int order) {
    constexpr int kWidth = 16, kHeight = 4;
    std::vector<engine::Color32> pixels(kWidth * kHeight,
                                        engine::Color32(engine::Color(0.45f, 0.45f, 0.48f, 0.9f)));
    engine::SpriteInfo info;
    info.pivot = {0.0f, 0.5f};  // grows to the right from its left end
    // 16 pixels at 16 per unit make the sprite one unit wide, so a fill between 0 and 1 can serve
    // directly as a width.
    info.pixelsPerUnit = static_cast<float>(kWidth);
    engine::SpritePtr sprite = engine::Sprite::FromPixels("Board/GreyFillBar", kWidth, kHeight, pixels, info);
    engine::GameObject& object = engine::GameObject::Create("GreyFillBar", &root);
    // The left end sits at -0.4 and a full bar is 0.8 wide, so it ends at 0.4 and is centred in
    // the cell; half full, it ends at 0.
    object.transform().SetLocalPosition({-0.4f, -0.44f, 0.0f});
    object.transform().SetLocalScale({0.8f, 1.0f, 1.0f});  // a fill of 1 spans 0.8 of the cell
    engine::SpriteRenderer& renderer = AddRenderer(object, std::move(sprite), order);
    // The sliced mode lets size set the drawn width without touching the scale. The width of 0
    // below is an empty bar.
    renderer.drawMode = engine::SpriteDrawMode::Sliced;
    renderer.size = {0.0f, 0.07f};
    SpriteRendererFillBar& bar = object.AddComponent<SpriteRendererFillBar>();
    bar.fillBar = &renderer;
    object.SetActive(false);
    return bar;
}

ItemTemplate SourceItemTemplate() {
    engine::Template prefab{"NewSimpleSourceItem", [](engine::GameObject& root) {
                                // The source comes first because the lines below take _timer and
                                // readyEffect from the item it returns.
                                NewSimpleSourceItem& item =
                                    ItemBody::AddSource<NewSimpleSourceItem>(root, kTickOrder);
                                item._greyFillBar = &AddGreyFillBar(root, kTickOrder);
                                // The clock plays its end and the ready mark pulses in, rays turning behind
                                // it.
                                Timer& timer = root.AddComponent<Timer>();
                                // Links the Timer to the item's own clock before the clock effects
                                // are attached to it.
                                timer.clock = item._timer;
                                CoreAnimationBuilder::AddClockEffects(root, timer, item.readyEffect.Get());
                                // The rays belong to the ready mark and are left out without one.
                                // Their order is 10, one below kTickOrder.
                                if (engine::GameObject* ready = item.readyEffect.Get())
                                    CoreAnimationBuilder::AddReadyRays(*ready, kTickOrder - 1);
                            }};
    return ItemTemplate{ItemType::NewSimpleSource, std::move(prefab)};
}

/// The area every listed cell belongs to; 0 for a cell no area lists.
int AreaOf(const BoardAreaSO& areas, int row, int column) {
    // The first match wins, so a cell listed in two areas belongs to the one that comes first in
    // the asset. BuildBoard runs this scan once for each cell.
    for (const BoardArea& area : areas.boardAreaList) {
        for (const CellDetails& cell : area.cellList) {
            if (cell.rowIndex == row && cell.colIndex == column) return area.areaId;
        }
    }
    return 0;
}

// Carries BuildBoard's results back to Make: BoardAreaManager exists before the markers do, so
// their list is returned and handed over afterwards.
struct Built {
    BoardManager* board = nullptr;
    std::vector<engine::Weak<AreaLock>> locks;
};

Built BuildBoard(engine::GameObject& boardParent, const BoardContent& content) {
    const BoardTemplateData& shape = content.shape;
    engine::GameObject& boardObject = engine::GameObject::Create("Board", &boardParent);
    BoardManager& board = boardObject.AddComponent<BoardManager>();
    Built built{&board, {}};
    const float size = shape.cellSize;
    const int rowCount = static_cast<int>(shape.rows.size());
    engine::SpritePtr light = Tile("Board/Cell", engine::Color(0.93f, 0.89f, 0.78f, 1.0f));
    engine::SpritePtr dark = Tile("Board/CellDark", engine::Color(0.86f, 0.81f, 0.68f, 1.0f));
    engine::SpritePtr green = Tile("Board/GreenBG", engine::Color(0.55f, 0.85f, 0.45f, 1.0f));
    engine::SpritePtr cloud = Tile("Board/Cloud", engine::Color(0.80f, 0.86f, 0.95f, 0.92f));
    std::map<int, std::pair<engine::Vector3, int>> areaCentres;  // area id to summed position and cell count
    for (int r = 0; r < rowCount; ++r) {
        Row row;
        const int columns = shape.rows[r];
        for (int c = 0; c < columns; ++c) {
            engine::GameObject& cellObject = engine::GameObject::Create(
                "Cell_" + std::to_string(r) + "_" + std::to_string(c), &boardObject);
            cellObject.layer = BoardLayers::Cell;
            // Centres the row on the parent, with row 0 at the top. With a cellSize of 1, seven
            // columns run from x = -3 to 3 and nine rows from y = 4 down to -4. columns is the
            // row's own count, so a shorter row is centred too, and its cells needn't line up with
            // those above.
            engine::Vector3 at((static_cast<float>(c) - (columns - 1) * 0.5f) * size,
                               ((rowCount - 1) * 0.5f - static_cast<float>(r)) * size, 0.0f);
            cellObject.transform().SetLocalPosition(at);
            // The generated tile and the collider are one unit in size, so this scale makes both
            // fill the cell without gaps. Children such as the cover inherit it.
            cellObject.transform().SetLocalScale({size, size, 1.0f});
            // Neighbours differ by one in r + c, which gives the chequered pattern.
            AddRenderer(cellObject, (r + c) % 2 == 0 ? light : dark, kCellOrder);
            cellObject.AddComponent<engine::BoxCollider2D>().size = {1.0f, 1.0f};
            Cell& cell = cellObject.AddComponent<Cell>();
            cell.rowIndex = r;
            cell.columnIndex = c;
            engine::GameObject& background = engine::GameObject::Create("GreenBG", &cellObject);
            AddRenderer(background, green, kGreenOrder);
            background.SetActive(false);
            cell.greenBgGO = &background;
            // Area 0, also the answer for a cell that isn't listed, gets no cover. Cells of area 1
            // are covered like the rest, though they open at every entry:
            // BoardAreaManager::UnlockCells finds the cover through cellUnlockFeature and destroys
            // it.
            int area = AreaOf(*content.areas, r, c);
            if (area >= 1) {
                engine::GameObject& cover = engine::GameObject::Create("Cover", &cellObject);
                cover.layer = BoardLayers::Cover;
                AddRenderer(cover, cloud, kCoverOrder);
                cover.AddComponent<engine::BoxCollider2D>().size = {1.0f, 1.0f};
                // Without effect content the cover keeps its plain sprite.
                if (content.fx != nullptr) CoreAnimationBuilder::AddCloud(cover, *content.fx);
                CellUnlockFeature& feature = cover.AddComponent<CellUnlockFeature>();
                feature.areaId = area;
                cell.cellUnlockFeature = &feature;
                // The first cell of an area creates its entry, with a count of 0; each cell then
                // adds its position to the sum and one to the count.
                auto& centre = areaCentres[area];
                centre.first = centre.first + at;
                centre.second += 1;
            }
            // Cells are added in column order, and rows in row order below, so that
            // allCellList[r].cellList[c] is the cell with rowIndex r and columnIndex c.
            // BoardAreaManager::UnlockCells relies on this when it looks cells up by position.
            row.cellList.emplace_back(&cell);
        }
        board.allCellList.push_back(std::move(row));
    }
    for (const auto& [area, centre] : areaCentres) {
        // Area 1 opens at every entry and so needs no marker; from 2 up,
        // BoardAreaManager::IsAreaLocked reports an area as locked.
        if (area < 2) continue;
        engine::GameObject& marker =
            engine::GameObject::Create("AreaLock_" + std::to_string(area), &boardObject);
        // The marker stands at the mean of its cells: for two cells at x = 2 and x = 3 the sum is
        // 5, and half of it is 2.5. An entry exists only once a cell has been counted, so the
        // count isn't zero.
        marker.transform().SetLocalPosition(centre.first * (1.0f / static_cast<float>(centre.second)));
        AreaLock& lock = marker.AddComponent<AreaLock>();
        lock.areaId = area;
        engine::GameObject& image = engine::GameObject::Create("LockImage", &marker);
        image.transform().SetLocalScale({0.8f, 0.8f, 1.0f});
        lock.lockImage =
            &AddRenderer(image, Tile("Board/Lock", engine::Color(0.45f, 0.40f, 0.55f, 1.0f)), kLockOrder);
        engine::GameObject& label = engine::GameObject::Create("LockText", &marker);
        label.transform().SetLocalScale({0.5f, 0.5f, 1.0f});
        // Starts without a sprite; AreaLock::Awake sets it from the area's number, such as
        // "Board/Area/2". It is one order above the lock, so the lock doesn't hide it.
        lock.lockText = &AddRenderer(label, nullptr, kLockOrder + 1);
        built.locks.emplace_back(&lock);
    }
    return built;
}

void BuildCanvas(engine::GameObject& root, CoreUIManager& views) {
    engine::GameObject& canvas = engine::GameObject::Create("Canvas", &root);
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    engine::CanvasScaler& scaler = canvas.AddComponent<engine::CanvasScaler>();
    // The views are laid out for a portrait canvas of 540 by 960 units; a match of 0.5 weighs
    // width and height equally on screens of other proportions.
    scaler.referenceResolution = {540.0f, 960.0f};
    scaler.matchWidthOrHeight = 0.5f;
    canvas.AddComponent<engine::GraphicRaycaster>();

    MiniInfoView& info = BuildInfoBar(canvas);

    // The strip starts right of the Home button, so no card lies under it.
    engine::RectTransform& orders = AddRect("GameOrdersView", canvas, {0.23f, 0.84f}, {0.99f, 0.99f});
    GameOrdersView& ordersView = orders.gameObject().AddComponent<GameOrdersView>();

    // The gift box beside the board and the pick-one popup.
    CharacterGiftView& gifts = CharacterGiftViewBuilder::Attach(canvas);
    RewardSelectionView& rewardSelection = RewardSelectionView::Build(canvas);

    // This assignment replaces the list, so the storage views have to be appended after it. A new
    // view needs an entry here as well as its object on the canvas, or CoreUIManager doesn't get
    // it.
    views.views = {&info, &ordersView, &gifts, &rewardSelection};
    // The storage box stands left of the info bar; its popup goes over everything.
    StorageMiniView& storageMini = StorageMiniView::Template(canvas);
    // Created after the other views, since a later child of the canvas is drawn over the earlier
    // ones.
    StorageMainView& storageMain = StorageMainView::Template(canvas);
    views.views.emplace_back(&storageMini);
    views.views.emplace_back(&storageMain);
}

}  // namespace

// Names the layer numbers used for the input catcher, items, cells and covers. The mover's masks
// are built from the numbers and not the names. A repeated call sets the same names again, so
// running it for each board is harmless.
void BoardLayers::Name() {
    engine::LayerMask::SetLayerName(Input, "BoardInput");
    engine::LayerMask::SetLayerName(Item, "Item");
    engine::LayerMask::SetLayerName(Cell, "Cell");
    engine::LayerMask::SetLayerName(Cover, "Cover");
}

// Returns a recipe and builds nothing yet. The lambda holds its own copy of content, so the
// caller's BoardContent object need not outlive the template.
engine::Template BoardBuilder::Make(const BoardContent& content) {
    return engine::Template{
        "CoreGameplay", [content](engine::GameObject& root) {
            BoardLayers::Name();
            engine::GameObject& managers = engine::GameObject::Create("Managers", &root);
            BoardItemDataHandler& itemData =
                AddManager<BoardItemDataHandler>(managers, "BoardItemDataHandler");
            // items is entered without a check, while the sources and specials that follow are
            // optional and left out when null, so they add no empty entries to the list.
            itemData.boardItemsDataSOs = {content.items};
            if (content.sources != nullptr) itemData.boardItemsDataSOs.push_back(content.sources);
            if (content.stackedSources != nullptr)
                itemData.boardItemsDataSOs.push_back(content.stackedSources);
            if (content.specialItems != nullptr) itemData.boardItemsDataSOs.push_back(content.specialItems);
            if (content.specials != nullptr) itemData.boardItemsDataSOs.push_back(content.specials);
            AddManager<SpecialItemSpawnFeederByEnergy>(managers, "SpecialItemSpawnFeederByEnergy")
                .categoryDatas = content.feederCategories;
            AddManager<SpriteHandler>(managers, "SpriteHandler");
            AddManager<ItemHandler>(managers, "ItemHandler");
            engine::GameObject& dataObject = engine::GameObject::Create("BoardDataHandler", &managers);
            // The save strategy is added and given its id before the handler is linked to it, so
            // the handler isn't handed one without a key. The storage handler below is set up in
            // the same order.
            CloudBoardDataSaveStrategy& strategy = dataObject.AddComponent<CloudBoardDataSaveStrategy>();
            strategy.id = ComponentId(PrefsKeys::Data::COREGAME_BOARD_DATA_KEY);
            BoardDataHandler& data = dataObject.AddComponent<BoardDataHandler>();
            data.liveBuildData = content.shape.liveBuildData;
            data.cloudBoardDataSaveStrategy = &strategy;
            BoardAreaManager& areas = AddManager<BoardAreaManager>(managers, "BoardAreaManager");
            // The same area data goes to the manager and, through content, to BuildBoard, so the
            // covers that are made and the cells that are opened agree. BuildBoard dereferences
            // it, so it must not be null.
            areas.boardAreaSO = content.areas;
            AddManager<GameOrderHandler>(managers, "GameOrderHandler");
            engine::GameObject& storageObject = engine::GameObject::Create("GameStorageHandler", &managers);
            CloudStorageDataSaveStrategy& storageSave =
                storageObject.AddComponent<CloudStorageDataSaveStrategy>();
            storageSave.id = ComponentId(GameStorageHandler::kStorageDataKey);
            GameStorageHandler& storage = storageObject.AddComponent<GameStorageHandler>();
            storage.storagePurchaseDataSO = content.storage;
            storage.cloudStorageDataSaveStrategy = &storageSave;
            AddManager<StorageViewHandler>(managers, "StorageViewHandler");
            ItemMergeHintManager& hint = AddManager<ItemMergeHintManager>(managers, "ItemMergeHintManager");
            // The finder sits on the hint manager's own object, so the two live and go together.
            hint._baseItemFinders = {&hint.gameObject().AddComponent<TwoMergableItemFinder>()};
            AddManager<RuleManager>(managers, "RuleManager");
            CoreUIManager& views = AddManager<CoreUIManager>(managers, "CoreUIManager");

            engine::GameObject& boardParent = engine::GameObject::Create("BoardParent", &root);
            Built built = BuildBoard(boardParent, content);
            // Without effect content items move at once and nothing plays.
            if (content.fx != nullptr) CoreAnimationBuilder::Build(root, boardParent, content.fx, hint);
            // Possible only now, as the markers were made with the board.
            // DisableLockIfAreaAlreadyUnlocked walks this list, so a marker left out of it would
            // stay visible.
            areas.areaLocks = built.locks;

            engine::GameObject& frameObject = engine::GameObject::Create("Frame", &boardParent);
            // The frame hangs under BoardParent and not under a cell, so it inherits no cell scale
            // and has to be given the cell size itself.
            frameObject.transform().SetLocalScale({content.shape.cellSize, content.shape.cellSize, 1.0f});
            AddRenderer(frameObject, Tile("Board/Frame", engine::Color(0.98f, 0.55f, 0.15f, 1.0f), true),
                        kFrameOrder);
            frameObject.SetActive(false);
            ItemFrameHandler& frame = AddManager<ItemFrameHandler>(managers, "ItemFrameHandler");
            frame._currentFrameTransform = &frameObject;

            engine::GameObject& itemsObject = engine::GameObject::Create("Items", &boardParent);
            ItemsFactory& factory = itemsObject.AddComponent<ItemsFactory>();
            // baseItems is the factory's set of templates, each tied to its ItemType, so a new
            // kind of item needs an entry in this list.
            factory.baseItems = {SimpleItemTemplate(), SourceItemTemplate(), BoxItem::MakeTemplate(),
                                 WrapedItem::MakeTemplate(), BubbleItem::MakeTemplate()};
            // The stacked, breakable and static sources.
            factory.baseItems.push_back(SimpleSourceItem::MakeTemplate());
            factory.baseItems.push_back(BreakableSourceItem::MakeTemplate());
            factory.baseItems.push_back(StaticSimpleSourceItem::MakeTemplate());
            factory.baseItems.push_back(StaticWrapedSourceItem::MakeTemplate());
            factory.baseItems.push_back(SpecialItem::MakeTemplate());
            factory.baseItems.push_back(TimerSpecialItem::MakeTemplate());
            // Collectables, packages, reward selections, the boosters and the automatic source.
            factory.baseItems.insert(
                factory.baseItems.end(),
                {CollectableItem::MakeTemplate(), PackageItem::MakeTemplate(),
                 RewardSelectionItem::MakeTemplate(), InfiniteEnergyBoosterItem::MakeTemplate(),
                 SourceCoolDownBooster::MakeTemplate(), AutomaticStaticSourceItem::MakeTemplate(),
                 BalloonItem::MakeTemplate(), DogRescueItem::MakeTemplate()});
            factory.coreIdBindSO = content.idBind;

            engine::GameObject& input = engine::GameObject::Create("Input", &root);
            input.layer = BoardLayers::Input;
            input.transform().SetLocalPosition({0.0f, 0.0f, 1.0f});
            // The box reaches 20 units to each side of the root's centre, so a press beside the
            // cells can still hit the input object.
            input.AddComponent<engine::BoxCollider2D>().size = {40.0f, 40.0f};
            BoardItemMover& mover = input.AddComponent<BoardItemMover>();
            // Shifting 1 by a layer number gives that layer's bit, and a mask is a set of such
            // bits: layers 8 and 9, for instance, would give 256 + 512 = 768. A drag starts on an
            // item or a cover and ends on a cell; items aren't in the end mask, so the dragged one
            // can't hide the cell below it.
            mover.dragStartLayerMask =
                engine::LayerMask((1 << BoardLayers::Item) | (1 << BoardLayers::Cover));
            mover.dragEndLayerMask = engine::LayerMask(1 << BoardLayers::Cell);

            // Fills the view list of the CoreUIManager made above, so that manager has to exist by
            // now.
            BuildCanvas(root, views);
        }};
}

}  // namespace game
