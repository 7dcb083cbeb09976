#pragma once

#include <array>

#include "lobby/panels/blessing_row.h"

namespace kestrune::lobby {

/// The heroes' blessings, a page for the B list and one for V, around the five who earn the points.
class BlessingPopup {
public:
    explicit BlessingPopup(Ui ui);

    void setShown(bool shown);
    void turnTo(BlessingList page);
    /// A hero who has earned no point by its level stands in shadow.
    void showPoints(std::span<const Knight> heroes, int points);

    Layer& blessingLayer;
    Layer& blessingPageB;
    Layer& blessingPageV;
    std::vector<BlessingRow> rowsB;
    std::vector<BlessingRow> rowsV;
    Node* blessingVLock;

private:
    std::array<Skeleton*, kKnightKinds> blessingHeroes{};
    Label* blessingPointsLabel;
    Button* close_;  ///< Apart from the popup, so that the top bar does not cover it.
};

}  // namespace kestrune::lobby
