/*
 * Reads the server's time text by fixed positions from a table of fields, and refuses the whole
 * reply if a needed one is bad. Reply's rules use this as a test, and readServerTime repeats it to
 * get the value.
 */
#include "app/server/server_time.h"

#include <charconv>
#include <span>

#include "app/server/reply.h"
#include "engine/core/json.h"

namespace kestrune {
namespace {

/// Where a number stands in the text of a time, and what it may be.
struct Field {
    int ServerTime::*member;
    std::size_t start;
    std::size_t length;
    int least;
    int most;
};

constexpr Field kFields[]{{&ServerTime::year, 0, 4, 1, 9999},  {&ServerTime::month, 5, 2, 1, 12},
                          {&ServerTime::day, 8, 2, 1, 31},     {&ServerTime::hour, 11, 2, 0, 23},
                          {&ServerTime::minute, 14, 2, 0, 59}, {&ServerTime::second, 17, 2, 0, 59}};

// The digits must fill the slot, so "7:" fails for an hour, as does "13" for a month. The
// separators between the slots are not looked at.
bool read(const Field& field, ServerTime& time) {
    if (time.text.size() < field.start + field.length) return false;
    const char* first = time.text.data() + field.start;
    const char* last = first + field.length;
    int& number = time.*field.member;
    return std::from_chars(first, last, number).ptr == last && number >= field.least && number <= field.most;
}

}  // namespace

std::optional<ServerTime> serverTimeOf(const Json::Value& reply, TimeReading reading) {
    const Json::Value& version = jsonMember(reply, "VER");
    const Json::Value& weekDay = jsonMember(reply, "WEEK");
    if (!reply.isObject() || !isNumberOrAbsent(version) || !isNumberOrAbsent(weekDay)) return std::nullopt;

    ServerTime time{
        .text = jsonText(jsonMember(reply, "TIME")), .version = jsonInt(version), .weekDay = jsonInt(weekDay)};
    // The seconds come last.
    const std::span fields = std::span(kFields).first(std::size(kFields) - (reading == TimeReading::ToTheMinute));
    // To the minute, 5 of the 6 fields are read and 16 characters suffice; to the second it takes
    // 19.
    for (const Field& field : fields) {
        if (!read(field, time)) return std::nullopt;
    }
    return time;
}

ServerTime readServerTime(const Answer& answer, TimeReading reading) {
    // The all-zero time results only if `reading` asks for more than the answer's rule checked.
    return serverTimeOf(answer.json(), reading).value_or(ServerTime{});
}

}  // namespace kestrune
