#pragma once

#include "core/Language.h"

#include <QString>
#include <QStringView>

#include <concepts>
#include <string_view>

// One German user text (English when the run speaks English) with the placeholders %1, %2, …, held as data.
// Calling it substitutes every argument in one pass, so a "%2" inside an outside value (an EPG title, a file
// name) is never taken for a placeholder of its own. Numbers become decimal strings.
class UserText
{
public:
    // constexpr rather than consteval: clang 14 crashes generating code for consteval temporaries
    // (UserText{u"…"}() in the wording functions), which breaks the fuzzing build.
    constexpr UserText(const char16_t* text)
        : m_text(text)
    {
    }

    template <typename... Args> QString operator()(const Args&... args) const
    {
        const QString text
            = Language::translate("UserText", QStringView(m_text.data(), qsizetype(m_text.size())));
        if constexpr (sizeof...(Args) == 0) {
            return text;
        } else {
            return text.arg(argument(args)...);
        }
    }

private:
    static QStringView argument(const QString& value) { return value; }
    static QStringView argument(QStringView value) { return value; }
    static QLatin1StringView argument(QLatin1StringView value) { return value; }
    template <std::integral Number>
    requires(!std::same_as<Number, bool>) static QString argument(Number value)
    {
        return QString::number(value);
    }

    std::u16string_view m_text;
};
