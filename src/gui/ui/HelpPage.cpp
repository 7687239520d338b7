#include "gui/ui/HelpPage.h"

#include "core/CoreTexts.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QUrl>

QString HelpPage::path()
{
    const QString name = CoreTexts::helpPageName();
    // Beside the installed program (bin/../share), in the build tree (two levels below it, where the build
    // copies the page), else in the XDG data folders. No path of the build is compiled in.
    const QString relative = QStringLiteral("kanalwerk/help/") + name;
    const QString programs = QCoreApplication::applicationDirPath();
    QStringList candidates = {
        programs + QStringLiteral("/../share/") + relative,
        programs + QStringLiteral("/../../share/") + relative,
    };
    candidates += QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, relative);
    for (const QString& candidate : candidates) {
        if (QFileInfo::exists(candidate))
            return QFileInfo(candidate).canonicalFilePath();
    }
    return QString();
}

bool HelpPage::open()
{
    const QString page = path();
    return !page.isEmpty() && QDesktopServices::openUrl(QUrl::fromLocalFile(page));
}

void HelpPage::openOrExplain(QWidget* parent)
{
    if (open())
        return;
    const QString page = path();
    QMessageBox::information(parent, CoreTexts::programName(),
        page.isEmpty() ? CoreTexts::helpPageMissing(CoreTexts::helpPageName())
                       : CoreTexts::helpPageNotOpened(page));
}
