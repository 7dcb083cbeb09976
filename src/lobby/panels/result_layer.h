#pragma once

#include "app/ui/ui.h"
#include "engine/scene/cover.h"

namespace kestrune::lobby {

/// A black screen on which one outcome is played. Nothing beneath it can be touched, and closing it ends all that
/// runs on its stage. The back key does what its button does, and nothing before the button shows.
class ResultLayer {
public:
    ResultLayer(Ui ui, float middle, Command close);

    /// Shows the layer with an empty stage, and returns a pen for that.
    Ui open();
    void close();
    bool isShown() const { return layer_.isVisible(); }

    /// Calls `step` later, unless the layer has been closed or opened again by then.
    void after(float seconds, std::function<void()> step);
    /// Adds the button that closes the layer.
    void addButton(std::string_view captionKey, float y = 94);

    const float middle;

private:
    Cover& layer_;
    Ui stage_;
    Command close_;
};

}  // namespace kestrune::lobby
