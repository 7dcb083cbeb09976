#pragma once

#include <array>
#include <string_view>

namespace kestrune {

class Device;
class ProfileStore;

/// The language as pictures and documents count it, which is not how the flag "Language" does.
enum class LanguageId { English = 1, Korean, Japanese, Chinese };

inline constexpr std::array<std::string_view, 4> gs_fontFile{"fonts/TmonMonsori.ttf", "fonts/JalnanOTF.otf",
                                                             "fonts/POP.otf", "fonts/WCL-02.ttf"};

struct Language {
    int flagValue;
    std::string_view translationFile;
    LanguageId gi_languageId;
    std::size_t gi_fontIndex;
};

inline constexpr Language kKorean{1, "translationRQ_kr.json", LanguageId::Korean, 1};
inline constexpr Language kEnglish{2, "translationRQ_en.json", LanguageId::English, 1};
inline constexpr Language kJapanese{3, "translationJF_jp.json", LanguageId::Japanese, 2};
inline constexpr Language kChinese{4, "translationJF_Ti.json", LanguageId::Chinese, 3};
inline constexpr std::array kLanguages{kKorean, kEnglish, kJapanese, kChinese};

/// The stored language. Where there is none, Korean on a Korean device and else English, which is then stored.
Language chooseLanguage(ProfileStore& profile, const Device& device);

}  // namespace kestrune
