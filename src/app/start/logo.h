#pragma once

#include <optional>

#include "app/app_scene.h"
#include "app/start/start_commands.h"
#include "app/start/terms_panel.h"
#include "app/ui/story_player.h"
#include "app/ui/toast.h"

namespace kestrune {

struct HttpRequest;
struct HttpResponse;
class Reply;

/// The start scene. After the logo it takes one of three roads: a new player's terms and prologue, the opening battle
/// that was left unfinished, or the title screen.
class Logo final : public AppScene {
public:
    explicit Logo(const AppContext& context);

    bool claimsTouch(Vec2) const override { return true; }
    void onTouch(TouchPhase phase, const Touch& touch) override;
    void onKeyReleased(Key key) override;

private:
    void onExit() override;

    // The logo and the fork: logo.cpp
    void LogoStart();
    void GameStart();
    void showTitlePainting();
    void startOpeningBattle();
    void ask(HttpRequest request);
    void onHttpRequestCompleted(const HttpResponse& response);

    // The title screen: logo_title.cpp
    void TitleStart();
    void TitleEnd();
    void setTimeVerData();
    void checkVersion(const Reply& reply);
    void UpdateLink();

    // A new player: logo_new_player.cpp
    void AgreementList();
    void Agreement(AgreementTag tag);
    void readTerms(TermsPanel& terms);
    void GetGameCenterLoad();
    void restore(const Reply& reply);
    void chooseAccount(bool signsIn);
    void Prologue();
    void turnPage(StoryPlayer& prologue);
    void StorySkip();
    void endPrologue();

    Toast toast_;
    Sprite* logoSprite = nullptr;
    Label* touchLabel = nullptr;  ///< Only on the title screen.
    std::optional<TermsPanel> terms_;
    Layer* signinLayer = nullptr;
    std::optional<StoryPlayer> prologue_;
};

}  // namespace kestrune
