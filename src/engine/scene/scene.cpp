/*
 * Passes commands to the handlers bound under their dispatcher's name, with clicks and holds kept
 * in separate maps.
 */
#include "engine/scene/scene.h"

namespace kestrune {

bool Scene::dispatch(const Command& command) {
    if (const auto handler = clickHandlers_.find(command.dispatcher.name); handler != clickHandlers_.end()) {
        handler->second(command.tag);
        return true;
    }
    // A click on a name bound only for holding runs nothing, yet counts as known.
    return holdHandlers_.contains(command.dispatcher.name);
}

void Scene::dispatchHold(const Command& command, TouchPhase phase) {
    const auto handler = holdHandlers_.find(command.dispatcher.name);
    if (handler != holdHandlers_.end()) handler->second(phase);
}

void Scene::bindHold(Dispatcher dispatcher, std::function<void(TouchPhase)> handler) {
    // The key only views the name, so its text must outlive the scene.
    holdHandlers_[dispatcher.name] = std::move(handler);
}

}  // namespace kestrune
