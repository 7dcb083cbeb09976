#pragma once

#include "app/ui/story_player.h"
#include "lobby/guide/lesson_book.h"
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
    /// The lobby has come in: the lesson that is owed is taken up, past the works that the store holds.
    void prompt();
    /// The home screen shows again: a lesson that is owed, and gave way, is taken up again.
    void comeBack();
    /// Takes the step, if any, that waits for this; one that waits for a press's work, once the store holds it.
    void hear(Command cue);
    /// The world map has slid in.
    void mapOpened();
    /// Frees the player from a lesson that cannot go on for now. It stays owed, and comes back.
    void giveUp();

    bool isTeaching() const { return gb_tutorialOn; }
    bool isTeaching(Lesson which) const { return gb_tutorialOn && lesson() == which; }
    /// The next normal summon is the servants lesson's own, which it has not yet made.
    bool owesSummon() const {
        return book_.owes(Lesson::Servants) && !book_.holds(Lesson::Servants, Work::TwinsSummoned);
    }
    /// The lesson pays for its summon where the player cannot, once: twins dismantled or fed away are not given again.
    bool paysSummon() const { return owesSummon() && !book_.hasSummoned(); }
    /// The lesson's summon has been made.
    void summoned();
    bool isStoryShown() const { return story_.isShown(); }
    void StorySkip();

private:
    Lesson lesson() const { return book_.lesson(); }
    Schooling schooling() const;
    /// Takes up the owed lesson once nothing lies over the lobby any longer.
    void takeUp();
    void StoryTutorial();
    /// Takes the step that a cue has set off.
    void heed(const Step& step);

    void take(const Highlight& step);
    /// Where the step's hole lies now; none while the button that it follows is not there.
    std::optional<Rect> holeOf(const Highlight& step) const;
    /// The step gives way: nothing is darkened and the player is free, while the lesson stays owed. The step comes
    /// back as soon as its button can be pressed in its hole again.
    void setAside(const Highlight& step);
    /// Whether the step can do its work now, and its own button can be pressed in its hole.
    bool isReady(const Highlight& step) const;
    /// Whether something above the lobby must be answered first: the darkness would take its touches.
    bool isCovered();
    void take(const Glance& step);
    void take(Lift);
    void take(const Tell& step);
    void take(const Finish& step);

    void watch(Node& overlay, Command button, Rect hole);
    /// Whether the step's control, once pointed at, can do the lesson's work now: one that cannot yet is waited for.
    bool canDo(const Highlight& step) const;
    bool canAnswer(Command button) const;
    bool canMeet(Need need, Command button) const;
    /// The slot of the servant that the lesson's choice places before the first member, for this button or after it.
    int placedSlot(Command button) const;
    /// Whether that choice would place it, and not refuse.
    bool canPlace(Command button) const;
    /// What answers for this button in a lesson's hole.
    Dimmed::Control controlOf(Command button) const;
    /// Where the player can press for this now.
    std::vector<Rect> placesOf(Command button) const;
    /// Whether a touch at this point would press a button, and not a popup that covers it: the lesson's button, or the
    /// one that it brought up in its place, which the next step asks for.
    bool pressesAButton(Command button, Vec2 point, bool itself = false) const;
    /// Whether the button can be pressed in the hole, or is held down in it; `itself` and not one in its place.
    bool isInHole(Command button, Rect hole, bool itself = false) const;
    bool isHeld(Command button, Rect hole) const;

    GameTitle& lobby_;
    LessonBook book_;
    StoryPlayer story_;
    Spotlight spotlight_;
    /// The step that shows, or showed last.
    std::optional<Highlight> shown_;
    bool gb_tutorialOn = false;
};

}  // namespace kestrune::lobby
