#include <utility>

#include "app/ui/motions.h"
#include "app/ui/widgets.h"
#include "lobby/panels/unit_party_page.h"
#include "lobby/rules/unit_figures.h"

namespace kestrune::lobby {
namespace {

// The name and the tier stand right of the figure, low enough to be clear of the hands that the lessons bob below
// the transcend tab, wherever the servant's grade puts it, and below the close button.
constexpr Vec2 kNamePlace{1025, 340};
constexpr float kNameWidth = 150;

class ServantPage final : public UnitPartyPage {
public:
    explicit ServantPage(Ui ui);

    void show(int place, const Unit& servant, bool isOpen, int gold) override;

private:
    void showFigure(ServantId id);
    void showSkill(const Unit& servant);

    Ui ui_;
    LevelUpControls levelUp_;
    EnhanceGauge gauge_;
    ServantId figureId_ = 0;
    Skeleton* figure_ = nullptr;
    Button* leaveButton_;
    Sprite* servantStarBadge;
    Label* servantUpLevelLabel;
    Label* servantUpNameLabel;
    Label* servantUpTierLabel;
    Label* servantUpSkillLabel;
    Label* servantUpSkillNowLabel;
    Label* servantUpSkillNextLabel;
};

ServantPage::ServantPage(Ui ui)
    : ui_(ui),
      levelUp_(ui.z(10), {.coin{644, 414}, .button{699, 382}, .hint{754, 391}, .fontSize = 16},
               {kServantCallback, UnitTag::ServantLevelUp}),
      gauge_(ui.z(7), {715, 255}, {653, 255}) {
    ui.image("Common_blackblank.png", {742, 197});
    ui.image("Common_blackblank.png", {982, 197}).flipped();
    ui.image("Servant_Shadow.png", {862, 291});
    servantStarBadge = &ui.image(starPicture(0), {626, 464}).anchored(anchor::kLeft);
    leaveButton_ = &ui.z(8).button(ButtonFaces{"Common_Exit02_Ort.png", "Common_Exit02_In.png"}, {920, 424},
                                   {kServantCallback, UnitTag::ServantLeaves});

    const Ui top = ui.z(10);
    captionedButton(top, "Common_SelectYes", {862, 68}, {kServantCallback, UnitTag::OpenEnhance}, "Servant36", 24, 3);
    // The values stand right of the middle, clear of the hand that the servants lesson bobs over the enhance button.
    top.image("Common_Blackarrow01.png", {988, 197});
    // At the left of the stars, clear of the hand that the servants lesson bobs over the level-up button.
    servantUpLevelLabel = &top.label(20, {636, 463});
    servantUpNameLabel = &top.label(20, kNamePlace).tinted(kYellow).fitted(kNameWidth);
    servantUpTierLabel = &top.label(24, kNamePlace + Vec2{0, 32}).tinted(kPurple);
    servantUpSkillLabel = &top.label(16, {715, 197}).tinted(kYellow).aligned(Align::Centre).fitted(170);
    servantUpSkillNowLabel = &top.label(16, {937, 197}).tinted(kGreen).aligned(Align::Centre).fitted(52);
    servantUpSkillNextLabel = &top.label(16, {1046, 197}).tinted(kGreen).aligned(Align::Centre).fitted(80);
}

void ServantPage::show(int, const Unit& servant, bool, int gold) {
    levelUp_.show(servant, gold);
    gauge_.show(servant);
    showFigure(servant.id);
    showSkill(servant);
    leaveButton_->setVisible(!servant.empty());
    servantStarBadge->hidden(servant.empty()).setPicture(starPicture(servant.star));
    servantUpLevelLabel->setText(servant.empty() ? "" : numbered("Lv.", servant.level));
    servantUpTierLabel->setText(servant.empty() ? "" : numbered("T", servant.tier));
}

void ServantPage::showFigure(ServantId id) {
    if (std::exchange(figureId_, id) == id) return;
    if (figure_) figure_->removeFromParent();
    const std::string skeleton = servantSkeleton(id);
    figure_ = skeleton.empty() ? nullptr : &ui_.skeleton(skeleton, {862, 310}).playing("MV");
}

void ServantPage::showSkill(const Unit& servant) {
    const auto gifts = giftsOf(UnitKind::Servant, servant.id);
    const auto figures = [&](int enhanceLevel) { return abilityFigures(UnitKind::Servant, servant.id, enhanceLevel); };
    const bool atCap = isAtEnhanceCap(servant);
    const TextTable& texts = ui_.texts();
    servantUpNameLabel->setText(gifts && !atCap ? texts[traitsOf(UnitKind::Servant).nameKey(servant.id)] : "");
    servantUpSkillLabel->setText(gifts ? texts[numbered("ServantBonus", gifts->number)] : "");
    servantUpSkillNowLabel->setText(figures(servant.enhanceLevel));
    servantUpSkillNextLabel->setText(atCap ? "END" : figures(servant.enhanceLevel + 1));
}

}  // namespace

std::unique_ptr<UnitPartyPage> makeServantPage(Ui ui) {
    return std::make_unique<ServantPage>(ui);
}

}  // namespace kestrune::lobby
