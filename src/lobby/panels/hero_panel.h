#pragma once

#include <array>

#include "lobby/panels/hero_info_boxes.h"
#include "lobby/panels/hero_pages.h"
#include "lobby/panels/hero_skill_tabs.h"

namespace kestrune::lobby {

/// One hero with all that can be bought for it. It opens over the list of heroes.
class HeroPanel {
public:
    HeroPanel(Ui ui, int accountLevel);

    void show(Knight hero, SkillTrack track, const Purse& purse);

    Layer& heroLayer;
    HeroSkillTabs tabs;
    HeroPages pages;
    HeroInfoBoxes boxes;
    Sprite* heroBlessingBadge;

private:
    /// A plus button under its price.
    struct PlusButton {
        Node* group;
        Label* price;
        Sprite* badge;

        void show(bool offered, const UpgradeStep& step, const Purse& purse) const;
    };

    static PlusButton addPlusButton(Ui ui, float x, std::string_view icon, Command command);
    void addButtons(Ui ui, int accountLevel);
    void addHeader(Ui ui);
    void addLadders(Ui ui);
    void showFigure(KnightKind hero);
    void showLadders(const Knight& hero, const Purse& purse);

    Ui ui_;
    KnightKind shown_ = KnightKind::None;
    Skeleton* figure_ = nullptr;
    /// The first five stars, then five more that cover them.
    std::array<Sprite*, kMaxKnightStar> heroStarMarks{};
    OneOf* heroElementMarks;
    Label* heroNameLabel;
    Label* heroTitleLabel;  ///< The element's name.
    Label* heroLevelLabel;
    Label* heroLevelMaxLabel;
    Label* heroTierLabel;
    Label* heroUpLabel;
    Label* heroUpCapLabel;
    PlusButton heroLevelUpButton;
    PlusButton heroUpButton;
};

}  // namespace kestrune::lobby
