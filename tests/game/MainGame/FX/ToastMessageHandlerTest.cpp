#include "game/MainGame/FX/ToastMessageHandler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/content/ContentFolder.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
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
    toast.alphaCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Advance(toast.animationTime * 0.5);
    EXPECT_NEAR(toast.message.Get()->color.a, 0.5f, 0.05f);  // default opacities: the curve itself
    EXPECT_GT(toast.transform().position().y, 200.0f);
    Advance(toast.animationTime * 0.6);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ToastMessageHandlerTest, APictureToastShowsItsPictureAtItsSizeAndAMissingOneRaisesWithTheTypeName) {
    toasts._animationInfos = {{MessageType::GridFull, engine::Sprite::Placeholder("Full", 120, 40, {})}};
    toasts.PlayImageToastMessageAnimation(MessageType::GridFull, {0, 0, 0});
    ToastMessageAnimation& toast = *Shown().front();
    EXPECT_EQ(toast.rewardImage.Get()->sprite()->Name(), "Full");
    EXPECT_EQ(toast.rewardImage.Get()->rectTransform()->sizeDelta(), engine::Vector2(120.0f, 40.0f));
    EXPECT_EQ(toast.rewardImage.Get()->rectTransform()->anchoredPosition(), engine::Vector2(0.0f, 0.0f));
    EXPECT_FALSE(toast.message.Get()->gameObject().activeSelf());
    try {
        toasts.PlayImageToastMessageAnimation(MessageType::Recharging, {0, 0, 0});
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Toast message sprite missing!!Recharging");
    }
    EXPECT_EQ(Shown().size(), 1u);  // nothing started for it
}

TEST(ToastSpriteMapTest, TheShippedPicturesCoverEveryRaisedTypeAndAMissingTypeNamesTheAsset) {
    const std::filesystem::path content = std::filesystem::path(BLOOMVALE_SOURCE_DIR) / "content";
    const std::string before = engine::SpriteLibrary::Root();
    engine::SpriteLibrary::SetRoot(content.string());
    EXPECT_EQ(
        ToastSpriteMap::LoadAll(engine::ContentFolder(content).Open(ToastSpriteMap::kContentFile)).size(),
        4u);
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

}  // namespace
}  // namespace game
