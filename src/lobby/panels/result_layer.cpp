#include "lobby/panels/result_layer.h"

#include "app/ui/touch_shield.h"
#include "app/ui/widgets.h"
#include "engine/time/actions.h"

namespace kestrune::lobby {

ResultLayer::ResultLayer(Ui ui, float middle, Command close)
    : middle(middle), layer_(ui.layer().hidden()), stage_(ui.in(layer_).z(10)), close_(close) {}

Ui ResultLayer::open() {
    close();
    layer_.show();
    stage_.add<TouchShield>();
    backdrop(stage_, 100, middle);
    stage_.image("Common_RiteSky.png", {middle, 320});
    return stage_;
}

void ResultLayer::close() {
    layer_.stopActions();
    layer_.removeChildren();
    layer_.hide();
}

void ResultLayer::after(float seconds, std::function<void()> step) {
    layer_.run(act::after(seconds, std::move(step)));
}

void ResultLayer::addButton(std::string_view captionKey, float y) {
    captionedButton(stage_.z(13), "Common_SelectYes", {middle, y}, close_, captionKey, 30, 1);
}

}  // namespace kestrune::lobby
