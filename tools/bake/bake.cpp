/*
 * Runs the text, document, font and sound plans, then the three art plans, which share one
 * ArtJobs, in one oven. The oven must finish before its count and faults are read.
 */
#include "bake/bake.h"

#include "bake/jobs/art_jobs.h"
#include "bake/jobs/plain_jobs.h"
#include "bake/sound/sound_jobs.h"

namespace kestrune::bake {

Outcome bakeAssets(const Folders& folders, const TextureKey& key) {
    Oven oven(folders.baked);
    for (const auto plan : {textJobs, documentJobs, fontJobs, soundJobs}) oven.run([&] { return plan(folders); });

    ArtJobs art(folders, key, oven);
    oven.run([&] { return art.catalogues(); });
    oven.run([&] { return art.drawings(); });
    oven.run([&] { return art.sheets(); });

    oven.finish();
    return {oven.jobsRun(), oven.faults()};
}

}  // namespace kestrune::bake
