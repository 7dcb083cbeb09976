/*
 * Stacks the buttons of the languages on one spot, with the current one visible and the others
 * faded and hidden, and slides those others out as a list or back again. The current language
 * alone decides which buttons the list holds, its start, its folding point and its speed. Whether
 * the list is open is not stored but read from the opacity of its first button, so the fades
 * double as the menu's state.
 */
#include "lobby/panels/language_menu.h"

#include "engine/time/actions.h"
#include "lobby/panels/menu_commands.h"
#include "lobby/panels/option_commands.h"

namespace kestrune::lobby {
namespace {

enum class Motion { Slide };

struct List {
    std::vector<int> languages;  ///< From the top.
    float seconds;
    Vec2 top;
    Vec2 closed;
};

constexpr float kListSpacing = 82;

/// Korean and English offer only each other.
List listFor(int current) {
    const int korean = kKorean.flagValue;
    const int english = kEnglish.flagValue;
    const int japanese = kJapanese.flagValue;
    const int chinese = kChinese.flagValue;
    // Flags 1 and 2, Korean and English, both pass this test and get a list of one entry.
    if (current <= english) return {{current == korean ? english : korean}, 0.2f, {860, 328}, {758, 328}};
    const auto others =
        current == japanese ? std::vector{korean, english, chinese} : std::vector{korean, japanese, english};
    return {others, 0.5f, {935, 408}, {854, 408}};
}

/// The picture of each language, in the order of their flags.
constexpr std::array<std::string_view, kLanguages.size()> kLanguageCodes{"Ko", "En", "Ja", "Zh"};

ButtonFaces facesOf(int language, int current) {
    const std::string code(kLanguageCodes[static_cast<std::size_t>(language - 1)]);
    if (language != current) return {.normal = "Main_Option_Language_" + code + ".png"};
    const std::string stem = "Main_Option09language_" + code;
    return {.normal = stem + "_Out.png", .pressed = stem + "_In.png"};
}

}  // namespace

LanguageMenu::LanguageMenu(Ui ui, Vec2 at, int current) : current_(current) {
    // The place runs from 0, so flag 3 has place 2 and the tag Korean + 2, which is Japanese.
    for (int place = 0; Button * &button : languageMenu) {
        const int language = place + 1;
        button = &ui.button(facesOf(language, current), at, {kOptionCallback, tagAt(OptionTag::Korean, place++)});
        if (language != current) button->faded().hidden();
    }
}

void LanguageMenu::toggle() {
    const auto [languages, seconds, top, closed] = listFor(current_);
    // A list that is still fading in already counts as open once its first button has some
    // opacity, so toggling then folds it up.
    const bool isOpen = buttonOf(languages.front()).opacity() > 0;
    for (Vec2 place = top; const int language : languages) {
        // A button must be shown before it fades in and hidden after it has faded out, or the
        // motion would not be seen. For Japanese the places are 408, 326 and 244, from the top.
        buttonOf(language).run(
            Motion::Slide,
            isOpen ? act::sequence(act::together(act::fadeOut(seconds), act::moveTo(seconds, closed)), act::hide())
                   : act::sequence(act::show(), act::together(act::fadeIn(seconds), act::moveTo(seconds, place))));
        place.y -= kListSpacing;
    }
}

}  // namespace kestrune::lobby
