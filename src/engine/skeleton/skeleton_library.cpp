/*
 * Builds skeletons from an atlas and the JSON whose parts look up frames in it, and keeps each
 * under its name to be shared.
 */
#include "engine/skeleton/skeleton_library.h"

#include "engine/core/log.h"
#include "engine/draw/sheet.h"
#include "engine/draw/texture.h"
#include "engine/skeleton/skeleton_data.h"

namespace kestrune {
namespace {

SkeletonData readSkeleton(const AssetFiles& files, const std::string& name) {
    const Sheet atlas = parseSheet(files.read(name + ".atlas").value_or(""), [&](std::string_view texture) {
        const auto file = files.find(texture);
        return file ? std::make_shared<Texture>(*file) : nullptr;
    });
    auto data = parseSkeleton(files.read(name + ".json").value_or(""), atlas).value_or(SkeletonData{});
    // Empty data from a failed parse has no parts, so this one test reports it, along with a
    // skeleton that parsed but has nothing to draw.
    if (data.parts.empty()) reportMissing("skeleton", name);
    data.name = name;
    return data;
}

}  // namespace

struct SkeletonLibrary::State {
    const AssetFiles& files;
    NameMap<std::shared_ptr<const SkeletonData>> skeletons;
};

SkeletonLibrary::SkeletonLibrary(const AssetFiles& files) : state_(std::make_unique<State>(files)) {}

SkeletonLibrary::~SkeletonLibrary() = default;

std::shared_ptr<const SkeletonData> SkeletonLibrary::find(std::string_view name) {
    return findOrMake(state_->skeletons, name,
                      [&] { return std::make_shared<SkeletonData>(readSkeleton(state_->files, std::string(name))); });
}

void SkeletonLibrary::purge() {
    // Whoever still holds a skeleton keeps it alive by a share of its own.
    state_->skeletons.clear();
}

}  // namespace kestrune
