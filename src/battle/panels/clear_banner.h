#pragma once

#include "app/ui/ui.h"
#include "battle/rules/loot.h"

namespace kestrune::battle {

/// The banner of a cleared floor, with the floor's loot in a strip below it. It goes away by itself.
class ClearBanner {
public:
    explicit ClearBanner(Ui ui);

    void show(const std::string& title, const LootTally& loot);
    /// Takes it away early.
    void hide();
    bool isShown() const { return stageClearLayer.isVisible(); }

private:
    void fillStrip(const LootTally& loot);

    Layer& stageClearLayer;
    Ui ui_;
    Sprite& stageClearBg;
    Sprite& stageClearLine;
    Label& stageClearTitleLabel;
    Label& stageClearSubLabel;
    Layer& clearLootLayer;
};

}  // namespace kestrune::battle
