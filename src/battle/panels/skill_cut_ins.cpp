/*
 * Builds a screen picture and a field animation for every party slot up front, and afterwards only
 * shows, plays and hides them. `open` plays the cut-in together with its cover, while `playArt`
 * leaves the cover alone. Because `close` hides the art as well as the cut-in, the art of a new
 * skill has to be played after it.
 */
#include "battle/panels/skill_cut_ins.h"

#include <fmt/core.h>

#include "battle/rules/hero_kinds.h"
#include "engine/scene/cover.h"

namespace kestrune::battle {
namespace {

constexpr Vec2 kCutInPlace{kPopupMiddle, 320};

}  // namespace

SkillCutIns::SkillCutIns(Ui screen, Ui field, const Cast& cast)
    : cover_(screen.add<Cover>().onBack(Cover::Back::PassOn)),
      skillCutInBackdrop(screen.skeleton("Play_Skill00", kCutInPlace)),
      cutInAnimation_(screen.texts().languageId() == LanguageId::Korean ? "MV" : "MV_En") {
    for (int slot = 0; slot < kPartySize; ++slot) {
        // Number 7 gives "Play_Skill07" on the screen and "CH_007_SK" on the field.
        const int number = knightNumber(looksOf(cast.gi_partyKnight[slot]));
        knightSkillCutIn[slot] = &screen.skeleton(fmt::format("Play_Skill{:02}", number), kCutInPlace);
        knightSkillArt[slot] = &field.skeleton(fmt::format("CH_{:03}_SK", number), {});
    }
    close();
}

// Shows this slot's picture without hiding another's, so `close` belongs between two different
// slots.
void SkillCutIns::open(int slot) {
    cover_.show();
    skillCutInBackdrop.hidden(false).playing("MV", Play::Once);
    knightSkillCutIn[slot]->hidden(false).playing(cutInAnimation_, Play::Once);
}

void SkillCutIns::close() {
    cover_.hide();
    skillCutInBackdrop.hide();
    for (Skeleton* cutIn : knightSkillCutIn) cutIn->hide();
    for (Skeleton* art : knightSkillArt) art->hide();
}

void SkillCutIns::playArt(int slot, Vec2 at, float scale) {
    knightSkillArt[slot]->at(at).scaled(scale).hidden(false).playing("ST", Play::Once);
}

}  // namespace kestrune::battle
