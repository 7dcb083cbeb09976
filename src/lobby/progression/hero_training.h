#pragma once

#include "lobby/panels/hero_panel.h"
#include "lobby/panels/hero_promotion.h"

namespace kestrune::lobby {

class GameTitle;

/// Sells the steps of the hero whose panel is open.
class HeroTraining {
public:
    explicit HeroTraining(GameTitle& lobby);

    /// Turns the panel to a hero, with its first track chosen.
    void KnightUpSetting(KnightKind hero);
    /// To the next hero or the one before, round and round.
    void turn(int step);
    void chooseTrack(SkillTrack track);
    void refresh();

    void raiseLevel();
    void raiseHonor();
    void raiseStar();
    void raiseTier();
    /// Buys what the open page sells.
    void upgrade();
    void closePromotion();

    HeroPanel panel;
    HeroPromotion promotion;

private:
    Knight hero() const;
    /// Pays for a step, or shows the toast that refuses it.
    bool pay(const UpgradeStep& step);
    /// Stores one more than `present`, and returns it.
    int raise(key::Name value, int present);
    void raiseTrack();
    /// What follows a level or honor step.
    void celebrate(std::string gains, std::string_view ladder, int reached);
    void promote(int reached, Promotion mode);

    GameTitle& lobby_;
    KnightKind gi_knight_Pock = KnightKind::None;  ///< None until the panel has opened.
    SkillTrack track_ = SkillTrack::Attack;
};

}  // namespace kestrune::lobby
