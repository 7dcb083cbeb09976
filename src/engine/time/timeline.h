#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <optional>

#include "engine/time/action.h"
#include "engine/time/time_key.h"

namespace kestrune {

/// The running actions and the ticks of one node. What is stopped is only marked, and swept when no call is under way;
/// what is started during a step waits for the next.
class Timeline {
public:
    using Step = std::uint64_t;
    using Callback = std::function<void(float dt)>;
    enum class Repeats { EveryStep, AtInterval, Never };

    explicit Timeline(Node& node) : node_(node) {}

    void run(Action action, std::optional<TimeKey> key, Step now);
    /// Without a key, all of them.
    void stopActions(std::optional<TimeKey> key);
    bool hasActions() const;

    void schedule(TimeKey key, Repeats repeats, float interval, Callback callback, Step now);
    /// Without a key, all of them.
    void unschedule(std::optional<TimeKey> key);
    bool isScheduled(TimeKey key) const;

    void setPaused(bool paused) { paused_ = paused; }
    /// Goes on while the engine is paused.
    void keepTimeWhilePaused() { keepsTime_ = true; }
    bool keepsTimeWhilePaused() const { return keepsTime_; }

    void advanceActions(float dt, Step now);
    void advanceTicks(float dt, Step now);

private:
    struct Running {
        Action action;
        std::optional<TimeKey> key;
        Step born;
        bool stopped = false;
    };

    struct Tick {
        TimeKey key;
        Repeats repeats;
        float interval;
        Callback callback;
        Step born;
        float waited = 0;
        bool stopped = false;
    };

    void advance(Tick& tick, float dt);

    Node& node_;
    std::list<Running> actions_;
    std::list<Tick> ticks_;
    bool paused_ = false;
    bool keepsTime_ = false;
};

}  // namespace kestrune
