#pragma once

#include <array>
#include <functional>

#include "lobby/panels/map_widgets.h"
#include "lobby/rules/campaign.h"

namespace kestrune::lobby {

/// The strip of a difficulty's ten chapters, with the ranking bar and the training area.
class AdventureScreen {
public:
    AdventureScreen(Ui ui, int progress);

    /// Hangs up the banners of the chapter's difficulty, with that chapter in the middle.
    void showDifficulty(Chapter chapter);
    /// The caption stays hidden until `showChapter`.
    void slideTo(int chapterNumber, std::function<void()> arrived);
    void showChapter(Chapter chapter, int stars);
    /// Without this call there is no training area.
    void showTraining(int floorsLeft);

    Layer& adventureLayer;
    Label* adventureRankLabel;
    Label* totalScoreLabel;

private:
    void addCaption(Ui ui);
    void addRankBar(Ui ui);
    void addControls(Ui ui);
    Sprite& addBanner(Chapter chapter);
    std::array<Node*, 4> caption() const;

    Ui ui_;
    int progress_;
    Layer* chapterStripLayer;
    Layer* trainingArea_;
    std::array<Sprite*, kChapterCount> chapterBanner{};
    DifficultySign difficulty_;
    Label* chapterTitleLabel;
    Sprite* chapterStarIcon;
    Label* chapterStarLabel;
    Label* chapterStarMaxLabel;
    Button* chapterPrevButton;
    Button* chapterNextButton;
    Button* enterChapterButton;
};

}  // namespace kestrune::lobby
