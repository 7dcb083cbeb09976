#pragma once

#include <map>
#include <string>

#include "app/text/format_text.h"
#include "app/text/language.h"

namespace kestrune {

class AssetFiles;

/// The key of a numbered text: "MapButton20".
std::string numbered(std::string_view family, int number);

/// The texts of one language, by key. No key stands in two groups of a translation file, so the groups are dropped.
class TextTable {
public:
    /// A file that is absent or damaged gives as many texts as can be read.
    TextTable(const AssetFiles& files, Language language);

    LanguageId languageId() const { return language_.gi_languageId; }
    std::string_view fontFile() const { return gs_fontFile[language_.gi_fontIndex]; }

    bool has(std::string_view key) const { return texts_.contains(key); }
    /// "" for a key that the file lacks, which is reported.
    const std::string& operator[](std::string_view key) const;

    /// The text as a printf format.
    template <class... Arguments>
    std::string format(std::string_view key, const Arguments&... arguments) const {
        return formatText((*this)[key], {arguments...});
    }

private:
    Language language_;
    std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace kestrune
