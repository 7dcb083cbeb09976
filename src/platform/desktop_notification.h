#pragma once

#include <string>

namespace kestrune {

/// Asks the desktop to show `text`, and returns at once. A desktop without notifications shows nothing.
void postDesktopNotification(const std::string& text);

}  // namespace kestrune
