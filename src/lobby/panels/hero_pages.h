#pragma once

#include <array>

#include "app/ui/ui.h"
#include "lobby/rules/hero_upgrades.h"

namespace kestrune::lobby {

enum class HeroPage { Tracks, Star, Tier };

/// The right half of the hero panel: three pages that each sell a step, their tabs, and the one button that buys.
class HeroPages {
public:
    HeroPages(Ui ui, int accountLevel);

    HeroPage page() const { return page_; }
    void turnTo(HeroPage page);
    void show(const Knight& hero, SkillTrack track, const Purse& purse);
    /// Points out on the star page why its step was refused.
    void flashHighestStar();
    void flashStarSouls();

private:
    /// A value as it is, and as the step would make it.
    struct Preview {
        Label* now;
        Label* next;

        void show(std::string present, std::string coming) const;
    };

    /// What the star page and the tier page have in common.
    struct RankPage {
        Preview title;
        std::array<Label*, 2> prices;
        OneOf* soulIcon;

        void showPrices(const UpgradeStep& step, KnightKind hero, const Purse& purse) const;
    };

    static Preview addPreview(Ui ui, float y);
    static RankPage addRankPage(Ui ui, Color titleColor, Command help);
    void addTabs(Ui ui, int accountLevel);
    void addTrackPage(Ui ui);
    void addStarPage(Ui ui);
    void addTierPage(Ui ui);
    void showTracks(const Knight& hero, SkillTrack track);
    void showTrackPrices(const UpgradeStep& step, const Purse& purse);
    void showStar(const Knight& hero);
    void showTier(const Knight& hero);

    const TextTable& texts_;
    HeroPage page_ = HeroPage::Tracks;
    Layer& heroMaterialPage;
    Layer& heroStarPage;
    Layer& heroTierPage;
    std::array<Button*, 3> heroPageTabs{};
    std::array<Sprite*, 3> heroPageBadges{};
    Label* heroStarTabLockLabel = nullptr;  ///< Null once the account has the level.
    Sprite* heroTierTabLock;
    Label* heroTierTabLockLabel;
    Button* heroActionMenu;
    Label* heroActionLabel;
    Sprite* heroDetailLock;

    std::array<Button*, 2> heroTrackButtons{};
    std::array<Label*, 2> heroTrackLevels{};
    Sprite* heroTrackPick;
    std::array<Label*, 3> heroTrackStatNames{};
    std::array<Preview, 3> heroTrackStats{};
    std::array<Sprite*, 3> heroTrackCostIcons{};
    std::array<Label*, 3> heroTrackCostLabels{};

    RankPage star_;
    Preview heroStarCaps;
    RankPage tier_;
    std::array<Preview, 3> heroTierStats{};
};

}  // namespace kestrune::lobby
