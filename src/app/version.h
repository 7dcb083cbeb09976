#pragma once

namespace kestrune {

/// The game's version, as the server counts it and as the player reads it.
inline constexpr int gi_localVersion = 10303;
inline constexpr const char* kVersionText = "Ver.1.3.3";

}  // namespace kestrune
