/*
 * Holds the lobby's lessons as constant tables and looks rows up in them. A command that was just
 * handled, or a cue such as the end of an episode, goes to stepFor together with the player's
 * standing, and the row found says what to show, tell or finish next. Rows chain by overlay
 * number: the overlay that one row puts up is the one that the next row expects to be showing. A
 * second table gives each lesson its level and works, and a list of end lines cuts the story into
 * episodes.
 */
#include "lobby/guide/steps.h"

#include <algorithm>

#include "app/ui/ui.h"
#include "lobby/panels/knight_commands.h"
#include "lobby/panels/summon_commands.h"
#include "lobby/panels/unit_commands.h"
#include "lobby/panels/world_commands.h"
#include "lobby/rules/fusion.h"
#include "lobby/rules/summon_draw.h"

namespace kestrune::lobby {
namespace {

using enum Lesson;
using enum Pointing;

// Must stay sorted, since both lookups at the end of the file search it by halves. The lines after
// the first are also cues in the step table, so a changed end line has to change there too.
constexpr std::array kEndLines{kArrivalEnd, 67, 88, 96, 109, 130, 149, 167, 190};

// clang-format off
constexpr Command menu(MenuTag tag) { return {kMenu, tag}; }
constexpr Command knight(KnightTag tag) { return {kKnight, tag}; }
constexpr Command servant(UnitTag tag) { return {kServantCallback, tag}; }
constexpr Command artifact(UnitTag tag) { return {kArtifactCallback, tag}; }
constexpr Command entrance(int number) { return {kMap, entranceTag(number)}; }
// All episodes end through one dispatcher, so the line in the tag is what tells them apart.
constexpr Command atLine(int line) { return {cue::kEpisodeEnded, line}; }

constexpr Command kOpenHeroes = menu(MenuTag::OpenHeroes);
constexpr Command kOpenServants = menu(MenuTag::OpenServants);
constexpr Command kOpenWorldMap = menu(MenuTag::OpenWorldMap);
constexpr Command kOpenAdventure = menu(MenuTag::OpenAdventure);
constexpr Command kChooseLinnet = knight(tagAt(KnightTag::Choose, static_cast<int>(KnightKind::Linnet)));
// Party slots count from 0, where the leader stands, so 1 is the second place.
constexpr Command kPlaceSecond = knight(tagAt(KnightTag::Place, 1));
// The help tags share one base and differ by the fusion's number. Servants and artifacts use the
// same tag, and the dispatcher tells their buttons apart.
constexpr UnitTag kTranscendHelp = tagAt(UnitTag::Help, static_cast<int>(Fusion::Transcend));
constexpr UnitTag kAwakenHelp = tagAt(UnitTag::Help, static_cast<int>(Fusion::Awaken));

// The transcend tabs stand at the top of their screens, so the hand points up at them from below, where it is seen.
constexpr Vec2 kBelowTranscendTab{0, 496};

// What several lessons point at.
constexpr Highlight kLeader{1, kOpenHeroes, {230, 230, 130, 145}, {295, 375}};
constexpr Highlight kLeaderCard{2, knight(KnightTag::OpenHero), {40, 100, 165, 60}, {122, 170}};
// Heights grow upwards: a hand that points down stands at the hole's top edge, here 235 + 150 =
// 385.
constexpr Highlight kWorldMap{1, kOpenWorldMap, {1057, 235, 140, 150}, {1127, 385}};
// Down and false repeat the defaults, because the fields are given in order and the need comes
// last.
constexpr Highlight kSummonButton{1, menu(MenuTag::OpenSummon), {5, 274, 135, 100}, {72, 380}, Down, false, Need::Summon};
constexpr Highlight kNormalSummon{2, {kServantBuy, SummonKind::Normal}, {538, 35, 190, 65}, {633, 100}, Down, false, Need::Summon};
// A hand that points up stands at the hole's bottom edge instead, here 500.
constexpr Highlight kQuestButton{1, menu(MenuTag::OpenQuests), {kWidth - 240, 500, 70, 75}, {kWidth - 210, 500}, Up};
constexpr Highlight kMine{2, entrance(0), {380, 95, 215, 125}, {487, 220}, Down, false, Need::Entrance};
constexpr Highlight kArtifactsButton{1, menu(MenuTag::OpenArtifacts), {575, 25, 90, 100}, {620, 125}};
constexpr Highlight secondSlot(int overlay) { return {overlay, menu(MenuTag::ChooseSecondHero), {490, 180, 120, 50}, {557, 230}}; }
constexpr Highlight adventure(int overlay) { return {overlay, kOpenAdventure, {kWidth - 340, 41, 230, 124}, {kWidth - 250, 165}}; }
// The caller gives the overlay's number because the same button is met at 1, 4 and 13, and the
// number decides which row answers the press.
constexpr Highlight servants(int overlay) { return {overlay, kOpenServants, {472, 25, 90, 100}, {517, 125}}; }
constexpr Highlight servantChoice(int overlay) { return {overlay, kServantChoice, {30, 375, 125, 125}, {110, 490}}; }
// Reached from overlay 6 and from overlay 14, each time as overlay 7, so both ways share the rows
// from 7 on.
constexpr Highlight openEnhance(int overlay) { return {overlay, servant(UnitTag::OpenEnhance), {745, 25, 235, 85}, {855, 105}, Down, false, Need::Enhance}; }
constexpr Highlight screenExit(int overlay, MenuTag tag) { return {overlay, menu(tag), {1045, 560, 75, 75}, {1090, 550}, Up}; }
/// The hero pages' tabs, whose holes and hands follow them where the page's layout puts them.
constexpr Highlight heroTab(KnightTag tag) { return {3, knight(tag), {-50, 465, 100, 70}, {35, 535}, Down, true}; }
constexpr Highlight heroHelp(Command button) { return {4, button, {967, 419, 40, 40}, {987, 460}}; }
constexpr Highlight unitHelp(Command button) { return {3, button, {1060, 453, 40, 40}, {1080, 500}}; }

// Takes the step by value, so the shared highlight keeps its own need: kLeader waits for a payable
// level in HeroLevel and for nothing in HeroStars.
constexpr Highlight needing(Highlight step, Need need) {
    step.need = need;
    return step;
}
constexpr Highlight worldMap(Need need) { return needing(kWorldMap, need); }

// The rows must rise by lesson number, because the owed lesson is the first row not below the
// stored one. Works left out are Work::None and end the count, so a lesson's works stand at the
// front without gaps. AfterGrotto has no row: a player who stands there is next owed Skyreach, at
// level 28.
constexpr Course kCourses[]{
    {HeroLevel,         0,  {Work::LeaderLevelled}},
    {Servants,          5,  {Work::TwinsSummoned, Work::ServantLevelled, Work::ServantEnhanced}},
    {SecondHero,        7,  {Work::SecondHeroPlaced}},
    {Quests,            9},
    {Mine,              12, {Work::DungeonTold}, 0},
    {Barrow,            16, {Work::DungeonTold}, 1},
    {Foundry,           20, {Work::DungeonTold}, 2},
    {HeroStars,         21},
    {Grotto,            24, {Work::DungeonTold}, 3},
    {Skyreach,          28, {Work::DungeonTold}, 4},
    {Arena,             29, {Work::DungeonTold}, kWeeklyEntrance},
    {TranscendServant,  33},
    {TranscendArtifact, 35},
};

// A lesson needs a row for each count from 0 to the number of its works: Servants has three works
// and rows for 0 to 3, Quests has none and a row for 0. A count without a row finds no step, and
// the lesson is not taken up.
constexpr Command owing(int worksDone) { return {cue::kLessonOwed, worksDone}; }

// Read a row as: in this lesson, with this overlay showing, this cue leads to that. At HeroLevel 3
// the cue is RaiseLevel; if the level was gained, overlay 4 points at ClosePanel, and CloseHeroes
// then matches the row for 4. Servants 3 has two rows, told apart by their cues: a failed check
// points at the summon again, a made one lifts the overlay, and the kNoOverlay row goes on from
// there. Servants 13 and 14 are a later way in, which joins the first at 7.
constexpr Step kSteps[]{
    {HeroLevel, 1,           kOpenHeroes,                   needing(kLeaderCard, Need::LeaderLevelUp)},
    {HeroLevel, 2,           cue::kHeroPageOpened,          Highlight{3, knight(KnightTag::RaiseLevel), {320, 230, 85, 75}, {405, 315}, Down, false, Need::LeaderLevelUp}},
    {HeroLevel, 3,           knight(KnightTag::RaiseLevel), Highlight{4, knight(KnightTag::ClosePanel), {1045, 491, 75, 75}, {1090, 501}, Up}, Work::LeaderLevelled},
    {HeroLevel, 4,           menu(MenuTag::CloseHeroes),    adventure(5)},
    {HeroLevel, 5,           kOpenAdventure,                Finish{Servants}},

    {Servants, 1,           menu(MenuTag::OpenSummon),             kNormalSummon},
    {Servants, 2,           menu(MenuTag::OpenConfirm),            Highlight{3, menu(MenuTag::Yes), {kMiddle + 42, 195, 240, 80}, {kMiddle + 152, 280}, Down, false, Need::Summon}},
    // Nothing was drawn: the player may ask again, once the server can be reached.
    {Servants, 3,           cue::kCheckFailed,                     kNormalSummon},
    {Servants, 3,           cue::kSummoned,                        Lift{}},
    {Servants, kNoOverlay,  servant(UnitTag::ServantCloseSummon),  servants(4)},
    {Servants, 4,           kOpenServants,                         needing(servantChoice(5), Need::ServantLevelUp)},
    {Servants, 5,           kServantChoice,                        Highlight{6, servant(UnitTag::ServantLevelUp), {620, 350, 145, 80}, {715, 430}, Down, false, Need::ServantLevelUp}, Work::ServantPlaced},
    {Servants, 6,           servant(UnitTag::ServantLevelUp),      openEnhance(7), Work::ServantLevelled},
    {Servants, 7,           servant(UnitTag::OpenEnhance),         Highlight{8, kServantEnchant, {125, 210, 130, 130}, {205, 325}, Down, false, Need::Enhance}},
    {Servants, 8,           kServantUpChoice,                      Highlight{9, servant(UnitTag::Enhance), {850, 160, 125, 110}, {905, 280}, Down, false, Need::Enhance}},
    {Servants, 9,           servant(UnitTag::Enhance),             Highlight{10, servant(UnitTag::ServantCloseEnhance), {1005, 425, 75, 75}, {1045, 495}}, Work::ServantEnhanced},
    {Servants, 10,          servant(UnitTag::ServantCloseEnhance), screenExit(11, MenuTag::CloseServants)},
    {Servants, 11,          menu(MenuTag::CloseServants),          adventure(12)},
    {Servants, 12,          kOpenAdventure,                        Finish{SecondHero}},
    // Taken up again once the servant has gained its level: on to its enhancement.
    {Servants, 13,          kOpenServants,                         needing(servantChoice(14), Need::Enhance)},
    {Servants, 14,          kServantChoice,                        openEnhance(7), Work::ServantPlaced},

    {SecondHero, 1,           kOpenHeroes,                Highlight{2, kChooseLinnet, {280, 35, 190, 65}, {375, 100}}},
    {SecondHero, 2,           kPlaceSecond,               screenExit(3, MenuTag::CloseHeroes), Work::SecondHeroPlaced},
    {SecondHero, 3,           menu(MenuTag::CloseHeroes), Finish{Quests}},

    {Quests, 1,           menu(MenuTag::OpenQuests), Glance{2, {110, 420, 960, 120}}},
    {Quests, 2,           cue::kGlanced,             Finish{Mine}},

    {Any,  kUnprompted, cue::kMapDiscovered, Tell{61, 0}},
    {Any,  kUnprompted, atLine(67),          kMine},
    // The mine has opened while the player waited on the map.
    {Mine, 1,           kOpenWorldMap,       kMine},
    {Any,  2,           entrance(0),         Tell{81, 1}},
    {Any,  kUnprompted, atLine(88),          Finish{Barrow}},

    {Barrow, kUnprompted, atLine(96),    Highlight{1, entrance(kWeeklyEntrance), {990, 255, 100, 145}, {1040, 400}}},
    {Barrow, 1,           kOpenWorldMap, Highlight{2, entrance(1), {755, 114, 200, 130}, {850, 238}, Down, false, Need::Entrance}},
    {Any,    2,           entrance(1),   Tell{101, 2}},
    {Any,    kUnprompted, atLine(109),   Finish{Foundry}},

    {Foundry, 1,           kOpenWorldMap, Highlight{2, entrance(2), {586, 31, 250, 100}, {681, 160}, Down, false, Need::Entrance}},
    {Any,     2,           entrance(2),   Tell{121, 3}},
    {Any,     kUnprompted, atLine(130),   Finish{HeroStars}},

    {HeroStars, 1,           kOpenHeroes,                 kLeaderCard},
    {HeroStars, 2,           cue::kHeroPageOpened,        heroTab(KnightTag::StarPage)},
    {HeroStars, 3,           knight(KnightTag::StarPage), heroHelp(knight(KnightTag::StarHelp))},
    {HeroStars, 4,           knight(KnightTag::StarHelp), Finish{Grotto}},

    {Grotto, 1,           menu(MenuTag::OpenShop), Highlight{2, menu(MenuTag::OpenShop), {582, 477, 140, 80}, {677, 445}, Up}},
    {Grotto, 1,           kOpenWorldMap,           Highlight{2, entrance(3), {566, 280, 200, 130}, {685, 405}, Down, false, Need::Entrance}},
    {Any,    2,           entrance(3),             Tell{141, 4}},
    {Any,    kUnprompted, atLine(149),             Finish{AfterGrotto}},

    {Skyreach, 1,           menu(MenuTag::OpenShop), Highlight{2, menu(MenuTag::OpenShop), {727, 477, 140, 80}, {822, 445}, Up}},
    {Skyreach, 1,           kOpenWorldMap,           Highlight{2, entrance(4), {261, 354, 200, 130}, {355, 480}, Down, false, Need::Entrance}},
    {Any,      2,           entrance(4),             Tell{161, 5}},
    {Any,      kUnprompted, atLine(167),             Finish{Arena}},

    {Arena, 1,           kOpenWorldMap,             Highlight{2, entrance(kWeeklyEntrance), {921, 270, 200, 130}, {1060, 400}, Down, false, Need::Entrance}},
    {Any,   2,           entrance(kWeeklyEntrance), Tell{181, 6}},
    {Any,   kUnprompted, atLine(190),               Finish{TranscendServant}},

    {TranscendServant, 1,           kOpenServants,                   Highlight{2, servant(UnitTag::TranscendPage), {-50, 506, 100, 70}, kBelowTranscendTab, Up, true}},
    {TranscendServant, 2,           servant(UnitTag::TranscendPage), unitHelp(servant(kTranscendHelp))},
    {TranscendServant, 3,           servant(kTranscendHelp),         Finish{TranscendArtifact}},

    {TranscendArtifact, 1,           menu(MenuTag::OpenArtifacts),     Highlight{2, artifact(UnitTag::TranscendPage), {-50, 506, 90, 80}, kBelowTranscendTab, Up, true}},
    {TranscendArtifact, 2,           artifact(UnitTag::TranscendPage), unitHelp(artifact(kTranscendHelp))},
    {TranscendArtifact, 3,           artifact(kTranscendHelp),         Finish{Graduated}},

    {HeroTiers,      1, kOpenHeroes,                   kLeaderCard},
    {HeroTiers,      2, cue::kHeroPageOpened,          heroTab(KnightTag::TierPage)},
    {HeroTiers,      3, knight(KnightTag::TierPage),   heroHelp(knight(KnightTag::TierHelp))},
    {AwakenServant,  2, servant(UnitTag::AwakenPage),  unitHelp(servant(kAwakenHelp))},
    {AwakenArtifact, 2, artifact(UnitTag::AwakenPage), unitHelp(artifact(kAwakenHelp))},

    // Where an owed lesson is taken up, by the number of its works that the store holds: at its first step, past its
    // last work, or, with all of them held, at its end, with its closing words and its reward.
    {HeroLevel,         kOwing, owing(0), needing(kLeader, Need::LeaderLevelUp)},
    {HeroLevel,         kOwing, owing(1), Finish{Servants}},
    {Servants,          kOwing, owing(0), kSummonButton},
    {Servants,          kOwing, owing(1), needing(servants(4), Need::ServantLevelUp)},
    {Servants,          kOwing, owing(2), needing(servants(13), Need::Enhance)},
    {Servants,          kOwing, owing(3), Finish{SecondHero}},
    {SecondHero,        kOwing, owing(0), secondSlot(1)},
    {SecondHero,        kOwing, owing(1), Finish{Quests}},
    {Quests,            kOwing, owing(0), kQuestButton},
    {Mine,              kOwing, owing(0), worldMap(Need::Entrance)},
    {Mine,              kOwing, owing(1), Tell{81, 1}},
    {Barrow,            kOwing, owing(0), worldMap(Need::Entrance)},
    {Barrow,            kOwing, owing(1), Tell{101, 2}},
    {Foundry,           kOwing, owing(0), worldMap(Need::Entrance)},
    {Foundry,           kOwing, owing(1), Tell{121, 3}},
    {HeroStars,         kOwing, owing(0), kLeader},
    {Grotto,            kOwing, owing(0), worldMap(Need::Entrance)},
    {Grotto,            kOwing, owing(1), Tell{141, 4}},
    {Skyreach,          kOwing, owing(0), worldMap(Need::Entrance)},
    {Skyreach,          kOwing, owing(1), Tell{161, 5}},
    {Arena,             kOwing, owing(0), worldMap(Need::Entrance)},
    {Arena,             kOwing, owing(1), Tell{181, 6}},
    {TranscendServant,  kOwing, owing(0), servants(1)},
    {TranscendArtifact, kOwing, owing(0), kArtifactsButton},
};
// clang-format on

bool applies(const Step& step, Schooling now) {
    // An owed lesson is taken up only while none is running, so it cannot cut into another.
    if (step.overlay == kOwing) return now.owed && !now.running && step.lesson == now.lesson;
    if (step.overlay == kUnprompted) return true;
    // The overlay has to match as well, since one cue can serve several steps of a lesson:
    // kOpenServants leads on from both 4 and 13 in Servants.
    return now.running && now.overlay == step.overlay && (step.lesson == Any || step.lesson == now.lesson);
}

}  // namespace

// The first matching row wins. The work that a row asks for is not checked here, so the caller has
// to look at Step::work before taking the step. With HeroLevel owed, nothing running and one work
// held, owing(1) gives the row that finishes into Servants.
const Step* stepFor(Command cue, Schooling now) {
    const auto step =
        std::ranges::find_if(kSteps, [&](const Step& row) { return row.cue == cue && applies(row, now); });
    return step == std::end(kSteps) ? nullptr : step;
}

// Views the constant table, so the span stays valid for the whole run.
std::span<const Step> lessonSteps() {
    return kSteps;
}

std::span<const Course> courses() {
    return kCourses;
}

// Searches by lesson and does not index by it, because the numbers have gaps: Skyreach is 11 but
// stands at index 9.
const Course* courseOf(Lesson lesson) {
    const auto course = std::ranges::find(kCourses, lesson, &Course::lesson);
    return course == std::end(kCourses) ? nullptr : course;
}

int endOfEpisode(int line) {
    // Finds the first end that is not below the line: 61 gives 67, 67 gives itself, 68 gives 88,
    // and 191, past the last end, comes back as 191.
    const auto end = std::ranges::lower_bound(kEndLines, line);
    return end == kEndLines.end() ? line : *end;
}

// Past the last episode the two lookups differ: endOfEpisode(200) gives 200, yet 200 ends no
// episode.
bool endsEpisode(int line) {
    return std::ranges::binary_search(kEndLines, line);
}

}  // namespace kestrune::lobby
