#pragma once

#include "lobby/progression/enhancing.h"
#include "lobby/progression/fusing.h"
#include "lobby/progression/summoning.h"

namespace kestrune::lobby {

/// Where units are summoned, enhanced, transcended, awakened and evolved.
class Forge {
public:
    explicit Forge(GameTitle& lobby);

    Enhancing& enhancing(UnitKind kind) { return kind == UnitKind::Servant ? servantEnhancing_ : artifactEnhancing_; }
    Fusing& fusing(UnitKind kind) { return kind == UnitKind::Servant ? servantFusing_ : artifactFusing_; }

    /// A tag of a unit screen's dispatcher that the screen does not know.
    void onTag(UnitScreen& screen, UnitTag tag);
    /// Shows anew what is picked from that inventory.
    void refresh(UnitKind kind);

    /// Closes what belongs to a screen but lies above it.
    void screenClosed(UnitKind kind);

    bool isSummonResultShown() const { return summoning.summonResultLayer.isShown(); }

    Summoning summoning;

private:
    /// The summon page sends these through the servants' dispatcher.
    void onSummonTag(UnitTag tag);

    GameTitle& lobby_;
    Enhancing servantEnhancing_;
    Enhancing artifactEnhancing_;
    Fusing servantFusing_;
    Fusing artifactFusing_;
};

}  // namespace kestrune::lobby
