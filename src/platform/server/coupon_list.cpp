/*
 * Reads the list from the top and stops at the first line whose first word is the code, so a later
 * duplicate has no effect.
 */
#include "platform/server/coupon_list.h"

#include <fstream>
#include <sstream>

namespace kestrune {

std::optional<int> listedUseCount(const std::filesystem::path& list, std::string_view code) {
    std::ifstream lines(list);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string listed;
        if (!(words >> listed) || listed != code) continue;
        int count = 0;
        // With no number after the code, the count stays 0.
        words >> count;
        return count;
    }
    return std::nullopt;
}

}  // namespace kestrune
