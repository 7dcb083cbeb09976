/*
 * Plans the jobs that turn art files into catalogues, then into pictures and skeletons, then into
 * sheets. catalogues() fills files_, drawings() reads the finished catalogues into entries_, and
 * sheets() looks on disk for the pictures that were drawn. So the three are called once each, in
 * that order, with the jobs of one round finished before the next is planned. The jobs point back
 * into this object, which must outlive their runs.
 */
#include "bake/jobs/art_jobs.h"

#include <fmt/core.h>

#include "bake/jobs/formats.h"
#include "bake/jobs/plain_jobs.h"
#include "bake/support.h"
#include "engine/core/files.h"
#include "engine/draw/texture_container.h"

namespace kestrune::bake {
namespace {

namespace fs = std::filesystem;

/// Part of every recipe: raise it when the same sources would now be baked differently.
constexpr char kMethod[] = "art 1\n";

const fs::path kPictureFolder = "Sprite";
const fs::path kSkeletonFolder = "Spine";

std::string fileNameOf(const Entry& picture) {
    return picture.name + ".png";
}

// pictureJob() writes to this path, and sheets() and bakeSheet() look there, so a change here
// moves all of them together.
fs::path pixelsOf(const Entry& picture) {
    return (picture.sheet.empty() ? kPictureFolder : kCacheFolder / "frames") / fileNameOf(picture);
}

// The file is relative to the sources: "art/hero.xml" is listed in ".cache/art/hero.xml.list".
fs::path catalogueOf(const std::string& file) {
    return kCacheFolder / (file + ".list");
}

void bakeSkeleton(const Skeleton& skeleton, const fs::path& folder) {
    const auto parts = renderParts(skeleton, skeleton.density);
    std::vector<Bitmap> frames;
    std::vector<FrameLabel> labels;
    for (const auto& [bone, box, bitmap] : parts) {
        // The name is the count of frames so far, so it must be taken before the push: "0", "1"
        // and so on. skeletonJson() numbers the same parts in the same order. The parts are
        // already trimmed, so the ink fills the whole size.
        labels.push_back({std::to_string(frames.size()), {box.width, box.height}, {0, 0, box.width, box.height}});
        frames.push_back(straightened(bitmap));
    }
    const Atlas atlas = within("skeleton " + skeleton.name, [&] { return pack(frames); });
    save(folder / (skeleton.name + ".json"), toText(skeletonJson(skeleton, parts)));
    save(folder / (skeleton.name + ".atlas"), toText(atlasJson(skeleton.name + ".png", atlas, labels)));
    save(folder / (skeleton.name + ".png"), encodePng(atlas.texture));
}

void bakeSheet(const std::string& sheet, const std::vector<Entry>& entries, const fs::path& baked,
               const TextureKey& key) {
    std::vector<Bitmap> frames;
    std::vector<FrameLabel> labels;
    for (const Entry& entry : entries) {
        const Bitmap whole = decodePng(load(baked / pixelsOf(entry)));
        Area ink = inkOf(whole);
        // A fully transparent picture keeps its whole area, so that it still has a frame in the
        // sheet.
        if (ink.empty()) ink = {0, 0, whole.width, whole.height};
        // Points to the pixel, for each axis apart because their sizes were rounded apart. A
        // picture 50 points wide on 100 pixels gives 0.5, so ink that starts at pixel 10 starts at
        // point 5.
        const Point pixel{entry.size.x / whole.width, entry.size.y / whole.height};
        frames.push_back(cropped(whole, ink));
        labels.push_back({fileNameOf(entry),
                          entry.size,
                          {ink.x * pixel.x, ink.y * pixel.y, ink.width * pixel.x, ink.height * pixel.y}});
    }
    const Atlas atlas = pack(frames);
    save(baked / kPictureFolder / (sheet + ".plist"), toText(atlasJson(sheet + ".pvr.ccz", atlas, labels)));
    save(baked / kPictureFolder / (sheet + ".pvr.ccz"), sealTexture(encodePng(atlas.texture), key));
}

}  // namespace

std::vector<Job> ArtJobs::catalogues() {
    std::vector<Job> jobs;
    for (const fs::path& path : filesIn(folders_.sources / "art", ".xml")) {
        const std::string file = path.lexically_relative(folders_.sources);
        const auto list = [this, file] {
            save(folders_.baked / catalogueOf(file), writeCatalogue(library_.drawings(file)));
        };
        try {
            // The fingerprint may throw, and then the file is not added to files_, so the later
            // rounds pass over it.
            jobs.push_back({{catalogueOf(file)}, kMethod + library_.fingerprint(file), list});
            files_.push_back(file);
        } catch (const Fault& fault) {
            oven_.report(fault.what());
        }
    }
    return jobs;
}

std::vector<Job> ArtJobs::drawings() {
    // Must come first: the jobs keep references to the elements of entries_, which would dangle if
    // the vector grew afterwards.
    readCatalogues();
    std::vector<Job> jobs;
    jobs.reserve(entries_.size());
    for (const Entry& entry : entries_) jobs.push_back(entry.isSkeleton ? skeletonJob(entry) : pictureJob(entry));
    return jobs;
}

std::vector<Job> ArtJobs::sheets() {
    std::map<std::string, std::vector<Entry>> sheets;
    // Starts as an object, so that without pictures the list is written as {} and not as null.
    Json::Value places = Json::objectValue;
    for (const Entry& entry : entries_) {
        // A picture that could not be drawn has been reported, and must not take its sheet with it.
        if (entry.isSkeleton || !exists(folders_.baked / pixelsOf(entry))) continue;
        // A picture on its own is listed with its size in points, one in a sheet with the name of
        // the sheet's list.
        places[fileNameOf(entry)] =
            entry.sheet.empty() ? jsonList({entry.size.x, entry.size.y}) : entry.sheet + ".plist";
        if (!entry.sheet.empty()) sheets[entry.sheet].push_back(entry);
    }
    std::vector<Job> jobs{writingJob(folders_, kPictureFolder / "pictures.json", toText(places))};
    for (auto& [sheet, entries] : sheets) jobs.push_back(sheetJob(sheet, std::move(entries)));
    return jobs;
}

void ArtJobs::readCatalogues() {
    std::map<std::pair<bool, std::string>, std::string> homes;
    for (const std::string& file : files_) {
        // A catalogue that cannot be read counts as empty, so its file adds no entries.
        for (Entry& entry : readCatalogue(readFile(folders_.baked / catalogueOf(file)).value_or(""), file)) {
            // The key includes the kind, so a picture and a skeleton may share a name, but two
            // pictures may not, even in different sheets. The first file in the order of files_
            // keeps the name; a later one is reported and dropped.
            const auto [home, isNew] = homes.emplace(std::pair(entry.isSkeleton, entry.name), file);
            if (isNew) {
                entries_.push_back(std::move(entry));
            } else {
                oven_.report(fmt::format("{}: {} is already drawn in {}", file, entry.name, home->second));
            }
        }
    }
}

Job ArtJobs::pictureJob(const Entry& entry) {
    const auto draw = [this, &entry] {
        const Picture& picture = library_.drawings(entry.file).pictures.at(entry.index);
        // PNG stores straight alpha, while renderPicture() gives premultiplied pixels.
        save(folders_.baked / pixelsOf(entry), encodePng(straightened(renderPicture(picture, picture.density))));
    };
    return {{pixelsOf(entry)}, kMethod + entry.fingerprint, [&entry, draw] { within(entry.file, draw); }};
}

Job ArtJobs::skeletonJob(const Entry& entry) {
    const auto draw = [this, &entry] {
        bakeSkeleton(library_.drawings(entry.file).skeletons.at(entry.index), folders_.baked / kSkeletonFolder);
    };
    // The files are listed one by one below, so the loss of a single one makes the whole skeleton
    // due again.
    Job job{{}, kMethod + entry.fingerprint, [&entry, draw] { within(entry.file, draw); }};
    for (const char* ending : {".json", ".atlas", ".png"})
        job.outputs.push_back(kSkeletonFolder / (entry.name + ending));
    return job;
}

Job ArtJobs::sheetJob(const std::string& sheet, std::vector<Entry> entries) const {
    std::string recipe = kMethod + sealTexture(sheet, key_);  // Changes with the key.
    // Adding, removing, renaming or redrawing a picture changes the recipe. This must be done
    // before the entries are moved into the job below.
    for (const Entry& entry : entries) recipe += entry.name + ' ' + entry.fingerprint + '\n';
    // Holds its own copies of the name and the entries, because those in sheets() are gone when
    // the job runs.
    const auto fill = [this, sheet, entries = std::move(entries)] {
        within("sheet " + sheet, [&] { bakeSheet(sheet, entries, folders_.baked, key_); });
    };
    return {{kPictureFolder / (sheet + ".plist"), kPictureFolder / (sheet + ".pvr.ccz")}, recipe, fill};
}

}  // namespace kestrune::bake
