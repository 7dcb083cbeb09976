/*
 * Lays out the home screen once, when it is constructed. Buttons send a MenuTag command and do
 * nothing else here, and those that need an account level get a lock over them. The two menu rows
 * are built from tables, while the world map, the summoning and the battle button are placed by
 * hand. The level is taken at construction, so the locks do not follow a later rise.
 */
#include "lobby/panels/home_screen.h"

#include "app/ui/motions.h"
#include "lobby/panels/event_banner.h"
#include "lobby/panels/menu_commands.h"
#include "lobby/panels/widgets.h"
#include "lobby/rules/unlock_levels.h"

namespace kestrune::lobby {
namespace {

// Both row builders unpack an entry by position, so a field added or moved here has to be changed
// in their bindings too. An entry that names no level needs 0.
struct MenuEntry {
    const char* stem;
    MenuTag tag;
    const char* caption;
    Vec2 at;
    float captionY;
    int captionSize;
    int neededLevel = 0;
};

// The top row's captions stand on tags above their medallions, where the hands that hang below the quest button and
// rise above the world map's button do not reach them; a lock's caption goes below.
constexpr float kTopY = 534;
constexpr float kTopTagY = 564;
constexpr float kTopLockY = 531;
constexpr float kTopLockCaptionY = 482;

// Placed from the right edge of the screen, so the row moves with kWidth; the bottom row has fixed
// places.
constexpr MenuEntry kTopRow[] = {
    {"Main_Quest", MenuTag::OpenQuests, "HomeButton1", {kWidth - 205, kTopY}, kTopTagY, 15, unlock_level::kQuests},
    {"Main_Achievement", MenuTag::OpenMissions, "HomeButton2", {kWidth - 284, kTopY}, kTopTagY, 16},
    {"Main_Option", MenuTag::OpenOptions, "HomeButton4", {kWidth - 129, kTopY}, kTopTagY, 16},
};

constexpr MenuEntry kBottomRow[] = {
    {"Main_Servant", MenuTag::OpenServants, "MenuButton3", {514, 74}, 44, 15, unlock_level::kUnits},
    {"Main_Artefact", MenuTag::OpenArtifacts, "MenuButton4", {612, 69}, 42, 15, unlock_level::kUnits},
    {"Main_Shop", MenuTag::OpenShop, "HomeButton3", {710, 69}, 42, 15, unlock_level::kShop},
};

}  // namespace

HomeScreen::HomeScreen(Ui ui, int accountLevel) : lineUp(ui), accountLevel_(accountLevel) {
    ui.button("Common_MainBar01", {105, 580}, {kMenu, MenuTag::OpenGoddess});
    accountLevelLabel = &ui.literal(numbered("Lv. ", accountLevel), 25, {118, 571}).anchored(anchor::kLeft);
    blessingUpBadge = &badge(ui, "Common_Up.png", {100, 540});
    addTopRow(ui);
    addBottomRow(ui);
    addEventBanner(ui);
    addWorldMap(ui);
    ui.button("Main_Battle", {1055, 101}, {kMenu, MenuTag::OpenAdventure});
    ui.label("MenuInfo22", 24, {1055, 76});
    addSummon(ui);
    addBadges(ui.z(6));
}

void HomeScreen::addTopRow(Ui ui) {
    for (const auto& [stem, tag, caption, at, captionY, captionSize, neededLevel] : kTopRow) {
        Button& button = ui.button(stem, at, {kMenu, tag});
        levelLock(ui, button, accountLevel_, neededLevel, {at.x, kTopLockY}, {at.x, kTopLockCaptionY});
        // The buttons stand 76 and 79 apart, so a caption held to 74 does not run into its
        // neighbour.
        ui.label(caption, captionSize, {at.x, captionY}).fitted(74);
    }
}

void HomeScreen::addBottomRow(Ui ui) {
    for (const auto& [stem, tag, caption, at, captionY, captionSize, neededLevel] : kBottomRow) {
        Button& button = ui.button(stem, at, {kMenu, tag});
        // The bottom buttons differ in height, so lock and caption follow each one: for a button
        // at y 74 they stand at 91 and 132.
        levelLock(ui, button, accountLevel_, neededLevel, at + Vec2{0, 17}, at + Vec2{0, 58});
        ui.label(caption, captionSize, {at.x, captionY}).outlined(2).fitted(94);
    }
}

void HomeScreen::addWorldMap(Ui ui) {
    Button& button = ui.button("Main_DungeonQuest", {1127, 310}, {kMenu, MenuTag::OpenWorldMap});
    // levelLock tells whether the button is locked; the moving picture is added only when it is
    // open.
    if (!levelLock(ui, button, accountLevel_, unlock_level::kWorldMap, {1137, 290}, {1137, 247})) {
        ui.image("Main_DungeonQuest_01.png", {kWidth - 140, 284}).running(flipBook("Main_DungeonQuest_", 1, 7));
    }
    ui.label("MenuInfo20", 24, {1137, 360}).tinted(kOrange);
    ui.label("MenuInfo29", 16, {1137, 339}).tinted(kOrange);
}

void HomeScreen::addSummon(Ui ui) {
    // Added before the button so that the glow lies behind it; it plays at a quarter of its speed.
    ui.skeleton("Common_Light", {70, 324}, 0.35f).playing("Mv").setTimeScale(0.25f);
    Button& button = ui.button("Main_Summon", {70, 327}, {kMenu, MenuTag::OpenSummon});
    levelLock(ui, button, accountLevel_, unlock_level::kSummon, {70, 327}, {70, 372});
    ui.label("MenuInfo19", 18, {70, 296}).tinted(kYellow);
}

void HomeScreen::addBadges(Ui ui) {
    const auto add = [&](Vec2 at, int neededLevel = 0) {
        // Below the needed level the badge is made transparent, not hidden, so switching its
        // visibility later does not bring it out over a lock.
        return &badge(ui, "Main_Point01.png", at).faded(accountLevel_ < neededLevel ? 0 : kOpaque);
    };
    // The second badge belongs to the quest button, 19 to its right, and so shares its level; the
    // third sits beside the missions, which need none.
    homeBadge = {add({360, 155}), add({kWidth - 224, 528}, unlock_level::kQuests), add({kWidth - 306, 528})};
    summonBadge = add({102, 330}, unlock_level::kSummon);
}

}  // namespace kestrune::lobby
