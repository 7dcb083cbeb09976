/*
 * Builds three pages that share one place on the panel, then keeps them up to date without
 * building them anew. The constructor makes every page, tab and badge, and turnTo decides which
 * page is seen. For each hero, show works out one upgrade step per page and uses it twice, for the
 * page's badge and for its prices. Tabs, badges and steps are arrays indexed by rowOf(HeroPage),
 * so their order has to follow that enum. Turning a page needs no hero, and showing a hero leaves
 * the open page as it is.
 */
#include "lobby/panels/hero_pages.h"

#include "app/ui/motions.h"
#include "engine/core/numbers.h"
#include "lobby/panels/hero_texts.h"
#include "lobby/panels/knight_commands.h"
#include "lobby/panels/widgets.h"
#include "lobby/rules/unlock_levels.h"

namespace kestrune::lobby {
namespace {

// Indexed by a track's row. The button, its level and the yellow pick frame take their x from
// here, and the length sets how many tracks addTrackPage builds, so it must fit the two places in
// heroTrackButtons and heroTrackLevels.
constexpr float kTrackX[] = {747, 918};
constexpr float kTrackY = 400;
constexpr float kMaterialScale = 0.65f;

/// The tab bar, and where a tab's caption stands in it. The bar keeps to the left of the page, so that the tier tab's
/// words stand clear of the hand that a lesson bobs over the page's help at its upper right, which only grazes the
/// tab's right edge.
constexpr Vec2 tabAt(int page) {
    // Tabs stand 95 apart: pages 0, 1 and 2 are centred at x 704, 799 and 894.
    return {704 + 95.0f * page, 501};
}
constexpr Vec2 kCaptionRise{0, 3};
/// A locked tab's padlock at its upper left, and what it waits for beside it.
constexpr Vec2 kTabLock{-34, 31};
constexpr Vec2 kStarTabLockNote{14, 40};
constexpr Vec2 kTierTabLockNote{3, 38};

/// What each level of a track adds: a whole number first, then tenths of a per cent.
struct TrackLook {
    // The captions name the second and third stat rows; the first row, the level itself, has the
    // same name for both tracks.
    const char* currencyIcon;
    std::array<const char*, 2> captions;
    int first;
    const char* firstUnit;
    double second;
};
// Indexed by rowOf(SkillTrack), so the entries keep the order of that enum. At level 3 the first
// entry gives "+3", "600%" and "1.5%", the second "+3", "150" and "0.6%".
constexpr TrackLook kTrackLooks[] = {
    {"Common_Top_Icon03_Emerald.png", {"knightInfo37", "knightInfo38"}, 200, "%", 0.5},
    {"Common_Top_Icon08Sapphire.png", {"knightInfo35", "knightInfo36"}, 50, "", 0.2},
};

/// What the tier tab's lock waits for; the Japanese and Chinese tabs show the lock alone.
std::string starsAwaitedText(LanguageId language) {
    switch (language) {
        case LanguageId::English: return formatText("%d\nStars", {kMaxKnightStar});
        case LanguageId::Korean: return formatText("%d 성", {kMaxKnightStar});
        default: return "";
    }
}

std::array<std::string, 3> trackFigures(const TrackLook& look, int level) {
    // The first factor is widened to 64 bits before the multiplication, so a high level does not
    // overflow an int.
    return {numbered("+", level), fmt::format("{}{}", std::int64_t{look.first} * level, look.firstUnit),
            fmt::format("{:.1f}%", look.second * level)};
}

/// The honor cap, the attack and the health.
std::array<int, 3> tierFigures(int tier) {
    // Tier 2 gives an attack of 2 * 100 + 200 = 400 and a health of 2 * 2000 + 10,000 = 14,000.
    // The order is that of the first three rows of the tier page.
    return {honorTrackCap(tier), tier * 100 + 200, tier * 2000 + 10'000};
}

std::string pageCaptionKey(std::size_t page) {
    // Pages 0, 1 and 2 read texts 70, 71 and 72. The tab and the action button both use this key,
    // so their words agree.
    return numbered("knightInfo", 70 + static_cast<int>(page));
}

Label& addRowName(Ui ui, std::string_view key, float y) {
    return ui.z(7).label(key, 12, {723, y}).tinted(kYellow).fitted(130);
}

// Takes 0.2 + 0.4 + 0.2 = 0.8 seconds. `usual` is the colour the label is left in, so the caller
// has to pass the one it should rest in.
void flash(Label& label, Color usual) {
    // A second refusal may come while the first flash still runs; without the stop, two sequences
    // would tint the same label.
    label.stopActions();
    label.tinted(kWhite).run(act::sequence(act::tintTo(0.2f, kRed), act::delay(0.4f), act::tintTo(0.2f, usual)));
}

}  // namespace

HeroPages::HeroPages(Ui ui, int accountLevel)
    : texts_(ui.texts()),
      heroMaterialPage(ui.z(8).layer()),
      heroStarPage(ui.z(8).layer()),
      heroTierPage(ui.z(8).layer()) {
    ui = ui.z(6);
    addTabs(ui, accountLevel);
    addTrackPage(ui.in(heroMaterialPage));
    addStarPage(ui.in(heroStarPage));
    addTierPage(ui.in(heroTierPage));
    // Each badge is put into its page's layer, so it comes and goes with that page.
    for (int page = 0; Layer * layer : {&heroMaterialPage, &heroStarPage, &heroTierPage}) {
        heroPageBadges[page++] = &ui.in(*layer).image("Common_Up.png", {931, 155}).running(bob({0, 10}, 0.3f));
    }
    // One button serves the three pages and sends the same command from each; page() tells which
    // step is meant.
    heroActionMenu = &ui.button("Common_SelectYes", {831, 137}, {kKnight, KnightTag::Upgrade});
    heroActionLabel = &ui.label(24, {831, 141}).fitted(180);
    heroDetailLock = &ui.z(10).image("Knight_Lock.png", {831, 271});
    // Has to come last: it writes to heroActionLabel and hides one of the tabs, so both must exist
    // by now.
    turnTo(HeroPage::Tracks);
}

void HeroPages::addTabs(Ui ui, int accountLevel) {
    const LanguageId language = texts_.languageId();
    for (int page = 0; page < std::ssize(heroPageTabs); ++page) {
        const Vec2 at = tabAt(page);
        // This picture stays when turnTo hides the button above it, and so becomes the face of the
        // open page's tab.
        ui.image("Common_Eight00_Out.png", at);
        heroPageTabs[page] = &ui.button(ButtonFaces{"Common_Eight00_In.png", "Common_Eight00_Out.png"}, at,
                                        {kKnight, tagAt(KnightTag::TrackPage, page)});
        ui.label(pageCaptionKey(page), language == LanguageId::English ? 14 : 18, at + kCaptionRise).fitted(76);
    }
    // The account's level is looked at only here, so a star tab that is locked now stays locked as
    // long as this object lives. With the level reached, no lock is built and heroStarTabLockLabel
    // stays null, which show has to check.
    if (accountLevel < unlock_level::kHeroStars) {
        heroPageTabs[rowOf(HeroPage::Star)]->setEnabled(false);
        const Vec2 star = tabAt(rowOf(HeroPage::Star));
        ui.image("Common_SlotLock.png", star + kTabLock);
        heroStarTabLockLabel =
            &ui.literal(texts_.format("MenuInfo3", unlock_level::kHeroStars), 14, star + kStarTabLockNote).fitted(70);
    }
    const Vec2 tier = tabAt(rowOf(HeroPage::Tier));
    // Built for any account, since this lock depends on the hero: show turns it on and off as
    // heroes change.
    heroTierTabLock = &ui.image("Common_SlotLock.png", tier + kTabLock);
    heroTierTabLockLabel = &ui.literal(starsAwaitedText(language), 14, tier + kTierTabLockNote).aligned(Align::Centre);
}

// The two values stand either side of the arrow that the pages draw at x 896.
HeroPages::Preview HeroPages::addPreview(Ui ui, float y) {
    return {&ui.label(12, {835, y}).tinted(kGreen), &ui.label(12, {950, y}).tinted(kGreen)};
}

void HeroPages::addTrackPage(Ui ui) {
    for (int track = 0; track < std::ssize(kTrackX); ++track) {
        const float x = kTrackX[track];
        heroTrackButtons[track] =
            &ui.button({.normal = "Knight_Skill01.png"}, {x, kTrackY}, {kKnight, tagAt(KnightTag::AttackTrack, track)});
        ui.label(numbered("knightInfo", 10 + track), 15, {x, 326}).tinted(kBlue).fitted(160);
        heroTrackLevels[track] = &ui.z(7).label(25, {x, 357}).tinted(kYellow);
    }
    heroTrackPick = &ui.image("Common_PickYellow.png", {});
    ui.image("Knight_Upgradebg.png", {741.5f, 270});
    ui.image("Knight_Upgradebg.png", {920.5f, 270}).flipped();
    ui.image("Knight_Blackarrow.png", {896, 270});
    // One loop builds two unrelated things that both come in threes: the stat rows, going down
    // from y 292 to 270 and 248, and the price places, going right from x 683 to 803 and 923.
    for (int row = 0; row < std::ssize(heroTrackStats); ++row) {
        heroTrackStatNames[row] = &addRowName(ui, "knightInfo6", 292 - 22 * row);
        heroTrackStats[row] = addPreview(ui, 292 - 22 * row);
        heroTrackCostIcons[row] = &ui.image(kTrackLooks[0].currencyIcon, {683 + 120 * row, 195});
        // Place 0 holds the track's currency at full size; the other two hold materials, whose
        // pictures are shrunk.
        heroTrackCostIcons[row]->setScale(row == 0 ? 1 : kMaterialScale);
        heroTrackCostLabels[row] = &ui.label(15, {703 + 120 * row, 195}).anchored(anchor::kLeft);
    }
}

// Draws what both rank pages share. The soul icon belongs to the second price; the icon of the
// first differs, so addStarPage and addTierPage each add their own at the lower left.
HeroPages::RankPage HeroPages::addRankPage(Ui ui, Color titleColor, Command help) {
    ui.image("Common_KnightBox.png", {831, 296});
    ui.image("Common_Blackarrow01.png", {831, 419});
    ui.image("Common_Blackarrow01.png", {896, 296});
    ui.z(10).button("Common_Profile", {987, 439}, help);
    const auto title = [&](float x) { return &ui.label(24, {x, 419}).tinted(titleColor).fitted(106); };
    const auto price = [&](float x) { return &ui.z(7).label(15, {x, 193}).anchored(anchor::kLeft); };
    return {
        .title = {title(746), title(916)},
        .prices = {price(713), price(879)},
        .soulIcon = &ui.oneOf(frameNames("Common_ElvSoul", 1, kKnightKinds), {854, 198}).scaled(0.3f),
    };
}

void HeroPages::addStarPage(Ui ui) {
    star_ = addRankPage(ui, kYellow, {kKnight, KnightTag::StarHelp});
    ui.image("Common_Top_Icon01Star.png", {698, 193});
    addRowName(ui, "knightInfo73", 308);
    addRowName(ui, "knightInfo76", 284);
    heroStarCaps = addPreview(ui, 308);
}

void HeroPages::addTierPage(Ui ui) {
    tier_ = addRankPage(ui, kPurple, {kKnight, KnightTag::TierHelp});
    ui.image("Common_YmirHeart.png", {690, 193}).scaled(kMaterialScale);
    // Four names go down from y 332 in steps of 24, to 308, 284 and 260. The figures cover the
    // first three, so both loops must keep the same start and step.
    for (int row = 0; const char* key : {"knightInfo12", "knightInfo74", "knightInfo75", "knightInfo13"}) {
        addRowName(ui, key, 332 - 24 * row++);
    }
    for (int row = 0; row < std::ssize(heroTierStats); ++row) heroTierStats[row] = addPreview(ui, 332 - 24 * row);
}

// Opens the page it is given without asking whether its tab is enabled.
void HeroPages::turnTo(HeroPage page) {
    page_ = page;
    for (std::size_t each = 0; Layer * layer : {&heroMaterialPage, &heroStarPage, &heroTierPage}) {
        layer->setVisible(each == rowOf(page));
        // The open page's tab button is hidden, so it cannot be pressed again. The index moves on
        // here, after both uses, to keep layer and tab in step.
        heroPageTabs[each++]->setVisible(!layer->isVisible());
    }
    heroActionLabel->setText(texts_[pageCaptionKey(rowOf(page))]);
}

void HeroPages::show(const Knight& hero, SkillTrack track, const Purse& purse) {
    const bool unlocked = isUnlocked(hero);
    // The order must be that of HeroPage, since the badges and prices below pick their step by
    // page.
    const std::array steps{trackStep(hero, track), starStep(hero), tierStep(hero)};
    for (std::size_t page = 0; page < steps.size(); ++page) {
        heroPageBadges[page]->setVisible(unlocked && steps[page].canBuy(purse));
    }
    showTracks(hero, track);
    showTrackPrices(steps[rowOf(HeroPage::Tracks)], purse);
    showStar(hero);
    star_.showPrices(steps[rowOf(HeroPage::Star)], hero.kind, purse);
    showTier(hero);
    tier_.showPrices(steps[rowOf(HeroPage::Tier)], hero.kind, purse);

    // The tier tab opens and closes with the hero, unlike the star tab, whose state the
    // constructor settles.
    heroPageTabs[rowOf(HeroPage::Tier)]->setEnabled(hasAllStars(hero));
    heroTierTabLock->setVisible(unlocked && !hasAllStars(hero));
    heroTierTabLockLabel->setVisible(heroTierTabLock->isVisible());
    // A locked hero shows the big lock in place of the action button, and the notes about what a
    // tab waits for go too.
    if (heroStarTabLockLabel) heroStarTabLockLabel->setVisible(unlocked);
    heroActionMenu->setVisible(unlocked);
    heroActionLabel->setVisible(unlocked);
    heroDetailLock->setVisible(!unlocked);
}

void HeroPages::showTracks(const Knight& hero, SkillTrack track) {
    for (const SkillTrack each : {SkillTrack::Attack, SkillTrack::Defense}) {
        // The pictures are numbered in tens by track: hero number 3 gets picture 3 on row 0 and
        // picture 13 on row 1.
        const std::size_t picture = 10 * rowOf(each) + knightNumber(hero.kind);
        heroTrackButtons[rowOf(each)]->setFaces({.normal = fmt::format("Knight_Skill{:02}.png", picture)});
        heroTrackLevels[rowOf(each)]->setText(numbered("+", trackLevel(hero, each)));
    }
    const TrackLook& look = kTrackLooks[rowOf(track)];
    // The figures are held to the highest level, while the label at the button shows the level as
    // stored.
    const int level = std::min(trackLevel(hero, track), kMaxTrackLevel);
    const auto now = trackFigures(look, level);
    const auto next = trackFigures(look, level + 1);
    heroTrackPick->setPosition({kTrackX[rowOf(track)], kTrackY});
    heroTrackCostIcons[0]->setPicture(look.currencyIcon);
    for (std::size_t row = 0; row < heroTrackStats.size(); ++row) {
        heroTrackStats[row].show(now[row], next[row]);
        if (row > 0) heroTrackStatNames[row]->setText(texts_[look.captions[row - 1]]);
    }
}

// A step may ask for fewer goods than there are places. The places left over are hidden, with
// their old text and picture still in them, and an empty list hides all three.
void HeroPages::showTrackPrices(const UpgradeStep& step, const Purse& purse) {
    for (std::size_t place = 0; place < heroTrackCostLabels.size(); ++place) {
        const bool needed = place < step.prices.size();
        heroTrackCostIcons[place]->setVisible(needed);
        heroTrackCostLabels[place]->setVisible(needed);
        if (!needed) continue;
        const Goods price = step.prices[place];
        // Place 0 is skipped because showTracks has already given it the currency of the track.
        if (place > 0) heroTrackCostIcons[place]->setPicture(infoOf(price.kind).icon);
        showPrice(*heroTrackCostLabels[place], price.amount, purse(price));
    }
}

void HeroPages::showStar(const Knight& hero) {
    const bool last = hasAllStars(hero);
    // The title after the current one is looked up only when there is one: at star 10 the lookup
    // would ask for star 11, outside the range of starTitle.
    star_.title.show(starTitle(texts_, hero.star), last ? "MAX" : starTitle(texts_, hero.star + 1));
    heroStarCaps.show(std::to_string(heroLevelCap(hero.star)),
                      last ? "MAX" : std::to_string(heroLevelCap(hero.star + 1)));
}

void HeroPages::showTier(const Knight& hero) {
    const bool last = hero.tier >= kMaxKnightTier;
    const auto now = tierFigures(hero.tier);
    // Worked out on the last tier too, but then "MAX" is written in its place.
    const auto next = tierFigures(addClamped(hero.tier, 1));
    tier_.title.show(tierTitle(texts_, hero.tier), last ? "MAX" : tierTitle(texts_, hero.tier + 1));
    for (std::size_t row = 0; row < heroTierStats.size(); ++row) {
        heroTierStats[row].show(std::to_string(now[row]), last ? "MAX" : std::to_string(next[row]));
    }
}

void HeroPages::flashHighestStar() {
    flash(*star_.title.next, kYellow);
}

// The last price is the one beside the soul icon. Red is passed as its resting colour, so the
// price is still marked when the flash is over.
void HeroPages::flashStarSouls() {
    flash(*star_.prices.back(), kRed);
}

void HeroPages::Preview::show(std::string present, std::string coming) const {
    now->setText(std::move(present));
    next->setText(std::move(coming));
}

// Expects a step with no price at all, shown as two dashes, or with at least two, since both
// places are read by index.
void HeroPages::RankPage::showPrices(const UpgradeStep& step, KnightKind hero, const Purse& purse) const {
    soulIcon->choose(static_cast<int>(hero));
    for (std::size_t place = 0; place < prices.size(); ++place) {
        // A flash from flashStarSouls may still be running, and would go on to tint the label
        // after the new colour is set.
        prices[place]->stopActions();
        if (step.prices.empty()) {
            prices[place]->tinted(kWhite).setText("-");
        } else {
            showPrice(*prices[place], step.prices[place].amount, purse(step.prices[place]));
        }
    }
}

}  // namespace kestrune::lobby
