#pragma once

#include "app/ui/ui.h"

namespace kestrune {

inline constexpr Dispatcher kStorySkip{"StorySkip"};
/// A touch on the story where it has no button, which turns its page.
inline constexpr Dispatcher kStoryPage{"StoryPage"};

/// Where the story stands, by the number of its next line; kept in the flag "STORY".
namespace story {
inline constexpr int kPrologue = 1;
inline constexpr int kPrologueEnd = 12;
inline constexpr int kFirstBattle = 21;
inline constexpr int kFirstBattleEnd = 28;
inline constexpr int kAfterLevelTwo = 31;
inline constexpr int kAfterLevelTwoEnd = 34;
inline constexpr int kArrival = 41;  ///< From here on the story is the lobby's.
}  // namespace story

struct BubbleLayout {
    Vec2 bubble;
    Vec2 text;
    Vec2 nextMark;
};

/// Beside the tall goddess.
inline constexpr BubbleLayout kBesideGoddess{{578, 424}, {599, 415}, {762, 343}};

/// Over the heads of the party in battle.
inline constexpr BubbleLayout kAboveTheParty{{379, 516}, {401, 507}, {563, 436}};

/// Types the lines "Tutorial" + number into a speech bubble, one at a time. The scene decides what a touch does next.
class StoryPlayer {
public:
    /// Builds the bubble and the skip button on `ui`'s parent, which it shows with each line.
    StoryPlayer(Ui ui, const BubbleLayout& layout);

    /// The line to be typed next; it moves on when a line has been typed.
    int gi_Story = 0;

    void StoryStart();
    /// Gives up the line being typed, which then does not count.
    void cancel();

    bool isShown() const { return storyLayer.isVisible(); }
    /// Whether a touch may turn the page.
    bool isWaiting() const { return isShown() && !gb_storyBusy; }
    void hide() { storyLayer.hide(); }

private:
    void StoryFontStart();
    void StoryEnd();

    const TextTable& texts_;
    Node& storyLayer;
    Label* StoryTTF;
    Sprite* storyNext;
    bool gb_storyBusy = false;
};

}  // namespace kestrune
