/*
 * Plays the ceremony for a new star or tier in two halves. knightTRStart hides the results, blocks
 * the back key and sets the light and the hero going; a timer on the figure then calls
 * knightTR_END, which shows the results and gives the ways out back. close tidies up and reports
 * once whether a last star was announced.
 */
#include "lobby/panels/hero_promotion.h"

#include <utility>

#include "app/sound/sounds.h"
#include "app/ui/motions.h"
#include "lobby/panels/hero_texts.h"
#include "lobby/panels/knight_commands.h"
#include "lobby/panels/widgets.h"
#include "profile/stats/knight_perks.h"

namespace kestrune::lobby {
namespace {

constexpr float kCeremonySeconds = 4.125f;
/// Small enough to stand under the stars.
constexpr float kFigureScale = 1.55f;
// The hero steps out of the light at the end.
constexpr int kBehindLight = 10;
// The numbers set the drawing order: the figure starts below the light and knightTR_END lifts it
// to kBeforeLight.
constexpr int kLight = 11;
constexpr int kBeforeLight = 12;

constexpr Command kClose{kKnight, KnightTag::ClosePromotion};

}  // namespace

HeroPromotion::HeroPromotion(Ui ui)
    : heroPromoteLayer(modalLayer(ui, kClose)), ui_(ui.in(heroPromoteLayer).z(kBehindLight)) {
    backdrop(ui_, 100, kPopupMiddle);
    heroPromoteSkeleton = &ui_.z(kLight).skeleton("Common_Transcendence", {kMiddle, 320});
    const Ui front = ui_.z(kBeforeLight);
    heroPromoteText = &front.label(36, {kMiddle, 164});
    heroPromoteLevels = &front.oneOf(frameNames("Common_Level", 1, kMaxKnightStar), {kMiddle, 542});
    heroPromoteOk = &front.button("Common_SelectYes", {kMiddle, 94}, kClose);
    front.in(*heroPromoteOk).label("knightInfo77", 30, {110, 41});
}

void HeroPromotion::knightTRStart(KnightKind hero, int value, Promotion mode) {
    heroPromoteLevels->chooseNone();
    heroPromoteText->hide();
    heroPromoteOk->hide();
    // Closed now, it would drop its end, and with it the notice of a last star.
    heroPromoteLayer.onBack(Cover::Back::Keep).show();
    playEffect(sfx::kRankUp);
    // The end of a ceremony is an action on its figure, so removing the old figure also cancels an
    // end that is still due.
    removeFigure();
    heroPromoteSkeleton->setAnimation(mode == Promotion::Star ? "MV1" : "MV3", Play::Once);
    figure_ = &ui_.skeleton(heroSkeletonName(hero), {kMiddle, 220}).playing("ST").scaled(kFigureScale);
    figure_->run(act::after(kCeremonySeconds, [this, value, mode] { knightTR_END(value, mode); }));
}

void HeroPromotion::knightTR_END(int value, Promotion mode) {
    figure_->setZ(kBeforeLight);
    if (mode == Promotion::Star) {
        // The pictures count from 0, so star 1 takes picture 0.
        heroPromoteLevels->choose(value - 1);
        heroPromoteText->tinted(kYellow).setText(ui_.texts().format("knightInfo79", value));
        if (value == kMaxKnightStar) gb_starTenNotice = true;
    } else {
        heroPromoteText->tinted(kPurple).setText(tierTitle(ui_.texts(), value));
    }
    heroPromoteText->show();
    heroPromoteSkeleton->setAnimation("MV2", Play::Loop);
    heroPromoteOk->show();
    heroPromoteLayer.onBack(kClose);
}

bool HeroPromotion::close() {
    heroPromoteLayer.hide();
    removeFigure();
    // Reading the notice clears it, so closing again returns false.
    return std::exchange(gb_starTenNotice, false);
}

void HeroPromotion::removeFigure() {
    // The pointer is emptied along with the removal, which makes a second call harmless.
    if (figure_) std::exchange(figure_, nullptr)->removeFromParent();
}

}  // namespace kestrune::lobby
