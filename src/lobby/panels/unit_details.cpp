/*
 * Describes the selected unit in a strip of icons and labels, with a hidden box of stats above it.
 * The constructor places the widgets where the screen's traits say, and show refills them for each
 * unit. show takes the figures from unitFigures, has describe turn the unit into plain texts and
 * icon numbers, then copies these into the widgets. The same code serves servants and artifacts,
 * which differ through the traits and the key chosen in abilityText.
 */
#include "lobby/panels/unit_details.h"

#include "app/ui/widgets.h"
#include "engine/core/numbers.h"
#include "lobby/rules/unit_figures.h"

namespace kestrune::lobby {
namespace {

// Reached through rowOf. The mark keys run 50, 52, 51, so they cannot be worked out from the row's
// number.
constexpr struct {
    std::string_view name;
    std::string_view mark;
} kElementTexts[] = {{"ServantAtt1", "Servant50"}, {"ServantAtt2", "Servant52"}, {"ServantAtt3", "Servant51"}};

constexpr int kFirstEnchantItem = 1001;
// Indexed by the id less the first item's: item 1002 states 20000.
constexpr std::array kStatedItemExp{5000, 20000, 50000};
/// The servants' skills are the texts "Servant" from this number + 1 on.
constexpr int kServantSkillTexts = 59;
constexpr int kNoIcon = -1;
constexpr Vec2 kStatBoxCentre{207, 70};
constexpr Size kStatBoxSize{345, 110};

void caption(Ui ui, std::string_view key, Vec2 at) {
    ui.image("Common_BlankYellow.png", at);
    ui.label(key, 14, at).fitted(80);
}

}  // namespace

// The defaults describe nothing: no icons and empty texts.
struct UnitDetails::Description {
    int grade = kNoIcon;
    std::optional<UnitElement> element;
    std::string name, value, mark, ability;
};

UnitDetails::UnitDetails(Ui ui, const UnitScreenTraits& traits)
    : statBox(ui.z(8)
                  .add<Cover>()
                  .coveringItsBox(kStatBoxSize)
                  .onBack({traits.callback, traits.closeStats})
                  .at(kStatBoxCentre - kStatBoxSize.centre())
                  .hidden()),
      texts_(ui.texts()),
      traits_(traits) {
    const auto line = [&](Vec2 at, Color color, float width) {
        return &ui.label(16, at).anchored(anchor::kLeft).tinted(color).fitted(width);
    };
    caption(ui, traits.valueCaption, {88, 78});
    caption(ui, "Servant4", {traits.elementCaptionX, 78});
    caption(ui, "Servant6", {88, 50});
    ui.button("Common_Profile", {31, 80}, {traits.callback, traits.openStats});
    gradeIcon =
        &ui.oneOf({"Common_ClassC.png", "Common_ClassB.png", "Common_ClassA.png", "Common_ClassS.png"}, {53, 111});
    elementIcon = &ui.oneOf({"Common_MarkMechanic.png", "Common_MarkSpirit.png", "Common_MarkDevil.png"},
                            {traits.elementIconX, 112});
    nameLabel = line({75, 110}, kYellow, 180);
    elementLabel = line({traits.elementIconX + 20, 110}, kBlue, 160);
    // The width ends the value 52 short of the next caption's middle: with that caption at 300,
    // the value runs from 143 to at most 248.
    valueLabel = line({143, 78}, kGreen, traits.elementCaptionX - 195);
    markLabel = line({traits.elementCaptionX + 55, 78}, kGreen, 240);
    abilityLabel = &line({143, 61}, kGreen, 460)->anchored(anchor::kTopLeft);
    fillStatBox(ui.in(statBox));
}

// It lies over the details, and takes the touches on it; the back key closes it as its button does.
void UnitDetails::fillStatBox(Ui ui) {
    ui.image("Common_blankblack01.png", {}).anchored(anchor::kBottomLeft);
    ui.label(traits_.statsTitle, 14, {138, 92}).tinted(kYellow);
    // Rows go down by 18, at 72, 54, 36 and 18. Captions end at 133 and values begin at 153, so
    // the two columns never meet.
    for (int row = 0; row < std::ssize(statValue); ++row) {
        ui.label(traits_.statCaptions[row], 14, {133, 72 - 18 * row}).anchored(anchor::kRight).fitted(122);
        statValue[row] = &ui.label(14, {153, 72 - 18 * row}).anchored(anchor::kLeft).tinted(kGreen);
    }
    closeButton(ui, {326, 93}, {traits_.callback, traits_.closeStats}).scaled(0.6f);
}

void UnitDetails::show(const Unit& unit) {
    const UnitFigures figures = unitFigures(traits_.kind, unit);
    for (std::size_t row = 0; row < statValue.size(); ++row) statValue[row]->setText(figures.stats[row]);

    const Description text = describe(unit, figures.value);
    gradeIcon->choose(text.grade);
    // An absent element must be turned into kNoIcon here, as reading an empty optional is
    // undefined.
    elementIcon->choose(text.element ? static_cast<int>(*text.element) : kNoIcon);
    elementLabel->setText(text.element ? texts_[kElementTexts[rowOf(*text.element)].name] : "");
    nameLabel->setText(text.name);
    valueLabel->setText(text.value);
    markLabel->setText(text.mark);
    abilityLabel->setText(text.ability);
}

UnitDetails::Description UnitDetails::describe(const Unit& unit, const std::string& value) const {
    // Enchant items are handled before the gifts are looked up, and have fixed texts instead of
    // figures. Items 1001 to 1003 take grade B and the two grades after it.
    if (isEnchantItem(unit.id)) {
        const int item = unit.id - kFirstEnchantItem;
        return {.grade = static_cast<int>(UnitGrade::B) + item,
                .element = UnitElement::Spirit,
                .name = texts_[traits_.nameKey(unit.id)],
                .value = "-",
                .mark = "-",
                .ability = texts_.format("Servant53", kStatedItemExp[item])};
    }
    const auto gifts = giftsOf(traits_.kind, unit.id);
    // An id without gifts gives the empty description, which clears whatever the last unit left in
    // the strip.
    if (!gifts) return {};
    return {.grade = static_cast<int>(unit.grade()),
            .element = gifts->element,
            .name = texts_[traits_.nameKey(unit.id)],
            .value = value,
            .mark = texts_.format(kElementTexts[rowOf(gifts->element)].mark, gifts->markP),
            .ability = abilityText(*gifts, unit.enhanceLevel)};
}

std::string UnitDetails::abilityText(const UnitGifts& gifts, int enhanceLevel) const {
    // Skill number 1 of a servant is the text "Servant60"; ability number 1 of an artifact is
    // "ArtifactAbility_1".
    const std::string key = traits_.kind == UnitKind::Servant ? numbered("Servant", kServantSkillTexts + gifts.number)
                                                              : numbered("ArtifactAbility_", gifts.number);
    // There must be at least one ability, since front() on an empty list is undefined.
    const double first = gifts.abilities.front().at(enhanceLevel);
    // Two abilities fill one text with both values as doubles. A single flat one is passed as an
    // int, so it is formatted as a whole number.
    if (gifts.abilities.size() > 1) return texts_.format(key, first, gifts.abilities.back().at(enhanceLevel));
    return gifts.abilities.front().flat ? texts_.format(key, clampToInt(first)) : texts_.format(key, first);
}

}  // namespace kestrune::lobby
