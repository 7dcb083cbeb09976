/*
 * Sorts the tags that a unit screen hands on and passes each to the enhancing or fusing object of
 * that screen's unit kind, so servants and artifacts share one set of tags but keep separate
 * state. What matches none of them goes on to the summon page, and only from the servants' screen.
 * Closing a screen also closes the popup, result layers and help that lie above it.
 */
#include "lobby/progression/forge.h"

#include "app/sound/sounds.h"
#include "lobby/guide/guide.h"
#include "lobby/panels/help_overlay.h"
#include "lobby/progression/units.h"
#include "lobby/shell/game_title.h"

namespace kestrune::lobby {
namespace {

/// Under the dialogs.
constexpr int kHelpDepth = depth::kDialog - 1;

void close(ResultLayer& layer) {
    playEffect(sfx::kClose);
    layer.close();
}

}  // namespace

Forge::Forge(GameTitle& lobby)
    : summoning(lobby),
      lobby_(lobby),
      servantEnhancing_(lobby, lobby.units->servants),
      artifactEnhancing_(lobby, lobby.units->artifacts),
      servantFusing_(lobby, lobby.units->servants),
      artifactFusing_(lobby, lobby.units->artifacts) {}

void Forge::onTag(UnitScreen& screen, UnitTag tag) {
    const UnitKind kind = screen.traits.kind;
    // This tag is looked up by unit kind at run time, so it cannot be a case label in the switch
    // below.
    if (tag == forgeTraitsOf(kind).closeEnhance) return enhancing(kind).close();
    if (const auto place = placeIn(tag, UnitTag::OpenEnhance, screen.traits.places))
        return enhancing(kind).open(*place);
    // The help tags must run in the order of Fusion, because the offset is cast straight to it.
    if (const auto fusion = placeIn(tag, UnitTag::Help, kFusions)) {
        playEffect(sfx::kOpen);
        return showPickHelp(lobby_.ui(kHelpDepth), kind, static_cast<Fusion>(*fusion));
    }
    switch (tag) {
        case UnitTag::Enhance: return enhancing(kind).enhance();
        case UnitTag::Evolve: return fusing(kind).confirm(Fusion::Evolve);
        case UnitTag::Transcend: return fusing(kind).confirm(Fusion::Transcend);
        case UnitTag::Awaken: return fusing(kind).confirm(Fusion::Awaken);
        case UnitTag::CloseEvolveResult: return close(fusing(kind).evolveResultLayer);
        case UnitTag::CloseRankUpResult: return close(fusing(kind).rankUpLayer);
        default:
            if (kind == UnitKind::Servant) onSummonTag(tag);
    }
}

void Forge::onSummonTag(UnitTag tag) {
    if (const auto card = placeIn(tag, UnitTag::SummonOdds, SummonPage::kCardsWithOdds))
        return summoning.toggleOdds(*card);
    switch (tag) {
        case UnitTag::OpenSummon: return summoning.open();
        case UnitTag::ClaimSixMileage: return summoning.claim(kSixMileage);
        case UnitTag::ClaimSingleMileage: return summoning.claim(kSingleMileage);
        case UnitTag::ServantCloseSummon: return summoning.close();
        case UnitTag::CloseSummonResult:
            summoning.closeResult();
            // The lesson goes on once the summon has been seen, and not while another is revealed.
            if (!isSummonResultShown() && lobby_.guide->isTeaching(Lesson::Servants))
                lobby_.units->servants.callback(UnitTag::ServantCloseSummon);
            return;
        default: return;
    }
}

void Forge::screenClosed(UnitKind kind) {
    enhancing(kind).close();
    // Closed directly and not through the helper above, so these two layers make no closing sound
    // here.
    fusing(kind).evolveResultLayer.close();
    fusing(kind).rankUpLayer.close();
    closeHelp(lobby_);
}

void Forge::refresh(UnitKind kind) {
    enhancing(kind).refresh();
    fusing(kind).refresh();
}

}  // namespace kestrune::lobby
