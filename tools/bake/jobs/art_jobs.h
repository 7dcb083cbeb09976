#pragma once

#include "bake/art/library.h"
#include "bake/jobs/catalogue.h"
#include "bake/jobs/oven.h"
#include "engine/core/build_settings.h"

namespace kestrune::bake {

/// Plans the art in three rounds, each of which needs the outputs of the one before.
class ArtJobs {
public:
    ArtJobs(const Folders& folders, const TextureKey& key, Oven& oven)
        : folders_(folders), key_(key), oven_(oven), library_(folders.sources) {}

    /// One job for each art file, which lists what it draws.
    std::vector<Job> catalogues();
    /// One job for each picture and each skeleton. The pictures of sheets go to the cache.
    std::vector<Job> drawings();
    /// One job for each sheet, and the list of all pictures.
    std::vector<Job> sheets();

private:
    void readCatalogues();
    Job pictureJob(const Entry& entry);
    Job skeletonJob(const Entry& entry);
    Job sheetJob(const std::string& sheet, std::vector<Entry> entries) const;

    Folders folders_;
    TextureKey key_;
    Oven& oven_;
    Library library_;
    std::vector<std::string> files_;
    std::vector<Entry> entries_;
};

}  // namespace kestrune::bake
