/*
 * Turns a stream of store snapshots into payments and faults. Each call to see compares the new
 * snapshot with the last, files a payment when gold and tickets rise by exactly one reward, then
 * judges each level left behind. The judgement weighs those payments against the level that
 * prompts each lesson, so prompts must be in place before the first snapshot, and end comes last
 * for the level that is never left.
 */
#include "report_card.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "lobby/guide/steps.h"

namespace kestrune::bot {
namespace {

/// What each lesson pays when it ends.
constexpr int kRewardGold = 5000;
constexpr int kRewardTickets = 1;

}  // namespace

ReportCard::ReportCard(bool patient) : patient_(patient) {
    // The first lesson is owed from the arrival, which tells its level.
    for (const lobby::Course& course : lobby::courses()) {
        // The first course listed for a lesson sets its level, as try_emplace keeps an existing
        // entry; arrive yields to the courses in the same way.
        if (course.level > 0) promptedAt_.try_emplace(static_cast<int>(course.lesson), course.level);
    }
}

void ReportCard::arrive(int level, int lesson) {
    promptedAt_.try_emplace(lesson, level);
}

void ReportCard::see(const Standing& now) {
    // The first snapshot is only a baseline. Measured against a zeroed Standing, a start with 5000
    // gold and 1 ticket would pass for a payment.
    if (!std::exchange(hasSeen_, true)) {
        last_ = now;
        return;
    }
    const bool paid = now.gold - last_.gold == kRewardGold && now.tickets - last_.tickets == kRewardTickets;
    if (now.lesson < last_.lesson) {
        fault(fmt::format("\"Tutorial\" went down from {} to {} at level {}", last_.lesson, now.lesson, now.level));
    } else if (now.lesson > last_.lesson) {
        // The payment belongs to the lesson being left, and must be filed before the judging
        // below, which counts it.
        if (paid) payments_.push_back({last_.lesson, now.level});
        if (paid && isLesson(last_.lesson) && now.level < promptedAt_.at(last_.lesson)) {
            fault(fmt::format("lesson {} was paid at level {}, before its level {}", last_.lesson, now.level,
                              promptedAt_.at(last_.lesson)));
        }
        if (paid && !isLesson(last_.lesson)) {
            fault(fmt::format("a lesson's reward came at level {} as \"Tutorial\" left {}, which no level prompts",
                              now.level, last_.lesson));
        }
        if (!paid && isLesson(last_.lesson)) {
            fault(fmt::format("lesson {} gave way to {} at level {} without its reward", last_.lesson, now.lesson,
                              now.level));
        }
    } else if (paid) {
        fault(fmt::format("a lesson's reward came again at level {}, with \"Tutorial\" staying {}", now.level,
                          now.lesson));
    }
    // A battle may raise the level more than once; every level between is passed too.
    for (int level = last_.level; level < now.level; ++level) judge(level, true);
    last_ = now;
}

void ReportCard::end(int level) {
    judge(level, false);
}

void ReportCard::judge(int level, bool passed) {
    if (patient_ && passed) return;
    const std::vector<int> owed = owedAt(level);
    owed_[level] = owed;
    for (const int lesson : owed) {
        // The list of owed lessons is kept even when the fault was told at an earlier level.
        if (!faulted_.insert(lesson).second) continue;
        const int times = timesPaid(lesson);
        fault(fmt::format("lesson {}, prompted at level {}, {} when level {} was {}", lesson, promptedAt_.at(lesson),
                          times == 0 ? "not finished and paid" : fmt::format("paid {} times", times), level,
                          passed ? "passed" : "the last"));
    }
}

int ReportCard::timesPaid(int lesson) const {
    return static_cast<int>(std::ranges::count(payments_, lesson, &Payment::lesson));
}

std::vector<int> ReportCard::owedAt(int level) const {
    std::vector<int> owed;
    for (const auto& [lesson, promptLevel] : promptedAt_) {
        if (promptLevel <= level && timesPaid(lesson) != 1) owed.push_back(lesson);
    }
    return owed;
}

std::vector<int> ReportCard::paidAt(int level) const {
    std::vector<int> paid;
    for (const Payment& payment : payments_) {
        if (payment.level == level) paid.push_back(payment.lesson);
    }
    return paid;
}

std::vector<int> ReportCard::owedOnLeaving(int level) const {
    const auto found = owed_.find(level);
    return found == owed_.end() ? std::vector<int>() : found->second;
}

void ReportCard::fault(std::string what) {
    faults_.push_back(std::move(what));
}

}  // namespace kestrune::bot
