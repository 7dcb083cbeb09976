#include "battle/panels/banners.h"

#include "engine/time/actions.h"

namespace kestrune::battle {
namespace {

/// Lettering is drawn in English and in Korean only.
void addLettering(Ui ui, const char* english, const char* korean, Vec2 at) {
    const LanguageId language = ui.texts().languageId();
    if (language == LanguageId::English) ui.image(english, at);
    if (language == LanguageId::Korean) ui.image(korean, at);
}

/// Where a floor's word and number stand.
struct FloorLayout {
    Vec2 word;
    Vec2 number;
    Vec2 numberAnchor;
};

/// "FLOOR 3". Korean puts the number first, "3층", as its floor label does; its picture leaves room for it.
constexpr FloorLayout kWordFirst{{kMiddle - 100, 335}, {kMiddle + 70, 335}, anchor::kLeft};
constexpr FloorLayout kNumberFirst{{kMiddle - 115, 335}, {kMiddle - 95, 335}, anchor::kRight};

const FloorLayout& floorLayout(const Ui& ui) {
    return ui.texts().languageId() == LanguageId::Korean ? kNumberFirst : kWordFirst;
}

}  // namespace

Banners::Banners(Ui scene)
    : gameOverLayer(scene.layer().scaled(0)),
      stageBannerLayer(scene.layer().scaled(0)),
      stageBannerLabel(scene.in(stageBannerLayer)
                           .label(84, floorLayout(scene).number)
                           .anchored(floorLayout(scene).numberAnchor)
                           .italic()
                           .outlined(2)) {
    addLettering(scene.in(gameOverLayer), "Play_Gameover.png", "Play_Gameover_kr.png", {kMiddle, 320});
    addLettering(scene.in(stageBannerLayer), "Play_Stage.png", "Play_Stage_kr.png", floorLayout(scene).word);
}

void Banners::showFloor(int number) {
    stageBannerLabel.setText(std::to_string(number));
    stageBannerLayer.run(
        act::sequence(act::delay(0.5f), act::scaleTo(0.3f, 1), act::delay(0.8f), act::scaleTo(0.3f, 0)));
}

void Banners::showGameOver() {
    gameOverLayer.run(act::scaleTo(0.3f, 1));
}

}  // namespace kestrune::battle
