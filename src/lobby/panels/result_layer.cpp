/*
 * Clears its stage at each opening and closing, and times later steps on the layer itself so that
 * closing can cancel them.
 */
#include "lobby/panels/result_layer.h"

#include "engine/time/actions.h"
#include "lobby/panels/widgets.h"

namespace kestrune::lobby {

// The stage is a layer within the layer, so it can be emptied while the outer one remains.
ResultLayer::ResultLayer(Ui ui, float middle, Command close)
    : middle(middle), layer_(modalLayer(ui, close)), stage_(ui.in(ui.in(layer_).layer()).z(10)), close_(close) {}

Ui ResultLayer::open() {
    close();
    // Until its button shows, what it plays has been paid for and not yet seen.
    layer_.onBack(Cover::Back::Keep).show();
    backdrop(stage_, 100, middle);
    stage_.image("Common_RiteSky.png", {middle, 320});
    return stage_;
}

void ResultLayer::close() {
    // Waiting steps may refer to what stands on the stage, so they go first.
    layer_.stopActions();
    stage_.parent().removeChildren();
    layer_.hide();
}

void ResultLayer::after(float seconds, std::function<void()> step) {
    layer_.run(act::after(seconds, std::move(step)));
}

void ResultLayer::addButton(std::string_view captionKey, float y) {
    captionedButton(stage_.z(13), "Common_SelectYes", {middle, y}, close_, captionKey, 30, 1);
    layer_.onBack(close_);
}

}  // namespace kestrune::lobby
