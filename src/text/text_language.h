#pragma once
// The language of the words a window shows: its captions, and what is worded beside them (the outcome
// line, an operation's short outcome). Messages and the device's own words stay Macedonian.
#include <QString>

enum class TextLanguage { Macedonian, English };

// A text in both languages (UTF-8), as the language asks for it.
struct LanguageText {
    const char* macedonian;
    const char* english;
    QString in(TextLanguage language) const
    {
        return QString::fromUtf8(language == TextLanguage::English ? english : macedonian);
    }
};
