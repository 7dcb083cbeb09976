/*
 * Builds the JSON for atlases and skeletons, and converts JSON to and from text. Drawings have y
 * down, while the boxes, bones and tracks written here have y up, so the y values are flipped on
 * the way. Skeleton lengths are also divided by the load scale. Frames, labels and parts are
 * matched by their order alone.
 */
#include "bake/jobs/formats.h"

#include <json/reader.h>
#include <json/writer.h>

#include "bake/support.h"

namespace kestrune::bake {
namespace {

Json::Value trackJson(const Track& track, double duration, double unit) {
    // Only the channels "x" and "y" are lengths. At load scale 2 the unit is 0.5, so a y of 10
    // becomes -5.
    const double factor = track.channel == "x" ? unit : track.channel == "y" ? -unit : 1;
    Json::Value json;
    json["bone"] = track.bone;
    json["channel"] = track.channel;
    json["ease"] = track.ease;
    // Key times are fractions of the animation: 0.5 of a duration of 2 is written as 1.
    for (const Key& key : track.keys) json["keys"].append(jsonList({key.time * duration, key.value * factor}));
    return json;
}

}  // namespace

Json::Value atlasJson(const std::string& textureName, const Atlas& atlas, const std::vector<FrameLabel>& labels) {
    Json::Value json;
    json["texture"] = textureName;
    json["pixels"].append(atlas.texture.width);
    json["pixels"].append(atlas.texture.height);
    // Walks the atlas in step with the labels, so it must hold at least as many frames, in the
    // same order.
    for (auto place = atlas.frames.begin(); const auto& [name, size, ink] : labels) {
        Json::Value& frame = json["frames"][name];
        for (const int number : {place->x, place->y, place->width, place->height}) frame["rect"].append(number);
        frame["size"] = jsonList({size.x, size.y});
        // Measures from the bottom: in a picture 100 high, ink at 10 from the top and 30 high
        // starts at 100 - 10 - 30 = 60.
        frame["box"] = jsonList({ink.x, size.y - ink.y - ink.height, ink.width, ink.height});
        ++place;
    }
    return json;
}

Json::Value skeletonJson(const Skeleton& skeleton, const std::vector<RenderedPart>& parts) {
    const double unit = 1 / skeleton.loadScale;
    Json::Value json;
    for (const Bone& bone : skeleton.bones) {
        // A bone is placed relative to its parent's pivot; one with a negative parent, relative to
        // the origin.
        const Point from = bone.parent < 0 ? Point() : skeleton.bones[bone.parent].pivot;
        Json::Value& entry = json["bones"].append({});
        entry["parent"] = bone.parent;
        entry["at"] = jsonList({(bone.pivot.x - from.x) * unit, (from.y - bone.pivot.y) * unit});
        entry["opacity"] = bone.opacity;
    }
    for (int frame = 0; const auto& [bone, box, bitmap] : parts) {
        const Point pivot = skeleton.bones[bone].pivot;
        Json::Value& entry = json["parts"].append({});
        entry["bone"] = bone;
        entry["frame"] = std::to_string(frame++);
        // The lower left corner, seen from the bone's pivot. With the pivot at y 100 and a box at
        // 60 that is 20 high, it lies 20 above the pivot, before scaling.
        entry["box"] = jsonList(
            {(box.x - pivot.x) * unit, (pivot.y - box.y - box.height) * unit, box.width * unit, box.height * unit});
        entry["add"] = skeleton.bones[bone].glows;
    }
    json["animations"] = Json::objectValue;
    for (const Animation& animation : skeleton.animations) {
        Json::Value& entry = json["animations"][animation.name];
        entry["duration"] = animation.duration;
        entry["tracks"] = Json::arrayValue;
        for (const Track& track : animation.tracks) entry["tracks"].append(trackJson(track, animation.duration, unit));
    }
    return json;
}

Json::Value jsonList(std::initializer_list<double> numbers) {
    Json::Value list;
    for (const double number : numbers) list.append(number);
    return list;
}

std::string toText(const Json::Value& json) {
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    // Four digits after the point, so 1/3 is written as 0.3333. This text also goes into
    // fingerprints and recipes, so changing a setting here makes jobs due again.
    writer["precision"] = 4;
    writer["precisionType"] = "decimal";
    return Json::writeString(writer, json);
}

Json::Value fromText(const std::string& text) {
    Json::CharReaderBuilder builder;
    builder["rejectDupKeys"] = true;
    builder["failIfExtra"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value json;
    std::string faults;
    if (!reader->parse(text.data(), text.data() + text.size(), &json, &faults)) throw Fault(faults);
    return json;
}

}  // namespace kestrune::bake
