// Random timelines of server times, true and told wrong, against what time away must give: each date its daily reset
// once, and a catch-up of the time since the last true reply, whatever wrong time came between.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "lobby/rules/absence.h"
#include "lobby/rules/calendar.h"
#include "lobby/rules/timers.h"
#include "profile/save_stamp.h"

namespace kestrune::lobby {
namespace {

namespace chrono = std::chrono;
using Moment = chrono::sys_seconds;
using chrono::days;
using chrono::seconds;

constexpr seconds kDay{kSecondsPerDay};
/// How far behind the latest time a clock may be set back and put right without a day turning twice.
constexpr seconds kSetBack = 2 * kDay;
/// The century of the years that a save record's own time tells.
constexpr int kRecordCentury = 20;
constexpr int kTimelines = 5000;
constexpr int kPrintedTimelines = 5;
/// The time that a dungeon's cool-down starts from in the printed scripts, more than any catch-up.
constexpr int kCooldown = 90'000;
/// What the lobby's own seconds, while a script waits for it, may take off a cool-down besides the catch-up.
constexpr int kLobbySeconds = 12;

ServerTime timeAt(Moment moment) {
    const chrono::sys_days day = chrono::floor<days>(moment);
    const chrono::year_month_day date{day};
    const chrono::hh_mm_ss clock{moment - day};
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(clock.hours().count()),
            .minute = static_cast<int>(clock.minutes().count()),
            .second = static_cast<int>(clock.seconds().count()),
            .weekDay = static_cast<int>(chrono::weekday{day}.iso_encoding())};
}

Moment momentOf(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
    return chrono::sys_days{chrono::year{year} / month / day} + chrono::hours(hour) + chrono::minutes(minute) +
           seconds(second);
}

int dateAt(Moment moment) {
    return dateOf(timeAt(moment));
}

Moment momentOfDate(int date) {
    return momentOf(date / 10'000, date / 100 % 100, date % 100, 0);
}

constexpr Moment kLastTime = chrono::sys_days{chrono::year{9999} / 12 / 31} + days(1) - seconds(1);

/// A server time as the lobby is told it, with the true time at which it is told; or a restore of the copy that was
/// uploaded after an earlier reply.
struct Step {
    Moment truth;
    Moment told;
    std::optional<int> restores;  ///< The reply whose copy comes back; the times are then the truth of the restore.
};

enum class Start { Fresh, Dated, Undated };
constexpr const char* kStartNames[]{"a new profile", "a dated profile", "a profile without its date"};

struct Timeline {
    const char* name = "";
    Start start = Start::Dated;
    Moment begin;  ///< The last visit before the steps, unless the profile is new.
    std::vector<Step> steps;
};

/// What one reply gave, and what the properties made of it.
struct Seen {
    Absence absence;
    /// The bounds that the properties set on the catch-up, and whether there must be a new day.
    std::optional<int> least;
    std::optional<int> most;
    std::optional<bool> newDay;
    LastVisit restored;
    std::vector<std::string> faults;

    int caughtUp() const { return catchUpSeconds(absence.seconds); }
    void atLeast(int seconds, std::string_view why) {
        least = std::max(least.value_or(seconds), seconds);
        if (caughtUp() < seconds) faults.push_back(fmt::format("{}: caught up {} s, not {}", why, caughtUp(), seconds));
    }
    void atMost(int seconds, std::string_view why) {
        most = std::min(most.value_or(seconds), seconds);
        if (caughtUp() > seconds) faults.push_back(fmt::format("{}: caught up {} s, not {}", why, caughtUp(), seconds));
    }
    void turns(bool day, std::string_view why) {
        newDay = day;
        if (absence.newDay != day) faults.push_back(fmt::format("{}: {} new day", why, day ? "no" : "a"));
    }
    void exactly(int seconds, bool day, std::string_view why) {
        atLeast(seconds, why);
        atMost(seconds, why);
        turns(day, why);
    }
};

/// What the properties keep of the timeline so far; a restore brings back that of its copy.
struct Story {
    LastVisit visit;
    std::optional<Moment> latest;    ///< The latest time told, since the clock last went back more than `kSetBack`.
    std::optional<Moment> lastTrue;  ///< The last true reply, or the last visit before the steps.
    bool farBackSinceTrue = false;
    std::optional<Moment> previous;  ///< The truth of the reply before.
    std::set<int> datesTurned;       ///< Since the clock last went back more than `kSetBack`.
    /// The one time told ahead, while only true replies followed it: what it told, and the truth of the next reply.
    std::optional<Moment> ahead;
    std::optional<Moment> afterAhead;
    bool judged = true;
};

int capped(seconds away) {
    return catchUpSeconds(static_cast<int>(std::clamp<long long>(away.count(), 0, kSecondsPerDay)));
}

/// Whether the later time lies on a later date.
bool laterDate(Moment later, Moment earlier) {
    return dateAt(later) > dateAt(earlier);
}

class Checker {
public:
    explicit Checker(const Timeline& timeline) {
        if (timeline.start == Start::Fresh) return;
        const ServerTime begin = timeAt(timeline.begin);
        story_.visit = {.preSumTime = sumTimeOf(begin),
                        .dayOfMonth = begin.day,
                        .date = timeline.start == Start::Dated ? dateOf(begin) : 0};
        story_.latest = story_.lastTrue = story_.previous = timeline.begin;
        story_.datesTurned.insert(dateOf(begin));
    }

    std::vector<Seen> run(const Timeline& timeline) {
        std::vector<Seen> seen;
        std::vector<Story> copies;
        for (const Step& step : timeline.steps) {
            if (step.restores) {
                restore(copies[*step.restores], timeline.steps[*step.restores].told);
                seen.push_back({.restored = story_.visit});
            } else {
                seen.push_back(reply(step.truth, step.told));
            }
            everJudged_ = everJudged_ && story_.judged;
            copies.push_back(story_);
        }
        return seen;
    }

    /// Whether the properties judged the whole timeline.
    bool judgedAll() const { return everJudged_; }

private:
    /// The copy holds the latest time as the lobby kept it, with the record's own time: that of the reply, whose year
    /// it tells by its last two digits. Out of this century, the copy starts a story of its own there.
    void restore(const Story& copy, Moment toldAtUpload) {
        story_ = copy;
        const ServerTime upload = timeAt(toldAtUpload);
        story_.visit.date = saveStampDate(hourStampOf(upload));
        if (!copy.latest) return;
        // The record tells the day of the latest time by its day of the year, in which 29 February and 1 March look
        // alike: a copy whose latest time lies on one of them, past the copy's own time, is not judged.
        const ServerTime latestTime = timeAt(*copy.latest);
        const bool leapDayOrNext = chrono::year{latestTime.year}.is_leap() &&
                                   latestTime.month * 100 + latestTime.day >= 229 &&
                                   latestTime.month * 100 + latestTime.day <= 301;
        if (leapDayOrNext && dateOf(latestTime) != dateOf(upload)) story_.judged = false;
        if (upload.year / 100 == kRecordCentury) return;
        const Moment latest = momentOfDate(story_.visit.date) + (*copy.latest - chrono::floor<days>(toldAtUpload));
        story_ = {.visit = story_.visit, .latest = latest, .previous = latest, .datesTurned = {dateAt(latest)}};
    }

    Seen reply(Moment truth, Moment told) {
        Seen seen{.absence = absenceSince(story_.visit, timeAt(told))};
        const bool newDay = seen.absence.newDay;

        // Never a time below 0.
        if (seen.absence.seconds < 0) seen.faults.push_back(fmt::format("{} s away", seen.absence.seconds));
        const bool isTrue = told == truth;
        const bool setBack = story_.latest && told < *story_.latest;
        const bool farBack = setBack && told < *story_.latest - kSetBack;
        // Without its date the profile cannot tell a wrong time in another year, such as a clock set back over New
        // Year, from a true one: what follows is not judged.
        if (story_.visit.date == 0 && story_.latest && !isTrue && timeAt(told).year != timeAt(*story_.latest).year) {
            story_.judged = false;
        }

        // A clock set back by up to two days gives nothing.
        if (setBack && !farBack && !isTrue) seen.exactly(0, false, "a clock set back");
        if (isTrue && !story_.latest && !story_.lastTrue) seen.exactly(0, true, "a first visit");
        // A true reply counts the time since the last true reply and turns a later date, while no time
        // told since then stands ahead of that reply.
        if (isTrue && story_.lastTrue && !story_.farBackSinceTrue && story_.latest == story_.lastTrue) {
            seen.exactly(capped(truth - *story_.lastTrue), laterDate(truth, *story_.lastTrue), "a true time");
        }
        if (isTrue && story_.ahead) checkAfterAhead(truth, seen);

        // A date turns once, unless the clock has gone back more than two days since.
        if (newDay && !story_.datesTurned.insert(dateAt(told)).second) {
            seen.faults.push_back(fmt::format("{} turned a second time", dateAt(told)));
        }

        if (farBack) {
            story_.latest = told;
            story_.datesTurned = {};
            story_.farBackSinceTrue = true;
            story_.ahead.reset();
            if (newDay) story_.datesTurned.insert(dateAt(told));
        } else {
            story_.latest = std::max(story_.latest.value_or(told), told);
        }
        if (isTrue) {
            story_.lastTrue = truth;
            story_.farBackSinceTrue = false;
            if (story_.ahead && !story_.afterAhead) story_.afterAhead = truth;
            // Once a true time is the latest again, the true times judge what follows.
            if (story_.latest == truth) story_.ahead.reset();
        } else if (!setBack && told > truth) {
            // A second time ahead, or one after a set-back, is judged by the rest only.
            const bool alone = !story_.ahead && story_.latest == told;
            story_.ahead = alone ? std::optional(told) : std::nullopt;
            story_.afterAhead.reset();
        } else if (!farBack) {
            story_.ahead.reset();
        }
        story_.previous = truth;
        story_.visit = seen.absence.next;
        if (!story_.judged) seen.faults.clear();
        return seen;
    }

    /// After one time ahead, time stops counting and days stop turning no longer than it was ahead, and no longer
    /// than two days of true time from the first true reply after it; then all goes on as with true times only.
    void checkAfterAhead(Moment truth, Seen& seen) {
        const Moment previous = *story_.previous;
        const Moment end = std::min(*story_.ahead, story_.afterAhead.value_or(truth) + kSetBack);
        if (story_.afterAhead && previous >= end) {
            return seen.exactly(capped(truth - previous), laterDate(truth, previous), "past a time ahead");
        }
        seen.atMost(capped(truth - previous), "after a time ahead, since the reply before");
        if (!laterDate(truth, previous)) seen.turns(false, "after a time ahead, on the date of the reply before");
        if (truth < end) return;
        seen.atLeast(capped(truth - end), "after a time ahead, since it was waited out");
        if (laterDate(truth, previous) && laterDate(truth, end))
            seen.turns(true, "after a time ahead, on a later date");
    }

    Story story_;
    bool everJudged_ = true;
};

std::string clockOf(Moment moment) {
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}", moment);
}

std::string durationOf(seconds span) {
    const long long count = span.count();
    const long long magnitude = count < 0 ? -count : count;
    return fmt::format("{}{}d {:02}:{:02}:{:02}", count < 0 ? "-" : "", magnitude / kSecondsPerDay,
                       magnitude % kSecondsPerDay / 3600, magnitude % 3600 / 60, magnitude % 60);
}

/// A canned answer of the server that tells a time.
std::string toldReply(Moment told) {
    const ServerTime time = timeAt(told);
    return fmt::format(R"(reply serverTime.php 200 "{{\"TIME\":\"{:%Y-%m-%d %H:%M:%S}\",\"VER\":10303,\"WEEK\":{}}}")"
                       "\n",
                       told, time.weekDay);
}

/// The timeline as a script for the game's driver, from tests/play/lobby/, with what the properties fixed.
std::string asScript(const Timeline& timeline, const std::vector<Seen>& seen) {
    std::string script = fmt::format("# {}: {}\ninclude ../common/lobby_profile.drive\n", timeline.name,
                                     kStartNames[static_cast<int>(timeline.start)]);
    if (timeline.start != Start::Fresh) {
        const ServerTime begin = timeAt(timeline.begin);
        script +=
            fmt::format("# last visit {}\nprofile DB_SaveTime 0 {}\nprofile DB_SaveDate 0 {}\n",
                        clockOf(timeline.begin), sumTimeOf(begin), timeline.start == Start::Dated ? dateOf(begin) : 0);
        script += fmt::format("profile DB_Attendance 0 {}\n", begin.day);
    }
    Moment before = timeline.begin;
    for (std::size_t at = 0; at < timeline.steps.size(); ++at) {
        const Step& step = timeline.steps[at];
        const Seen& reply = seen[at];
        const std::string truth =
            fmt::format("true time {} ({} on)", clockOf(step.truth), durationOf(step.truth - before));
        before = step.truth;
        if (step.restores) {
            script += fmt::format("# {}: the copy uploaded after step {} comes back\n", truth, *step.restores + 1);
            script += fmt::format("profile DB_SaveTime 0 {}\nprofile DB_SaveDate 0 {}\nprofile DB_Attendance 0 {}\n",
                                  reply.restored.preSumTime, reply.restored.date, reply.restored.dayOfMonth);
            continue;
        }
        script += fmt::format("# step {}, {}, told {}\nprofile DB_DungeonTIME 0 {}\nclock {}\n", at + 1, truth,
                              step.told == step.truth ? "true" : clockOf(step.told), kCooldown, clockOf(step.truth));
        // Both the title and the lobby ask the server.
        if (step.told != step.truth) script += toldReply(step.told) + toldReply(step.told);
        script += fmt::format("include ../common/to_lobby.drive\n# caught up {} s{}\n", reply.caughtUp(),
                              reply.absence.newDay ? " and turned the day" : "");
        for (const std::string& fault : reply.faults) script += fmt::format("# FAULT {}\n", fault);
        if (reply.least)
            script += fmt::format("expect profile DB_DungeonTIME 0 <= {}\n", kCooldown - *reply.least + kLobbySeconds);
        if (reply.most)
            script += fmt::format("expect profile DB_DungeonTIME 0 >= {}\n", kCooldown - *reply.most - kLobbySeconds);
        if (reply.newDay) script += fmt::format("expect {}log \"_sumweekDay\"\n", *reply.newDay ? "" : "not ");
    }
    return script;
}

/// Dates around which the timelines start: month ends, leap days, New Year and Mondays.
Moment startOf(std::mt19937& random) {
    constexpr int kAnchors[][2]{{1, 1}, {1, 31}, {2, 28}, {2, 29}, {3, 1}, {3, 31}, {4, 30}, {6, 30}, {12, 31}};
    const int year = std::uniform_int_distribution(2026, 2029)(random);
    const auto [month, day] = kAnchors[std::uniform_int_distribution<int>(0, std::size(kAnchors) - 1)(random)];
    chrono::sys_days date = chrono::sys_days{chrono::year{year} / month / 1} + days(day - 1);
    if (std::bernoulli_distribution(0.25)(random)) date += (chrono::Monday - chrono::weekday{date});
    return date - seconds(std::uniform_int_distribution(0, 3 * kSecondsPerDay)(random));
}

/// From a second to 40 days, as often seconds and minutes as hours and days.
seconds gapOf(std::mt19937& random) {
    const int kind = std::uniform_int_distribution(0, 2)(random);
    constexpr int kBounds[][2]{{1, 3600}, {3600, kSecondsPerDay}, {kSecondsPerDay, 40 * kSecondsPerDay}};
    return seconds(std::uniform_int_distribution(kBounds[kind][0], kBounds[kind][1])(random));
}

/// Up to three days, up to a year and more, or near the end of year 9999.
Moment aheadOf(Moment truth, std::mt19937& random) {
    const int kind = std::uniform_int_distribution(0, 9)(random);
    if (kind < 5) return truth + seconds(std::uniform_int_distribution(1, 3 * kSecondsPerDay)(random));
    if (kind < 8)
        return truth + seconds(std::uniform_int_distribution(3 * kSecondsPerDay, 400 * kSecondsPerDay)(random));
    return kLastTime - seconds(std::uniform_int_distribution(0, 1'000'000)(random));
}

Timeline randomTimeline(std::mt19937& random) {
    Timeline timeline{.name = "a random timeline",
                      .start = static_cast<Start>(std::uniform_int_distribution(0, 2)(random)),
                      .begin = startOf(random)};
    Moment truth = timeline.begin;
    std::optional<Moment> latest;
    if (timeline.start != Start::Fresh) latest = truth;
    int replies = 0;
    const int steps = std::uniform_int_distribution(3, 12)(random);
    for (int at = 0; at < steps; ++at) {
        truth += gapOf(random);
        const int kind = std::uniform_int_distribution(0, 99)(random);
        Step step{.truth = truth, .told = truth};
        if (kind < 10) {
            step.told = std::min(aheadOf(truth, random), kLastTime);
        } else if (kind < 24 && latest) {
            step.told = *latest - seconds(std::uniform_int_distribution(1, 2 * kSecondsPerDay)(random));
        } else if (kind < 29 && latest) {
            step.told =
                *latest - seconds(std::uniform_int_distribution(2 * kSecondsPerDay + 1, 400 * kSecondsPerDay)(random));
        } else if (kind < 38 && replies > 0) {
            int copy = std::uniform_int_distribution(0, at - 1)(random);
            while (copy >= 0 && timeline.steps[copy].restores) --copy;
            if (copy >= 0) step.restores = copy;
        }
        if (!step.restores) {
            ++replies;
            const bool farBack = latest && step.told < *latest - kSetBack;
            latest = farBack ? step.told : std::max(latest.value_or(step.told), step.told);
        }
        timeline.steps.push_back(step);
    }
    return timeline;
}

Step told(Moment truth, Moment told) {
    return {.truth = truth, .told = told};
}

Step trueAt(Moment truth) {
    return told(truth, truth);
}

Step restoring(Moment truth, int step) {
    return {.truth = truth, .told = truth, .restores = step - 1};
}

/// Ten days of play at noon and in the evening, from a date on.
std::vector<Step> tenDaysFrom(Moment day) {
    std::vector<Step> steps;
    for (int next = 0; next < 10; ++next) {
        steps.push_back(trueAt(day + days(next)));
        steps.push_back(trueAt(day + days(next) + chrono::hours(6)));
    }
    return steps;
}

std::vector<Step> joined(std::vector<Step> steps, const std::vector<Step>& more) {
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
}

/// The cases found by hand, each with the true times that follow it.
std::vector<Timeline> fixedTimelines() {
    const Moment left = momentOf(2026, 3, 4);
    const Moment back = momentOf(2026, 3, 7);
    return {
        {"three days away, then year 9999 once", Start::Dated, left,
         joined({trueAt(back), told(back + chrono::hours(1), kLastTime)}, tenDaysFrom(back + chrono::hours(2)))},
        {"three days away, then a month ahead once", Start::Dated, left,
         joined({trueAt(back), told(back + chrono::hours(1), momentOf(2026, 4, 7))}, tenDaysFrom(back + days(1)))},
        {"three days away, then set back half an hour, a day, and right",
         Start::Dated,
         left,
         {trueAt(back), told(back + chrono::minutes(5), back - chrono::minutes(25)),
          told(back + chrono::minutes(10), back - kDay + chrono::minutes(10)), trueAt(back + chrono::minutes(15)),
          trueAt(back + kDay)}},
        {"a new install told year 9999 first", Start::Fresh, left,
         joined({told(left, kLastTime)}, tenDaysFrom(left + chrono::hours(1)))},
        {"a new install with a clock a year fast", Start::Fresh, left,
         joined({told(left, left + days(365))}, tenDaysFrom(left + chrono::hours(1)))},
        {"a restored copy on the same date a year and two years on",
         Start::Dated,
         left,
         {trueAt(left + chrono::hours(1)), restoring(left + chrono::hours(2), 1), trueAt(left + days(365)),
          restoring(left + days(365) + chrono::hours(1), 1), trueAt(left + days(365 + 366))}},
        {"a restored copy told six days ahead once", Start::Dated, left,
         joined({trueAt(left + chrono::hours(1)), restoring(left + chrono::hours(2), 1),
                 told(left + chrono::hours(3), left + days(6))},
                tenDaysFrom(left + chrono::hours(4)))},
    };
}

struct Tally {
    int failures = 0;
    int unjudged = 0;
};

/// The script of a failing timeline, while no more than `printed` have failed.
std::string check(const Timeline& timeline, Tally& tally, int printed = kPrintedTimelines) {
    Checker checker(timeline);
    const std::vector<Seen> seen = checker.run(timeline);
    if (!checker.judgedAll()) ++tally.unjudged;
    const bool failed = std::ranges::any_of(seen, [](const Seen& reply) { return !reply.faults.empty(); });
    if (!failed) return {};
    return ++tally.failures <= printed ? asScript(timeline, seen) : std::string();
}

TEST(Timeline, TheCasesFoundByHandHoldTheProperties) {
    const std::vector<Timeline> timelines = fixedTimelines();
    Tally tally;
    for (const Timeline& timeline : timelines) {
        const std::string script = check(timeline, tally, std::ssize(timelines));
        EXPECT_TRUE(script.empty()) << script;
    }
    EXPECT_EQ(tally.unjudged, 0);
}

TEST(Timeline, RandomTimelinesHoldTheProperties) {
    std::mt19937 random(20261230);
    Tally tally;
    for (int made = 0; made < kTimelines; ++made) {
        const std::string script = check(randomTimeline(random), tally);
        if (!script.empty()) ADD_FAILURE() << script;
    }
    EXPECT_EQ(tally.failures, 0) << "timelines that fail, of " << kTimelines << "; the first " << kPrintedTimelines
                                 << " are printed above";
    // Those that the properties cannot judge, for what a profile or a record does not tell, are few.
    EXPECT_LT(tally.unjudged, kTimelines / 20);
}

}  // namespace
}  // namespace kestrune::lobby
