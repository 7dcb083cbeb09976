#pragma once

#include "app/ui/ui.h"

namespace kestrune::lobby {

// The small popups that the options open. Each is hidden at first.

Layer& addContactPopup(Ui ui);
Layer& addSavePopup(Ui ui);

/// What the load popup's status label shows while it waits for the server.
inline constexpr std::string_view kAskingServer = "Server Loading...";

struct LoadPopup {
    explicit LoadPopup(Ui ui);

    Layer& layer;
    Label& statusLabel;  ///< Tells when the server's copy was saved.
};

}  // namespace kestrune::lobby
