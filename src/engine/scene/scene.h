#pragma once

#include <map>

#include "engine/input/command.h"
#include "engine/scene/node.h"

namespace kestrune {

/// The root of a tree, and the keeper of the handlers that its buttons name. It is shared, so that a request can keep
/// it alive for its reply after it has been left.
class Scene : public Layer, public std::enable_shared_from_this<Scene> {
public:
    explicit Scene(std::string name) { setName(std::move(name)); }

    /// Runs the handler of a click. Returns false when the scene has no such dispatcher.
    bool dispatch(const Command& command);
    /// Tells a handler bound with `bindHold` about each phase of a touch on its button.
    void dispatchHold(const Command& command, TouchPhase phase);

    /// Of the keys only the back key comes here, when no cover has taken it; the others press buttons.
    virtual void onKeyReleased(Key) {}

protected:
    /// `handler` takes the tag as a `Tag`, or nothing.
    template <class Tag = int, class Handler>
    void bind(Dispatcher dispatcher, Handler handler) {
        if constexpr (std::is_invocable_v<Handler>) {
            clickHandlers_[dispatcher.name] = [handler](int) { handler(); };
        } else {
            clickHandlers_[dispatcher.name] = [handler](int tag) { handler(static_cast<Tag>(tag)); };
        }
    }
    /// For a button that acts while it is held.
    void bindHold(Dispatcher dispatcher, std::function<void(TouchPhase)> handler);

private:
    std::map<std::string_view, std::function<void(int)>> clickHandlers_;
    std::map<std::string_view, std::function<void(TouchPhase)>> holdHandlers_;
};

}  // namespace kestrune
