#pragma once

#include <QDate>
#include <QString>

// The version of the LAME library, read once when the object is made.
class cLameEncoderVersion
{
public:
    cLameEncoderVersion();

    // The encoder interface has no separate library file here: its version is the library's.
    int DllMajorVersion() const { return m_majorVersion; }
    int DllMinorVersion() const { return m_minorVersion; }
    int MajorVersion() const { return m_majorVersion; }
    int MinorVersion() const { return m_minorVersion; }
    // The library tells no release date: an invalid date.
    QDate ReleaseDate() const { return {}; }
    QString HomePage() const { return m_homePage; }
    int AlphaLevel() const { return m_alphaLevel; }
    int BetaLevel() const { return m_betaLevel; }
    bool MMXEnabled() const { return false; }
    // The library's own version text, e.g. "3.100".
    QString text() const { return m_text; }

private:
    int m_majorVersion = 0;
    int m_minorVersion = 0;
    int m_alphaLevel = 0;
    int m_betaLevel = 0;
    QString m_homePage;
    QString m_text;
};
