#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kestrune::bot {

/// What the store holds after a frame, of what a lesson changes.
struct Standing {
    int level = 0;
    int lesson = 0;  ///< The flag "Tutorial".
    std::int64_t gold = 0;
    int tickets = 0;  ///< Of the kind that a lesson pays.
};

/// Which lessons the game has given and paid for, told from the store frame by frame, and judged at each level that
/// the player passes: by then each lesson that this level or an earlier one has prompted is finished, and paid once.
class ReportCard {
public:
    /// Asks the game's own prompts, level by level, which lesson each begins. A patient card lets a lesson that waits
    /// for the world, such as a server out of reach, be paid at a later level than its own, though never at an
    /// earlier one.
    explicit ReportCard(bool patient = false);

    /// The arrival's story begins the lesson that the flag holds on the first visit to the lobby.
    void arrive(int level, int lesson);
    /// After every frame or two. A lesson pays in the frame that ends it, and a level passed is judged at once.
    void see(const Standing& now);
    /// Judges the level that the player ends at, which it has not passed.
    void end(int level);

    /// Each lesson prompted up to this level has been finished and paid once.
    bool hasLearntThrough(int level) const { return owedAt(level).empty(); }
    /// Nothing went wrong at any level passed, nor at the end.
    bool isClean() const { return faults_.empty(); }
    const std::vector<std::string>& faults() const { return faults_; }

    /// The lessons paid for while the player was at this level.
    std::vector<int> paidAt(int level) const;
    /// The lessons prompted by this level and not finished, or not paid once, when it was passed or the play ended.
    std::vector<int> owedOnLeaving(int level) const;
    /// By lesson, the level that prompts it.
    const std::map<int, int>& prompts() const { return promptedAt_; }

private:
    struct Payment {
        int lesson;
        int level;
    };

    bool isLesson(int lesson) const { return promptedAt_.contains(lesson); }
    int timesPaid(int lesson) const;
    std::vector<int> owedAt(int level) const;
    void judge(int level, bool passed);
    void fault(std::string what);

    std::map<int, int> promptedAt_;
    std::vector<Payment> payments_;
    std::map<int, std::vector<int>> owed_;
    std::set<int> faulted_;  ///< Lessons already told of, so that a lost one is told once.
    std::vector<std::string> faults_;
    bool patient_;
    bool hasSeen_ = false;
    Standing last_;
};

}  // namespace kestrune::bot
