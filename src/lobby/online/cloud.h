#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kestrune {
class Node;
struct HttpRequest;
class Reply;
struct SaveStatus;
}  // namespace kestrune

namespace kestrune::lobby {

class GameTitle;

/// The profile's copy on the game server. For a player who is not signed in, each request starts the sign-in instead.
class Cloud {
public:
    explicit Cloud(GameTitle& lobby);

    /// Asks about the server's copy, and uploads unless that has been played as long. The first check after an install
    /// or a restore uploads also over a copy played as long, but never over one played longer.
    void isGameCenter();
    /// The same at the player's wish, so the upload tells when it is done, and a failure that nothing was saved.
    void saveByHand();
    /// The same in two seconds, unless the player is a guest. Another summon starts the wait anew.
    void saveAfterSummon();
    /// Asks when the server's copy was saved, for the load popup, which is told when no answer came.
    void isGameCenterLoad();
    /// Replaces the profile with the server's copy, and opens a new lobby.
    void GetGameCenterLoad();

private:
    /// A conversation creates the server's record once at most, so that it ends whatever the server answers.
    enum class Creation { Allowed, Spent };
    /// What is done when a conversation ends without the answer that it was for; it may be empty.
    using Failure = std::function<void()>;
    using StatusReader = void (Cloud::*)(const SaveStatus&, const Failure&);

    void checkStatus(const Failure& failed);
    void askStatus(std::string_view tag, StatusReader reader, const Failure& failed);
    /// Hands the reply to `reader` when it tells of a record, and creates one when it tells that there is none.
    void converse(HttpRequest request, Creation creation, const std::function<void(const SaveStatus&)>& reader,
                  const Failure& failed);
    void uploadIfAhead(const SaveStatus& status, const Failure& failed);
    void showSaveTime(const SaveStatus& status, const Failure& = {});
    void block();

    void InitGameCenterSave(const Failure& failed);
    void GameCenterSave(Creation creation, const Failure& failed);
    void onUploaded(const SaveStatus& status);
    void restore(const Reply& reply);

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
