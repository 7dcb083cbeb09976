/*
 * Settles the language: a stored flag found in kLanguages wins, and any other value, 0 included,
 * is replaced by the choice made from the device's language.
 */
#include "app/text/language.h"

#include <algorithm>

#include "platform/device.h"
#include "profile/profile_store.h"

namespace kestrune {

Language chooseLanguage(ProfileStore& profile, const Device& device) {
    const auto stored = std::ranges::find(kLanguages, profile.get(flag::kLanguage), &Language::flagValue);
    if (stored != kLanguages.end()) return *stored;

    const Language language = device.languageCode() == "ko" ? kKorean : kEnglish;
    profile.set(flag::kLanguage, language.flagValue);
    return language;
}

}  // namespace kestrune
