/*
 * Looks up the help page whose file name comes from the text table and opens it in the desktop's
 * default viewer.
 */
#include "HelpPage.h"

#include "TextTable.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

QString HelpPage::path()
{
    const QString name = TextTable::text(TextTable::dbfrmAbout, 4);
    // The installed share folder next to the binary comes first, then the source tree's folder
    // fixed at build time; the first that exists wins.
    const QStringList candidates = {
        QCoreApplication::applicationDirPath() + QStringLiteral("/../share/kanalwerk/help/") + name,
        QStringLiteral(KANALWERK_SOURCE_DIR "/share/help/") + name,
    };
    for (const QString& candidate : candidates) {
        if (QFileInfo::exists(candidate))
            return QFileInfo(candidate).canonicalFilePath();
    }
    return QString();
}

bool HelpPage::open()
{
    const QString page = path();
    // An empty path means no page was found, and openUrl is then not tried.
    return !page.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(page));
}
