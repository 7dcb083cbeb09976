/*
 * Plans the jobs that need no drawing: texts, documents and fonts. Texts and documents are read
 * during planning, and their full content serves as the recipe, so a job is due when that content
 * changes. A font's recipe names only its path and, where needed, its face.
 */
#include "bake/jobs/plain_jobs.h"

#include <fmt/core.h>

#include "bake/jobs/font_face.h"
#include "bake/jobs/formats.h"
#include "bake/support.h"

namespace kestrune::bake {
namespace {

namespace fs = std::filesystem;

// The source is a folder below "text", the output a path in the baked folder.
struct Renaming {
    const char* source;
    const char* output;
};

constexpr char kEnglish[] = "en";

constexpr Renaming kLanguages[] = {
    {kEnglish, "translationRQ_en.json"},
    {"kr", "translationRQ_kr.json"},
    {"jp", "translationJF_jp.json"},
    {"ti", "translationJF_Ti.json"},
};

/// A system font under the name that the game asks for. The game opens the first face of a file, so a later face of a
/// collection is written out as a font of its own.
struct FontSource {
    const char* source;
    const char* output;
    // Zero links to the file itself; another number has that face cut out of it.
    int face = 0;
};

constexpr char kNotoBold[] = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
// The faces of the collection differ in the forms of the letters they share: Japanese first, Traditional Chinese
// fourth.
constexpr int kTraditionalChineseFace = 3;

constexpr FontSource kFonts[] = {
    {"/usr/share/fonts/truetype/nanum/NanumSquareB.ttf", "fonts/TmonMonsori.ttf"},
    {"/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf", "fonts/JalnanOTF.otf"},
    {kNotoBold, "fonts/POP.otf"},
    {kNotoBold, "fonts/WCL-02.ttf", kTraditionalChineseFace},
};

using Homes = std::map<std::string, std::string>;

void mergeFile(const Json::Value& groups, const std::string& file, Homes& homes, Json::Value& texts) {
    if (!groups.isObject()) throw Fault("must be an object of groups");
    for (const std::string& group : groups.getMemberNames()) {
        if (!groups[group].isObject()) throw Fault(group + " must be an object of texts");
        for (const std::string& key : groups[group].getMemberNames()) {
            // `homes` knows only the files of the language being merged, so a key given twice
            // there is a fault, while a text from the base is replaced without complaint.
            const auto [home, isNew] = homes.emplace(fmt::format("{}/{}", group, key), file);
            if (!isNew) throw Fault(fmt::format("{} is already defined in {}", home->first, home->second));
            if (!groups[group][key].isString()) throw Fault(home->first + " must be a text");
            texts[group][key] = groups[group][key];
        }
    }
}

/// `texts`, with those of `language` written over them.
Json::Value merged(const Folders& folders, const char* language, Json::Value texts) {
    // Starts empty for each language. `texts` is taken by value, so the caller's base stays as it
    // was for the next language.
    Homes homes;
    for (const fs::path& path : filesIn(folders.sources / "text" / language, ".json")) {
        const std::string file = path.lexically_relative(folders.sources);
        within(file, [&] { mergeFile(fromText(load(path)), file, homes, texts); });
    }
    return texts;
}

}  // namespace

Job writingJob(const Folders& folders, const fs::path& output, const std::string& content) {
    // The job carries its own copy of the content and does not read the source again.
    return {{output}, content, [file = folders.baked / output, content] { save(file, content); }};
}

std::vector<Job> textJobs(const Folders& folders) {
    const Json::Value english = merged(folders, kEnglish, Json::objectValue);
    std::vector<Job> jobs;
    // A key that a language lacks keeps its English text. The English row merges the same files
    // over themselves, which changes nothing. A fault in one language throws out of the function,
    // so then no text job is planned.
    for (const auto& [language, output] : kLanguages) {
        jobs.push_back(writingJob(folders, output, toText(merged(folders, language, english))));
    }
    return jobs;
}

std::vector<Job> documentJobs(const Folders& folders) {
    const fs::path folder = folders.sources / "documents";
    std::vector<Job> jobs;
    // Keeps the path below "documents", so "a/b.txt" there becomes "a/b.txt" in the baked folder.
    for (const fs::path& file : filesIn(folder))
        jobs.push_back(writingJob(folders, file.lexically_relative(folder), load(file)));
    return jobs;
}

std::vector<Job> fontJobs(const Folders& folders) {
    std::vector<Job> jobs;
    for (const FontSource& font : kFonts) {
        const auto make = [font, file = folders.baked / font.output] {
            // Checked first, because a link to a file that does not exist would be created without
            // an error.
            if (!fs::exists(font.source))
                throw Fault(fmt::format("{} is not installed; see packages.txt", font.source));
            if (font.face == 0) return fs::create_symlink(font.source, file);
            within(font.source, [&] { save(file, fontFace(load(font.source), font.face)); });
        };
        // A change between linking and cutting out a face, or from one face to another, changes
        // the recipe and so makes the font due.
        const std::string recipe = font.face == 0 ? font.source : fmt::format("{} face {}", font.source, font.face);
        jobs.push_back({{font.output}, recipe, make});
    }
    return jobs;
}

}  // namespace kestrune::bake
