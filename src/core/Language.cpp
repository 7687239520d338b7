/*
 * Decides the run's interface language, remembers it and translates German texts into it.
 * decideEnglish weighs KANALWERK_LANGUAGE first, then the stored setting, then the POSIX locale
 * variables. apply records the result in one process-wide state together with the loaded
 * translator, and isEnglish, translate and locale all read that state. Until apply runs, the state
 * says German.
 */
#include "core/Language.h"

#include "core/Settings.h"

#include <QByteArray>
#include <QTranslator>

namespace {
const QString SettingsSection = QStringLiteral("local");
const QString LanguageKey = QStringLiteral("Sprache");

// The process-wide state: the decision and the translator that translate queries directly.
struct Current
{
    bool english = false;
    QTranslator translator;
};

Current& current()
{
    static Current state;
    return state;
}
} // namespace

Language::Choice Language::stored()
{
    // Trimmed and lowercased, so " EN " counts as English.
    const QString value = Settings::read(SettingsSection, LanguageKey).trimmed().toLower();
    if (value == QLatin1String("de"))
        return Choice::German;
    if (value == QLatin1String("en"))
        return Choice::English;
    return Choice::System;
}

void Language::store(Choice choice)
{
    switch (choice) {
    case Choice::German:
        Settings::write(SettingsSection, LanguageKey, QStringLiteral("de"));
        break;
    case Choice::English:
        Settings::write(SettingsSection, LanguageKey, QStringLiteral("en"));
        break;
    case Choice::System:
        // System removes the key instead of storing a value, so stored() falls back to System.
        Settings::remove(SettingsSection, LanguageKey);
        break;
    }
}

bool Language::systemIsGerman()
{
    // The POSIX order of precedence for message texts.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // Only the first non-empty variable decides: with LC_ALL unset, LC_MESSAGES=en_US.UTF-8
        // and LANG=de_DE the result is false.
        const QByteArray value = qgetenv(name);
        if (!value.isEmpty())
            return value.startsWith("de");
    }
    return false;
}

bool Language::decideEnglish()
{
    // Only the exact lowercase values de and en force a language; any other value falls through to
    // the stored choice.
    const QByteArray forced = qgetenv("KANALWERK_LANGUAGE");
    if (forced == "de")
        return false;
    if (forced == "en")
        return true;
    switch (stored()) {
    case Choice::German:
        return false;
    case Choice::English:
        return true;
    case Choice::System:
        break;
    }
    return !systemIsGerman();
}

void Language::apply()
{
    apply(decideEnglish());
}

void Language::apply(bool english)
{
    Current& state = current();
    // Without its compiled translation the run stays German rather than showing nothing.
    state.english = english && state.translator.load(QStringLiteral(":/i18n/kanalwerk_en.qm"));
}

bool Language::isEnglish()
{
    return current().english;
}

QString Language::translate(const char* context, QStringView german)
{
    const Current& state = current();
    if (!state.english || german.isEmpty())
        return german.toString();
    const QString english = state.translator.translate(context, german.toUtf8().constData());
    return english.isEmpty() ? german.toString() : english;
}

QLocale Language::locale()
{
    return isEnglish() ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                       : QLocale(QLocale::German, QLocale::Germany);
}
