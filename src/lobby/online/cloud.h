#pragma once

#include <functional>
#include <memory>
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
    /// The same after a payment, which changes the game without playing it: a copy played as long lacks it.
    void saveAfterPayment();
    /// The same at the player's wish, which is told one outcome: when it was saved, or why nothing was. A press while
    /// one is out joins it.
    void saveByHand();
    /// The same in two seconds, unless the player is a guest. Another summon starts the wait anew.
    void saveAfterSummon();
    /// Asks when the server's copy was saved, for the load popup, which is told when no answer came.
    void isGameCenterLoad();
    /// Replaces the profile with the server's copy, and opens a new lobby.
    void GetGameCenterLoad();

private:
    /// What is done when a conversation ends without the answer that it was for; it may be empty.
    using Failure = std::function<void(const Reply& reply)>;
    /// Asks about the server's copy anew, once the server has refused to create a record that it turns out to hold.
    /// Empty once the conversation has spent its creation, so that it ends whatever the server answers.
    using AskAgain = std::function<void()>;
    using StatusReader = std::function<void(const SaveStatus&)>;

    /// Who wants the game saved: the game by itself, after a payment, or the player by hand.
    enum class Asker { Game, Payment, Player };
    /// A conversation creates the server's record once at most.
    enum class Creation { Allowed, Spent };

    void checkStatus(Asker asker, const Failure& failed, Creation creation = Creation::Allowed);
    void askLoadStatus(Creation creation = Creation::Allowed);
    void askStatus(std::string_view tag, const StatusReader& reader, const Failure& failed, const AskAgain& again);
    /// Hands the reply to `reader` when it tells of a record, and creates one when it tells that there is none.
    void converse(HttpRequest request, const StatusReader& reader, const Failure& failed, const AskAgain& again);
    void uploadIfAhead(const SaveStatus& status, Asker asker, const Failure& failed, const AskAgain& again);
    /// Why nothing was saved. A save by hand tells one outcome only; a check of the game's own tells each time.
    void tellNotSaved(Asker asker, const std::string& text);
    void showSaveTime(const SaveStatus& status);
    void block();

    void InitGameCenterSave(const Failure& failed, const AskAgain& again);
    void GameCenterSave(const Failure& failed, const AskAgain& again);
    void onUploaded(const SaveStatus& status);
    void restore(const Reply& reply);

    // These give whether the player is signed in, and start the sign-in if not.
    bool identify();       ///< Shows the account in the options.
    bool requireSignIn();  ///< Refuses with a toast.
    const std::string& gs_userId() const;

    GameTitle& lobby_;
    Node& summonDelay_;
    bool gb_saveAfterSummon = false;
    /// A save by hand waits to tell its outcome.
    bool gb_manualSave = false;
    /// Lives as long as the conversation of a save by hand.
    std::weak_ptr<void> saveByHandOut_;
};

}  // namespace kestrune::lobby
