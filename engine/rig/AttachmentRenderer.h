#pragma once
#include <map>
#include <string>

#include <optional>

#include "engine/core/Weak.h"
#include "engine/material/Renderer.h"
#include "engine/render/RectF.h"

namespace engine {

class SkeletonComponent;

/// A look a boned figure wears: while enabled, the nearest skeleton above it
/// shows this look's attachment in each named slot, in place of the setup
/// one, so a new hair or dress replaces a part instead of stacking a second
/// picture on the figure. Disabled, the slots go back to their setup
/// attachments. Being a renderer, the look fades with its own material: its
/// "_mainOpacity" becomes the slots' alpha. Lives on a look object below the
/// figure; the figure keeps no list of its looks.
class AttachmentRenderer final : public Renderer {
public:
    std::map<std::string, std::string> attachments;  // slot name -> attachment; set by the template

    std::unique_ptr<Component> Clone() const override { return std::make_unique<AttachmentRenderer>(*this); }

    /// Where the look is drawn on its figure now, in skeleton units (y up, the
    /// feet at 0): the box around its slots' pictures. None while it shows nothing.
    std::optional<RectF> SkeletonBox() const;
    SkeletonComponent* Figure() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Late, so a figure put back to its setup pose this frame wears the look again before it is drawn.
    void LateUpdate() override;

private:
    void Wear();

    bool reported_ = false;  // a slot or attachment the figure lacks is logged once
};

}  // namespace engine
