#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kestrune {
class Node;
struct HttpRequest;
struct HttpResponse;
struct SaveStatus;
}  // namespace kestrune

namespace kestrune::lobby {

class GameTitle;

/// The profile's copy on the game server. For a player who is not signed in, each request starts the sign-in instead.
class Cloud {
public:
    explicit Cloud(GameTitle& lobby);

    /// Asks about the server's copy, and uploads unless that has been played as long.
    void isGameCenter();
    /// The same at the player's wish, so the upload tells when it is done.
    void saveByHand();
    /// The same in two seconds, unless the player is a guest. Another summon starts the wait anew.
    void saveAfterSummon();
    /// Asks when the server's copy was saved, for the load popup.
    void isGameCenterLoad();
    /// Replaces the profile with the server's copy, and opens a new lobby.
    void GetGameCenterLoad();

private:
    /// A conversation creates the server's record once at most, so that it ends whatever the server answers.
    enum class Creation { Allowed, Spent };
    using StatusReader = void (Cloud::*)(const SaveStatus&);

    void askStatus(std::string_view tag, StatusReader reader);
    /// Hands the reply to `reader` when it tells of a record, and creates one when it tells that there is none.
    void converse(HttpRequest request, Creation creation, const std::function<void(const SaveStatus&)>& reader);
    void uploadIfAhead(const SaveStatus& status);
    void showSaveTime(const SaveStatus& status);
    void block();

    void InitGameCenterSave();
    void GameCenterSave(Creation creation);
    void onUploaded(const SaveStatus& status);
    void restore(const HttpResponse& response);

    // These give whether the player is signed in, and start the sign-in if not.
    bool identify();       ///< Shows the account in the options.
    bool requireSignIn();  ///< Refuses with a toast.
    const std::string& gs_userId() const;

    GameTitle& lobby_;
    Node& summonDelay_;
    bool gb_saveAfterSummon = false;
    bool gb_manualSave = false;
};

}  // namespace kestrune::lobby
