#pragma once
#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

namespace game {

/// An item effect that acts on one bone of the story character: T is the
/// bone's renderer (engine::Renderer) or its transform (engine::Transform).
/// The character's bone binding reads BoneName, finds the bone and hands its
/// target over with Set, once per character initialisation.
template <class T>
class IBoneItemTarget {
public:
    virtual ~IBoneItemTarget() = default;

    /// The bone's name; throws std::invalid_argument when it is blank.
    virtual std::string BoneName() const = 0;
    virtual void Set(T* target) = 0;

    /// True once the content bound the target by its path: the bone binding
    /// then leaves the effect as it is.
    bool IsBoundByPath() const { return boundByPath_; }
    void MarkBoundByPath() { boundByPath_ = true; }

protected:
    /// The name when it holds more than white space; else throws `message` + objectName.
    static const std::string& ValidBoneName(const std::string& name, const std::string& message,
                                            const std::string& objectName) {
        bool blank =
            std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c) != 0; });
        if (blank) throw std::invalid_argument(message + objectName);
        return name;
    }

private:
    bool boundByPath_ = false;
};

}  // namespace game
