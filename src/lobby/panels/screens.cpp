/*
 * Switches between full-screen layers by hiding all but one and sliding that one in or out. The
 * constructor makes the layers, and `furnish` adds pictures and the companion layers above the top
 * bar. `furnish` must run before `open` or `close`, since both go through `hideAllBut`, which uses
 * those companion layers.
 */
#include "lobby/panels/screens.h"

#include "lobby/panels/depth.h"
#include "lobby/panels/menu_commands.h"
#include "lobby/panels/popup_motions.h"
#include "lobby/panels/widgets.h"

namespace kestrune::lobby {
namespace {

/// What closes each screen but the home screen, which has nothing to close.
constexpr std::array kCloses{MenuTag::CloseHeroes, MenuTag::CloseServants, MenuTag::CloseArtifacts};

void addMissionFrame(Ui ui) {
    ui.image("Common_BgBrown90_2.png", {641, 235}).scaled({960, 472});
    ui.image("Common_BgTop01.png", {167, 521});
    ui.image("Common_BgTop01.png", {1114, 521}).flipped();
    ui.image("Common_BgTopCenter01.png", {641, 521}).scaled({934, 1});
    closeButton(ui, {1080, 520}, {kMenu, MenuTag::ClosePanel});
}

}  // namespace

Screens::Screens(Ui ui)
    : background(ui.z(depth::kBackground).layer()),
      missionLayer(fullScreenLayer(ui.z(depth::kMissions), {kMenu, MenuTag::ClosePanel}).at({0, -500})) {
    screenLayer[0] = &ui.z(depth::kScreen).layer();
    // The home screen was made above without a close command, so `kCloses` starts one later:
    // screen 1 takes entry 0.
    for (std::size_t screen = 1; screen < screenLayer.size(); ++screen) {
        screenLayer[screen] = &fullScreenLayer(ui.z(depth::kScreen), {kMenu, kCloses[screen - 1]});
    }
}

void Screens::furnish(Ui ui) {
    // One step above the top bar's depth, and hidden until `open` shows the one that belongs to
    // its screen.
    for (Layer*& layer : aboveTopBar_) layer = &ui.z(depth::kTopBar + 1).layer().hidden();
    for (const Screen screen : {Screen::Heroes, Screen::Servants, Screen::Artifacts}) {
        ui.in((*this)[screen]).z(0).image("Common_BgBlack80.png", {kMiddle, 285}).scaled({20, 8.93f});
    }
    addMissionFrame(ui.z(depth::kScreen).in(missionLayer));
}

void Screens::open(Screen screen) {
    // This hides the screen's own layer above the top bar too, so that layer must be shown after
    // it, not before.
    hideAllBut(screen);
    background.hide();
    aboveTopBar(screen).show();
    (*this)[screen].setPosition({0, -kScreen.height});
    LayerInOutUpDownCallback((*this)[screen], Popup::In);
}

// The closing screen stays visible for its slide, while the scenery and the home screen are
// already back behind it.
void Screens::close(Screen screen) {
    hideAllBut(screen);
    LayerInOutUpDownCallback((*this)[screen], Popup::Out);
    background.show();
    showHome();
}

void Screens::hideAllBut(Screen screen) {
    for (Layer* layer : aboveTopBar_) layer->hide();
    for (Layer* layer : screenLayer) {
        if (layer != &(*this)[screen]) layer->hide();
    }
}

}  // namespace kestrune::lobby
