// The actions that order other actions, and those that take no time.

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/time/actions.h"

namespace kestrune::act {
namespace {

// Its advance hands back the whole of dt, so in a sequence the next step still gets all of the
// frame's time.
class Instant final : public Cloneable<Instant> {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}

    Leftover advance(Run run, float dt) override {
        effect_(run.node);
        return dt;
    }

private:
    std::function<void(Node&)> effect_;
};

class Sequence final : public Cloneable<Sequence> {
public:
    explicit Sequence(std::vector<Action> steps) : steps_(std::move(steps)) {}

    void start(Node& node) override { enter(node, 0); }

    // Time that a step does not use goes to the next one within the same call: with 0.1 s to spend
    // and 0.04 s left of a delay, the following step gets 0.06 s. Otherwise a chain of steps would
    // fall behind by part of a frame at each change. An empty sequence gives all of dt back.
    Leftover advance(Run run, float dt) override {
        while (current_ < steps_.size()) {
            const Leftover leftover = steps_[current_]->advance(run, dt);
            // The step may have stopped this very action, for instance from a call; the next step
            // must then not begin.
            if (!leftover || run.stopped) return std::nullopt;
            dt = *leftover;
            enter(run.node, current_ + 1);
        }
        return dt;
    }

    void interrupt(Node& node) override {
        // Of all the steps only the current one has begun without ending, so it alone is told.
        if (current_ < steps_.size()) steps_[current_]->interrupt(node);
    }

private:
    void enter(Node& node, std::size_t step) {
        current_ = step;
        if (current_ < steps_.size()) steps_[current_]->start(node);
    }

    std::vector<Action> steps_;
    std::size_t current_ = 0;
};

class Together final : public Cloneable<Together> {
public:
    explicit Together(std::vector<Action> parts) {
        for (Action& action : parts) parts_.push_back({std::move(action)});
    }

    void start(Node& node) override {
        for (auto& [action, ended] : parts_) {
            ended = false;
            action->start(node);
        }
    }

    // The whole lasts as long as its longest part, so the smallest leftover counts: parts that
    // leave 0.07 s and 0.02 s of a step give 0.02 s. A part still under way counts as 0, and one
    // that ended in an earlier step is passed over. With no parts, dt comes back whole.
    Leftover advance(Run run, float dt) override {
        float least = dt;
        for (auto& [action, ended] : parts_) {
            if (ended || run.stopped) continue;
            const Leftover leftover = action->advance(run, dt);
            ended = leftover.has_value();
            least = std::min(least, leftover.value_or(0));
        }
        return std::ranges::all_of(parts_, &Part::ended) ? Leftover(least) : std::nullopt;
    }

    void interrupt(Node& node) override {
        for (auto& [action, ended] : parts_) {
            if (!ended) action->interrupt(node);
        }
    }

private:
    struct Part {
        Action action;
        bool ended = false;
    };

    std::vector<Part> parts_;
};

class Repeat final : public Cloneable<Repeat> {
public:
    /// Without `times`, for ever.
    Repeat(std::optional<int> times, Action action) : times_(times), action_(std::move(action)) {}

    void start(Node& node) override {
        done_ = 0;
        action_->start(node);
    }

    Leftover advance(Run run, float dt) override {
        // The first pass may only be finishing a round from an earlier frame, so it says nothing
        // about how long a full round takes; later passes do. A count of 0 or less skips the loop
        // and gives dt back.
        for (bool isFreshRound = false; !times_ || done_ < *times_; isFreshRound = true) {
            const Leftover leftover = action_->advance(run, dt);
            if (!leftover || run.stopped) return std::nullopt;
            // Started anew before the endless case returns below, so that the next frame finds the
            // action ready.
            action_->start(run.node);
            if (times_) ++done_;
            // An endless round that takes no time must not hold the frame.
            if (!times_ && isFreshRound && *leftover >= dt) return std::nullopt;
            dt = *leftover;
        }
        return dt;
    }

    void interrupt(Node& node) override { action_->interrupt(node); }

private:
    std::optional<int> times_;
    Action action_;
    int done_ = 0;
};

}  // namespace

Action sequence(std::vector<Action> steps) {
    return Action::of<Sequence>(std::move(steps));
}

Action together(std::vector<Action> parts) {
    return Action::of<Together>(std::move(parts));
}

Action repeat(int times, Action action) {
    return Action::of<Repeat>(times, std::move(action));
}

Action forever(Action action) {
    return Action::of<Repeat>(std::nullopt, std::move(action));
}

Action call(std::function<void()> function) {
    return Action::of<Instant>([function = std::move(function)](Node&) { function(); });
}

Action after(float seconds, std::function<void()> function) {
    return sequence(delay(seconds), call(std::move(function)));
}

Action show() {
    return Action::of<Instant>(&Node::show);
}

Action hide() {
    return Action::of<Instant>(&Node::hide);
}

Action removeSelf() {
    return Action::of<Instant>(&Node::removeFromParent);
}

}  // namespace kestrune::act
