/*
 * Supplies the pieces that map panels share: the popup's frame, the back button, the beating
 * heart, picture names built from a stage or difficulty, and a sign that shows a difficulty.
 * Stages and difficulties count from 0 here, while the numbers in the picture names begin at 1.
 */
#include "lobby/panels/map_widgets.h"

#include <fmt/core.h>

#include "app/ui/motions.h"
#include "lobby/panels/widgets.h"

namespace kestrune::lobby {

void mapPopupFrame(Ui ui, float titleY, Command close) {
    titledFrame(ui, kMiddle, titleY);
    ui.image("Map_WhiteBar.png", {kMiddle, 211}).scaled({604, 1});
    closeButton(ui, {kMiddle + 278, 569}, close);
}

void mapBackButton(Ui ui, Vec2 at, Command command) {
    ui.button("Map_Back", at, command);
    ui.label("MapButton9", 16, at + Vec2{0, -25}).outlined(2);
}

Sprite& pulsingHeart(Ui ui, Vec2 at) {
    const Action beat = act::sequence(act::scaleTo(0.2f, 1.2f), act::scaleTo(0.2f, 1.f), act::delay(0.4f));
    return ui.image("Common_YmirHeart.png", at).running(act::forever(beat));
}

std::string difficultyPicture(int difficulty, bool grey) {
    // Difficulty 0 gives Common_Difficulty01.png, and a grey 3 gives Common_Difficulty04_G.png.
    return fmt::format("Common_Difficulty{:02}{}.png", difficulty + 1, grey ? "_G" : "");
}

std::vector<Portrait> stagePortraits(Chapter chapter, int stage) {
    // The number counts the chapter's monsters, not its stages: stage 3 shows monsters 3 and 4
    // side by side, so stage 4 comes to monster 5.
    const auto monster = [chapter](int number, float x = 0) {
        return Portrait{fmt::format("StageMon{:02}-{}.png", chapter.serial(), number), {x, 0}};
    };
    switch (stage) {
        case 0: return {monster(1)};
        case 1: return {{kHordePicture, {}}};
        case 2: return {monster(2)};
        case 3: return {monster(3, -60), monster(4, 60)};
        default: return {monster(5)};
    }
}

std::string stageRimPicture(int stage) {
    constexpr std::array<int, kStagesPerChapter> kRims{1, 1, 1, 2, 3};
    // The stage is used as an index unchecked, so it must be 0 to 4.
    return fmt::format("Stage_Edge{:02}.png", kRims[stage]);
}

std::string minutesAndSeconds(int seconds) {
    // Minutes do not roll over into hours: 3725 seconds give "62 : 05".
    return fmt::format("{:02} : {:02}", seconds / 60, seconds % 60);
}

// The emblem starts as that of difficulty 0, but the name has no text until show() looks one up in
// the kept text table.
DifficultySign::DifficultySign(Ui ui, Vec2 at)
    : texts_(ui.texts()),
      icon_(ui.image(difficultyPicture(0), at)),
      name_(ui.label(14, at + Vec2{0, -30}).tinted(kOrange)) {}

void DifficultySign::show(int difficulty) {
    icon_.setPicture(difficultyPicture(difficulty));
    name_.setText(texts_[difficultyNameKey(difficulty)]);
}

}  // namespace kestrune::lobby
