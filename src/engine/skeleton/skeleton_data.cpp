/*
 * Reads a skeleton's JSON into bones, parts and animations, and gives up on the whole when a bone,
 * frame or channel cannot be matched. Bones come first, since parts and tracks name them by index.
 * Each part takes its picture from the atlas, and each track becomes a curve aimed at one field of
 * Channels.
 */
#include "engine/skeleton/skeleton_data.h"

#include <map>

#include "engine/draw/sheet.h"

namespace kestrune {
namespace {

const std::map<std::string, float Channels::*> kChannels{
    {"x", &Channels::x},           {"y", &Channels::y},           {"rotate", &Channels::rotate},
    {"scaleX", &Channels::scaleX}, {"scaleY", &Channels::scaleY}, {"opacity", &Channels::opacity}};

const std::map<std::string, Ease> kEases{
    {"smooth", Ease::Smooth}, {"linear", Ease::Linear}, {"in", Ease::In}, {"out", Ease::Out}, {"step", Ease::Step}};

std::optional<int> boneOf(const Json::Value& json, const SkeletonData& data) {
    const int bone = jsonInt(jsonMember(json, "bone"), -1);
    return bone >= 0 && bone < std::ssize(data.bones) ? std::optional(bone) : std::nullopt;
}

std::optional<Track> readTrack(const Json::Value& json) {
    std::vector<Curve::Key> keys;
    for (const Json::Value& pair : jsonMember(json, "keys")) {
        const auto [seconds, value] = jsonVec2(pair);
        keys.push_back({seconds, value});
    }
    // The curve searches its keys by time and needs them sorted. Keys at the same second keep the
    // order of the text, so from that second on the later one counts.
    std::ranges::stable_sort(keys, {}, &Curve::Key::seconds);
    const auto channel = kChannels.find(jsonText(jsonMember(json, "channel")));
    const auto ease = kEases.find(jsonText(jsonMember(json, "ease")));
    // A curve cannot be built without keys, so such a track is refused, as is an unknown channel.
    // An unknown ease merely becomes Smooth.
    if (keys.empty() || channel == kChannels.end()) return std::nullopt;
    return Track{channel->second, {std::move(keys), ease == kEases.end() ? Ease::Smooth : ease->second}};
}

bool readBones(const Json::Value& bones, SkeletonData& data) {
    for (const Json::Value& bone : bones) {
        const int parent = jsonInt(jsonMember(bone, "parent"), -1);
        // A parent must have been read already: bone 2 may hang from 0 or 1, but not from itself
        // or bone 3. Posing relies on this.
        if (parent >= std::ssize(data.bones)) return false;
        data.bones.push_back({parent, jsonVec2(jsonMember(bone, "at")), jsonFloat(jsonMember(bone, "opacity"), 1)});
    }
    return !data.bones.empty();
}

bool readParts(const Json::Value& parts, const Sheet& atlas, SkeletonData& data) {
    for (const Json::Value& part : parts) {
        const auto bone = boneOf(part, data);
        const auto frame = atlas.find(jsonText(jsonMember(part, "frame")));
        if (!bone || frame == atlas.end()) return false;
        // A copy, so that the box set here belongs to this part alone and other parts can use the
        // same frame.
        Picture picture = frame->second;
        picture.box = jsonRect(jsonMember(part, "box"));
        data.parts.push_back({*bone, picture, jsonMember(part, "add") == true ? Blend::Add : Blend::Normal});
    }
    return true;
}

bool readAnimations(const Json::Value& animations, SkeletonData& data) {
    for (auto json = animations.begin(); json != animations.end(); ++json) {
        Animation& animation = data.animations[json.name()];
        animation.duration = std::max(0.f, jsonFloat(jsonMember(*json, "duration")));
        // One list per bone, even if it stays empty, because posing looks tracks up by bone index.
        animation.tracksOfBone.resize(data.bones.size());
        for (const Json::Value& each : jsonMember(*json, "tracks")) {
            const auto bone = boneOf(each, data);
            auto track = readTrack(each);
            if (!bone || !track) return false;
            animation.tracksOfBone[*bone].push_back(std::move(*track));
        }
    }
    return true;
}

}  // namespace

std::optional<SkeletonData> parseSkeleton(std::string_view text, const Sheet& atlas) {
    const auto [root, ok] = parseJson(text);
    SkeletonData data;
    const bool isSound = ok && readBones(jsonMember(root, "bones"), data) &&
                         readParts(jsonMember(root, "parts"), atlas, data) &&
                         readAnimations(jsonMember(root, "animations"), data);
    return isSound ? std::optional(std::move(data)) : std::nullopt;
}

}  // namespace kestrune
