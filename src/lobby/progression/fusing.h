#pragma once

#include "lobby/panels/pick_page.h"
#include "lobby/panels/result_layer.h"

namespace kestrune::lobby {

class GameTitle;
class UnitScreen;

/// Evolves, transcends and awakens the units of one screen, on its three pick pages.
class Fusing {
public:
    Fusing(GameTitle& lobby, UnitScreen& screen);
    Fusing(const Fusing&) = delete;

    // These work on the page that is shown.
    void clearPicks();
    void pickSelected();
    void refresh();

    /// A page's confirm button.
    void confirm(Fusion fusion);

    ResultLayer evolveResultLayer;
    ResultLayer rankUpLayer;

private:
    std::optional<Fusion> shownFusion() const;
    void takeBack(PickPlace place);
    std::vector<Goods> priceOf(Fusion fusion) const;
    /// Whether the picks and the balances allow it; a toast says when they do not.
    bool allows(Fusion fusion);
    void perform(Fusion fusion);

    GameTitle& lobby_;
    UnitScreen& screen_;
    UnitKind kind_;
    std::vector<PickPage> pages_;
    std::array<Picks, kFusions> picks_{};
};

}  // namespace kestrune::lobby
