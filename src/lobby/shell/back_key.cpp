#include <algorithm>
#include <optional>

#include "app/sound/sounds.h"
#include "app/ui/inventory_popup.h"
#include "lobby/guide/guide.h"
#include "lobby/online/options.h"
#include "lobby/panels/overlays.h"
#include "lobby/panels/popup_motions.h"
#include "lobby/panels/profile_popup.h"
#include "lobby/progression/forge.h"
#include "lobby/progression/heroes.h"
#include "lobby/progression/units.h"
#include "lobby/shell/game_title.h"
#include "lobby/world/events.h"
#include "lobby/world/world.h"

namespace kestrune::lobby {
namespace {

struct Exit {
    bool isOpen;
    Command close;
};

/// What closes the first open panel. The order is not that in which they stack.
std::optional<Command> firstExit(GameTitle& lobby) {
    const Adventure& adventure = lobby.world->adventure;
    const Screens& screens = lobby.screens;
    Forge& forge = *lobby.forge;
    const Exit exits[]{
        {lobby.guide->isStoryShown(), kStorySkip},
        {lobby.events->isEventPopupOpen(), {kEventCallback, EventTag::Close}},
        {lobby.world->dungeons.map.worldMapLayer.isVisible(), {kMap, MapTag::Close}},
        {adventure.screen.adventureLayer.isVisible(), {kAdventureMap, AdventureTag::Close}},
        {adventure.popup.stagePopup.isVisible(), {kMap, MapTag::CloseStagePopup}},
        {adventure.list.stageListLayer.isVisible(), {kMap, MapTag::CloseStageList}},
        {lobby.offers.isOpen(), {kMenu, MenuTag::No}},
        {lobby.inventory->isOpen(), {kMenu, MenuTag::CloseInventory}},
        {lobby.heroes->isGoddessShown(), {kMenu, MenuTag::CloseGoddess}},
        {lobby.events->areQuestsOpen(), {kMenu, MenuTag::CloseQuests}},
        {lobby.profiles->profilePopup.isVisible() || screens.missionLayer.isVisible(), {kMenu, MenuTag::ClosePanel}},
        {lobby.options->isOpen(), {kMenu, MenuTag::CloseOptions}},
        {isScaledIn(lobby.overlays->rewards.rewardPopup), {kMenu, MenuTag::CloseRewards}},
        {lobby.heroes->isElementBoxShown(), {kKnight, KnightTag::CloseBox}},
        {lobby.heroes->isStoryBoxShown(), {kKnight, KnightTag::CloseStory}},
        {screens[Screen::Heroes].isVisible(), {kMenu, MenuTag::CloseHeroes}},
        {isScaledIn(forge.summoning.page.summonPopup), {kServantCallback, UnitTag::ServantCloseSummon}},
        {forge.enhancing(UnitKind::Servant).isOpen(), {kServantCallback, UnitTag::ServantCloseEnhance}},
        {forge.isSummonResultShown(), {kServantCallback, UnitTag::CloseSummonResult}},
        {forge.fusing(UnitKind::Servant).evolveResultLayer.isShown(), {kServantCallback, UnitTag::CloseEvolveResult}},
        {screens[Screen::Servants].isVisible(), {kMenu, MenuTag::CloseServants}},
        {screens[Screen::Artifacts].isVisible(), {kMenu, MenuTag::CloseArtifacts}},
    };
    const auto exit = std::ranges::find(exits, true, &Exit::isOpen);
    return exit == std::end(exits) ? std::nullopt : std::optional(exit->close);
}

}  // namespace

void GameTitle::onKeyReleased(Key key) {
    if (key != kBackKey || loadingShield_) return;
    // A lesson needs the panel under its hole.
    if (guide->isTeaching() && !guide->isStoryShown()) return;
    Layer& exitPopup = *overlays->exitPopup;
    if (const std::optional<Command> close = firstExit(*this); close && !exitPopup.isVisible()) {
        dispatch(*close);
        return;
    }
    playEffect(sfx::kConfirm);
    exitPopup.setVisible(!exitPopup.isVisible());
}

}  // namespace kestrune::lobby
