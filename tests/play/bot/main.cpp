/*
 * Runs the bot once from the command line against a game with its own temporary data folder, then
 * prints what the run achieved. The options set the goal and the limits, Player::playTo does the
 * playing, and the report is drawn from the player's milestones and its report card. The exit code
 * carries the verdict, so a script can use the run as a test.
 */
#include <fmt/core.h>
#include <fmt/ranges.h>

#include <CLI/CLI.hpp>

#include "player.h"
#include "support/temporary_folder.h"

namespace {

std::string listed(const std::vector<int>& lessons) {
    return lessons.empty() ? "-" : fmt::format("{}", fmt::join(lessons, " "));
}

}  // namespace

/// Plays a new player's first weeks by touches alone, and tells how long each step of the road took and what it was
/// taught on the way.
int main(int argc, char** argv) {
    using namespace kestrune;
    int target = 35;
    int days = 30;
    bot::Player::Options options;
    CLI::App command("Plays Kestrune from its first launch to an account level, by touches alone.", "kestrune-bot");
    command.add_option("--level", target, "The account level to reach");
    command.add_option("--days", days, "Gives up after so many days");
    command.add_option("--shots", options.shots, "Photographs each tutorial hole here")->option_text("DIR");
    command.add_flag("--tell", options.tells, "Says what it does");
    command.add_flag("--troubled", options.troubled,
                     "Takes the server away for a while at each lesson's level, and cools a lesson's dungeon");
    CLI11_PARSE(command, argc, argv);

    // Declared before the game and the player, so it is destroyed after both and the data folder
    // outlasts the game that uses it.
    const TemporaryFolder folder;
    drive::Game game({.dataFolder = folder.path(), .printsLog = false});
    bot::Player player(game, options);
    const bool reached = player.playTo(target, days);
    const bot::ReportCard& card = player.card();

    std::vector<std::string> prompts;
    for (const auto& [lesson, level] : card.prompts()) prompts.push_back(fmt::format("{} at {}", lesson, level));
    fmt::print("lessons prompted, by level: {}\n", fmt::join(prompts, ", "));
    for (const auto& milestone : player.milestones()) {
        fmt::print(
            "level {:3}: {:8.0f} s of play, day {:2}, lesson {:2} to {:2}, paid {}, owed on leaving {}, next floor "
            "{}\n",
            milestone.level, milestone.gameSeconds, milestone.day, milestone.lesson, milestone.lessonOnLeaving,
            listed(card.paidAt(milestone.level)), listed(card.owedOnLeaving(milestone.level)), milestone.progress);
    }
    // Reaching the level is not enough: the card must also be clean and show the lessons learnt
    // through the target. This decides the wording below and the exit code.
    const bool learnt = reached && card.isClean() && card.hasLearntThrough(target);
    fmt::print("{} level {} {} every lesson, on day {}; lesson {}\n", reached ? "reached" : "did not reach", target,
               learnt ? "and" : "but not", player.day(), player.lesson());
    for (const std::string& fault : card.faults()) fmt::print("  {}\n", fault);
    fmt::print("{} adventures lost, {} videos watched\n", player.defeats(), player.videos());
    // A level that the run never noted prints no line here, for instance one above where the run
    // ended. The seconds become hours, so 9000 s prints as 2.5 h.
    for (const int level : {5, 12, 23, 35}) {
        for (const auto& milestone : player.milestones()) {
            if (milestone.level == level) {
                fmt::print("to level {}: {:.1f} h of play, day {}\n", level, milestone.gameSeconds / 3600,
                           milestone.day);
            }
        }
    }
    return learnt ? 0 : 1;
}
