// The actions that change a node little by little.

#include <cmath>
#include <numbers>

#include "engine/nodes/bar.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/director.h"
#include "engine/time/actions.h"

namespace kestrune::act {
namespace {

// The end value is returned as it is, since the sum could miss it by a rounding error. A progress
// above 1, which BackOut gives, runs past `to`.
float mix(float from, float to, float progress) {
    return progress == 1 ? to : from + (to - from) * progress;
}

int mix(int from, int to, float progress) {
    return static_cast<int>(std::lround(mix(static_cast<float>(from), static_cast<float>(to), progress)));
}

Vec2 mix(Vec2 from, Vec2 to, float progress) {
    return {mix(from.x, to.x, progress), mix(from.y, to.y, progress)};
}

Color mix(Color from, Color to, float progress) {
    const auto channel = [=](int a, int b) {
        // Clamped because an overshooting pace would leave the range of a byte: from 100 to 250 at
        // 1.1 is 265, which becomes 255.
        return static_cast<std::uint8_t>(std::clamp(mix(a, b, progress), 0, 255));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

/// Reads a value when it begins, then has `write(node, that value, progress)` change the node.
template <class Read, class Write>
class Change final : public Cloneable<Change<Read, Write>, Tween> {
public:
    Change(float seconds, Read read, Write write)
        : Cloneable<Change, Tween>(seconds), read_(std::move(read)), write_(std::move(write)) {}

private:
    // std::invoke lets the reader be a lambda or a member such as &Node::position.
    void begin(Node& node) override { first_ = std::invoke(read_, node); }
    void update(Node& node, float progress) override { write_(node, first_, progress); }

    Read read_;
    Write write_;
    std::invoke_result_t<Read, Node&> first_{};
};

template <class Read, class Write>
Action change(float seconds, Read read, Write write) {
    return Action::of<Change<Read, Write>>(seconds, read, write);
}

template <class Update>
Action over(float seconds, Update update) {
    return change(
        seconds, [](Node&) { return 0; }, [=](Node& node, int, float progress) { update(node, progress); });
}

class Travel final : public Cloneable<Travel, Tween> {
public:
    enum Aim { To, By };

    Travel(float seconds, Aim aim, Vec2 goal, float height = 0, int jumps = 0)
        : Cloneable(seconds), aim_(aim), goal_(goal), height_(height), jumps_(static_cast<float>(jumps)) {}

private:
    void begin(Node& node) override {
        from_ = last_ = node.position();
        to_ = aim_ == To ? goal_ : from_ + goal_;
    }

    void update(Node& node, float progress) override {
        // What others did to the position since the last step shifts both ends of the path. On the
        // way from 0 to 100, a node put at 50 and pushed to 60 goes on from 10 to 110, so at
        // progress 0.6 it stands at 70. last_ includes the arc, or the jump itself would pass for
        // an outside move.
        const Vec2 movedByOthers = node.position() - last_;
        from_ += movedByOthers;
        to_ += movedByOthers;
        last_ = mix(from_, to_, progress);
        if (height_ != 0) {
            // The share of the current jump that is done. The parabola below is 0 at both ends and
            // `height` in the middle: with two jumps, progress 0.25 gives 0.5 and the full height,
            // progress 0.5 gives 0 and the ground.
            const float arc = std::fmod(progress * jumps_, 1.f);
            last_.y += height_ * 4 * arc * (1 - arc);
        }
        node.setPosition(last_);
    }

    Aim aim_;
    Vec2 goal_;
    float height_;
    float jumps_;
    Vec2 from_;
    Vec2 to_;
    Vec2 last_;
};

// Maps the share of the time to the share of the change. At half time with a rate of 2, In gives
// 0.25 and Out about 0.71; BackOut gives about 1.09, beyond the goal, and comes back to 1 at the
// end.
float paceOf(Ease ease, float rate, float share) {
    constexpr float kOvershoot = 1.70158f;
    const float left = share - 1;
    switch (ease) {
        case Ease::In: return std::pow(share, rate);
        case Ease::Out: return std::pow(share, 1 / rate);
        case Ease::SineOut: return std::sin(share * std::numbers::pi_v<float> / 2);
        case Ease::BackOut: return left * left * ((kOvershoot + 1) * left + kOvershoot) + 1;
    }
    return share;
}

}  // namespace

Action delay(float seconds) {
    return over(seconds, [](Node&, float) {});
}

Action moveTo(float seconds, Vec2 target) {
    return Action::of<Travel>(seconds, Travel::To, target);
}

Action moveBy(float seconds, Vec2 offset) {
    return Action::of<Travel>(seconds, Travel::By, offset);
}

Action jumpTo(float seconds, Vec2 target, float height, int jumps) {
    return Action::of<Travel>(seconds, Travel::To, target, height, jumps);
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return Action::of<Travel>(seconds, Travel::By, offset, height, jumps);
}

Action curveTo(float seconds, Vec2 firstBend, Vec2 secondBend, Vec2 target) {
    // De Casteljau's method: points are mixed in pairs, three times over, until one is left. At
    // progress 1 each mix returns its second point, so the node ends exactly on the target.
    return change(seconds, &Node::position, [=](Node& node, Vec2 start, float progress) {
        const auto between = [=](Vec2 from, Vec2 to) { return mix(from, to, progress); };
        const Vec2 middle = between(firstBend, secondBend);
        node.setPosition(
            between(between(between(start, firstBend), middle), between(middle, between(secondBend, target))));
    });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, {scale, scale});
}

Action scaleTo(float seconds, Vec2 scale) {
    return change(seconds, &Node::scale,
                  [=](Node& node, Vec2 first, float progress) { node.setScale(mix(first, scale, progress)); });
}

Action rotateTo(float seconds, float degrees) {
    return change(seconds, &Node::rotation, [=](Node& node, float first, float progress) {
        // The start is shifted by whole turns until it lies within 180 degrees of the goal: from
        // 350 to 10 the remainder is 20, so the turn runs from -10 up to 10.
        node.setRotation(mix(degrees - std::remainder(degrees - first, 360.f), degrees, progress));
    });
}

Action rotateBy(float seconds, float degrees) {
    return change(seconds, &Node::rotation, [=](Node& node, float first, float progress) {
        // Whole turns are dropped from the start, so that a turn repeated for ever does not grow
        // the angle until a float loses precision.
        node.setRotation(std::fmod(first, 360.f) + degrees * progress);
    });
}

Action fadeTo(float seconds, int opacity) {
    return change(seconds, &Node::opacity,
                  [=](Node& node, int first, float progress) { node.setOpacity(mix(first, opacity, progress)); });
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, kOpaque);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(float seconds, Color color) {
    return change(seconds, &Node::color,
                  [=](Node& node, Color first, float progress) { node.setColor(mix(first, color, progress)); });
}

Action fillTo(float seconds, float percent) {
    // A node that is no Bar makes the cast throw std::bad_cast.
    return change(
        seconds, [](Node& node) { return dynamic_cast<Bar&>(node).percent(); },
        [=](Node& node, float first, float progress) {
            dynamic_cast<Bar&>(node).setPercent(mix(first, percent, progress));
        });
}

Action fillFromTo(float seconds, float from, float to) {
    return over(seconds,
                [=](Node& node, float progress) { dynamic_cast<Bar&>(node).setPercent(mix(from, to, progress)); });
}

Action frames(float secondsEach, const std::vector<std::string>& pictures) {
    // The pictures are looked up once, here, and shared by the copies of the update.
    const auto run = std::make_shared<std::vector<Picture>>();
    for (const auto& name : pictures) run->push_back(director().pictures().find(name));
    // Without pictures, count - 1 below would be -1, which is no index.
    if (run->empty()) return delay(0);

    const auto count = static_cast<float>(run->size());
    return over(secondsEach * count, [=](Node& node, float progress) {
        // With four pictures, progress 0.5 shows index 2, and progress 1 is held at 3. The slack
        // lets a product just short of a whole number count as having reached it.
        const auto frame = static_cast<std::size_t>(std::min(progress * count + kTimeSlack, count - 1));
        dynamic_cast<Sprite&>(node).setPicture((*run)[frame]);
    });
}

Action eased(Ease ease, Action tween, float rate) {
    // Throws std::bad_cast for an action that is no Tween.
    dynamic_cast<Tween&>(*tween).setPace([=](float share) { return paceOf(ease, rate, share); });
    return tween;
}

}  // namespace kestrune::act
