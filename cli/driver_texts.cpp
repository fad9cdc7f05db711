// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/driver_texts.h"

#include <string_view>

namespace zolt {

// Picks a message by language, fills its numbered places and tells the language from locale
// settings. TextOf uses the value of Text as an index, so each table must keep its entries in that
// enumeration's order.
std::span<const TextEntry> TextsOf(Language language) {
    return language == Language::Japanese ? JapaneseTexts : EnglishTexts;
}

std::string_view TextOf(Text id, Language language) {
    return TextsOf(language)[static_cast<std::size_t>(id)].text;
}

std::string Filled(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string filled;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // With two values, "{1}" gives the second, while "{2}" is copied as it stands. A character
        // below '0' wraps to a huge number and is copied too.
        const std::size_t number = at + 2 < text.size() && text[at] == '{' && text[at + 2] == '}'
                                       ? std::size_t(text[at + 1] - '0')
                                       : values.size();
        if (number < values.size()) {
            filled += values.begin()[number];
            at += 2;
        } else {
            filled += text[at];
        }
    }
    return filled;
}

Language LanguageOfLocale(const char* lcAll, const char* lcMessages, const char* lang) {
    for (const char* value : {lcAll, lcMessages, lang}) {
        // The first setting that is not empty decides alone: "C" in lcAll gives English even if
        // lang is "ja_JP.UTF-8".
        if (value && *value) {
            const std::string_view name(value);
            return name.substr(0, name.find_first_of("_.@")) == "ja" ? Language::Japanese
                                                                     : Language::English;
        }
    }
    return Language::English;
}

} // namespace zolt
