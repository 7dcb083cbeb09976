#include "lobby/panels/world_map.h"

#include "app/ui/motions.h"
#include "lobby/panels/map_widgets.h"
#include "lobby/panels/widgets.h"
#include "lobby/panels/world_commands.h"

namespace kestrune::lobby {
namespace {

enum class Motion { Slide, Flash };

constexpr Vec2 kParked{0, 650};

/// The notice of the cool-down stands beside the icon, clear of the hand that a lesson bobs above it.
constexpr Vec2 kNoticeLeft{-95, 20};
constexpr Vec2 kNoticeRight{95, 20};
/// The time sits a little above the middle of its notice, whose tail points down.
constexpr Vec2 kTimeInNotice{0, 8};

/// The grotto's name stands at its lower left, below its crystals, between the hands that point at the mine and at
/// the foundry; the foundry's reaches up under the grotto's icon.
constexpr Vec2 kGrottoName{-96, -64};

struct Entrance {
    Vec2 place;
    Vec2 nameOffset;
    Vec2 noticeOffset;
};

constexpr Entrance kEntrances[kDungeonEntrances]{
    {{486, 174}, {0, -60}, kNoticeLeft},     {{856, 194}, {0, -60}, kNoticeLeft},  {{636, 76}, {100, 0}, {-78, -30}},
    {{667, 357}, kGrottoName, kNoticeRight}, {{362, 431}, {0, -60}, kNoticeRight}, {{1021, 349}, {0, -60}, kNoticeLeft},
};

}  // namespace

WorldMap::WorldMap(Ui ui, int accountLevel) : worldMapLayer(modalLayer(ui, {kMap, MapTag::Close}).at(kParked)) {
    ui = ui.in(worldMapLayer);
    ui.image("Map_Bg_En.png", {}).anchored(anchor::kBottomLeft).scaled(1.25f);
    ui.image("Map_Clock.png", {183, 27});
    worldMapResetLabel = &ui.label(13, {80, 28}).anchored(anchor::kLeft).tinted(kGreen);
    for (int entrance = 0; entrance < kDungeonEntrances; ++entrance) addEntrance(ui, entrance, accountLevel);
    mapBackButton(ui, {50, 598}, {kMap, MapTag::Close});
    // The keys stay bright above the dungeon's popup.
    ui.z(11).image("Map_Key.png", {kWidth - 100, 607});
    keyCountLabel = &ui.z(11).label(18, {kWidth - 94, 603});
}

void WorldMap::addEntrance(Ui ui, int entrance, int accountLevel) {
    const auto [place, nameOffset, noticeOffset] = kEntrances[entrance];
    const bool weekly = entrance == kWeeklyEntrance;
    Button& icon = ui.button(weekly ? "Map_IconDungeon" : "Map_IconBattle", place, {kMap, entranceTag(entrance)});
    ui.label(numbered("MapButton", 60 + entrance), weekly ? 20 : 16, place + nameOffset)
        .aligned(Align::Centre)
        .tinted(weekly ? kPurple : kWhite);
    if (levelLock(ui, icon, accountLevel, kEntranceLevels[entrance], place, place + Vec2{0, 50})) return;
    ui.image("Map_Notice.png", place + noticeOffset);
    dungeonTimeLabel[entrance] =
        &ui.literal(minutesAndSeconds(0), 16, place + noticeOffset + kTimeInNotice).tinted(kGreen);
    icon.run(pulse(1, 1.2f, 0.3f));
}

void WorldMap::slideIn(std::function<void()> arrived) {
    worldMapLayer.show();
    worldMapLayer.run(Motion::Slide, act::sequence(act::moveTo(0.2f, {}), act::moveTo(0.1f, {0, 50}),
                                                   act::moveTo(0.1f, {}), act::call(std::move(arrived))));
}

void WorldMap::slideOut() {
    worldMapLayer.run(Motion::Slide, act::sequence(act::moveTo(0.2f, kParked), act::hide()));
}

void WorldMap::showCooldown(int entrance, int seconds) {
    Label* label = dungeonTimeLabel[entrance];
    if (!label) return;
    label->setText(seconds > 0 ? minutesAndSeconds(seconds) : "OPEN!");
    label->setColor(seconds > 0 ? kGreen : kYellow);
}

void WorldMap::flashCooldown(int entrance) {
    if (Label* label = dungeonTimeLabel[entrance]) {
        label->run(Motion::Flash, act::sequence(act::tintTo(0.2f, kRed), act::delay(0.4f), act::tintTo(0.2f, kGreen)));
    }
}

}  // namespace kestrune::lobby
