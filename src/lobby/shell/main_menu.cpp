/*
 * Turns the menu tags into actions. menuCallback drops a tag that something open covers, plays its
 * click, performs it, and then lets the guide hear it. Performing tries leaveHome first, then
 * comeHome, then a switch for the rest; the first two also hide or show the home screen, so a tag
 * belongs in just one of the three. Some actions send a further tag through menuCallback, which
 * then takes the whole path itself.
 */
#include "app/sound/sounds.h"
#include "app/ui/inventory_popup.h"
#include "engine/core/log.h"
#include "engine/scene/director.h"
#include "lobby/guide/guide.h"
#include "lobby/online/options.h"
#include "lobby/online/rankings.h"
#include "lobby/online/shop.h"
#include "lobby/panels/overlays.h"
#include "lobby/panels/popup_motions.h"
#include "lobby/panels/profile_popup.h"
#include "lobby/progression/forge.h"
#include "lobby/progression/heroes.h"
#include "lobby/progression/units.h"
#include "lobby/rules/unlock_levels.h"
#include "lobby/shell/game_title.h"
#include "lobby/world/events.h"
#include "lobby/world/world.h"
#include "platform/platform.h"

namespace kestrune::lobby {
namespace {

using enum MenuTag;

// Lies above the loader's limit of three prompts, so a written review ends the asking at once.
constexpr int kReviewWritten = 5;

/// The click of a tag that is not refused; null where the handler plays its own, or none.
const char* soundOf(MenuTag tag) {
    switch (tag) {
        case CloseInventory:
        case CloseGoddess:
        case CloseHeroes:
        case CloseServants:
        case CloseArtifacts:
        case CloseQuests:
        case CloseBlessings:
        case CloseRankings:
        case No:
        case CloseSpare:
        case CloseSound:
        case ClosePanel:
        case CloseOptions:
        case CloseGoddessInfo: return sfx::kClose;
        case Stay:
        case OpenConfirm:
        case Yes:
        case OpenSpare:
        case CloseRewards:
        case ConfirmSound: return sfx::kConfirm;
        case OpenGoddess:
        case OpenHeroes:
        case OpenServants:
        case OpenArtifacts:
        case OpenAdventure:
        case OpenQuests:
        case OpenGoddessInfo:
        case FirstProfile:
        case SecondProfile:
        case ThirdProfile:
        case OpenProfile:
        case PreviousProfile:
        case NextProfile:
        case OpenGoddessFigures:
        case OpenMissions:
        case OpenWorldMap:
        case OpenShop:
        case OpenMissionFrame:
        case OpenOptions:
        case OpenBlessings:
        case OpenRankings: return sfx::kOpen;
        // Some of these sound later on their way: StartTraining once its checks have passed,
        // RefillActionPoints through the OpenConfirm that its dialog sends, and the inventory tags
        // in InventoryInfo. Adding them above would play two sounds.
        default: return nullptr;
    }
}

/// Whether something that is open keeps the tag from acting.
bool isCovered(const GameTitle& lobby, MenuTag tag) {
    // These pass whatever is open. The test goes by the order of the enumerators, so a tag
    // inserted between the two would pass as well.
    if (tag >= PutOffReview && tag <= Quit) return false;
    // From here on a story or a summon result holds back every tag, the closing ones included.
    if (lobby.guide->isStoryShown() || lobby.forge->isSummonResultShown()) return true;
    // The shop and OpenMissionFrame slide in this same layer, so it stands for more than the
    // missions.
    const bool missionsOpen = lobby.screens.missionLayer.isVisible();
    switch (tag) {
        case OpenHeroes:
        case OpenServants:
        case OpenArtifacts: return missionsOpen || lobby.options->isOpen();
        case OpenQuests:
        case OpenMissions:
        case OpenOptions: return missionsOpen || lobby.inventory->isOpen();
        case OpenWorldMap:
        case OpenShop:
        case OpenMissionFrame: return missionsOpen;
        // Closing tags and the rest are not held back by an open panel; otherwise it could not be
        // closed.
        default: return false;
    }
}

// Putting it off counts up from the stored value, say from 1 to 2, while writing jumps straight to
// the final mark. The popup may be absent, and then nothing is stored.
void answerReview(GameTitle& lobby, bool writes) {
    if (!lobby.overlays->reviewPopup) return;
    playEffect(writes ? sfx::kConfirm : sfx::kClose);
    lobby.overlays->reviewPopup->hide();
    lobby.profile.set(flag::kReview, writes ? kReviewWritten : lobby.profile.get(flag::kReview) + 1);
    if (writes) lobby.app.platform.device().openUrl(lobby.app.platform.settings().storePage);
}

// The refusals are ordered: a missing leader gets a toast, too low a level ends silently, and
// having no floors left gets a toast. The floor count is only read here. The difficulty follows
// the player's progress.
void startTraining(GameTitle& lobby) {
    ProfileStore& profile = lobby.profile;
    if (!lobby.hasLeader()) return lobby.toast(Message::NoLeader);
    if (lobby.accountLevel() < unlock_level::kTraining) return;
    if (profile.LoadData(key::kTrainingFloors) <= 0) return lobby.toast(Message::NoTrainingLeft);
    playEffect(sfx::kConfirm);
    lobby.startBattle(StageMode::progress(), difficultyOfProgress(profile.LoadData(key::kProgress)), true);
}

// The counts are set before the first slot is described. InventoryInfo plays the opening sound.
void openInventory(GameTitle& lobby) {
    lobby.inventory->open();
    lobby.InventorySet();
    lobby.InventoryInfo(0);
}

// Goes back to the first slot, since a slot chosen on one page means a different good on the
// other.
void showInventoryPage(GameTitle& lobby, InventoryPopup::Page page) {
    lobby.inventory->showPage(page);
    lobby.InventoryInfo(0);
}

void openScreen(GameTitle& lobby, Screen screen, std::string_view logText) {
    lobby.screens.open(screen);
    // The heroes' screen does not belong to the units area, so only servants and artifacts are
    // announced to it.
    if (screen != Screen::Heroes) lobby.units->screenOpened(screen);
    logLine("{}", logText);
}

// The area behind the screen is told first, then the party is read again, as it may have been
// changed there, and only then does the home screen come back with its badges.
void closeScreen(GameTitle& lobby, Screen screen) {
    lobby.screens.close(screen);
    if (screen == Screen::Heroes) lobby.heroes->screenClosed();
    if (screen == Screen::Servants) lobby.forge->screenClosed(UnitKind::Servant);
    if (screen == Screen::Artifacts) lobby.forge->screenClosed(UnitKind::Artifact);
    lobby.changeMainKnight();
    lobby.returnHome();
}

// One tag closes the missions, the shop and the profile popup alike. It does not ask which of them
// is open but hides them all.
void closePanel(GameTitle& lobby) {
    LayerInOutUpDownCallback(lobby.screens.missionLayer, Popup::Out);
    lobby.events->hideMissions();
    lobby.shop->hideShop();
    lobby.profiles->profilePopup.hide();
    lobby.returnHome();
}

/// The tags that open something in the home screen's place; false for any other.
bool leaveHome(GameTitle& lobby, MenuTag tag) {
    switch (tag) {
        case OpenGoddess: lobby.heroes->showGoddess(true); break;
        case OpenAdventure: lobby.world->openAdventure(); break;
        case OpenQuests: lobby.events->showQuests(true); break;
        case OpenOptions: lobby.options->open(); break;
        case OpenProfile:
            // The figures are refreshed before the popup turns by zero places, which shows a
            // profile without moving on to another.
            lobby.changeMainKnight();
            lobby.heroes->changeUpSpriteSetting();
            lobby.profiles->turn(0);
            break;
        case FirstProfile:
        case SecondProfile:
        case ThirdProfile: lobby.profiles->open(placeOf(tag, FirstProfile)); break;
        case OpenMissions: lobby.events->showMissions(); break;
        case OpenShop: lobby.shop->showShop(); break;
        case OpenSpare: break;
        default: return false;
    }
    // Slides in only after the switch has put the missions or the shop in place. Tags that fell to
    // the default have already returned, so the home screen stays for them.
    if (tag == OpenMissions || tag == OpenShop) LayerInOutUpDownCallback(lobby.screens.missionLayer, Popup::In);
    lobby.screens.hideHome();
    return true;
}

/// The tags that bring it back; false for any other.
bool comeHome(GameTitle& lobby, MenuTag tag) {
    switch (tag) {
        case CloseGoddess: lobby.heroes->showGoddess(false); break;
        case CloseQuests:
            lobby.events->showQuests(false);
            lobby.events->PushSet();
            break;
        case CloseOptions: lobby.options->close(); break;
        case CloseSpare: break;
        default: return false;
    }
    // Screens and panels with more to tidy up, such as CloseHeroes and ClosePanel, call returnHome
    // from their own functions and so are not listed above.
    lobby.returnHome();
    return true;
}

void perform(GameTitle& lobby, MenuTag tag) {
    if (leaveHome(lobby, tag) || comeHome(lobby, tag)) return;
    switch (tag) {
        case OpenInventory: return openInventory(lobby);
        case CloseInventory: return lobby.inventory->close();
        case InventoryGoods: return showInventoryPage(lobby, InventoryPopup::Page::Items);
        case InventoryMaterials: return showInventoryPage(lobby, InventoryPopup::Page::Materials);

        case ChooseFirstHero:
        case ChooseSecondHero:
        case ChooseThirdHero:
            // The slot is chosen first, then OpenHeroes goes through the dispatcher for its cover
            // check and sound. That inner call finishes first, so the guide hears OpenHeroes
            // before the choosing tag.
            lobby.heroes->choosePartySlot(placeOf(tag, ChooseFirstHero));
            return lobby.menuCallback(OpenHeroes);
        case OpenHeroes: return openScreen(lobby, Screen::Heroes, "KnightSkeleton");
        case OpenServants: return openScreen(lobby, Screen::Servants, "ServantSkeleton");
        case OpenArtifacts: return openScreen(lobby, Screen::Artifacts, "ArtifectSkeleton");
        case CloseHeroes: return closeScreen(lobby, Screen::Heroes);
        case CloseServants: return closeScreen(lobby, Screen::Servants);
        case CloseArtifacts: return closeScreen(lobby, Screen::Artifacts);
        case ClosePanel: return closePanel(lobby);

        case PreviousProfile: return lobby.profiles->turn(-1);
        case NextProfile: return lobby.profiles->turn(1);
        case OpenGoddessInfo:
        case OpenGoddessFigures: return lobby.heroes->showGoddessInfo(true);
        case CloseGoddessInfo: return lobby.heroes->showGoddessInfo(false);
        case OpenBlessings: return lobby.heroes->showBlessings(true);
        case CloseBlessings: return lobby.heroes->showBlessings(false);
        case OpenSummon: return lobby.forge->summoning.open();
        case OpenWorldMap: return lobby.world->openWorldMap();
        case StartTraining: return startTraining(lobby);
        // Moves the frame alone: unlike OpenMissions, it neither fills the missions nor hides the
        // home screen.
        case OpenMissionFrame: return LayerInOutUpDownCallback(lobby.screens.missionLayer, Popup::In);

        case OpenRankings: return lobby.rankings->open();
        case CloseRankings: return lobby.rankings->close();
        case TotalLeaderboard:
        case StageLeaderboard:
        case StarLeaderboard:
        // The board is taken from the tag's place in its group, so the four tags must stay in a
        // row and in the order of Board.
        case TimeLeaderboard: return lobby.rankings->showLeaderboard(Board{placeOf(tag, TotalLeaderboard)});

        case RefillActionPoints: return lobby.offers.offerRefill();
        case OpenConfirm: return lobby.overlays->confirm.confirmLayer.show();
        case No: return lobby.offers.decline();
        case Yes: return lobby.offers.accept();
        case CloseRewards: return lobby.treasury.closeRewards();
        case PutOffReview:
        case WriteReview: return answerReview(lobby, tag == WriteReview);
        case Stay: return lobby.overlays->exitPopup->hide();
        case Quit: return director().end();
        default: return;
    }
}

}  // namespace

// Needs every area it asks, the guide among them, so no tag may arrive before the loader is
// through. A covered tag is neither heard nor logged. The guide hears a tag after its action, and
// so finds the lobby as that action left it.
void GameTitle::menuCallback(MenuTag tag) {
    if (isCovered(*this, tag)) return;
    if (const char* sound = soundOf(tag)) playEffect(sound);
    perform(*this, tag);
    guide->hear({kMenu, tag});
    logLine("menuCallback = {}", static_cast<int>(tag));
}

void GameTitle::InventoryInfo(int slot) {
    playEffect(sfx::kOpen);
    inventory->describe(slot);
    const bool onMaterials = inventory->page() == InventoryPopup::Page::Materials;
    // Materials are logged after the items: slot 2 on their page appears as kSlots + 2, which
    // tells the two pages apart in the log.
    logLine("InventoryInfo num = {}", onMaterials ? slot + InventoryPopup::kSlots : slot);
}

}  // namespace kestrune::lobby
