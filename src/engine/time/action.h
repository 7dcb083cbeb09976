#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace kestrune {

class Node;

/// Steps are sixtieths, which no float holds exactly; a span this close to its end has ended.
inline constexpr float kTimeSlack = 1e-4f;

/// Something that happens to a node over time.
class Motion {
public:
    /// Nothing while the motion goes on; once it has ended, the part of the step that it did not use.
    using Leftover = std::optional<float>;

    /// The node being moved, and whether this run has been stopped meanwhile, perhaps by one of its own calls.
    struct Run {
        Node& node;
        const bool& stopped;
    };

    virtual ~Motion() = default;

    virtual std::unique_ptr<Motion> clone() const = 0;
    /// Called before the first step, and again for each repeat.
    virtual void start(Node&) {}
    virtual Leftover advance(Run run, float dt) = 0;
    /// Called when the motion is stopped before its end.
    virtual void interrupt(Node&) {}
};

/// Supplies `clone` for a motion that can be copied.
template <class Self, class Base = Motion>
class Cloneable : public Base {
public:
    using Base::Base;

    std::unique_ptr<Motion> clone() const override { return std::make_unique<Self>(static_cast<const Self&>(*this)); }
};

/// A motion of a fixed duration, told how far along it is.
class Tween : public Motion {
public:
    explicit Tween(float seconds) : seconds_(seconds) {}

    void start(Node& node) final;
    Leftover advance(Run run, float dt) final;

    /// Maps the share of the time that has passed to the progress shown.
    void setPace(std::function<float(float)> pace) { pace_ = std::move(pace); }

protected:
    virtual void begin(Node&) {}
    /// `progress` runs from 0 to 1, and is exactly 1 in the last call.
    virtual void update(Node& node, float progress) = 0;

private:
    float seconds_;
    double elapsed_ = 0;
    std::function<float(float)> pace_;
};

/// A motion as a value: keep it, copy it, and run it on any number of nodes. The makers are in actions.h.
class Action {
public:
    explicit Action(std::unique_ptr<Motion> motion) : motion_(std::move(motion)) {}
    Action(const Action& other) : motion_(other.motion_->clone()) {}
    Action(Action&&) = default;
    Action& operator=(Action other) {
        motion_ = std::move(other.motion_);
        return *this;
    }

    template <class Kind, class... Arguments>
    static Action of(Arguments&&... arguments) {
        return Action(std::make_unique<Kind>(std::forward<Arguments>(arguments)...));
    }

    Motion& operator*() { return *motion_; }
    Motion* operator->() { return motion_.get(); }

private:
    std::unique_ptr<Motion> motion_;
};

}  // namespace kestrune
