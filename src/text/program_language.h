#pragma once
// The language the whole program speaks: its windows, messages, fptool-cli's messages and --help.
// Every text is written in Macedonian in the source and marked for Qt's translation system; the
// catalogs (translations/fptool_*.ts, built into the program) give it in English and Albanian, and
// give Macedonian the plural forms and the words of the toolkit's own buttons and dialogs, which Qt
// has no catalog for. What is never translated: the "Error: " line that scripts read, JSON keys and
// ids, names (ports, files, commands) and what the device itself sent.
#include <QDateTime>
#include <QLocale>
#include <QString>

enum class ProgramLanguage { Macedonian, English, Albanian };

// setup.ini's "Language:" value, trimmed: "English" is English, "Shqip" Albanian, anything else
// (no value, "Macedonian", a typo) Macedonian. Whole and case-sensitive.
ProgramLanguage LanguageNamed(const QString& value);

// The catalogs of `language` installed into the application, in place of those of an earlier call
// (every widget gets its LanguageChange event before this returns). Needs a QCoreApplication. Returns false when a
// catalog built into the program could not be loaded (the program then speaks Macedonian).
bool UseProgramLanguage(ProgramLanguage language);

// The language of the last UseProgramLanguage(); Macedonian before any.
ProgramLanguage CurrentProgramLanguage();

// The locale the windows write dates and times in: the system's when it speaks the program's
// language (with its own formats), else that language's own, whatever the system's locale (the
// Macedonian window writes Macedonian month names under LANG=C).
QLocale ProgramLocale();

// A date as the windows write it: the program locale's short format ("4.1.27" in Macedonian).
QString ProgramShortDate(const QDate& date);

// A date and time in words in the program's language: "4 јануари 2027 14:02:00".
QString ProgramDateTimeText(const QDateTime& at);

