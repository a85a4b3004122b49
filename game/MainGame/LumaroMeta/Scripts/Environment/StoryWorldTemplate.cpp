/*
 * Builds the story world and its tab row in code, object by object. Build makes one root holding
 * the environment handler, the camera and viewport helpers and five environments from a table,
 * each with its placements, task button holder and backdrop. BuildBar lays five tabs under the
 * home panel but puts the bar component on the owner it is given. The two halves do not refer to
 * each other here: the handler and the bar meet at run time through their instances.
 */
#include "game/MainGame/LumaroMeta/Scripts/Environment/StoryWorldTemplate.h"

#include <array>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"
#include "game/MainGame/LumaroMeta/Scripts/EditMode/TaskButtonHolder.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/CameraOffsetHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/ViewportFloater.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/ViewportItemsHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/ViewportScroller.h"
#include "game/MainGame/Managers/CameraRefHolder.h"
#include "game/MainGame/MobileBlur/StoryBackdrop.h"
#include "game/MainGame/UI/Home/HomePanel.h"
#include "game/MainGame/UI/Popups/PopupBuilder.h"

namespace game {

namespace {

constexpr float kTabWidth = 96.0f, kTabGap = 8.0f;  // five tabs fill the row

// One row of the table below. BuildEnvironment turns it into an object; both positions are local
// to that object.
struct EnvironmentLook {
    ENVIRONMENT_TYPE type;
    const char* name;
    bool showRoom;
    bool showCharacter;
    engine::Vector3 roomPosition;
    engine::Vector3 characterPosition;
    const char* backdrop;  // a sprite filling the view behind the scenario; empty: the wallpaper
};

// The character stands clear of the home's bottom row (her feet above it) and
// of its side columns; the room fills the view behind her.
constexpr std::array<EnvironmentLook, 5> kEnvironments = {{
    {ENVIRONMENT_TYPE::ROOM, "Room", true, true, {0.0f, 0.6f, 0.0f}, {0.75f, -1.45f, 0.0f}, ""},
    {ENVIRONMENT_TYPE::SALON, "Salon", false, true, {0.0f, 0.6f, 0.0f}, {0.0f, -1.3f, 0.0f}, ""},
    {ENVIRONMENT_TYPE::WARDROBE, "Wardrobe", false, true, {0.0f, 0.6f, 0.0f}, {0.0f, -1.3f, 0.0f}, ""},
    {ENVIRONMENT_TYPE::HOME,
     "Home",
     false,
     false,
     {0.0f, 0.6f, 0.0f},
     {0.0f, -1.3f, 0.0f},
     "Home/HomeBackdrop"},
    {ENVIRONMENT_TYPE::DIFFERENT,
     "Different",
     false,
     false,
     {0.0f, 0.6f, 0.0f},
     {0.0f, -1.3f, 0.0f},
     "Home/HomeBackdrop"},
}};

// The walls and floor behind a scenario's room: striped paper over floorboards, wider than the
// view, and with floor to spare below it, so neither a scrolled view nor one lowered to frame a
// look over a popup shows the camera's plain background.
constexpr int kPaperHeight = 128;            // pixels; the top 96 fill the resting view
// The full 128 rows make 13.33 units in height, so 3.33 units of floor are spare; 96 columns make
// 10 units across.
constexpr float kPaperPixelsPerUnit = 9.6f;  // 10 world units for 96 pixels: the whole view

// Painted once, on the first call, and then shared by the environments whose backdrop name is
// empty.
engine::SpritePtr Wallpaper() {
    static const engine::SpritePtr paper = [] {
        constexpr int kWidth = 96;
        std::vector<engine::Color32> pixels(kWidth * kPaperHeight);
        for (int y = 0; y < kPaperHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                // Row 0 is the top: rows 0 to 64 are striped paper, 65 the skirting, 66 to 127
                // floor. A dark seam falls on each sixth floor row, 66, 72 and so on up to 126.
                const bool floor = y >= 66;  // rows from the top
                engine::Color32 colour = floor ? ((y - 66) % 6 == 0 ? engine::Color32(150, 104, 70, 255)
                                                                    : engine::Color32(186, 134, 92, 255))
                                               : (x % 2 == 0 ? engine::Color32(246, 226, 204, 255)
                                                             : engine::Color32(238, 208, 186, 255));
                if (y == 65) colour = engine::Color32(120, 84, 58, 255);  // the skirting board
                pixels[static_cast<size_t>(y * kWidth + x)] = colour;
            }
        engine::SpriteInfo info;
        info.pixelsPerUnit = kPaperPixelsPerUnit;
        return engine::Sprite::FromPixels("Story/Wallpaper", kWidth, kPaperHeight, pixels, info);
    }();
    return paper;
}

engine::GameObject& Child(const std::string& name, engine::GameObject& parent, engine::Vector3 position) {
    engine::GameObject& child = engine::GameObject::Create(name, &parent);
    child.transform().SetLocalPosition(position);
    return child;
}

LumaroEnvironment& BuildEnvironment(const EnvironmentLook& look, engine::GameObject& parent) {
    engine::GameObject& object = engine::GameObject::Create(look.name, &parent);
    // Off from the start: SwitchEnvironment turns on just the one it picks and would not turn off
    // the others.
    object.SetActive(false);
    LumaroEnvironment& environment = object.AddComponent<LumaroEnvironment>();
    environment.environmentType = look.type;
    environment.showRoom = look.showRoom;
    environment.showCharacter = look.showCharacter;
    environment.roomWorldPlacementTransform = &Child("RoomPlacement", object, look.roomPosition);
    environment.characterWorldPlacementTransform =
        &Child("CharacterPlacement", object, look.characterPosition);
    // The world edit buttons of the environment's tasks; edit mode shows them.
    engine::GameObject& holder = Child("TaskButtons", object, {});
    environment.taskButtonHolder = &holder.AddComponent<TaskButtonHolder>();
    holder.SetActive(false);
    engine::SpriteRenderer& backdrop =
        Child("Backdrop", object, {0.0f, 0.0f, 1.0f}).AddComponent<engine::SpriteRenderer>();
    if (*look.backdrop != '\0') {
        backdrop.SetSprite(look.backdrop);
    } else {
        // The paper is 3.33 units taller than the view. Lowering it by half of that puts its
        // centre at -1.67 and so its edges at 5 and -8.33.
        backdrop.sprite = Wallpaper();
        // Its top edge at the view's, the spare floor hanging below.
        backdrop.transform().SetLocalPosition(
            {0.0f, -(kPaperHeight - 96) / kPaperPixelsPerUnit / 2.0f, 1.0f});
    }
    backdrop.sortingOrder = -10;
    return environment;
}

// Builds one tab centred at x in the row. The tab object carries the button, the script and the
// tap area; the picture with its label, the mark and the padlock are children, so
// EnvironmentButton can change each without touching the tap area. The picture gets no sprite
// here: the first SetActive or SetLocked gives it one.
EnvironmentButton& BuildTab(engine::GameObject& bar, ENVIRONMENT_TYPE type, const std::string& label,
                            float x) {
    engine::GameObject& tab = engine::GameObject::Create(label + "Tab", &bar);
    engine::RectTransform& rect = tab.AddComponent<engine::RectTransform>();
    rect.SetAnchoredPosition({x, 0.0f});
    rect.SetSizeDelta({kTabWidth, HomePanel::kTabRowHeight});
    EnvironmentButton& button = tab.AddComponent<EnvironmentButton>();
    button.environmentType = type;
    button.activeSprite = engine::SpriteLibrary::Get("UI/Button");
    button.inactiveSprite = engine::SpriteLibrary::Get("UI/Plate");
    button.lockSprite = engine::SpriteLibrary::Get("UI/Card");

    // Every tab is the same size in every state: the active one shows by its plate and its mark.
    engine::GameObject& picture = engine::GameObject::Create("Picture", &tab);
    picture.AddComponent<engine::RectTransform>().SetSizeDelta(
        {kTabWidth - 4.0f, HomePanel::kTabRowHeight - 6.0f});
    engine::Image& image = picture.AddComponent<engine::Image>();
    image.type = engine::Image::Type::Sliced;
    button.environmentImage = &image;
    engine::Text& text =
        PopupBuilder::Label(picture, "Label", label, {0.0f, 4.0f}, {kTabWidth, 36.0f}, 17.0f);
    text.raycastTarget = false;

    engine::GameObject& mark = engine::GameObject::Create("Active", &tab);
    engine::RectTransform& markRect = mark.AddComponent<engine::RectTransform>();
    // Offsets run from the tab's centre: the mark's centre sits 12 above the bottom edge, its
    // 6-unit bar from 9 to 15.
    markRect.SetAnchoredPosition({0.0f, -HomePanel::kTabRowHeight / 2 + 12.0f});
    markRect.SetSizeDelta({40.0f, 6.0f});
    mark.AddComponent<engine::Image>().color = PopupBuilder::kButtonColour;
    mark.SetActive(false);
    button.activeObject = &mark;

    // A locked tab wears a padlock on its corner.
    engine::GameObject& lock = engine::GameObject::Create("Lock", &tab);
    engine::RectTransform& lockRect = lock.AddComponent<engine::RectTransform>();
    // The tab's right edge is at half its width, 48. The padlock's centre is 18 inside it, at 30,
    // and its half size of 14 leaves 4 units to the edge.
    lockRect.SetAnchoredPosition({kTabWidth / 2 - 18.0f, HomePanel::kTabRowHeight / 2 - 18.0f});
    lockRect.SetSizeDelta({28.0f, 28.0f});
    engine::Image& padlock = lock.AddComponent<engine::Image>();
    padlock.SetSprite(engine::SpriteLibrary::Get("Board/Lock"));
    padlock.raycastTarget = false;
    lock.SetActive(false);
    button.lockObject = &lock;

    engine::Weak<EnvironmentButton> weak(&button);
    engine::Button& click = tab.AddComponent<engine::Button>();
    // The action is looked up at tap time, so a tab can be built now and get its
    // onEnvironmentSwitch later; until then a tap does nothing.
    click.onClick.AddListener(&click, [weak] {
        if (EnvironmentButton* target = weak.Get()) target->OnEnvironmentButtonClick();
    });
    // Fully transparent, so it is not seen, yet it covers the whole tab and not just the picture.
    tab.AddComponent<engine::Image>().color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);  // the tap area
    return button;
}

}  // namespace

// Walks the whole tree below root. It marks only what exists at the call, so objects added later
// need a call of their own.
void StoryWorldTemplate::PutOnStoryLayer(engine::GameObject& root) {
    root.layer = StoryBackdrop::kStoryLayer;
    for (engine::GameObject* child : root.Children())
        PutOnStoryLayer(*child);
}

LumaroEnvironmentHandler& StoryWorldTemplate::Build(engine::Scene& scene) {
    engine::GameObject& root = engine::GameObject::CreateInScene("LumaroEnvironmentHandler", scene);
    // Off while components are added and their references filled in. Switched on earlier, the
    // handler could wake and start with an empty environment list.
    root.SetActive(false);
    LumaroEnvironmentHandler& handler = root.AddComponent<LumaroEnvironmentHandler>();
    handler.initialEnvironment = ENVIRONMENT_TYPE::ROOM;

    CameraOffsetHandler& offsets = root.AddComponent<CameraOffsetHandler>();
    CameraRefHolder* cameras = CameraRefHolder::Instance();
    offsets._camTransform = cameras == nullptr ? nullptr : cameras->MetaCamera.Get();
    handler.cameraOffsetHandler = &offsets;

    ViewportItemsHandler& viewport = root.AddComponent<ViewportItemsHandler>();
    viewport.environmentToEnableScrollerFloaterIn = ENVIRONMENT_TYPE::ROOM;
    viewport.minCameraWidthInWorld = kMinCameraWidthInWorld;
    ViewportScroller& scroller = root.AddComponent<ViewportScroller>();
    scroller.minPoint = &Child("MinPoint", root, {-kScrollHalfWidth, 0.0f, 0.0f});
    scroller.maxPoint = &Child("MaxPoint", root, {kScrollHalfWidth, 0.0f, 0.0f});
    scroller.camDistance = 10.0f;
    scroller.SetEnabled(false);
    ViewportFloater& floater = root.AddComponent<ViewportFloater>();
    floater.SetEnabled(false);
    viewport.viewPortScroller = &scroller;
    viewport.viewPortFloater = &floater;
    handler.viewPortItemHandler = &viewport;

    engine::GameObject& environments = engine::GameObject::Create("Environments", &root);
    // The handler looks environments up by the type's number, so the table must list them in that
    // order: one out of place would be shown for another type.
    for (const EnvironmentLook& look : kEnvironments)
        handler.Environments.emplace_back(&BuildEnvironment(look, environments));
    // After the last child is made, so the layer reaches them all, and before the root wakes.
    PutOnStoryLayer(root);
    root.SetActive(true);
    return handler;
}

LumaroEnvironmentBar& StoryWorldTemplate::BuildBar(engine::GameObject& homePanel, engine::GameObject& owner) {
    engine::GameObject& bar = engine::GameObject::Create("LumaroEnvironmentBar", &homePanel);
    engine::RectTransform& rect = bar.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({5 * kTabWidth + 4 * kTabGap, HomePanel::kTabRowHeight});
    HomePanel::PlaceFromBottom(bar, 0.0f, HomePanel::kTabRowCentre);
    // The row hides with the home; its keeper wakes with the story world, before the home first shows.
    LumaroEnvironmentBar& tabs = owner.AddComponent<LumaroEnvironmentBar>();
    // A locked tab's toast stands centred above the bottom row, clear of the tabs and the buttons.
    engine::GameObject& toastAnchor = engine::GameObject::Create("ToastAnchor", &bar);
    engine::RectTransform& toastRect = toastAnchor.AddComponent<engine::RectTransform>();
    toastRect.SetSizeDelta({0.0f, 0.0f});
    // From the tab row's centre up: half that row, two gaps and the bottom row's height, then 40
    // units more.
    toastRect.SetAnchoredPosition(
        {0.0f, HomePanel::kTabRowHeight / 2 + 2 * HomePanel::kEdgeGap + HomePanel::kBottomRowHeight + 40.0f});
    // The bar component sits on owner, not on the row, so without this anchor the toast would
    // start from owner's position.
    tabs.toastAnchor_ = &toastAnchor;
    // These names are the tabs' labels; the environment objects take theirs from the table, where
    // DIFFERENT is called Different.
    const std::array<std::pair<ENVIRONMENT_TYPE, const char*>, 5> kinds = {{
        {ENVIRONMENT_TYPE::ROOM, "Room"},
        {ENVIRONMENT_TYPE::SALON, "Salon"},
        {ENVIRONMENT_TYPE::WARDROBE, "Wardrobe"},
        {ENVIRONMENT_TYPE::HOME, "Home"},
        {ENVIRONMENT_TYPE::DIFFERENT, "Garden"},
    }};
    // Neighbours are 104 apart, so the centres fall at -208, -104, 0, 104 and 208; the outer edges
    // reach 256 either way, half of the row's 512.
    float x = -2 * (kTabWidth + kTabGap);
    for (const auto& [type, label] : kinds) {
        EnvironmentButton& tab = BuildTab(bar, type, label, x);
        tab.SetActive(false);  // until the first scenario's activation highlights the row
        tabs.environmentButtons.emplace_back(&tab);
        x += kTabWidth + kTabGap;
    }
    return tabs;
}

}  // namespace game
