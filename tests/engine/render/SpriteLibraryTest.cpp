#include "engine/render/SpriteLibrary.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/OffscreenPainter.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class SpriteLibraryTest : public ::testing::Test {
protected:
    SpriteLibraryTest() {
        // Process id and test name together keep test processes running side by side out of each
        // other's folders.
        root_ = fs::temp_directory_path() / ("bloomvale-sprites-" + std::to_string(getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An output stream creates no directories, so a test that writes anywhere but Sprites or
        // Items must make the folder first.
        fs::create_directories(root_ / "Sprites" / "Items");
        SpriteLibrary::SetRoot(root_.string());
    }
    ~SpriteLibraryTest() override {
        // The root is shared by the whole process, so it is moved away before the folder it names
        // is deleted.
        SpriteLibrary::SetRoot("content");
        fs::remove_all(root_);
    }

    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the next library call. A failed open goes unreported here.
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(root_ / "Sprites" / relative) << text;
    }

    // A 40x20 PNG, left half red and right half blue.
    void WritePng(const std::string& relative) {
        OffscreenPainter painter(40, 20);
        painter.BeginFrame(40, 20, Color::Clear());
        painter.FillRect({0, 0, 20, 20}, {1, 0, 0, 1});
        painter.FillRect({20, 0, 20, 20}, {0, 0, 1, 1});
        painter.EndFrame();
        // An ASSERT in a helper leaves only the helper; the calling test still runs on after a
        // failed save.
        ASSERT_TRUE(painter.SavePng((root_ / "Sprites" / relative).string()));
    }

    fs::path root_;
};

// Packs each pixel into one 32-bit key, red in the top byte and alpha in the lowest, so opaque red
// becomes 0xFF0000FF. Pixels that differ only in alpha count as different colours.
std::set<std::uint32_t> Colours(const Sprite& sprite) {
    std::set<std::uint32_t> colours;
    for (int y = 0; y < sprite.Height(); ++y) {
        for (int x = 0; x < sprite.Width(); ++x) {
            Color32 p = sprite.ReadPixel(x, y);
            colours.insert(p.r << 24 | p.g << 16 | p.b << 8 | p.a);
        }
    }
    return colours;
}

TEST_F(SpriteLibraryTest, MissingArtworkGetsAStableLabelledPlaceholder) {
    SpritePtr flower = SpriteLibrary::Get("Items/L1_Flower");
    ASSERT_NE(flower, nullptr);
    EXPECT_TRUE(flower->IsPlaceholder());
    EXPECT_EQ(flower->Width(), 128);
    EXPECT_EQ(flower->Height(), 128);
    EXPECT_GT(Colours(*flower).size(), 10u);  // shape, shading, edge and label, not one flat colour
    EXPECT_EQ(flower->ReadPixel(0, 0).a, 0);  // rounded: the corner is see-through
    EXPECT_EQ(SpriteLibrary::Get("Items/L1_Flower"), flower);  // cached

    // The old sprite stays alive through its pointer, so a different address proves a new object
    // was built, and its pixels can still be compared with the new ones.
    SpriteLibrary::Clear();
    SpritePtr again = SpriteLibrary::Get("Items/L1_Flower");
    ASSERT_NE(again, flower);
    // Steps of 7 compare a 19 by 19 grid of samples instead of all 16384 pixels.
    for (int y = 0; y < 128; y += 7) {
        for (int x = 0; x < 128; x += 7)
            ASSERT_EQ(again->ReadPixel(x, y), flower->ReadPixel(x, y)) << x << "," << y;
    }
    SpritePtr other = SpriteLibrary::Get("Items/L2_Bouquet");
    EXPECT_NE(other->ReadPixel(64, 20), flower->ReadPixel(64, 20));  // another name, another colour
}

TEST_F(SpriteLibraryTest, SidecarGivesPivotScaleBordersAndPlaceholderSize) {
    WritePng("Items/Panel.png");
    // The four border values all differ, so a swapped side would show; they run left, bottom,
    // right, top, as in SpriteBorder.
    Write("Items/Panel.json", R"({"pivot": [0.5, 0], "ppu": 50, "border": [4, 3, 2, 1]})");
    Write("Items/Later.json", R"({"size": [64, 32]})");

    SpritePtr panel = SpriteLibrary::Get("Items/Panel");
    EXPECT_FALSE(panel->IsPlaceholder());
    EXPECT_EQ(panel->Width(), 40);
    EXPECT_EQ(panel->Height(), 20);
    EXPECT_EQ(panel->ReadPixel(5, 10), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(panel->ReadPixel(35, 10), (Color32{0, 0, 255, 255}));
    EXPECT_FLOAT_EQ(panel->Pivot().y, 0.0f);
    EXPECT_FLOAT_EQ(panel->PixelsPerUnit(), 50.0f);
    EXPECT_EQ(panel->Border(), (SpriteBorder{4, 3, 2, 1}));
    EXPECT_TRUE(SpriteLibrary::HasArtwork("Items/Panel"));

    SpritePtr later = SpriteLibrary::Get("Items/Later");
    EXPECT_TRUE(later->IsPlaceholder());
    // Only the stand-in is reported as art still missing; Clear forgets it.
    EXPECT_EQ(SpriteLibrary::PlaceholderNames(), std::vector<std::string>{"Items/Later"});
    EXPECT_EQ(later->Width(), 64);
    EXPECT_EQ(later->Height(), 32);
    EXPECT_FLOAT_EQ(later->Pivot().x, 0.5f);  // defaults
    EXPECT_FLOAT_EQ(later->PixelsPerUnit(), 100.0f);
}

TEST_F(SpriteLibraryTest, BrokenSidecarNamesFileAndField) {
    // One case each for too few numbers, a value out of range, a wrong type and text that does not
    // parse. The last has no field to blame, so the message says (file) instead.
    struct Case {
        const char* json;
        const char* field;
    } cases[] = {
        {R"({"pivot": [0.5]})", "pivot"},
        {R"({"ppu": 0})", "ppu"},
        {R"({"border": [1, 2, "x", 4]})", "border"},
        {"not json", "(file)"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A fresh name per case keeps one case's file or cached result from answering for another.
        std::string name = "Items/Bad" + std::to_string(n++);
        Write(name + ".json", c.json);
        try {
            SpriteLibrary::Get(name);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(name + ".json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
}

// A picture's size is known at once and its pixels at its first use; a file
// that is no PNG is refused at once, one whose pixels break is drawn as a stand-in.
TEST_F(SpriteLibraryTest, PicturesDecodeWhenFirstDrawnAndBrokenOnesAreNamed) {
    WritePng("Items/Flag.png");
    SpritePtr flag = SpriteLibrary::Get("Items/Flag");
    EXPECT_EQ(flag->Width(), 40);
    EXPECT_EQ(flag->Height(), 20);
    EXPECT_FALSE(flag->IsPlaceholder());
    EXPECT_EQ(flag->ReadPixel(5, 5), Color32(255, 0, 0, 255));
    EXPECT_EQ(flag->ReadPixel(35, 15), Color32(0, 0, 255, 255));

    std::ifstream in(root_ / "Sprites/Items/Flag.png", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A PNG's signature takes 8 bytes and its header chunk 25, so 40 bytes keep the size readable
    // and leave 7 bytes of what follows.
    Write("Items/Torn.png", bytes.substr(0, 40));  // the header, and a cut-off body
    Write("Items/Text.png", "a picture, said the file");
    {
        LogCapture log;
        SpritePtr torn = SpriteLibrary::Get("Items/Torn");
        EXPECT_EQ(torn->Width(), 40);
        // This count has to come before ReadPixel, which is the first use of the pixels and so
        // triggers the decode and its error.
        EXPECT_EQ(log.Count(LogLevel::Error), 0);                 // nothing decoded yet
        EXPECT_NE(torn->ReadPixel(20, 10), Color32(0, 0, 0, 0));  // the stand-in's fill
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Items/Torn.png: not a readable image"));
    }
    try {
        SpriteLibrary::Get("Items/Text");
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Items/Text.png: not a readable image"), std::string::npos)
            << e.what();
    }
}

TEST_F(SpriteLibraryTest, SpriteSetsFromFileAndCode) {
    // The fixture makes only Items, and Write would fail silently without this folder.
    fs::create_directories(root_ / "Sprites" / "Sets");
    Write("Sets/7.json", R"({"sprites": ["Icons/Coin", "Icons/Gem"]})");
    std::shared_ptr<const SpriteSet> set = SpriteLibrary::GetSet(7);
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->sprites.size(), 2u);
    EXPECT_EQ(set->At(1)->Name(), "Icons/Gem");
    // An index past the end gives null instead of throwing.
    EXPECT_EQ(set->At(2), nullptr);
    EXPECT_EQ(SpriteLibrary::GetSet(8), nullptr);
    SpriteLibrary::AddSet(8, {"Icons/Star"});
    // The earlier null for set 8 does not stick once the set is added. Equal pointers show that a
    // set's sprites come from the same cache as Get.
    EXPECT_EQ(SpriteLibrary::GetSet(8)->At(0), SpriteLibrary::Get("Icons/Star"));
}

TEST_F(SpriteLibraryTest, APictureAddedFromAPackCountsAsArtworkUntilRemoved) {
    // The file serves only to obtain valid PNG bytes; it is deleted before the library sees them,
    // so the artwork can come from memory alone.
    WritePng("Packed.png");
    std::ifstream in(root_ / "Sprites" / "Packed.png", std::ios::binary);
    std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    fs::remove(root_ / "Sprites" / "Packed.png");
    SpritePtr packed = SpriteLibrary::FromBytes("Rig/Packed", png, "", "a pack");
    // FromBytes only builds the sprite; the library does not know the name until Add.
    EXPECT_FALSE(SpriteLibrary::HasArtwork("Rig/Packed"));
    SpriteLibrary::Add(packed);
    EXPECT_TRUE(SpriteLibrary::HasArtwork("Rig/Packed"));
    SpriteLibrary::Remove(packed);
    EXPECT_FALSE(SpriteLibrary::HasArtwork("Rig/Packed"));
    SpriteLibrary::Get("Rig/Packed");  // a stand-in is no artwork
    EXPECT_FALSE(SpriteLibrary::HasArtwork("Rig/Packed"));
}

TEST_F(SpriteLibraryTest, NamesLeavingTheFolderArePlaceholders) {
    LogCapture log;
    SpritePtr sprite = SpriteLibrary::Get("../../etc/passwd");
    EXPECT_TRUE(sprite->IsPlaceholder());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "bad name"));
}

}  // namespace
}  // namespace engine
