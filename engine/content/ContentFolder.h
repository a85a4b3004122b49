#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentFile.h"

namespace engine {

/// The root folder of the game's content, holding the data assets as JSON
/// files under relative names ("Lantern/LanternTable"). A plain value; the
/// default root is set once at start-up (--content) and read by every load.
class ContentFolder final {
public:
    explicit ContentFolder(std::filesystem::path root);

    /// The folder at the default root: "content" in the working folder until SetRoot.
    static ContentFolder Default();
    static void SetRoot(std::filesystem::path root);
    static std::filesystem::path DefaultRoot();

    const std::filesystem::path& Root() const { return root_; }

    /// The name may carry ".json" or leave it out.
    bool Exists(std::string_view name) const;
    /// Reads and parses one file; throws ContentError when it is missing or malformed.
    ContentFile Open(std::string_view name) const;
    /// Names of the JSON files directly in a subfolder ("" for the root), sorted,
    /// as Open takes them ("Stories/Garden"). Empty when the folder does not exist.
    std::vector<std::string> List(std::string_view folder) const;

private:
    std::filesystem::path root_;
};

}  // namespace engine
