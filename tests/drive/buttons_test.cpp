/*
 * Checks the script commands that press, look for and send buttons, and the monkey that presses at
 * random. The fixture starts the game in Stall, a bare scene; each test adds the buttons, list or
 * cover it needs and then runs script lines. Stall records what its handlers received in picked
 * and held, and the driver's own account is read from output, so a test can compare what was asked
 * with what arrived.
 */
#include <fmt/core.h>

#include "app/app_scene.h"
#include "engine/nodes/scroll_view.h"
#include "engine/scene/cover.h"
#include "played_game.h"

namespace kestrune::drive {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr Dispatcher kPick{"Pick"};
constexpr Dispatcher kHold{"Hold"};

/// A scene that each test furnishes for itself.
class Stall final : public AppScene {
public:
    explicit Stall(const AppContext& context) : AppScene("Stall", context) {
        bind(kPick, [this](int tag) { picked.push_back(tag); });
        bindHold(kHold, [this](TouchPhase phase) { held.push_back(phase); });
    }

    Button& button(Node& parent, Vec2 at, Command command) {
        return ui(0).in(parent).button("Common_Check", at, command);
    }

    using Scene::bind;
    std::vector<int> picked;
    std::vector<TouchPhase> held;
};

class DrivenButtons : public testing::Test, public PlayedGame {
protected:
    DrivenButtons() : PlayedGame({.start = [](const AppContext& app) { return std::make_shared<Stall>(app); }}) {
        game.launch();
    }

    Stall& stall() { return static_cast<Stall&>(*game.scene()); }
};

TEST_F(DrivenButtons, PressingScrollsToAButtonButAskingDoesNot) {
    ScrollView& list = stall().ui(0).scrollView(Axis::Vertical, {100, 100, 200, 200}, {200, 2000});
    // The button lies far outside the 200 high window on a content 2000 high, so it cannot be
    // touched before the list is scrolled.
    stall().button(list.content(), {100, 50}, {kPick, 7});

    ASSERT_TRUE(passes("expect button Pick 7\nprint buttons"));
    EXPECT_THAT(output, HasSubstr("Pick 7 "));
    EXPECT_EQ(list.offset(), 0);

    ASSERT_TRUE(passes("button Pick 7"));
    EXPECT_THAT(stall().picked, ElementsAre(7));
    EXPECT_GT(list.offset(), 0);
}

TEST_F(DrivenButtons, OnlyAButtonThatWouldGetTheTouchServes) {
    stall().button(stall(), {100, 100}, {kPick, 1});
    // The later button lies on the earlier one at the same spot and takes its touches; the third
    // lies off the left edge of the screen.
    stall().button(stall(), {100, 100}, {kPick, 2});
    stall().button(stall(), {-100, 100}, {kPick, 3});
    EXPECT_EQ(run("button Pick 1"), Status::Failed);
    EXPECT_THAT(output, HasSubstr("found it under Pick 2"));
    EXPECT_EQ(run("button Pick 3"), Status::Failed);

    // The covered Pick 1 is still there, so the driver has to pass over it and choose this one.
    // The single entry in picked also shows that the failed presses reached no handler.
    stall().button(stall(), {300, 100}, {kPick, 1});
    EXPECT_TRUE(passes("button Pick 1"));
    EXPECT_THAT(stall().picked, ElementsAre(1));

    stall().add<Cover>(1);
    // Under the cover no button can be touched, but `send` goes to the handler directly, even for
    // tag 9, which has no button.
    EXPECT_TRUE(passes("expect not button Pick 1\nsend Pick 9"));
    EXPECT_THAT(stall().picked, ElementsAre(1, 9));
}

TEST_F(DrivenButtons, ATapLeavesAHeldFingerDown) {
    stall().button(stall(), {100, 100}, kHold);
    stall().button(stall(), {300, 100}, {kPick, 1});
    ASSERT_TRUE(passes("down 100 100\nbutton Pick 1"));
    // No Ended yet: the tap on the other button must not lift or replace the finger that holds
    // this one.
    EXPECT_THAT(stall().held, ElementsAre(TouchPhase::Began));
    ASSERT_TRUE(passes("up"));
    EXPECT_THAT(stall().held, ElementsAre(TouchPhase::Began, TouchPhase::Ended));
}

TEST_F(DrivenButtons, TheMonkeyTellsADeadEndFromAScreenWithOneSmallWayOut) {
    stall().button(stall(), {100, 100}, {kPick, 1});
    EXPECT_EQ(run("monkey 100"), Status::Failed);
    EXPECT_THAT(output, HasSubstr("expected an input that changes the screen"));

    Label& label = stall().ui(0).literal("a", 20, kScreenCentre);
    // Until now a press was only recorded and changed nothing on the screen. From here each press
    // makes the label longer, which is enough for the monkey to go on.
    stall().bind(kPick, [&label] { label.setText(label.text() + "a"); });
    EXPECT_TRUE(passes("monkey 100"));
}

TEST_F(DrivenButtons, TheMonkeyFindsABrokenProfile) {
    ASSERT_TRUE(passes("profile DB_Knightage_Lv 0 1\nprofile DB_Knight_Lv 1 1\nmonkey 1"));
    for (const auto& [entry, value] : {std::pair{"DB_GOLD 0", -1},
                                       {"DB_material 70", -1},
                                       {"DB_Choice_Knight 2", 4},
                                       {"DB_Choice_Servent 1", 5},
                                       {"DB_Choice_Artifact 8", 100}}) {
        EXPECT_EQ(run(fmt::format("profile {} {}\nmonkey 1", entry, value)), Status::Failed);
        EXPECT_THAT(output, HasSubstr(entry));
        // Each entry is mended before the next is broken, so a failure can be blamed on the entry
        // it names.
        ASSERT_TRUE(passes(fmt::format("profile {} 0", entry)));
    }
}

}  // namespace
}  // namespace kestrune::drive
