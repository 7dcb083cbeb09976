/*
 * Writes the figures of single units and of their abilities as text. `unitFigures` loads the stats
 * of one unit by itself, with a servant's damage worked out by `Shooter`, while `abilityFigures`
 * formats what `giftsOf` returns for an enhance level. The exceptions for certain ids, in value or
 * in decimals, touch only this text and not the stats.
 */
#include "lobby/rules/unit_figures.h"

#include <fmt/core.h>

#include "lobby/rules/party_figures.h"

namespace kestrune::lobby {
namespace {

using enum UnitKind;

// The panels state this one apart from what the stats apply.
constexpr ServantId kUnderstatedServant = 152;
constexpr UnitAbility kUnderstatedAbility{4.5, 0.15};

/// The first abilities whose per cent is not written with one decimal.
constexpr struct {
    UnitKind kind;
    int id;
    int decimals;
} kDecimals[] = {{Servant, 34, 0}, {Servant, 35, 2}, {Servant, 153, 0}, {Artifact, 4, 2}, {Artifact, 151, 2}};

// Ids repeat between servants and artifacts, so a row must match in both kind and id.
int firstDecimals(UnitKind kind, int id) {
    for (const auto& row : kDecimals) {
        if (row.kind == kind && row.id == id) return row.decimals;
    }
    return 1;
}

std::string percent(double value, int decimals = 1) {
    // The inner braces take the precision from `decimals`: 4.5 with 2 gives "4.50%".
    return fmt::format("{:.{}f}%", value, decimals);
}

std::string whole(double value) {
    return fmt::format("{:.0f}", value);
}

UnitFigures ofServant(const Unit& servant) {
    const ServantBonusBlock block = loadServantData(servant);
    const Shooter shooter{block.abilitySV_attack, block.abilitySV_attackSpeed, block.abilitySV_critP,
                          block.abilitySV_critDamage};
    return {whole(shooter.damagePerSecond()),
            {whole(shooter.attack), percent(shooter.attackSpeed), percent(shooter.critP) + "(MAX90%)",
             shooter.attack > 0 ? percent(shooter.critBonus()) : "-"}};
}

UnitFigures ofArtifact(const Unit& artifact) {
    ArtifactBonusBlock block;
    loadArtefactData(block, artifact);
    const std::string defense = whole(block.abilityAF_defPlus);
    return {
        defense,
        {defense, percent(block.abilityAF_defMulP), percent(block.abilityAF_hpMulP), percent(block.abilityAF_blockP)}};
}

}  // namespace

std::optional<UnitGifts> giftsOf(UnitKind kind, int id) {
    if (kind == Artifact) return artifactGifts(id);
    auto gifts = servantGifts(id);
    // The test for `gifts` has to come first, since an id that is no servant leaves nothing to
    // change.
    if (gifts && id == kUnderstatedServant) gifts->abilities.front() = kUnderstatedAbility;
    return gifts;
}

UnitFigures unitFigures(UnitKind kind, const Unit& unit) {
    return kind == Servant ? ofServant(unit) : ofArtifact(unit);
}

std::string abilityFigures(UnitKind kind, int id, int enhanceLevel) {
    auto gifts = giftsOf(kind, id);
    // An id that is no unit of this kind gives an empty text.
    if (!gifts) return {};
    // Refers into `gifts`, which therefore has to stay alive until the text is built.
    const UnitAbility& first = gifts->abilities.front();
    std::string text =
        first.flat ? whole(first.at(enhanceLevel)) : percent(first.at(enhanceLevel), firstDecimals(kind, id));
    // With a single ability, front and back are the same one, and the size test keeps it from
    // being written twice. The second line always has one decimal.
    if (gifts->abilities.size() > 1) text += "\n" + percent(gifts->abilities.back().at(enhanceLevel));
    return text;
}

}  // namespace kestrune::lobby
