/*
 * Declares the view for one chapter's stages and star rewards. showChapter and showBoxes feed in
 * the state from outside, and showBubble and isBubbleOver deal with the reward bubble by box
 * index.
 */
#pragma once

#include <array>

#include "engine/scene/cover.h"
#include "lobby/panels/map_widgets.h"
#include "lobby/rules/campaign.h"

namespace kestrune::lobby {

/// A chapter's five stages on their path, above its star gauge and its three star boxes.
class StageList {
public:
    explicit StageList(Ui ui);

    void showChapter(Chapter chapter, int progress, const std::array<int, kStagesPerChapter>& stars);
    void showBoxes(int claimed, int stars);
    bool isBubbleOver(int box) const;
    void showBubble(int box, std::string text, bool claimable);

    Layer& stageListLayer;
    // One bubble, with one label and one button, serves every box.
    Cover* starBoxBubble;

private:
    void addGauge(Ui ui);
    void addBubble(Ui ui);

    Ui ui_;
    Layer* path_;
    DifficultySign difficulty_;
    Label* stageListTitleLabel;
    Bar* starGauge;
    Label* stageStarTotalLabel;
    // Indexed by box and null at first; the plain pointers have no default, so the constructor
    // must set them.
    std::array<Button*, kStarBoxes> starBoxButton{};
    std::array<Sprite*, kStarBoxes> starBoxPointer{};
    std::array<Sprite*, kStarBoxes> starBoxClaimedMark{};
    Label* starBoxBubbleLabel;
    Button* starBoxClaimButton;
};

}  // namespace kestrune::lobby
