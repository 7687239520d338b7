#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

// The interface language. German is the source of every text; English comes from the compiled-in
// translation (translations/kanalwerk_en.ts), looked up by the German text itself.
class Language
{
public:
    enum class Choice
    {
        System,
        German,
        English
    };

    // The user's choice in the settings ("local"/"Sprache": "de", "en", anything else follows the system).
    static Choice stored();
    static void store(Choice choice);
    // German when the first of LC_ALL, LC_MESSAGES and LANG that is set names a German locale (de*).
    static bool systemIsGerman();
    // The language a run speaks: KANALWERK_LANGUAGE (de/en) wins, then the stored choice, then the system.
    static bool decideEnglish();

    // Loads the translation the run speaks; call once at start, before any text is read.
    static void apply();
    static void apply(bool english);
    static bool isEnglish();

    // The English of a German text (`context` names its header or text-table group); the German text when
    // the run speaks German or the text has no translation.
    static QString translate(const char* context, QStringView german);
    // Numbers, sizes and dates in the run's language, whatever the system's locale.
    static QLocale locale();
};
