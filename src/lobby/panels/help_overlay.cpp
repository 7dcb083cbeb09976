/*
 * Lays a dimmed overlay with a clear hole over a scene, and explains the page in the hole with
 * numbered arrows and texts. The overlay is found again by its name alone, so nothing has to keep
 * a pointer to it.
 */
#include "lobby/panels/help_overlay.h"

#include <fmt/core.h>

#include "app/ui/dimmed.h"
#include "engine/scene/cover.h"
#include "lobby/panels/depth.h"
#include "lobby/panels/notice_commands.h"

namespace kestrune::lobby {
namespace {

constexpr const char* kName = "TutorialInfo";

}  // namespace

Ui showHelp(Ui scene, const HelpLayout& layout, std::string_view family, int firstText) {
    // Two overlays of one name would leave closeHelp() finding only one of them.
    closeHelp(scene.parent());
    Dimmed& overlay = scene.z(depth::kHelp).add<Dimmed>().named(kName);
    overlay.onBack({kDismiss, Notice::Help});
    overlay._onDimmedTouchCallback = [](Dimmed& touched, Vec2) { touched.removeFromParent(); };
    overlay.addStencilRect(layout.hole);
    const Ui ui = scene.in(overlay._contentNode).z(1);
    for (int arrow = 0; const Vec2 at : layout.arrows) {
        ui.image(fmt::format("{}{:02}.png", layout.pictures, ++arrow), at);
    }
    for (int text = firstText; const Vec2 at : layout.texts) {
        ui.label(numbered(family, text++), 16, at).anchored(anchor::kLeft);
    }
    // What the caller adds with this pen lies below the arrows and texts, which are at 1.
    return ui.z(0);
}

void closeHelp(Node& scene) {
    if (Node* overlay = scene.childNamed(kName)) overlay->removeFromParent();
}

}  // namespace kestrune::lobby
