#include "lobby/panels/screens.h"

#include "lobby/panels/depth.h"
#include "lobby/panels/popup_motions.h"

namespace kestrune::lobby {

Screens::Screens(Ui ui)
    : background(ui.z(depth::kBackground).layer()),
      missionLayer(ui.z(depth::kMissions).layer().at({0, -500}).hidden()) {
    for (Layer*& layer : screenLayer) layer = &ui.z(depth::kScreen).layer().hidden();
    for (const Screen screen : {Screen::Heroes, Screen::Servants, Screen::Artifacts}) {
        ui.in((*this)[screen]).z(0).image("Common_BgBlack80.png", {kMiddle, 285}).scaled({20, 8.93f});
    }
    showHome();
}

void Screens::open(Screen screen) {
    hideAllBut(screen);
    background.hide();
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
    for (Layer* layer : screenLayer) {
        if (layer != &(*this)[screen]) layer->hide();
    }
}

}  // namespace kestrune::lobby
