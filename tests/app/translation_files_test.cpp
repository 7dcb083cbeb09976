/*
 * Checks the baked translation files against each other and against the fonts that draw them. Both
 * tests read through one helper, which flattens the two JSON levels of a file into a sorted map so
 * that languages can be compared key by key. The first test takes English as the reference for
 * keys and format fields; the second decodes each text into code points and looks them up in the
 * font that its language points to. Both read the build's asset folder, so the assets have to be
 * baked first.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "app/text/language.h"
#include "engine/core/build_settings.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/text/typeface.h"
#include "engine/text/utf8.h"

namespace kestrune {
namespace {

using Texts = std::map<std::string, std::string>;

/// Every text of a baked translation file, by group and key.
Texts textsOf(const Language& language) {
    const auto file = AssetFiles(buildAssetFolder()).read(language.translationFile);
    // Records a failure and goes on, since a fatal assertion needs a function that returns void.
    // The parser then gets an empty text.
    if (!file) ADD_FAILURE() << language.translationFile << " was not baked";
    const ParsedJson parsed = parseJson(file.value_or(""));
    EXPECT_TRUE(parsed.ok) << language.translationFile;
    Texts texts;
    for (const std::string& group : parsed.root.getMemberNames()) {
        const Json::Value& members = parsed.root[group];
        for (const std::string& key : members.getMemberNames()) {
            EXPECT_TRUE(members[key].isString()) << language.translationFile << ' ' << key;
            // Group and key are joined by a dot, so "Yes" in group "LOGO" becomes "LOGO.Yes".
            texts[group + '.' + key] = jsonText(members[key]);
        }
    }
    return texts;
}

/// The fields of a format as the game fills them: "%%", a field it knows, or a lone "%" that it shows as it is.
std::vector<std::string> fieldsOf(const std::string& format) {
    // "%%" is tried first, so its second sign cannot start another field. What follows a "%" is
    // optional: in "5% off" the space matches no flag, digit or letter, which leaves a lone "%".
    static const std::regex field(R"(%(%|[-+0]{0,3}[0-9]{0,2}(\.[0-9]{0,2})?[difs])?)");
    std::vector<std::string> fields;
    for (auto it = std::sregex_iterator(format.begin(), format.end(), field); it != std::sregex_iterator(); ++it) {
        fields.push_back(it->str());
    }
    return fields;
}

TEST(TranslationFiles, HaveTheSameKeysAndFieldsInEveryLanguage) {
    EXPECT_EQ(fieldsOf("%d%% of %s, 5% off, %.2f%%"), (std::vector<std::string>{"%d", "%%", "%s", "%", "%.2f", "%%"}));

    const Texts english = textsOf(kEnglish);
    // Without this, an empty English map would let the comparisons below pass almost unchecked.
    ASSERT_GT(english.size(), 1000u);
    for (const Language& language : {kKorean, kJapanese, kChinese}) {
        const Texts texts = textsOf(language);
        for (const auto& [key, text] : english) {
            const auto translated = texts.find(key);
            if (translated == texts.end()) {
                ADD_FAILURE() << language.translationFile << " lacks " << key;
                continue;
            }
            // The lists are compared in order, so a translation that swaps "%d" and "%s" fails
            // too.
            EXPECT_EQ(fieldsOf(translated->second), fieldsOf(text)) << language.translationFile << ' ' << key;
            EXPECT_FALSE(translated->second.empty()) << language.translationFile << ' ' << key;
        }
        for (const auto& [key, text] : texts) {
            EXPECT_TRUE(english.contains(key)) << language.translationFile << " has " << key << ", which English lacks";
        }
    }
}

TEST(TranslationFiles, AreDrawnWholeByTheFontOfTheirLanguage) {
    for (const Language& language : kLanguages) {
        const std::string fontFile(gs_fontFile[language.gi_fontIndex]);
        const auto path = AssetFiles(buildAssetFolder()).find(fontFile);
        ASSERT_TRUE(path) << fontFile << " was not baked";
        const Typeface font(*path);
        // Stops early on a file that yields no letters, which would otherwise be reported as
        // lacking each letter of the language.
        ASSERT_TRUE(font.has(U'A')) << fontFile << " is no font";

        std::set<char32_t> missing;
        for (const auto& [key, text] : textsOf(language)) {
            for (const char32_t letter : decodeUtf8(text)) {
                // A line feed needs no glyph. The set names a missing letter once, however often
                // the texts use it.
                if (letter != U'\n' && !font.has(letter)) missing.insert(letter);
            }
        }
        std::string shown;
        for (const char32_t letter : missing) shown += " U+" + fmt::format("{:04X}", static_cast<unsigned>(letter));
        EXPECT_TRUE(missing.empty()) << fontFile << " lacks" << shown << " of " << language.translationFile;
    }
}

}  // namespace
}  // namespace kestrune
