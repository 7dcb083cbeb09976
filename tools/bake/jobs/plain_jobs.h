#pragma once

#include "bake/job.h"

namespace kestrune::bake {

/// A job whose output is known already.
Job writingJob(const Folders& folders, const std::filesystem::path& output, const std::string& content);

/// The four translation files.
std::vector<Job> textJobs(const Folders& folders);
std::vector<Job> documentJobs(const Folders& folders);
/// The system's fonts, linked or written out under the names that the game asks for.
std::vector<Job> fontJobs(const Folders& folders);

}  // namespace kestrune::bake
