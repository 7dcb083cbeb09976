#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/command.h"
#include "engine/scene/node.h"

namespace kestrune {

class Scene;

/// What covers the screen, or a part of it, owns that part: the touches inside it that its own nodes leave end here,
/// and the back key comes to the uppermost cover that is shown before it comes to anything beneath. A cover shown
/// later lies above the covers of its depth shown before it. Only what a cover lets through reaches further down.
class Cover : public Chained<Cover, Layer> {
public:
    /// What the back key does while this cover is the uppermost that is shown.
    enum class Back {
        Keep,    ///< nothing: it stops here
        PassOn,  ///< it goes on to what lies beneath, as if this cover were not there
    };

    /// Covers the whole screen and keeps the back key.
    Cover() = default;

    /// Takes only the touches inside these parts of the screen, in screen points; none at all when there are none.
    Cover& covering(std::vector<Rect> parts);
    /// Takes the touches inside its own box, placed and scaled as it is: for a cover that moves with what it covers.
    Cover& coveringItsBox(Size size);
    /// Takes the touches on the pictures that it shows, each as far as its pixels reach: what is seen of it, and not
    /// the frames that the pictures are drawn in. It follows them as they move, scale and change, but takes them as
    /// they lie when the cover itself stands at its full size: a popup that scales in covers, from the frame on which
    /// it shows, what it covers once open.
    Cover& coveringItsPictures();
    /// Takes also the touches on the whole of each control beneath that this picture of it darkens, even in part, as
    /// it lies at the cover's full size: nothing that the cover dims is half in play.
    Cover& darkeningWith(const Node& dimmer);
    /// The back key sends this command to the scene that holds the cover.
    Cover& onBack(Command command);
    Cover& onBack(Back back);
    /// A touch that begins on the cover itself, outside its buttons, sends this command to the scene that holds it.
    Cover& onPress(Command command);

    /// Runs the back key on `scene`; false when it passes the key on.
    bool takeBackKey(Scene& scene) const;

    bool claimsTouch(Vec2 point) const override;
    void onTouch(TouchPhase phase, const Touch& touch) override;

    /// Counts the covers as they come up, made or shown again: a cover whose count is above the one that was last
    /// when a touch began came up while that touch was down.
    std::uint64_t showing() const { return showing_; }
    static std::uint64_t lastShowing() { return lastShowing_; }

protected:
    void onShow() override;
    /// What a touch at this point would reach with the cover out of the way.
    const Node* nodeBeneath(Vec2 point) const;
    /// While it looks for what lies beneath it, the cover lets every touch through.
    bool isLookingBeneath() const { return lookingBeneath_; }

private:
    enum class Area { Screen, Parts, Box, Pictures };

    bool coversPoint(Vec2 point) const;
    bool darkensControlAt(Vec2 point) const;
    /// From the coordinates of `inner`, a node below the cover, to the screen, with the cover at its full size.
    Affine restingPlaceOf(const Node& inner) const;

    Area area_ = Area::Screen;
    const Node* dimmer_ = nullptr;
    mutable bool lookingBeneath_ = false;
    std::vector<Rect> parts_;
    std::optional<Command> backCommand_;
    std::optional<Command> pressCommand_;
    Back back_ = Back::Keep;
    std::uint64_t showing_ = ++lastShowing_;
    static inline std::uint64_t lastShowing_ = 0;
};

/// The covers under `root` that are shown, the uppermost first.
std::vector<const Cover*> shownCovers(Node& root);

}  // namespace kestrune
