/*
 * Checks toasts that show either a line of text, with or without an icon, or a picture chosen by
 * message type. The handler makes a toast for each call and places it, and the toast then rises,
 * fades and removes itself. The tests find the live toasts through Shown and inspect layout,
 * motion, size and screen limits. Another test, which needs no engine world, loads the map from
 * message types to pictures and checks that an incomplete one is refused.
 */
#include "game/MainGame/FX/ToastMessageHandler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/content/ContentFolder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/FX/ToastMessageAnimation.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

class ToastMessageHandlerTest : public EngineWorldTest {
protected:
    ToastMessageHandlerTest() : toasts(Spawn<ToastMessageHandler>("Toasts")) {
        toasts.gameObject().AddComponent<engine::RectTransform>();
    }

    // Returns the active toasts. The tests read the result in the order in which the toasts were
    // asked for.
    std::vector<ToastMessageAnimation*> Shown() {
        return world().FindObjectsOfType<ToastMessageAnimation>(false);
    }

    ToastMessageHandler& toasts;
};

TEST_F(ToastMessageHandlerTest, ATextToastCentresWithoutAnIconAndLeftAlignsBesideOne) {
    toasts.PlayImageToastMessageAnimation({100, 200, 0}, nullptr, "Sound effects enabled");
    toasts.PlayImageToastMessageAnimation({100, 200, 0}, engine::Sprite::Placeholder("Coin", 8, 8, {}), "+5");
    std::vector<ToastMessageAnimation*> shown = Shown();
    ASSERT_EQ(shown.size(), 2u);  // the same frame: both at once
    ToastMessageAnimation& plain = *shown[0];
    // A null sprite hides the icon, and the text box is then centred by pivot, anchors and
    // position together; changing one of them alone would leave the line off centre.
    EXPECT_FALSE(plain.rewardImage.Get()->gameObject().activeSelf());
    EXPECT_EQ(plain.message.Get()->alignment, engine::TextAnchor::MiddleCenter);
    engine::RectTransform& box = *plain.messageRectTransform.Get();
    EXPECT_EQ(box.pivot(), engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(box.anchorMin(), engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(box.anchorMax(), engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(box.anchoredPosition(), engine::Vector2(0.0f, 0.0f));
    ToastMessageAnimation& withIcon = *shown[1];
    EXPECT_TRUE(withIcon.rewardImage.Get()->gameObject().activeSelf());
    EXPECT_EQ(withIcon.rewardImage.Get()->sprite()->Name(), "Coin");
    EXPECT_EQ(withIcon.message.Get()->alignment, engine::TextAnchor::MiddleLeft);
    EXPECT_EQ(withIcon.message.Get()->text(), "+5");
}

TEST_F(ToastMessageHandlerTest, AToastRisesByItsOffsetWithTheAlphaCurveAndGoesWhenItEnds) {
    toasts.PlayImageToastMessageAnimation({100, 200, 0}, nullptr, "Coming Soon!");
    ToastMessageAnimation& toast = *Shown().front();
    // Replaced after the toast has started but before a frame has run, so the whole fade follows
    // this curve. Being linear from 0 to 1, it gives an alpha of 0.5 at half time.
    toast.alphaCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Advance(toast.animationTime * 0.5);
    EXPECT_NEAR(toast.message.Get()->color.a, 0.5f, 0.05f);  // default opacities: the curve itself
    EXPECT_GT(toast.transform().position().y, 200.0f);
    // Adds up to 1.1 times the duration, so the toast is gone afterwards and its reference must
    // not be used again.
    Advance(toast.animationTime * 0.6);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ToastMessageHandlerTest, APictureToastShowsItsPictureAtItsSizeAndAMissingOneRaisesWithTheTypeName) {
    // Replaces the whole list, so GridFull is the one type with a picture and Recharging has none.
    toasts._animationInfos = {{MessageType::GridFull, engine::Sprite::Placeholder("Full", 120, 40, {})}};
    toasts.PlayImageToastMessageAnimation(MessageType::GridFull, {0, 0, 0});
    ToastMessageAnimation& toast = *Shown().front();
    EXPECT_EQ(toast.rewardImage.Get()->sprite()->Name(), "Full");
    EXPECT_EQ(toast.rewardImage.Get()->rectTransform()->sizeDelta(), engine::Vector2(120.0f, 40.0f));
    EXPECT_EQ(toast.rewardImage.Get()->rectTransform()->anchoredPosition(), engine::Vector2(0.0f, 0.0f));
    EXPECT_FALSE(toast.message.Get()->gameObject().activeSelf());
    // Caught by hand because the exact text matters: the type name follows the message directly,
    // with no space between.
    try {
        toasts.PlayImageToastMessageAnimation(MessageType::Recharging, {0, 0, 0});
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Toast message sprite missing!!Recharging");
    }
    // The toast left is the GridFull one from above, which has had no time to end. A missing
    // picture has to be noticed before a toast is made.
    EXPECT_EQ(Shown().size(), 1u);  // nothing started for it
}

TEST(ToastSpriteMapTest, TheShippedPicturesCoverEveryRaisedTypeAndAMissingTypeNamesTheAsset) {
    const std::filesystem::path content = std::filesystem::path(BLOOMVALE_SOURCE_DIR) / "content";
    // The sprite root is shared by the whole process, so the old value is copied here and put back
    // at the end for the tests that run later.
    const std::string before = engine::SpriteLibrary::Root();
    engine::SpriteLibrary::SetRoot(content.string());
    EXPECT_EQ(
        ToastSpriteMap::LoadAll(engine::ContentFolder(content).Open(ToastSpriteMap::kContentFile)).size(),
        4u);
    // This map lists a single type. Loading has to fail, and the error has to name both the
    // content file and a type that is absent, so that whoever edits the content knows where to
    // look.
    try {
        ToastSpriteMap::LoadAll(engine::ContentFile::FromText(
            "FX/ToastSprites",
            R"({"_animationInfos": [{"messageType": 1, "messageSprite": "UI/Toast/GridFull"}]})"));
        ADD_FAILURE() << "loaded";
    } catch (const engine::ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("FX/ToastSprites"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("StorageFull"), std::string::npos) << error.what();
    }
    engine::SpriteLibrary::SetRoot(before);
}

TEST_F(ToastMessageHandlerTest, AToastAskedForNearOrPastAnEdgeStaysInsideTheScreenAllTheWay) {
    engine::GameObject& canvas = engine::GameObject::Create("ToastCanvas");
    canvas.AddComponent<engine::RectTransform>().SetSizeDelta({540.0f, 960.0f});
    canvas.AddComponent<engine::Canvas>();
    toasts.toastHolder = &canvas;
    toasts._animationInfos = {{MessageType::GridFull, engine::Sprite::Placeholder("Full", 300, 80, {})}};
    // The canvas is 540 by 960. The first two starts lie past the left edge, the third is past the
    // right edge and near the top, and the last is below the bottom.
    const engine::Vector3 starts[] = {{-123, 300, 0}, {-176, 480, 0}, {600, 950, 0}, {270, -40, 0}};
    for (const engine::Vector3& start : starts) {
        SCOPED_TRACE(start.x);
        toasts.PlayImageToastMessageAnimation(start, nullptr, "Background music disabled");
        toasts.PlayImageToastMessageAnimation(MessageType::GridFull, start);
    }
    RunFrames(1);
    const engine::Rect screen = canvas.GetComponent<engine::RectTransform>()->ScreenRect();
    for (ToastMessageAnimation* toast : Shown()) {
        // A picture toast hides its message, which tells the two kinds apart. Its picture is
        // measured by the image's own rectangle, a text toast by the rectangle of the whole toast.
        const bool picture = !toast->message.Get()->gameObject().activeSelf();
        const engine::RectTransform& shown = picture ? *toast->rewardImage.Get()->rectTransform()
                                                     : *toast->GetComponent<engine::RectTransform>();
        // The positions lie on a straight line from startPos to endPos. A box inside the screen at
        // both ends is therefore inside it all the way, and two values of t are enough. No frame
        // runs in this loop, so the animation does not move the toast back.
        for (float t : {0.0f, 1.0f}) {
            toast->transform().SetPosition(toast->startPos + (toast->endPos - toast->startPos) * t);
            const engine::Rect rect = shown.ScreenRect();
            EXPECT_GE(rect.xMin(), screen.xMin());
            EXPECT_LE(rect.xMax(), screen.xMax());
            EXPECT_GE(rect.yMin(), screen.yMin());
            EXPECT_LE(rect.yMax(), screen.yMax());
        }
    }
    // A line without an icon has the toast's width, so it does not wrap out of its box.
    ToastMessageAnimation& line = *Shown().front();
    EXPECT_GT(line.messageRectTransform.Get()->sizeDelta().x, 400.0f);
}

}  // namespace
}  // namespace game
