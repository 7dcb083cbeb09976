#pragma once

#include "app/ui/widgets.h"
#include "lobby/rules/campaign.h"

namespace kestrune::lobby {

// What the adventure's panels and the world map share.

/// The dimmed, framed popup of a stage or a dungeon, with the plate for a title at this height.
void mapPopupFrame(Ui ui, float titleY, Command close);
void mapBackButton(Ui ui, Vec2 at, Command command);
Sprite& pulsingHeart(Ui ui, Vec2 at);

/// Of a difficulty 0..3; the grey one is for a difficulty that is not chosen.
std::string difficultyPicture(int difficulty, bool grey = false);

struct Portrait {
    std::string picture;
    Vec2 offset;
};

/// Who waits at the end of a stage 0..4.
std::vector<Portrait> stagePortraits(Chapter chapter, int stage);
/// The rim of a stage 0..4.
std::string stageRimPicture(int stage);
/// Stands for the stages that have no boss.
inline constexpr const char* kHordePicture = "Stage_Stage1-2.png";

/// "02 : 05".
std::string minutesAndSeconds(int seconds);

/// A difficulty's emblem above its name.
class DifficultySign {
public:
    DifficultySign(Ui ui, Vec2 at);

    void show(int difficulty);

private:
    const TextTable& texts_;
    Sprite& icon_;
    Label& name_;
};

}  // namespace kestrune::lobby
