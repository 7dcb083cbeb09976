#include "lobby/online/cloud.h"

#include <utility>

#include "app/server/reply.h"
#include "app/server/requests.h"
#include "app/server/save_status.h"
#include "engine/core/log.h"
#include "engine/time/actions.h"
#include "lobby/online/options.h"
#include "lobby/rules/event_ladders.h"
#include "lobby/shell/game_title.h"
#include "lobby/world/lobby_clock.h"
#include "platform/platform.h"
#include "platform/server/server_files.h"
#include "profile/save_record.h"
#include "profile/saved_game.h"

namespace kestrune::lobby {
namespace {

constexpr float kSecondsAfterSummon = 2;

// The two parts of YYMMDDHH.
constexpr long long dateOf(int stamp) {
    return stamp / 100;
}
constexpr long long hourOf(int stamp) {
    return stamp % 100;
}

/// The running events were scaled to the player whom the restore has replaced.
void rescaleEvents(ProfileStore& profile) {
    const auto [level, difficulty] =
        eventScaleFor(profile.LoadData(key::kAccountLevel), profile.LoadData(key::kProgress));
    for (const auto scale : {flag::kEventGoddessLv1, flag::kEventGoddessLv2}) profile.set(scale, level);
    for (const auto scale : {flag::kEventDifficulty1, flag::kEventDifficulty2}) profile.set(scale, difficulty);
}

}  // namespace

Cloud::Cloud(GameTitle& lobby) : lobby_(lobby), summonDelay_(lobby.ui(depth::kScreen).add<Group>()) {}

void Cloud::isGameCenter() {
    checkStatus(Asker::Game, {});
}

void Cloud::saveAfterPayment() {
    checkStatus(Asker::Payment, {});
}

void Cloud::saveByHand() {
    if (!saveByHandOut_.expired()) return logLine("a save by hand is still out");
    // Every step of the conversation holds the failure, so it lives as long as the conversation does.
    const auto out = std::make_shared<bool>();
    saveByHandOut_ = out;
    gb_manualSave = true;
    checkStatus(Asker::Player, [this, out](const Reply& reply) {
        tellNotSaved(Asker::Player, lobby_.texts[reply.reachedServer() ? "SaveUnusable" : "SaveFailed"]);
    });
}

void Cloud::saveAfterSummon() {
    if (lobby_.gb_guestMode()) return;
    gb_saveAfterSummon = true;
    summonDelay_.stopActions();
    summonDelay_.run(act::after(kSecondsAfterSummon, [this] { isGameCenter(); }));
}

void Cloud::checkStatus(Asker asker, const Failure& failed, Creation creation) {
    if (!identify()) return;
    logLine("2gs_userId = {}", gs_userId());
    AskAgain again;
    if (creation == Creation::Allowed) again = [=, this] { checkStatus(asker, failed, Creation::Spent); };
    askStatus(
        request_tag::kSaveStatus, [=, this](const SaveStatus& status) { uploadIfAhead(status, asker, failed, again); },
        failed, again);
}

void Cloud::isGameCenterLoad() {
    askLoadStatus();
}

void Cloud::askLoadStatus(Creation creation) {
    // The popup tells why it knows nothing, and asks again when it is next opened.
    if (!identify()) return lobby_.options->showLoadFailure(lobby_.texts["OptionInfo1"]);
    logLine("3gs_userId = {}", gs_userId());
    AskAgain again;
    if (creation == Creation::Allowed) again = [this] { askLoadStatus(Creation::Spent); };
    askStatus(
        request_tag::kSaveStatusForLoad, [this](const SaveStatus& status) { showSaveTime(status); },
        [this](const Reply& reply) {
            lobby_.options->showLoadFailure(
                lobby_.texts[reply.reachedServer() ? "LoadStatusUnusable" : "ServerUnreachable"]);
        },
        again);
}

void Cloud::askStatus(std::string_view tag, const StatusReader& reader, const Failure& failed, const AskAgain& again) {
    converse(
        queryRequest(lobby_.app.platform, server_file::kSaveStatus, {{"DB_ID", gs_userId()}}, tag),
        [this, reader](const SaveStatus& status) { status.blocked ? block() : reader(status); }, failed, again);
}

void Cloud::converse(HttpRequest request, const StatusReader& reader, const Failure& failed, const AskAgain& again) {
    const bool logsFailure = request.tag != request_tag::kUpload;
    const bool creates = request.tag == request_tag::kCreateRecord;
    lobby_.server.send(std::move(request), [=, this](const Reply& reply) {
        if (const Answer* answer = reply.answer()) return reader(readSaveStatus(*answer));
        if (logsFailure) logLine("parser failed");
        // Only the server's no means that it holds no record. Whatever else fails tells nothing of its copy, which may
        // well be the better one.
        if (reply.verdict() == Verdict::SaysNo && again) {
            // A record that the server will not create has been created meanwhile, by another check of this game or
            // another device: what it holds decides.
            return creates ? again() : InitGameCenterSave(failed, again);
        }
        if (failed) failed(reply);
    });
}

void Cloud::uploadIfAhead(const SaveStatus& status, Asker asker, const Failure& failed, const AskAgain& again) {
    ProfileStore& profile = lobby_.profile;
    const int played = profile.LoadData(key::kPlayTime);
    if (profile.get(flag::kGameLoad) <= 0) {
        // Else a new install of the same account would replace a longer game. After a restore the two are equal.
        if (status.playTime > played) {
            logLine("the server's copy has {} s of play, this game {} s", status.playTime, played);
            return tellNotSaved(asker, lobby_.texts["ServerCopyPlayedFurther"]);
        }
        profile.set(flag::kGameLoad, 1);
        GameCenterSave(failed, again);
        return logLine("logIn Ok");
    }
    logLine("Play_UUID = {} | uuiud = {}", status.installId, profile.get(flag::kInstallId));
    const bool behind = asker == Asker::Payment ? status.playTime <= played : status.playTime < played;
    if (!behind) return tellNotSaved(asker, lobby_.text(Message::ServerCopyNotBehind));
    GameCenterSave(failed, again);
}

void Cloud::tellNotSaved(Asker asker, const std::string& text) {
    if (asker == Asker::Player && !std::exchange(gb_manualSave, false)) return;
    lobby_.PopUpText(text);
}

void Cloud::showSaveTime(const SaveStatus& status) {
    const int now = lobby_.clock->gi_thisTime();
    lobby_.options->showLoadStatus(
        formatText(lobby_.text(Message::ServerCopyFrom),
                   {dateOf(status.saveTime), hourOf(status.saveTime), dateOf(now), hourOf(now)}));
}

void Cloud::block() {
    lobby_.profile.set(flag::kBlocked, 1);
    lobby_.switchTo(lobby_.app.scenes.start);
}

void Cloud::InitGameCenterSave(const Failure& failed, const AskAgain& again) {
    if (!requireSignIn()) return;
    identify();
    logLine("4gs_userId = {}", gs_userId());
    converse(
        queryRequest(lobby_.app.platform, server_file::kCreateRecord, {{"memid", gs_userId()}},
                     request_tag::kCreateRecord),
        [this, failed](const SaveStatus&) { GameCenterSave(failed, {}); }, failed, again);
}

void Cloud::GameCenterSave(const Failure& failed, const AskAgain& again) {
    if (!requireSignIn()) return;
    ProfileStore& profile = lobby_.profile;
    Platform& platform = lobby_.app.platform;
    if (profile.get(flag::kInstallId).empty()) profile.set(flag::kInstallId, platform.activity().guid());

    const auto file = std::exchange(gb_saveAfterSummon, false) ? server_file::kUploadAfterSummon : server_file::kUpload;
    converse(
        uploadRequest(platform, file, buildSaveRecord(profile, gs_userId(), lobby_.clock->recordTime())),
        [this](const SaveStatus& status) { onUploaded(status); }, failed, again);
}

void Cloud::onUploaded(const SaveStatus& status) {
    // The load popup tells of the server's copy, which this upload has just replaced or created.
    showSaveTime(status);
    if (!std::exchange(gb_manualSave, false)) return;
    lobby_.PopUpText(formatText(lobby_.text(Message::SavedAt), {dateOf(status.saveTime), hourOf(status.saveTime)}));
}

void Cloud::GetGameCenterLoad() {
    if (!requireSignIn()) return;
    logLine("5gs_userId = {}", gs_userId());
    lobby_.server.send(downloadRequest(lobby_.app.platform, gs_userId()),
                       [this](const Reply& reply) { restore(reply); });
}

void Cloud::restore(const Reply& reply) {
    // The scene that the player went to holds the game of this device, and writes it as it goes.
    if (!lobby_.isInPlay()) return logLine("the lobby was left before its saved game came");
    const Answer* answer = reply.answer();
    if (!answer) {
        logLine("parser failed");
        return lobby_.PopUpText(lobby_.texts[reply.reachedServer() ? "LoadFailed" : "LoadUnreachable"]);
    }
    // This lobby still holds the old game, and neither a tick nor a late reply may write that back.
    lobby_.clock->stopTicks();
    lobby_.server.hangUp();
    readSavedGame(*answer).restore(lobby_.profile);
    rescaleEvents(lobby_.profile);
    lobby_.switchTo(lobby_.app.scenes.lobby);
}

bool Cloud::identify() {
    GamesService& games = lobby_.app.platform.games();
    lobby_.options->showAccount();
    if (!games.isSignedIn()) games.signIn();
    return games.isSignedIn();
}

bool Cloud::requireSignIn() {
    GamesService& games = lobby_.app.platform.games();
    if (games.isSignedIn()) return true;
    lobby_.toast(Message::SignInNeeded);
    games.signIn();
    return false;
}

const std::string& Cloud::gs_userId() const {
    return lobby_.app.platform.games().playerId();
}

}  // namespace kestrune::lobby
