/*
 * Checks which deeds raise the two counters of an event, and that the same deeds raise nothing
 * while another event runs. Small helpers build scripts out of button presses; raisedBy plays one
 * in a new game on a chosen event day and reads the two counters. Counters 3 and 4 belong to the
 * two-day events, 5 and 6 to the three-day ones. The profile has to be written before the launch,
 * and the script follows once the lobby has logged its event day.
 */
#include <fmt/core.h>

#include "drive/played_game.h"
#include "lobby/shell/game_title.h"

namespace kestrune::lobby {
namespace {

/// Rich and strong, with a servant and an artifact that are one step short of level 30 and of +30.
constexpr const char* kPlayer = R"(flag STORY 200
    flag Tutorial 99
    flag REVIEW 5
    flag mapopen 99
    profile DB_Tutorial 0 1
    profile DB_Event 13 6
    profile DB_Attendance 0 4
    profile DB_Knightage_Lv 0 40
    profile DB_Stage 0 41
    profile DB_ACTNUM 0 50
    profile DB_Training 0 2
    profile DB_Choice_Knight 1 999
    profile DB_Choice_Knight 2 999
    profile DB_Knight_Lv 1 100
    profile DB_Knight_Star 1 6
    profile V_Miracle_Lv 6 1
    profile DB_ArtifactLock 0 1
    profile DB_GOLD2 0 1
    profile DB_HONOR2 0 1
    profile DB_CASH 0 99999
    profile DB_TOPAZ 0 99999
    profile DB_Emerald 0 99999
    profile DB_material 1 9
    profile DB_KEY 0 99
    profile DB_Choice_Servent 0 2
    profile DB_Choice_Artifact 0 2
)";
// Filled in once for "Servant" and once for "Artifact", which gives lines such as "profile
// DB_ServantLv 2 29". Slot 2 holds the one that is a step short, slot 1 another at level 1.
constexpr const char* kUnits = R"(profile DB_{0} 1 1003
    profile DB_{0}Lv 1 1
    profile DB_{0} 2 31
    profile DB_{0}Lv 2 29
    profile DB_{0}UpLv 2 29
    profile DB_{0}Chose 2 1
)";

const std::string kInvincible = "profile B_Miracle_Lv 0 200000\nprofile B_Miracle_Lv 1 200000\n";
const std::string kFight = kInvincible + "until 8 button duvezadSkill 0\ndown 1121 109\nuntil 400 key playInfo24\n";

// The pause after each press lets the next screen come up before its button is looked for. A press
// that starts a fight is added by hand without it.
std::string pressing(std::initializer_list<std::string> buttons) {
    std::string script;
    for (const std::string& button : buttons) script += "button " + button + "\nwait 0.6\n";
    return script;
}

std::string feeding(const std::string& kind, const std::string& screen) {
    // For "Servant" and "20" this presses menuCallback 20, ServantCallback 100,
    // ServantEnchantCallback 0, ServantUpChoiceCallback 0 and ServantCallback 150.
    return pressing({"menuCallback " + screen, kind + "Callback 100", kind + "EnchantCallback 0",
                     kind + "UpChoiceCallback 0", kind + "Callback 150"});
}

/// Items fly high, and more kinds of them fall on later floors.
std::string jumpingForItems() {
    std::string script =
        kInvincible + "profile DB_Stage 0 441\nuntil 8 button duvezadSkill 0\nbutton autoModeOnOff 0\n";
    // 200 taps at 0.3 each make 60 of game time, in which items have many chances to be met.
    for (int jump = 0; jump < 200; ++jump) script += "tap 158 109\nwait 0.3\n";
    return script;
}

/// 1..5, or 6 for the weekly one.
std::string entering(int dungeon) {
    // Dungeon 3 uses DB_Stage3 and MapCallback 13; the weekly one breaks the pattern with
    // DB_Stage13 and MapCallback 21. The progress is written before the map is opened.
    const std::string progress = dungeon == 6 ? "DB_Stage13" : numbered("DB_Stage", dungeon);
    return "profile " + progress + " 1 1\n" +
           pressing({"menuCallback 300", numbered("MapCallback ", dungeon == 6 ? 21 : 10 + dungeon)}) +
           "button MapCallback 1000\n";
}

using Raised = std::array<bool, 2>;

/// Plays a script from the home screen, and tells which of two counters it has raised.
Raised raisedBy(const std::string& script, int eventDay, int firstCounter) {
    // A new game for each call, so that no counter carries over from another script.
    drive::PlayedGame played;
    const auto units = [](const char* kind) { return fmt::format(kUnits, kind); };
    EXPECT_TRUE(played.passes(kPlayer + units("Servant") + units("Artifact") +
                              numbered("profile DB_EventDay 0 ", eventDay) +
                              "\nlaunch\nuntil 3 key LogoInfo2\ntap 640 320\nuntil 5 log gi_EventDay\n" + script));
    // Asks only whether the counter has left 0, not how far it got.
    const auto isRaised = [&](int counter) -> bool {
        return played.passes(fmt::format("expect profile DB_EventList {} > 0", counter));
    };
    return {isRaised(firstCounter), isRaised(firstCounter + 1)};
}

// One script and the counters it must raise on the days of its kind. A kind whose counters need
// different deeds has two of these.
struct Case {
    int kind;
    Raised raised;
    std::string script;
};

constexpr Raised kNone{false, false}, kFirst{true, false}, kSecond{false, true}, kBoth{true, true};

TEST(EventTriggers, TwoDayEventsCountTheirOwnDeeds) {
    const std::string adventure =
        pressing({"menuCallback 40", "AdventureMapCallback 999", "AdventureMapCallback 1005"}) +
        "button AdventureMapCallback 1000\n";
    // The first knight of the party stands there.
    const std::string hero = "tap 290 320\nwait 0.6\n";
    const std::string servantLevel = pressing({"menuCallback 20", "ServantCallback 80"});
    const std::string artifactLevel = pressing({"menuCallback 30", "ArtifactCallback 90"});
    // Some deeds serve two kinds: a servant's level counts second in kind 4 and first in kind 8,
    // an artifact's second in 6 and first in 9. Kind 5 counts the mere start of an adventure, so
    // its script has no fight.
    const Case cases[] = {
        {1, kBoth, adventure + jumpingForItems()},
        {2, kFirst, adventure + kFight},
        {2, kSecond, hero + pressing({"KnightCallback 2101"})},
        {3, kFirst, adventure + kFight},
        {3, kSecond, hero + pressing({"menuCallback 800", "ShopCallback 101"})},
        {4, kFirst, kInvincible + pressing({"menuCallback 40", "menuCallback 50"}) + "until 90 key playInfo24"},
        {4, kSecond, servantLevel},
        {5, kFirst, adventure},
        {5, kSecond, "wait 2\n" + pressing({"menuCallback 100", "QuestCallback 107"})},
        {6, kFirst, adventure + kFight},
        {6, kSecond, artifactLevel},
        {7, kFirst, pressing({"menuCallback 900", "ServantBuy 2", "menuCallback 1002"})},
        {7, kSecond, hero + pressing({"menuCallback 800", "ShopCallback 300", "ShopCallback 301"})},
        {8, kFirst, servantLevel},
        {8, kSecond, entering(1)},
        {9, kFirst, artifactLevel},
        {9, kSecond, feeding("Servant", "20")},
        {10, kFirst, pressing({"menuCallback 900", "ServantBuy 1", "menuCallback 1002"})},
        {10, kSecond, feeding("Artifact", "30")},
        {11, kFirst, hero + pressing({"KnightCallback 2003"})},
        {11, kSecond, feeding("Servant", "20")},
        {12, kFirst, pressing({"menuCallback 5", "ShopCallback 201", "menuCallback 1002"})},
        {12, kSecond, feeding("Artifact", "30")},
    };
    for (const auto& [kind, raised, script] : cases) {
        SCOPED_TRACE(numbered("kind ", kind) + "\n" + script);
        // The other event must share no deed with the script. Kind 7 shares none with the
        // remaining kinds; its own scripts are tried against kind 10.
        const int otherKind = kind == 7 ? 10 : 7;
        // Twice the kind is the second of its two days, for instance day 10 for kind 5.
        EXPECT_EQ(raisedBy(script, 2 * kind, 3), raised);
        EXPECT_EQ(raisedBy(script, 2 * otherKind, 3), kNone);
    }
}

TEST(EventTriggers, ThreeDayEventsCountInTheirOwnDungeons) {
    for (int dungeon = 1; dungeon <= 6; ++dungeon) {
        SCOPED_TRACE(dungeon);
        const std::string script = entering(dungeon) + kFight;
        // Kinds 1 to 6 belong to one dungeon each, and a single won fight there raises both
        // counters.
        EXPECT_EQ(raisedBy(script, 3 * dungeon, 5), kBoth);
        // Kinds 7 to 9 pair two dungeons each: kind 7 counts dungeon 1 first and dungeon 4 second,
        // kind 8 takes 2 and 5, kind 9 takes 3 and 6.
        EXPECT_EQ(raisedBy(script, 3 * (7 + (dungeon - 1) % 3), 5), dungeon <= 3 ? kFirst : kSecond);
        // The event of the next dungeon, with 6 going round to 1, must not count this one.
        EXPECT_EQ(raisedBy(script, 3 * (dungeon % 6 + 1), 5), kNone);
    }
}

}  // namespace
}  // namespace kestrune::lobby
