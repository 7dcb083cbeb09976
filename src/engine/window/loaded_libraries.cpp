/*
 * Collects the names of the loaded libraries, then reopens each with a flag that forbids
 * unloading.
 */
#include "engine/window/loaded_libraries.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

namespace kestrune {

void pinLoadedLibraries() {
    using Names = std::vector<std::string>;
    const auto note = [](dl_phdr_info* library, std::size_t, void* names) {
        static_cast<Names*>(names)->emplace_back(library->dlpi_name);
        return 0;
    };
    Names names;
    dl_iterate_phdr(note, &names);
    // RTLD_NOLOAD brings in nothing new; the handles are left open.
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace kestrune
