#include "lobby/panels/screens.h"

#include "app/ui/widgets.h"
#include "lobby/panels/depth.h"
#include "lobby/panels/menu_commands.h"
#include "lobby/panels/popup_motions.h"

namespace kestrune::lobby {
namespace {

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
      missionLayer(ui.z(depth::kMissions).layer().at({0, -500}).hidden()) {
    for (Layer*& layer : screenLayer) layer = &ui.z(depth::kScreen).layer().hidden();
    showHome();
}

void Screens::furnish(Ui ui) {
    for (Layer*& layer : aboveTopBar_) layer = &ui.z(depth::kTopBar + 1).layer().hidden();
    for (const Screen screen : {Screen::Heroes, Screen::Servants, Screen::Artifacts}) {
        ui.in((*this)[screen]).z(0).image("Common_BgBlack80.png", {kMiddle, 285}).scaled({20, 8.93f});
    }
    addMissionFrame(ui.z(depth::kScreen).in(missionLayer));
}

void Screens::open(Screen screen) {
    hideAllBut(screen);
    background.hide();
    aboveTopBar(screen).show();
    (*this)[screen].setPosition({0, -kScreen.height});
    LayerInOutUpDownCallback((*this)[screen], Popup::In);
}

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
