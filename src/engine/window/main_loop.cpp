/*
 * Waits until the next step is due, reads events, steps the application and draws, and changes to
 * a slower loop while the window is out of sight. An event or a step can end the run, so isRunning
 * is asked again before each further step and before drawing.
 */
#include "engine/window/main_loop.h"

#include <thread>

#include "engine/scene/application.h"
#include "engine/window/step_pacer.h"
#include "engine/window/window.h"

namespace kestrune {
namespace {

constexpr std::chrono::milliseconds kIdleInterval{250};

StepPacer::Time now() {
    return std::chrono::steady_clock::now();
}

bool isRunning(const Window& window) {
    return !window.isClosed() && !director().hasEnded();
}

void stayInBackground(Window& window, Application& application, const std::function<void()>& idle) {
    application.enterBackground();
    while (isRunning(window) && window.isOutOfSight()) {
        window.pumpEvents(kIdleInterval);
        if (idle) idle();
    }
    if (isRunning(window)) application.enterForeground();
}

}  // namespace

void runMainLoop(Window& window, Application& application, const std::function<void()>& idle) {
    StepPacer pacer(now());
    while (isRunning(window)) {
        std::this_thread::sleep_until(pacer.due());
        window.pumpEvents();
        if (window.isOutOfSight()) {
            stayInBackground(window, application, idle);
            // A new pacer counts from now, so that the time in the background is not made up with
            // a burst of steps.
            pacer = StepPacer(now());
            continue;
        }
        for (int steps = pacer.takeSteps(now()); steps > 0 && isRunning(window); --steps) application.step();
        if (isRunning(window)) window.present();
    }
}

}  // namespace kestrune
