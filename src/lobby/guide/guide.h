#pragma once

#include "app/ui/story_player.h"
#include "lobby/guide/steps.h"
#include "lobby/panels/spotlight.h"

namespace kestrune::lobby {

class GameTitle;

/// Tells the lobby's story, and leads the player through the steps of the tutorial.
class Guide {
public:
    explicit Guide(GameTitle& lobby);
    Guide(const Guide&) = delete;

    /// Begins the story of a first visit, which starts the clock when it ends. False on any later visit.
    bool tellArrival();
    /// Points at what the player should learn next.
    void prompt();
    /// Takes the step, if any, that waits for this.
    void hear(Command cue);
    /// The world map has slid in.
    void mapOpened();
    /// Frees the player from a lesson that cannot go on. Its prompt comes again.
    void giveUp();

    bool isTeaching() const { return gb_tutorialOn; }
    bool isTeaching(Lesson which) const { return gb_tutorialOn && lesson() == which; }
    bool isStoryShown() const { return story_.isShown(); }
    void StorySkip();

private:
    Lesson lesson() const;
    Schooling schooling() const;
    void setLesson(Lesson lesson);
    void StoryTutorial();

    void take(const Highlight& step);
    void take(const Glance& step);
    void take(Lift);
    void take(const Tell& step);
    void take(const Finish& step);

    void watch(Node& overlay, Command button, Rect hole);
    /// What answers for this button in a lesson's hole.
    Dimmed::Control controlOf(Command button) const;
    /// Where the player can press for this now.
    std::vector<Rect> placesOf(Command button) const;
    /// Whether a touch at this point would press a button, and not a popup that covers it: the lesson's button, or the
    /// one that it brought up in its place, which the next step asks for.
    bool pressesAButton(Command button, Vec2 point) const;

    GameTitle& lobby_;
    StoryPlayer story_;
    Spotlight spotlight_;
    bool gb_tutorialOn = false;
};

}  // namespace kestrune::lobby
