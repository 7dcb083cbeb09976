/*
 * Shows a servant with a speech bubble over a dimmed overlay, and builds the quest haul on top of
 * that same notice. `showServantNotice` hands back a pen inside the overlay's content, so whatever
 * is drawn with it goes away with the overlay. The shared node name is how `closeServantNotice`
 * finds a notice again.
 */
#include "lobby/panels/servant_notice.h"

#include <ranges>

#include "app/ui/dimmed.h"
#include "engine/scene/cover.h"
#include "lobby/panels/notice_commands.h"
#include "lobby/panels/reward_icons.h"
#include "lobby/panels/unit_traits.h"

namespace kestrune::lobby {
namespace {

constexpr const char* kName = "ServantNotice";

}  // namespace

Ui showServantNotice(Ui ui, ServantId servant, std::string_view textKey, float fontSize) {
    Dimmed& notice = ui.add<Dimmed>().named(kName);
    notice.onBack({kDismiss, Notice::Servant});
    notice._onDimmedTouchCallback = [](Dimmed& touched, Vec2) { touched.removeFromParent(); };
    ui = ui.in(notice._contentNode);
    ui.skeleton(servantSkeleton(servant), {260, 180}, 2).playing("MV");
    ui.image("Play_SpeechBubble.png", {605, 337});
    ui.label(textKey, fontSize, {619, 370}).aligned(Align::Centre).tinted(kYellow).fitted(360);
    return ui;
}

void closeServantNotice(Node& scene) {
    // Searches from the last child back, and among direct children only, so `scene` must be the
    // node the notice was added to. It returns at once, as the removal changes the list being
    // walked.
    for (const std::unique_ptr<Node>& child : std::views::reverse(scene.children())) {
        if (child->name() == kName) return child->removeFromParent();
    }
}

void showQuestHaul(Ui ui, ServantId servant, const QuestHaul& haul) {
    constexpr float kPitch = 115;
    ui = showServantNotice(ui, servant, haul.bonus ? "MenuInfo33" : "MenuInfo34", haul.bonus ? 30 : 26);
    // Keeps the row centred on 595: three entries stand at 480, 595 and 710, two at 537.5 and
    // 652.5.
    Vec2 at{haul.bonus ? 595 - kPitch : 595 - kPitch / 2, 290};
    // Each call moves `at` one pitch to the right, so the order of the calls is the order on
    // screen.
    const auto list = [&](Goods goods) -> Sprite& {
        Sprite& icon = smallIcon(ui, goods.kind, at);
        ui.literal(timesText(goods.amount), 18, at + Vec2{24, 0}).anchored(anchor::kLeft).tinted(kGreen);
        at.x += kPitch;
        return icon;
    };
    list(haul.materials).scaled(0.7f);
    if (haul.bonus) list(*haul.bonus);
    list(haul.keys);
    if (haul.bonus) ui.skeleton("Firecracker", {568, 320}).playing("MV", Play::Once);
}

}  // namespace kestrune::lobby
