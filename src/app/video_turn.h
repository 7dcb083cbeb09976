#pragma once

#include "app/app_context.h"

namespace kestrune {

class VideoNetwork;

/// A network that has a video, or null. The two take turns at being asked first, by the flag "adbuff".
VideoNetwork* readyNetwork(const AppContext& app);

}  // namespace kestrune
