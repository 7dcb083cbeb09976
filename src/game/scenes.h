#pragma once

#include "app/app_context.h"

namespace kestrune {

/// The real scenes, as both entry points wire them.
SceneMakers gameScenes();

}  // namespace kestrune
