#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/Json.h"

// Checks of the home's layout over a tree dump (the script op "tree"): its
// rectangles are screen pixels of the logical screen, y up.
namespace homelayout {

struct Box {
    float x = 0, y = 0, width = 0, height = 0;
    float Right() const { return x + width; }
    float Top() const { return y + height; }
    bool Overlaps(const Box& o) const { return x < o.Right() && o.x < Right() && y < o.Top() && o.y < Top(); }
    bool Inside(const Box& o) const {
        return x >= o.x && y >= o.y && Right() <= o.Right() && Top() <= o.Top();
    }
};

inline Box BoxOf(const engine::json::Value& rect) {
    return {rect["x"].get<float>(), rect["y"].get<float>(), rect["width"].get<float>(),
            rect["height"].get<float>()};
}

inline Box Screen(const engine::json::Value& tree) {
    return {0, 0, tree["screen"]["width"].get<float>(), tree["screen"]["height"].get<float>()};
}

/// Every shown object under prefix with a rectangle of some size, by path.
inline std::vector<std::pair<std::string, Box>> Shown(const engine::json::Value& tree,
                                                      const std::string& prefix) {
    std::vector<std::pair<std::string, Box>> shown;
    for (const engine::json::Value& object : tree["objects"]) {
        const std::string path = object["path"].get<std::string>();
        if (path.rfind(prefix, 0) != 0 || !object.contains("rect")) continue;
        const Box box = BoxOf(object["rect"]);
        if (box.width > 0 && box.height > 0) shown.emplace_back(path, box);
    }
    return shown;
}

/// Grows all (none yet: becomes box) to take in box.
inline void Add(std::optional<Box>& all, const Box& box) {
    if (!all) {
        all = box;
        return;
    }
    const float right = std::max(all->Right(), box.Right()), top = std::max(all->Top(), box.Top());
    all->x = std::min(all->x, box.x);
    all->y = std::min(all->y, box.y);
    all->width = right - all->x;
    all->height = top - all->y;
}

/// The bounding box of everything shown under prefix (a figure's parts); none when nothing shows.
inline std::optional<Box> Bounds(const engine::json::Value& tree, const std::string& prefix) {
    std::optional<Box> all;
    for (const auto& [path, box] : Shown(tree, prefix))
        Add(all, box);
    return all;
}

inline const std::string kHome = "GameplayCanvas/HomePanel";

/// The home's drawn parts: its buttons, tabs and column buttons, not the
/// clear panel, the story's touch surface or the empty frames that hold them.
inline std::vector<std::pair<std::string, Box>> HomeParts(const engine::json::Value& tree) {
    std::vector<std::pair<std::string, Box>> parts;
    for (auto& [path, box] : Shown(tree, kHome + "/")) {
        const std::string rest = path.substr(kHome.size() + 1);
        if (rest == "StoryTouchSurface" || rest == "Title" || rest == "LiveEventColumn" ||
            rest == "DailyFeatureColumn" || rest == "LumaroEnvironmentBar")
            continue;
        parts.emplace_back(path, box);
    }
    return parts;
}

/// The middle third of the screen each way: the room's middle, where the home draws nothing.
inline Box MiddleThird(const engine::json::Value& tree) {
    const Box screen = Screen(tree);
    // The canvas is a portrait column in the middle of a wide screen; its middle is the room's.
    const Box home = BoxOf([&] {
        for (const engine::json::Value& object : tree["objects"])
            if (object["path"] == kHome) return object["rect"];
        return engine::json::Value{{"x", 0}, {"y", 0}, {"width", screen.width}, {"height", screen.height}};
    }());
    return {home.x + home.width / 3, home.y + home.height / 3, home.width / 3, home.height / 3};
}

/// Nothing of the home over the room's middle third, none of its parts over
/// any of the figures or objects named (prefixes of the tree's paths), every
/// part on screen, the two columns present and, when asked, empty.
inline void ExpectClearHome(const engine::json::Value& tree, const std::vector<std::string>& keepClear,
                            bool columnsEmpty = true) {
    const Box middle = MiddleThird(tree), screen = Screen(tree);
    std::vector<std::pair<std::string, Box>> clear;
    for (const std::string& prefix : keepClear) {
        std::optional<Box> box = Bounds(tree, prefix);
        EXPECT_TRUE(box.has_value()) << prefix << " shows nothing";
        if (box) clear.emplace_back(prefix, *box);
    }
    for (const auto& [path, box] : HomeParts(tree)) {
        EXPECT_FALSE(box.Overlaps(middle)) << path << " is drawn over the room's middle";
        EXPECT_TRUE(box.Inside(screen)) << path << " leaves the screen";
        for (const auto& [name, figure] : clear)
            EXPECT_FALSE(box.Overlaps(figure)) << path << " covers " << name;
    }
    for (const char* column : {"LiveEventColumn", "DailyFeatureColumn"}) {
        const std::string content = kHome + "/" + column + "/Content/";
        bool found = false, empty = true;
        for (const engine::json::Value& object : tree["objects"]) {
            const std::string path = object["path"].get<std::string>();
            if (path == kHome + "/" + column) found = object["active"].get<bool>();
            if (path.rfind(content, 0) == 0 && object["active"].get<bool>()) empty = false;
        }
        EXPECT_TRUE(found) << column << " is missing";
        if (columnsEmpty) {
            EXPECT_TRUE(empty) << column << " holds a shown button";
        }
    }
}

}  // namespace homelayout
