/*
 * Draws the cards of the system overlay into the Ui it is given. The cards keep no state: the way
 * out of each is kSystemClose, and videoCard hands its bar to the caller, who moves it.
 */
#include "app/system/system_cards.h"

#include "app/ui/widgets.h"
#include "engine/core/numbers.h"
#include "platform/games_service.h"

namespace kestrune {
namespace {

// Indexed by rowOf(notice), so the order here has to follow that of StoreNotice.
constexpr std::array kNoticeTexts{"SystemRestored", "SystemDamaged", "SystemCannotWrite"};

void titledFrame(Ui ui, std::string_view titleKey) {
    choiceFrame(ui);
    ui.label(titleKey, 24, {kMiddle, 443}).tinted(kYellow);
    choiceCloseButton(ui, kSystemClose);
}

}  // namespace

Bar& videoCard(Ui ui) {
    ui.image("System_VideoCard.png", {kMiddle, 340});
    ui.label("SystemVideo", 22, {kMiddle, 100});
    closeButton(ui, {kMiddle + 380, 545}, kSystemClose);
    return ui.bar("System_VideoBar.png", {kMiddle, 152}).filled(0);
}

void gamesListCard(Ui ui, const GamesList& list) {
    titledFrame(ui, "System" + list.title);
    if (list.rows.empty()) ui.label("SystemEmptyList", 18, {kMiddle, 320});

    constexpr float kRowHeight = 32;
    constexpr Rect kView{kMiddle - 260, 205, 520, 210};
    // Never lower than the view, so that a short list starts at the top: 3 rows need 96 but get
    // 210, while 10 rows get 320 and scroll.
    const float height = std::max(kView.height, kRowHeight * static_cast<float>(list.rows.size()));
    const Ui rows = ui.in(ui.scrollView(Axis::Vertical, kView, {kView.width, height}).content());
    const bool areAchievements = list.title == GamesList::kAchievements;
    // Rows are placed by their middle, from the top down: with a height of 320 the first lies at
    // 304, the next at 272 and the tenth at 16.
    float y = height - kRowHeight / 2;
    for (const auto& [name, value] : list.rows) {
        // An achievement's name is part of a text key and gets translated; names in other lists
        // are shown as they come.
        rows.literal(areAchievements ? ui.texts()["System_" + name] : name, 18, {4, y}).anchored(anchor::kLeft);
        rows.literal(value, 18, {kView.width - 4, y}).anchored(anchor::kRight).tinted(kGreen);
        y -= kRowHeight;
    }
}

void storeNoticeCard(Ui ui, StoreNotice notice) {
    titledFrame(ui, "SystemNotice");
    ui.label(kNoticeTexts[rowOf(notice)], 18, {kMiddle, 350}).boxed({540, 0}).aligned(Align::Centre);
    captionedButton(ui, "Common_SelectYes", {kMiddle, 236}, kSystemClose, "SystemOk", 25, 2);
}

}  // namespace kestrune
