#pragma once

#include "app/ui/ui.h"
#include "engine/scene/cover.h"
#include "lobby/rules/summon_terms.h"

namespace kestrune::lobby {

/// The six cards of summons, under the two mileage gauges.
class SummonPage {
public:
    /// Where a wait's label stands, from the middle of its card: the time, and the word that the summon is free.
    struct WaitPlaces {
        float time;
        float free;
        Vec2 freeAnchor;
    };
    /// The cards that can be paid with gems also state their odds.
    static constexpr int kCardsWithOdds = 3;

    explicit SummonPage(Ui ui);

    void showTickets(int card, int tickets);
    void showMileage(int ofSixes, int ofSingles);
    /// The seconds until the free summon and the video summon.
    void showWaits(int free, int video);
    /// Returns whether they show now.
    bool toggleOdds(int card);

    Layer& summonPopup;
    ScrollView* summonScrollView;
    OneOf* servantMileageGauge;
    OneOf* servantMileageGaugeA;

private:
    struct Card {
        Sprite* summonGemIcon;
        Sprite* summonStoneIcon;
        Label* summonPriceLabel;
        Sprite* summonCardMarker;
    };
    struct Wait {
        Label* label;
        Sprite* mark;
        Vec2 time;
        Vec2 free;
        Vec2 freeAnchor;
    };

    void addCard(Ui ui, int card);
    void addOdds(Ui ui, int card);
    Wait addWait(Ui ui, int card, Command command, WaitPlaces places);
    void showWait(const Wait& wait, int seconds) const;

    const TextTable& texts_;
    std::array<Card, kSummonCards> cards_{};
    std::array<Cover*, kCardsWithOdds> summonInfoBubble{};
    Wait freeSummon_{};
    Wait adSummon_{};
};

}  // namespace kestrune::lobby
