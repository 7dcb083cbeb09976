/*
 * Holds helpers for hashing, splitting text, handling whole files and sharing work among threads.
 * A file that cannot be read or written becomes a Fault that names it. In contrast, inParallel
 * lets the other items go on when one throws a standard exception, and hands back the texts at the
 * end.
 */
#include "bake/support.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/core/files.h"

namespace kestrune::bake {
namespace {

std::size_t threadCount() {
    const char* setting = std::getenv("KESTRUNE_BAKE_JOBS");
    // Text that is no number counts as 0, like an unset variable, and leads to the number of
    // cores. That may be reported as 0 too, hence the minimum of 1.
    const long wanted = setting ? std::strtol(setting, nullptr, 10) : 0;
    return wanted > 0 ? wanted : std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

std::uint64_t digest(std::string_view bytes) {
    std::uint64_t sum = 0xcbf29ce484222325;
    // Read as unsigned, so that bytes above 127 give the same sum where char is signed.
    for (const unsigned char byte : bytes) sum = (sum ^ byte) * 0x100000001b3;
    // Stirred, so that texts which differ only in their last letter still differ in every bit.
    sum = (sum ^ sum >> 32) * 0x9e3779b97f4a7c15;
    return sum ^ sum >> 29;
}

std::vector<std::string> wordsOf(std::string_view text, std::string_view separators) {
    const std::string gaps = " \t\r\n" + std::string(separators);
    std::vector<std::string> words;
    for (auto start = text.find_first_not_of(gaps); start != text.npos;) {
        // At the last word `end` may be npos; substr then stops at the end of the text, and the
        // next search finds nothing. Gaps in a row yield no empty words.
        const auto end = text.find_first_of(gaps, start);
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(gaps, end);
    }
    return words;
}

std::string load(const std::filesystem::path& file) {
    auto bytes = readFile(file);
    if (!bytes) throw Fault("cannot read " + file.string());
    return std::move(*bytes);
}

void save(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream stream(file, std::ios::binary);
    // The flush comes before the test, so that an error which shows only when the buffer is
    // written out is caught.
    if (!stream.write(bytes.data(), std::ssize(bytes)).flush()) throw Fault("cannot write " + file.string());
}

std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder, std::string_view extension) {
    std::vector<std::filesystem::path> files;
    if (!is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().native().ends_with(extension)) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

std::vector<std::string> inParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::vector<std::string> faults(count);
    std::atomic<std::size_t> next = 0;
    const auto worker = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (const std::exception& fault) {
                faults[index] = fault.what();
            }
        }
    };
    std::vector<std::jthread> threads(std::min(count, threadCount()));
    for (auto& thread : threads) thread = std::jthread(worker);
    // Joins the threads, which must come before the erase because they still write to `faults`.
    // Each index has its own slot, so no lock is needed and the texts stay in order of index.
    threads.clear();
    std::erase(faults, "");
    return faults;
}

}  // namespace kestrune::bake
