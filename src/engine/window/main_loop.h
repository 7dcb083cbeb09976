#pragma once

#include <functional>

namespace kestrune {

class Application;
class Window;

/// Steps the application in real time and shows it, until the director has ended or the window is closed. While the
/// window is minimised or hidden the application is in the background, and only `idle` is called, a few times a second.
void runMainLoop(Window& window, Application& application, const std::function<void()>& idle = {});

}  // namespace kestrune
