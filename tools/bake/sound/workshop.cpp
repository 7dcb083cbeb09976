/*
 * Gives its owner a temporary folder and runs programs in it, waiting for each to end. What a
 * program prints, on either output, lands in a file there and becomes the return value or the text
 * of the Fault. The folder goes when the Workshop does.
 */
#include "bake/sound/workshop.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

namespace kestrune::bake {
namespace {

constexpr const char* kPrinted = "printed.txt";

}  // namespace

Words operator+(Words first, const Words& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Workshop::Workshop() {
    std::string name = std::filesystem::temp_directory_path() / "kestrune-sound-XXXXXX";
    // mkdtemp fills in the X's within the string itself, so `name` is the real path afterwards.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + name);
    folder_ = name;
}

Workshop::~Workshop() {
    std::error_code ignored;
    remove_all(folder_, ignored);
}

std::string Workshop::run(Words command) const {
    std::vector<char*> arguments;
    for (auto& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // These actions run in order: the relative name of the output file is found only after the
    // change of folder, and stderr can join stdout only once that is open.
    posix_spawn_file_actions_addchdir_np(&actions, folder_.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, kPrinted, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot run " + command[0]);

    int status = 0;
    const bool succeeded = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!succeeded) throw Fault(command[0] + " failed: " + read(kPrinted));
    return read(kPrinted);
}

}  // namespace kestrune::bake
