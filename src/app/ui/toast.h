#pragma once

#include "app/ui/ui.h"

namespace kestrune {

/// A short message over everything, gone after two seconds.
class Toast {
public:
    explicit Toast(Ui ui, float middle = kPopupMiddle);

    void PopUpText(std::string text);

private:
    Layer& toastLayer;
    Sprite& toastPanel;
    Label& toastLabel;
};

}  // namespace kestrune
