#pragma once

namespace kestrune {

/// Keeps every library that is loaded now until the process ends. The graphics driver holds memory in its globals,
/// which would leak each time that it was unloaded with a window.
void pinLoadedLibraries();

}  // namespace kestrune
