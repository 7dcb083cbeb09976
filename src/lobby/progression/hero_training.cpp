/*
 * Sells upgrades for the hero whose panel is open. Each purchase reads the hero from the profile,
 * builds the step from that state, lets pay() refuse or charge it, and only then stores the raised
 * value. Level and honor steps end in celebrate(), star and tier steps in promote(), and track
 * steps refresh the panel themselves.
 */
#include "lobby/progression/hero_training.h"

#include <fmt/core.h>

#include "app/sound/sounds.h"
#include "engine/core/log.h"
#include "lobby/panels/overlays.h"
#include "lobby/progression/heroes.h"
#include "lobby/shell/game_title.h"
#include "platform/platform.h"

namespace kestrune::lobby {

HeroTraining::HeroTraining(GameTitle& lobby)
    : panel(lobby.ui(depth::kScreen).in(lobby.screens[Screen::Heroes]), lobby.accountLevel()),
      promotion(lobby.ui(depth::kPopup)),
      lobby_(lobby) {}

void HeroTraining::KnightUpSetting(KnightKind hero) {
    gi_knight_Pock = hero;
    track_ = SkillTrack::Attack;
    refresh();
}

void HeroTraining::turn(int step) {
    if (gi_knight_Pock == KnightKind::None) return;
    // Adding kKnightKinds before the remainder keeps it from going negative: from value 0, a step
    // of -1 gives kKnightKinds - 1, the last hero.
    KnightUpSetting(knightKindOf((static_cast<int>(gi_knight_Pock) + step + kKnightKinds) % kKnightKinds));
}

void HeroTraining::chooseTrack(SkillTrack track) {
    if (track != track_) playEffect(sfx::kConfirm);
    track_ = track;
    refresh();
}

void HeroTraining::refresh() {
    if (gi_knight_Pock != KnightKind::None) panel.show(hero(), track_, lobby_.treasury.purse());
}

void HeroTraining::raiseLevel() {
    // This copy holds the state from before the purchase; the step and the new value are both
    // worked out from it.
    const Knight before = hero();
    if (!pay(levelStep(before))) return;
    logLine("gi_knightTRLv[gi_knight_Pock-1] = {}", before.star);
    logLine("gi_knightLv[gi_knight_Pock-1] = {}", before.level);
    lobby_.count(Deed::KnightLevelUp);
    celebrate("ATK+60\nHP+2000\nB.PT+1", "Lv", raise(key::kKnightLevel, before.level));
}

void HeroTraining::raiseHonor() {
    const Knight before = hero();
    if (!pay(honorStep(before))) return;
    // At tier 2 this reads ATK+250 and HP+7000.
    const std::string gains = fmt::format("ATK+{}\nHP+{}", 50 * before.tier + 150, 1000 * before.tier + 5000);
    celebrate(gains, "Up", raise(key::kKnightHonorTrack, before.honorTrack));
}

void HeroTraining::raiseStar() {
    const Knight before = hero();
    const UpgradeStep step = starStep(before);
    if (pay(step)) {
        const int star = raise(key::kKnightStar, before.star);
        logLine("gi_knightTRLv[{}] = {}", static_cast<int>(before.kind), star);
        // A failed payment may also light up the reason on the page. The full ladder is tested
        // first, so the prices are looked at only while there is a star left to buy.
        promote(star, Promotion::Star);
    } else if (hasAllStars(before)) {
        // With no obstacle and the first price covered, a shortage can only lie in a later price.
        panel.pages.flashHighestStar();
    } else if (!step.obstacle && lobby_.treasury.covers(step.prices.front())) {
        panel.pages.flashStarSouls();
    }
}

void HeroTraining::raiseTier() {
    const Knight before = hero();
    // The new tier is stored before promote() runs, so the redraw inside it already finds the
    // raised value.
    if (pay(tierStep(before))) promote(raise(key::kKnightTier, before.tier), Promotion::Tier);
}

void HeroTraining::raiseTrack() {
    const Knight before = hero();
    if (!pay(trackStep(before, track_))) return;
    raise(track_ == SkillTrack::Attack ? key::kKnightTrack1 : key::kKnightTrack2, trackLevel(before, track_));
    lobby_.count(Deed::KnightTrackRaised);
    lobby_.overlays->PopUpSuccessFail();
    playEffect(sfx::kSuccess);
    lobby_.InventorySet();
    refresh();
}

void HeroTraining::upgrade() {
    // Level and honor are missing here because they have tags of their own and do not depend on
    // the page.
    switch (panel.pages.page()) {
        case HeroPage::Tracks: return raiseTrack();
        case HeroPage::Star: return raiseStar();
        case HeroPage::Tier: return raiseTier();
    }
}

void HeroTraining::closePromotion() {
    // Announced only if the promotion was really open, since closing the screen calls this every
    // time.
    if (promotion.close()) lobby_.overlays->announce("Main_Knightage_Out.png", lobby_.texts["MenuOpen41"], 2);
}

/// Before the panel has opened, a locked hero, to whom nothing is sold.
Knight HeroTraining::hero() const {
    if (gi_knight_Pock == KnightKind::None) return {.kind = KnightKind::Wren, .level = 0};
    return loadKnight(lobby_.profile, gi_knight_Pock);
}

bool HeroTraining::pay(const UpgradeStep& step) {
    // A locked hero is turned away without a toast, before the price is looked at.
    if (!isUnlocked(hero())) return false;
    const auto refusal = step.refusal(lobby_.treasury.purse());
    if (refusal) lobby_.toast(*refusal);
    return !refusal && lobby_.treasury.spend(step.prices);
}

int HeroTraining::raise(key::Name value, int present) {
    // Stores without redrawing, so the caller has to refresh: a present level of 7 is saved and
    // returned as 8.
    lobby_.profile.SaveData(value, present + 1, knightNumber(gi_knight_Pock));
    return present + 1;
}

void HeroTraining::celebrate(std::string gains, std::string_view ladder, int reached) {
    playEffect(sfx::kSuccess);
    lobby_.overlays->PopUpStr({362, 364}, std::move(gains));
    // This refreshes the panel too, so the level and honor steps need no refresh of their own.
    lobby_.heroes->changeUpSpriteSetting();
    // For knight number 2 and the ladder "Lv" the event names the character knight2_Lv.
    const std::string character = fmt::format("knight{}_{}", knightNumber(gi_knight_Pock), ladder);
    lobby_.app.platform.analytics().logEvent("level_up",
                                             {{"character", character}, {"level", std::to_string(reached)}});
}

void HeroTraining::promote(int reached, Promotion mode) {
    promotion.knightTRStart(gi_knight_Pock, reached, mode);
    lobby_.changeMainKnight();
    lobby_.heroes->changeUpSpriteSetting();
}

}  // namespace kestrune::lobby
