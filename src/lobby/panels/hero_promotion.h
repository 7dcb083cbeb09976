#pragma once

#include "app/ui/ui.h"
#include "engine/scene/cover.h"
#include "profile/ids.h"

namespace kestrune::lobby {

enum class Promotion { Star, Tier };

/// The ceremony after a hero has won a star or a tier.
class HeroPromotion {
public:
    explicit HeroPromotion(Ui ui);

    /// `value` is the new star or tier. It takes over from a ceremony that still runs.
    void knightTRStart(KnightKind hero, int value, Promotion mode);
    /// Returns whether it has just announced a hero's last star.
    bool close();

    /// Keeps the back key while the ceremony runs, and its button is hidden.
    Cover& heroPromoteLayer;

private:
    void knightTR_END(int value, Promotion mode);
    void removeFigure();

    Ui ui_;
    Skeleton* heroPromoteSkeleton;
    Skeleton* figure_ = nullptr;
    Label* heroPromoteText;
    OneOf* heroPromoteLevels;
    Button* heroPromoteOk;
    bool gb_starTenNotice = false;
};

}  // namespace kestrune::lobby
