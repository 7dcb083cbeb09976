#pragma once

#include "battle/panels/actors.h"
#include "engine/scene/cover.h"

namespace kestrune::battle {

/// The picture that fills the screen before a hero's skill, and the skill as it is seen on the field.
class SkillCutIns {
public:
    SkillCutIns(Ui screen, Ui field, const Cast& cast);

    void open(int slot);
    /// Also takes the last skill off the field.
    void close();
    void playArt(int slot, Vec2 at, float scale);

private:
    /// The cut-in fills the screen while the fight stands still, so nothing beneath it can be pressed unseen.
    Cover& cover_;
    Skeleton& skillCutInBackdrop;
    std::array<Skeleton*, kPartySize> knightSkillCutIn{};
    std::array<Skeleton*, kPartySize> knightSkillArt{};
    const char* cutInAnimation_;
};

}  // namespace kestrune::battle
