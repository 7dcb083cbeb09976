#include "engine/core/numbers.h"
#include "lobby/panels/unit_cell.h"
#include "lobby/panels/unit_party_page.h"
#include "lobby/rules/unit_figures.h"

namespace kestrune::lobby {
namespace {

/// How far right of the seal of a case its mirror image has it.
constexpr float kMirroredSeal = 130;

/// One of a member's three places.
class ArtifactColumn {
public:
    ArtifactColumn(Ui ui, int place) : ArtifactColumn(ui, place, 632 + 165 * place) {}

    void show(Unit artifact, bool isOpen, int gold);

private:
    ArtifactColumn(Ui ui, int place, float x);

    const TextTable& texts_;
    LevelUpControls levelUp_;
    EnhanceGauge gauge_;
    UnitCell* artifactEquipSlot;
    Label* artifactEquipLabel;
    Label* artifactEquipAbilityNow;
    Label* artifactEquipAbilityNext;
    Button* artifactEquipUnlockButton = nullptr;  ///< The first place is always open.
};

ArtifactColumn::ArtifactColumn(Ui ui, int place, float x)
    : texts_(ui.texts()),
      levelUp_(ui.z(10), {.coin{x + 11, 352}, .button{x + 65, 319}, .hint{x + 124, 327}, .fontSize = 12},
               {kArtifactCallback, tagAt(UnitTag::ArtifactLevelUp, place)}),
      gauge_(ui.z(7), {x + 78, 267}, {x + 17, 267}) {
    // The third case is mirrored, its seal at its right, clear of the hand that the artifacts lesson bobs below the
    // transcend tab where it stands for units below grade S.
    const bool sealRight = place == kArtifactPlaces - 1;
    ui.image("Artefact_BlackBox.png", {x + 65, 397}).flipped(sealRight);
    ui.image("Artefact_Data.png", {x + 24, 201});
    ui.image("Artefact_Data.png", {x + 106, 201}).flipped();
    ui.image("Common_Blackarrow01.png", {x + 68, 180});
    // The tier stands in the row of the levels, below the hand that the artifacts lesson bobs under the transcend tab.
    artifactEquipSlot =
        &ui.add<UnitCell>(ui, UnitKind::Artifact, Command{kTakeOffArtifact, place}, UnitCell::Tier::AmongLevels)
             .at({x + 72, 422});

    const Ui top = ui.z(10);
    artifactEquipLabel = &top.label(12, {x + 65, 222}).tinted(kGreen).aligned(Align::Centre).fitted(145);
    artifactEquipAbilityNow = &top.label(12, {x + 28, 180}).tinted(kGreen);
    artifactEquipAbilityNext = &top.label(12, {x + 105, 180}).tinted(kGreen);
    top.button("Artefact_YButton", {x + 65, 65}, {kArtifactCallback, tagAt(UnitTag::OpenEnhance, place)});
    top.label("Servant36", 18, {x + 83, 70}).fitted(80);
    top.literal(std::to_string(place + 1), 18, {x + 18, 71});
    top.z(11).literal(std::to_string(place + 1), 16, {sealRight ? x + kMirroredSeal : x, 488});
    if (place == 0) return;
    artifactEquipUnlockButton = &top.button(ButtonFaces{"Artefact_Lock.png"}, {x + 65, 261},
                                            {kArtifactCallback, tagAt(UnitTag::ArtifactOpenPlace, place)});
    top.in(*artifactEquipUnlockButton)
        .literal(std::to_string(artifactPlacePrice(place)), 16, {65, 230})
        .anchored(anchor::kLeft);
}

void ArtifactColumn::show(Unit artifact, bool isOpen, int gold) {
    // The marks are for the list.
    artifact.partyMark = artifact.locked = 0;
    artifactEquipSlot->showUnit(artifact);
    levelUp_.show(isOpen ? artifact : Unit{}, gold);
    gauge_.show(isOpen ? artifact : Unit{});
    gauge_.expBack.setVisible(isOpen);
    if (artifactEquipUnlockButton) artifactEquipUnlockButton->setVisible(!isOpen);

    const auto gifts = giftsOf(UnitKind::Artifact, artifact.id);
    const std::string ability = gifts ? texts_[numbered("ArtifactAbility", gifts->number)] : "";
    artifactEquipLabel->setText(isAtEnhanceCap(artifact) ? "MAX" : ability);
    artifactEquipAbilityNow->setText(abilityFigures(UnitKind::Artifact, artifact.id, artifact.enhanceLevel));
    artifactEquipAbilityNext->setText(
        abilityFigures(UnitKind::Artifact, artifact.id, addClamped(artifact.enhanceLevel, 1)));
}

class EquippedArtifactPanel final : public UnitPartyPage {
public:
    explicit EquippedArtifactPanel(Ui ui) : columns_{{{ui, 0}, {ui, 1}, {ui, 2}}} {}

    void show(int place, const Unit& artifact, bool isOpen, int gold) override {
        columns_.at(place).show(artifact, isOpen, gold);
    }

private:
    std::array<ArtifactColumn, kArtifactPlaces> columns_;
};

}  // namespace

std::unique_ptr<UnitPartyPage> makeArtifactPage(Ui ui) {
    return std::make_unique<EquippedArtifactPanel>(ui);
}

}  // namespace kestrune::lobby
