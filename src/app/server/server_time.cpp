#include "app/server/server_time.h"

#include <charconv>

#include "engine/core/json.h"

namespace kestrune {

std::optional<ServerTime> parseServerTime(std::string_view reply) {
    const auto [root, ok] = parseJson(reply);
    const std::string text = jsonText(jsonMember(root, "TIME"));
    constexpr std::size_t kSecondsStart = 17;
    if (!ok || text.size() < kSecondsStart) return std::nullopt;

    const auto part = [&text](std::size_t start, std::size_t length = 2) {
        const auto digits = std::string_view(text).substr(start, length);
        int number = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), number);
        return number;
    };
    return ServerTime{.text = text,
                      .year = part(0, 4),
                      .month = part(5),
                      .day = part(8),
                      .hour = part(11),
                      .minute = part(14),
                      .second = part(kSecondsStart),
                      .version = jsonInt(jsonMember(root, "VER")),
                      .weekDay = jsonInt(jsonMember(root, "WEEK"))};
}

}  // namespace kestrune
