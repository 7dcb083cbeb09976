/*
 * Draws the page in two parts: the constructor lays down the art, buttons and captions that hold
 * for one kind of unit and one fusion, and `show` fills a layer of its own with all that depends
 * on the picked units. Each `show` empties that layer before the pictures, costs and figures are
 * drawn again, so nothing of the last pick stays. Only the title lives outside it and is
 * recoloured in place. Captions and figures are drawn at different times and meet on the same
 * lines because both take their heights from `rowHeight`.
 */
#include "lobby/panels/pick_page.h"

#include <fmt/core.h>

#include "app/ui/widgets.h"
#include "engine/core/numbers.h"
#include "lobby/panels/help_overlay.h"
#include "profile/amounts.h"

namespace kestrune::lobby {
namespace {

// What sets one fusion's page apart. A null `title` leaves the page without one.
struct PageRow {
    UnitTag confirm;
    const char* caption;
    const char* title;
};

// Looked up by `rowOf(fusion)`, so the rows must keep the order of the fusions.
constexpr PageRow kPages[] = {{UnitTag::Evolve, "Servant37", "Servant21"},
                              {UnitTag::Transcend, "Servant38", nullptr},
                              {UnitTag::Awaken, "Servant39", "Servant22"}};

// The centres of the base and of the material. `showStep` also puts the tier before and after an
// awakening over them.
constexpr std::array kPickX{759, 967};
// Added to a star to find its text: star 3 asks for number 88.
constexpr int kFirstStarName = 85;

/// A table of that many rows is centred on its plate.
float rowHeight(std::size_t row, std::size_t rows) {
    // Rows are 24 apart and their middle is 198 whatever their number: three rows stand at 222,
    // 198 and 174, four at 234, 210, 186 and 162.
    return 186 + 12.f * rows - 24.f * row;
}

/// The small icon of a good, and its scale.
std::pair<std::string, float> costIcon(Good kind) {
    switch (kind) {
        case Good::Honor: return {"Common_Soulstone.png", 1};
        case Good::Apples: return {"Common_Top_Icon09Edenapple.png", 1};
        case Good::Adamant: return {"Common_Top_Icon10Adamantium.png", 1};
        case Good::Emeralds: return {"Common_Top_Icon03_Emerald.png", 1};
        case Good::Sapphires: return {"Common_Top_Icon08Sapphire.png", 1};
        default: return {infoOf(kind).priceIcon, 0.7f};
    }
}

}  // namespace

// The details get their own layer at z 8, since `show` removes all that stands on it.
PickPage::PickPage(Ui ui, UnitKind kind, Fusion fusion)
    : kind_(kind), fusion_(fusion), details_(ui.in(ui.z(8).layer())) {
    const Dispatcher callback = traitsOf(kind).callback;
    const PageRow& page = kPages[rowOf(fusion)];
    ui.image("Common_Mix.png", {862, 353});
    ui.z(10).button("Common_Profile", {1080, 473}, {callback, tagAt(UnitTag::Help, static_cast<int>(fusion))});
    captionedButton(ui, "Common_SelectYes", {862, 68}, {callback, page.confirm}, page.caption, 24, 3);
    // Stays null on the page for transcending; `show` touches it only for awakening.
    if (page.title) titleLabel = &ui.label(page.title, 20, {862, 455}).tinted(kGreen).fitted(390);
    if (fusion == Fusion::Transcend) addTable(ui, forgeTraitsOf(kind).transcendRows, 688);
    if (fusion == Fusion::Awaken) {
        addTable(ui, forgeTraitsOf(kind).awakenRows, 696);
        // The two level labels at its top stay empty; the tiers stand over the pictures.
        for (const float x : {611, 780}) ui.z(8).label(18, {x, 450}).anchored(anchor::kLeft);
    }
}

// Draws only the plates, the arrow and the captions. There must be as many captions as `showStep`
// has figures, or the two columns are centred differently and no longer line up.
void PickPage::addTable(Ui ui, std::span<const std::string_view> captions, float x) {
    ui.image("Common_blackblank.png", {742, 197});
    ui.image("Common_blackblank.png", {982, 197}).flipped();
    ui.image("Knight_Blackarrow.png", {937, 197});
    for (std::size_t row = 0; row < captions.size(); ++row) {
        ui.label(captions[row], 14, {x, rowHeight(row, captions.size())}).tinted(kYellow).fitted(120);
    }
}

// An evolution has no table to fill, and without a base there is nothing to count from, so both
// end before the steps.
void PickPage::show(const Unit& base, const Unit& material, const std::vector<Cost>& costs) {
    details_.parent().removeChildren();
    showPick(PickPlace::Base, base);
    showPick(PickPlace::Material, material);
    showCosts(costs);
    // Red only for a base that is there and has too few stars. The label outlives the pick, so
    // green has to be set again as well.
    if (fusion_ == Fusion::Awaken) titleLabel->setColor(base.empty() || base.star >= kAwakenStar ? kGreen : kRed);
    if (fusion_ == Fusion::Evolve || base.empty()) return;
    showStep(base, 0);
    showStep(base, 1);
}

// An empty place still gets its picture, as a button that cannot be pressed, but no line of
// levels.
void PickPage::showPick(PickPlace place, const Unit& unit) {
    const float x = kPickX[rowOf(place)];
    const std::string picture = traitsOf(kind_).picture(unit.id);
    details_.button({picture, picture, picture}, {x, 355}, {forgeTraitsOf(kind_).takeBack, place})
        .disabled(unit.empty());
    if (unit.empty()) return;
    // The material has to be grown only for an evolution; for the other fusions its levels stay
    // yellow whatever they are.
    const bool isTested = place == PickPlace::Base || fusion_ == Fusion::Evolve;
    details_.literal(fmt::format("+{}                 Lv.{}", unit.enhanceLevel, unit.level), 12, {x, 310})
        .tinted(isTested && !isGrownFor(fusion_, unit) ? kRed : kYellow)
        .fitted(100);
}

/// The last cost stands on the right, and the others under each other on the left.
void PickPage::showCosts(const std::vector<Cost>& costs) {
    // Three costs stand at (714, 261), (714, 221) and (920, 261). A single cost is also the last
    // one, so it goes to the right.
    for (int row = 0; const auto& [goods, affordable] : costs) {
        const Vec2 at = row + 1 == std::ssize(costs) ? Vec2{920, 261} : Vec2{714, 261 - 40 * row};
        const auto [icon, scale] = costIcon(goods.kind);
        const std::string amount = goods.kind == Good::Honor ? commaNumber(goods.amount) : std::to_string(goods.amount);
        details_.image(icon, at).scaled(scale);
        details_.literal("x " + amount, 16, at + Vec2{20, 0})
            .anchored(anchor::kLeft)
            .tinted(affordable ? kWhite : kRed);
        ++row;
    }
}

/// Step 0 is the base as it is, on the left, and step 1 what it will be.
void PickPage::showStep(const Unit& base, int step) {
    const TextTable& texts = details_.texts();
    std::vector<std::string> figures;
    if (fusion_ == Fusion::Transcend) {
        // A base of 2 stars shows 2 on the left and 3 on the right, with the figures worked out
        // for each.
        const int star = base.star + step;
        figures = transcendFigures(base.grade(), star);
        details_.image(starPicture(star), {750 + 206 * step, 447});
        details_.label(numbered("knightInfo", kFirstStarName + star), 18, {690 + 208 * step, 445})
            .anchored(anchor::kLeft);
    } else {
        figures = awakenFigures(kind_, base.tier + step);
        details_.literal(texts.format("Servant1", base.tier + step), 20, {kPickX[step], 430}).tinted(kPurple);
    }
    for (std::size_t row = 0; row < figures.size(); ++row) {
        details_.literal(figures[row], 15, {811 + 242 * step, rowHeight(row, figures.size())}).tinted(kGreen);
    }
}

// The pages' texts lie one after another, three to a page as the layout has places for them: a
// fusion of value 2 starts six texts after the first. Pictures advance by one a page.
void showPickHelp(Ui scene, UnitKind kind, Fusion fusion) {
    constexpr HelpLayout kLayout{
        .hole = {620, 0, 500, 510},
        .arrows = {{{654, 423}, {598, 168}, {29, 66}, {824, 181}}},
        .texts = {{{550, 495}, {65, 190}, {40, 45}}},
    };
    const ForgeTraits& traits = forgeTraitsOf(kind);
    const int page = static_cast<int>(fusion);
    const Ui ui = showHelp(scene, kLayout, traits.helpFamily, traits.firstHelpText + page * std::ssize(kLayout.texts));
    ui.image(fmt::format("ExplainImage{:02}.png", traits.firstHelpPicture + page),
             {863, fusion == Fusion::Evolve ? 313 : 363});
}

}  // namespace kestrune::lobby
