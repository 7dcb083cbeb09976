/*
 * Turns an animation element into tracks of sorted keys, one per bone and channel, and samples
 * them. readAnimation hands each track child to addTracks, which checks the ease and attribute
 * names and parses keys through readKeys. valueAt relies on that work: it needs keys that are
 * sorted and not empty, and an ease found in kEases.
 */
#include "bake/art/animation.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "bake/art/value.h"
#include "bake/support.h"

namespace kestrune::bake {
namespace {

// Each ease maps progress between two keys, from 0 up to 1, to a blend weight. A constant 0 holds
// the earlier key until the next one is reached.
const std::map<std::string, double (*)(double)> kEases = {
    {"smooth", [](double t) { return t * t * (3 - 2 * t); }},
    {"linear", [](double t) { return t; }},
    {"in", [](double t) { return t * t; }},
    {"out", [](double t) { return t * (2 - t); }},
    {"step", [](double) { return 0.0; }},
};

/// The channels that each attribute of a track drives.
const std::map<std::string, std::vector<std::string>> kChannels = {
    {"x", {"x"}},           {"y", {"y"}},           {"rotate", {"rotate"}},   {"scale", {"scaleX", "scaleY"}},
    {"scaleX", {"scaleX"}}, {"scaleY", {"scaleY"}}, {"opacity", {"opacity"}}, {"bone", {}},
    {"ease", {}},
};

std::vector<Key> readKeys(const std::string& text, double factor) {
    std::vector<Key> keys;
    for (const std::string& word : wordsOf(text, ",;")) {
        const auto colon = word.find(':');
        // A word without a colon is a key at time 0. The substr below still works, since npos + 1
        // wraps to 0 and takes the whole word.
        const double time = colon == word.npos ? 0 : numberIn(word.substr(0, colon));
        keys.push_back({time, numberIn(word.substr(colon + 1)) * factor});
    }
    // Stable, so keys that share a time keep their written order and the last one written holds
    // from that time on.
    std::ranges::stable_sort(keys, {}, &Key::time);
    return keys;
}

/// A later track replaces an earlier one for the same bone and channel.
void addTracks(const Element& element, const std::vector<Bone>& bones, double scale, std::vector<Track>& tracks) {
    const std::string ease = element.get("ease", "smooth");
    if (!kEases.contains(ease)) throw Fault("there is no ease '" + ease + "'");
    const auto names = wordsOf(element.need("bone"));
    for (const auto& [attribute, text] : element.attributes) {
        if (!kChannels.contains(attribute)) throw Fault("there is no channel '" + attribute + "'");
        for (const std::string& channel : kChannels.at(attribute)) {
            const auto keys = readKeys(text, channel == "x" || channel == "y" ? scale : 1);
            for (int bone = 0; bone < std::ssize(bones); ++bone) {
                // Skipping empty key lists here is what lets valueAt dereference a key without a
                // check.
                if (keys.empty() || std::ranges::count(names, bones[bone].name) == 0) continue;
                std::erase_if(tracks, [&](const Track& old) { return old.bone == bone && old.channel == channel; });
                tracks.push_back({bone, channel, ease, keys});
            }
        }
    }
}

}  // namespace

Animation readAnimation(const Element& element, const std::vector<Bone>& bones, double scale) {
    Animation animation{element.need("name"), numberIn(element.need("duration"))};
    if (animation.duration <= 0) throw Fault("the duration must be above 0");
    element.forEach([&](const Element& track) {
        if (track.tag != "track") return;
        within("track " + track.get("bone"), [&] { addTracks(track, bones, scale, animation.tracks); });
    });
    return animation;
}

double valueAt(const Track& track, double time) {
    const auto next = std::ranges::upper_bound(track.keys, time, {}, &Key::time);
    if (next == track.keys.begin()) return next->value;
    const Key& last = next[-1];
    if (next == track.keys.end()) return last.value;
    // The divisor is above 0, as upper_bound gives last.time <= time < next->time. With keys 0:0
    // and 0.5:10 and ease "in", time 0.25 is halfway, eased to 0.25, giving 2.5.
    return std::lerp(last.value, next->value, kEases.at(track.ease)((time - last.time) / (next->time - last.time)));
}

}  // namespace kestrune::bake
