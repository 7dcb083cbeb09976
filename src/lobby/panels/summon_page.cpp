/*
 * Lays out the summon cards once in a sideways scrolling popup, then only changes labels, pictures
 * and visibility. Tables indexed by card hold the texts, and addCard, addOdds and addWait keep
 * pointers to the widgets that change later. showTickets, showMileage and showWaits write the
 * current figures into those widgets, and toggleOdds opens or closes a card's odds bubble. The
 * first three cards have odds; cards 1 and 2 also have a second button with a countdown.
 */
#include "lobby/panels/summon_page.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/ui/motions.h"
#include "lobby/panels/menu_commands.h"
#include "lobby/panels/summon_commands.h"
#include "lobby/panels/unit_commands.h"
#include "lobby/panels/widgets.h"

namespace kestrune::lobby {
namespace {

constexpr float kCardPitch = 241;
constexpr float kTextWidth = 210;
constexpr Color kCoral{255, 96, 96};
constexpr Color kSky{30, 169, 255};

struct Line {
    // A null key marks an unused row, so a card with two lines can leave the third to its
    // defaults.
    const char* key = nullptr;
    float y = 0;
    Color color = kWhite;
    float size = 24;
};
using Lines = std::array<Line, 3>;

constexpr std::array<Lines, kSummonCards> kTitles{{
    {{{"ServantBuy8", 435, kAmber}, {"ServantBuy9", 399}, {"ServantBuy10", 365, kAmber, 20}}},
    {{{"ServantBuy11", 435, kCoral}, {"ServantBuy9", 399}, {"ServantBuy10", 365, kAmber, 20}}},
    {{{"ServantBuy9", 422}, {"ServantBuy14", 365, kSky, 20}}},
    {{{"ServantBuy15", 435, kAmber}, {"ServantBuy9", 399}}},
    {{{"ServantBuy16", 435, kCoral}, {"ServantBuy9", 399}}},
    {{{"ServantBuy17", 435, kSky}, {"ServantBuy9", 399}}},
}};

/// The odds bubble is a picture over its mirror image, which reaches down over the card's buttons.
constexpr Size kOddsHalf{238, 248};
// The two halves make a bubble 496 high, so from here it reaches up to 530, inside the 537 of the
// scroll view.
constexpr float kOddsBottom = 34;

// Heights here count from the bubble's bottom edge, while those of the titles count from the
// bottom of the scrolled content.
constexpr std::array<Lines, SummonPage::kCardsWithOdds> kOddsLines{{
    {{{"ServantBuy1", 382, kYellow, 18}, {"ServantBuy2", 220, kGreen, 18}, {"ServantBuy3", 50, kPurple, 18}}},
    {{{"ServantBuy4", 351, kYellow, 18}, {"ServantBuy5", 220, kGreen, 18}}},
    {{{"ServantBuy4", 351, kYellow, 18}, {"ServantBuy6", 220, kGreen, 18}}},
}};

constexpr float kWaitLine = 139;
// Offsets from the card's middle, first for the time, then for the free word. They are equal here,
// so the label stays put when the wait ends.
constexpr SummonPage::WaitPlaces kFreeWait{-2, -2, anchor::kCentre};
// The video's picture takes the left of its button, and the servants lesson's hand, pointing at the summon below,
// hangs over its middle: the word that it is free ends at the button's right end.
constexpr SummonPage::WaitPlaces kVideoWait{13, 76, anchor::kRight};

// The 120 is about half the pitch, which centres each card in its own strip: card 0 stands at 120,
// card 2 at 602.
constexpr float middleOf(int card) {
    return 120 + kCardPitch * card;
}

void addLines(Ui ui, const Lines& lines, float x) {
    for (const auto& [key, y, color, size] : lines) {
        if (key) ui.label(key, size, {x, y}).tinted(color).aligned(Align::Centre).fitted(kTextWidth);
    }
}

// The series is part of both picture names, and is empty for the first gauge. The returned gauge
// holds a row of frames, from which showMileage chooses by count.
OneOf& addMileage(Ui ui, float x, const std::string& series, const Mileage& mileage, UnitTag tag) {
    ui.skeleton("Common_Light", {x, 565}, 0.5f).playing("Mv").scaled(0.45f).setTimeScale(0.5f);
    OneOf& gauge = ui.oneOf(frameNames("Common_MileageGauge" + series, 0, mileage.full), {x + 76, 555});
    const std::string ticket = "Common_MileageTicket" + series + ".png";
    ui.button({ticket, ticket}, {x, 565}, {kServantCallback, tag}).run(pulse(1.1f, 0.9f, 0.3f));
    ui.label("Servant31", 15, {x + 25, 576}).anchored(anchor::kLeft).tinted(kYellow);
    return gauge;
}

}  // namespace

// The popup starts at scale 0, so it stays out of sight until something scales it up.
SummonPage::SummonPage(Ui ui)
    : summonPopup(modalLayer(ui, {kServantCallback, UnitTag::ServantCloseSummon}).scaled(0)), texts_(ui.texts()) {
    ui = ui.in(summonPopup);
    backdrop(ui, 80);
    ui.image("Common_Summons_Servant_In.png", {kMiddle, 565});
    ui.label("Servant30", 20, {kMiddle + 15, 563});
    servantMileageGauge = &addMileage(ui, 59, "", kSixMileage, UnitTag::ClaimSixMileage);
    servantMileageGaugeA = &addMileage(ui, 299, "A", kSingleMileage, UnitTag::ClaimSingleMileage);
    closeButton(ui, {1081, 602}, {kServantCallback, UnitTag::ServantCloseSummon});

    summonScrollView = &ui.scrollView(Axis::Horizontal, {32, 0, kWidth - 32, 537}, {kCardPitch * kSummonCards, 537});
    // From here on the pen draws into the scrolled content. The gauges and the close button were
    // added before this, so they stay still while the cards move.
    ui = ui.in(summonScrollView->content()).z(8);
    for (int card = 0; card < kSummonCards; ++card) addCard(ui, card);
    for (int card = 0; card < kCardsWithOdds; ++card) addOdds(ui, card);
    ui.image("Common_SummonsSix.png", {middleOf(0), 465});
    ui.literal("5", 30, {middleOf(0) - 15, 469}).tinted(kRed);
    ui.literal("+1", 24, {middleOf(0) + 12, 466}).tinted(kRed);
    freeSummon_ = addWait(ui, 1, {kServantBuy, SummonTag::Free}, kFreeWait);
    adSummon_ = addWait(ui, 2, {kServantBuy, SummonTag::Video}, kVideoWait);
    ui.image("Common_Video02.png", {middleOf(2) - 60, 141}).scaled(0.55f);
}

void SummonPage::addCard(Ui ui, int card) {
    constexpr std::array kOrbs{"Servant_GambleS", "Servant_GambleA", "Servant_GambleB"};
    const float x = middleOf(card);
    // Three looks serve all the cards in turn: card 4 gets look 1, which is background 02 and the
    // second orb.
    const std::size_t look = card % kOrbs.size();
    ui.image(fmt::format("Common_SummonsBg{:02}.png", look + 1), {x, 281});
    ui.skeleton(kOrbs[look], {x, 265}).playing("Mv").setTimeScale(2);
    addLines(ui, kTitles[card], x);
    ui.button("Main_YellowSquare", {x, 67}, {kServantBuy, card});
    // In the order of Card's fields. The gem and ticket icons share one place, and showTickets
    // decides which of them is seen.
    cards_[card] = {&ui.image("Common_Top_Icon04Diamond.png", {x - 60, 69}),
                    &ui.image(infoOf(ticket(card)).icon, {x - 60, 71}), &ui.label(20, {x + 5, 69}),
                    &badge(ui, "Main_Point01.png", {x + 70, 79})};
}

void SummonPage::addOdds(Ui ui, int card) {
    const float x = middleOf(card);
    const ButtonFaces odds{"Common_SummonsProbability.png", "Common_SummonsProbability.png"};
    // The button lies within the bubble's area, so it needs the higher z of 10 to stay above the
    // open bubble at 9 and be able to close it.
    ui.z(10).button(odds, {x + 80, 494}, {kServantCallback, tagAt(UnitTag::SummonOdds, card)}).scaled(0.95f);
    ui.z(10).label("ServantBuy7", 12, {x + 80, 494}).spaced(18).tinted(kGreen);
    // It takes the touches on it, as it hides the buttons beneath; the back key closes it as its button does.
    summonInfoBubble[card] = &ui.z(9)
                                  .add<Cover>()
                                  .coveringItsBox({kOddsHalf.width, 2 * kOddsHalf.height})
                                  .onBack({kServantCallback, tagAt(UnitTag::SummonOdds, card)})
                                  .at({x - kOddsHalf.width / 2, kOddsBottom})
                                  .hidden();
    // Positions now count from the bubble's lower left corner, so the middle is 119 whichever card
    // it belongs to.
    ui = ui.in(*summonInfoBubble[card]);
    const float middle = kOddsHalf.width / 2;
    ui.image("Common_SummonsBg00.png", {middle, kOddsHalf.height * 1.5f});
    // The lower half is the same picture turned upside down. The halves are centred at 372 and
    // 124, so they meet at 248.
    ui.image("Common_SummonsBg00.png", {middle, kOddsHalf.height / 2}).scaled({1, -1});
    addLines(ui, kOddsLines[card], middle);
}

SummonPage::Wait SummonPage::addWait(Ui ui, int card, Command command, WaitPlaces places) {
    const float x = middleOf(card);
    ui.button("Main_YellowSquare", {x, 137}, command);
    // Both places are worked out once here, so showWait only has to pick one. On card 2 the time
    // stands at 615 and the free word ends at 678.
    const Vec2 time{x + places.time, kWaitLine};
    return {&ui.label("MenuInfo24", 16, time).tinted(kGreen),
            &badge(ui, "Main_Point01.png", {x + 70, 149}),
            time,
            {x + places.free, kWaitLine},
            places.freeAnchor};
}

// The price rule decides between gems and tickets. When a ticket pays, the label gives the number
// of tickets held, not the price; otherwise it gives the amount. The marker depends on the tickets
// alone.
void SummonPage::showTickets(int card, int tickets) {
    const Goods price = summonPrice(card, tickets);
    const bool byTicket = isTicket(price.kind);
    cards_[card].summonGemIcon->setVisible(!byTicket);
    cards_[card].summonStoneIcon->setVisible(byTicket);
    cards_[card].summonPriceLabel->setText(std::to_string(byTicket ? tickets : price.amount));
    cards_[card].summonCardMarker->setVisible(tickets > 0);
}

void SummonPage::showMileage(int ofSixes, int ofSingles) {
    // The count itself chooses the frame, so it is kept within 0 and the full count; a surplus
    // still shows the full gauge.
    servantMileageGauge->choose(std::clamp(ofSixes, 0, kSixMileage.full));
    servantMileageGaugeA->choose(std::clamp(ofSingles, 0, kSingleMileage.full));
}

void SummonPage::showWaits(int free, int video) {
    showWait(freeSummon_, free);
    showWait(adSummon_, video);
}

void SummonPage::showWait(const Wait& wait, int seconds) const {
    // Hours, minutes and seconds: 3725 reads "01 : 02 : 05". At 0 or below the free word takes the
    // place of the time.
    wait.label->setText(seconds > 0
                            ? fmt::format("{:02} : {:02} : {:02}", seconds / 3600, seconds / 60 % 60, seconds % 60)
                            : texts_["MenuInfo25"]);
    // Text, place, anchor and mark all turn on the same test, so they must change together. For
    // the video, the word is set by its right end, the time by its centre.
    wait.label->setPosition(seconds > 0 ? wait.time : wait.free);
    wait.label->setAnchor(seconds > 0 ? anchor::kCentre : wait.freeAnchor);
    wait.mark->setVisible(seconds <= 0);
}

bool SummonPage::toggleOdds(int card) {
    // The checked access throws for a card without odds, that is, any index outside 0..2.
    Cover& bubble = *summonInfoBubble.at(card);
    bubble.setVisible(!bubble.isVisible());
    return bubble.isVisible();
}

}  // namespace kestrune::lobby
