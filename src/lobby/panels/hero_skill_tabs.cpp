/*
 * Fills two tabs that lie in the same place, one for the hero's skill and one for its abilities.
 * show writes both, whichever is seen, so showAbilities has only to swap their visibility and
 * needs no hero. Each value goes through describe, which picks the number format and the colour.
 */
#include "lobby/panels/hero_skill_tabs.h"

#include <fmt/core.h>

#include "app/ui/motions.h"
#include "lobby/panels/knight_commands.h"
#include "lobby/rules/hero_skills.h"

namespace kestrune::lobby {
namespace {

constexpr Color kPink{255, 49, 156};
constexpr Color kNotLearnt{127, 127, 127};
constexpr Vec2 kSkillTab{243, 197};
constexpr Vec2 kAbilityTab{481, 197};
// Texts are fitted to end here: a line starting at x 170 gets 440 of width, one at 135 gets 475.
constexpr float kTextRight = 610;

struct Line {
    float y;
    float fontSize;
    Color color;
};
// One line for each of heroSkillLabels, in the same order, from top to bottom.
constexpr Line kSkillLines[] = {
    {156, 14, kYellow}, {134, 12, kGreen}, {107, 12, kPink}, {83, 12, kPink}, {35, 12, kGreen}};

/// By kind of hero.
const std::vector<std::string> kWoundIcons{"Play_Shock03.png", "Play_Shock05.png", "Play_Shock04.png",
                                           "Play_Shock02.png", "Play_Shock01.png"};

// The chosen tab is a mere picture, and only the other can be pressed. The captions do not depend
// on which is chosen, so they stay put when the tabs change.
void addTabs(Ui ui, Vec2 chosen, Vec2 other, KnightTag toOther) {
    ui.image("Knight_SkillData_In.png", chosen);
    ui.button("Knight_SkillData", other, {kKnight, toOther});
    ui.label("knightInfo4", 14, {245, 200});
    ui.label("knightInfo5", 14, {484, 200});
}

Label& addLine(Ui ui, float x, const Line& line) {
    return ui.z(7).label(line.fontSize, {x, line.y}).anchored(anchor::kLeft).tinted(line.color).fitted(kTextRight - x);
}

/// Writes the value of a skill into its text, in grey until the hero has learnt it.
void describe(Label& label, const TextTable& texts, std::string_view key, const Knight& hero, int place, Color color) {
    const auto [value, learnt] = skillValue(hero, place);
    const bool hasDecimals = skillsOf(hero.kind)[place].hasDecimals();
    // The type of the argument has to suit the number format in the text. Without decimals the
    // fraction is cut off, not rounded: 7.9 would be written as 7.
    label.setText(hasDecimals ? texts.format(key, double{value}) : texts.format(key, static_cast<int>(value)));
    label.setColor(learnt ? color : kNotLearnt);
}

}  // namespace

HeroSkillTabs::HeroSkillTabs(Ui ui)
    : texts_(ui.texts()), heroInfoTab1(ui.z(10).layer()), heroInfoTab2(ui.z(10).layer().hidden()) {
    const Ui skill = ui.in(heroInfoTab1).z(6);
    addTabs(skill, kSkillTab, kAbilityTab, KnightTag::AbilityTab);
    for (int row = 0; const Line& line : kSkillLines) heroSkillLabels[row++] = &addLine(skill, 170, line);
    skillIcons_ = {&skill.oneOf(frameNames("Play_Skill", 1, kKnightKinds), {140, 133}).scaled(0.7f),
                   &skill.oneOf(frameNames("Play_Buff", 1, kKnightKinds), {140, 108}).scaled(0.7f),
                   &skill.oneOf(kWoundIcons, {140, 83}).scaled(0.7f)};

    const Ui abilities = ui.in(heroInfoTab2).z(6);
    addTabs(abilities, kAbilityTab, kSkillTab, KnightTag::SkillTab);
    // The three rows stand at y 144, 117 and 90.
    for (int row = 0; row < std::ssize(heroTab2Values); ++row) {
        heroTab2Values[row] = &addLine(abilities, 135, {144 - 27.f * row, 12, kGreen});
    }
}

void HeroSkillTabs::show(const Knight& hero) {
    const int number = knightNumber(hero.kind);
    // Bound by position, so the names must follow the order of kSkillLines.
    const auto& [name, damage, buff, wound, aura] = heroSkillLabels;
    // The same index serves all three sets, which is why kWoundIcons is laid out by kind, even
    // though its picture numbers are out of order.
    for (OneOf* icon : skillIcons_) icon->choose(static_cast<int>(hero.kind));
    name->setText(texts_[numbered("knightSkill", number)]);
    describe(*damage, texts_, "knightSkill1_1", hero, kSkillDamage, kGreen);
    describe(*buff, texts_, numbered("knightSkillBuff", number), hero, kSkillBuff, kPink);
    // The wound's text takes no value, so it stays in its own colour whether learnt or not.
    wound->setText(texts_[numbered("knightSkillDebuff", number)]);
    describe(*aura, texts_, fmt::format("knightSkill{}_2", number), hero, kSkillAura, kGreen);
    for (int row = 0; row < std::ssize(heroTab2Values); ++row) {
        // Ability keys count from 1: for hero number 2, row 0 reads "knightAbilityInfo2_1".
        const std::string key = fmt::format("knightAbilityInfo{}_{}", number, row + 1);
        describe(*heroTab2Values[row], texts_, key, hero, kFirstAbility + row, kGreen);
    }
}

void HeroSkillTabs::showAbilities(bool shown) {
    heroInfoTab1.setVisible(!shown);
    heroInfoTab2.setVisible(shown);
}

}  // namespace kestrune::lobby
