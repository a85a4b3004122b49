#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The program-wide list of sorting layers, bottom first: "Default" is
/// always layer 0, and each name the game adds is drawn above the ones
/// before it ("Board", "Item", "DragItem", "FX", "UI"). A layer's id is its
/// place in the list, so ids and draw values agree and never change while
/// the program runs. Main thread only.
class SortingLayers final {
public:
    static constexpr int kDefaultId = 0;

    /// The id of the named layer, adding it on top when it is new.
    static int Add(std::string_view name);
    /// The id of the named layer, or -1 when there is none.
    static int NameToID(std::string_view name);
    /// The id to draw the name with: an empty or unknown name is drawn on "Default",
    /// an unknown one with one warning per name for the life of the program.
    static int Resolve(std::string_view name);
    /// The layer's name; "Default" for an unknown id.
    static const std::string& IDToName(int id);
    /// The layer's draw value: higher is drawn on top; 0 for an unknown id.
    static int GetLayerValueFromID(int id);
    static int GetLayerValueFromName(std::string_view name) { return GetLayerValueFromID(Resolve(name)); }
    static const std::vector<std::string>& Names();  // bottom first

    static void Reset();  // only "Default" again
};

}  // namespace engine
