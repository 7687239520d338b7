#include "gui/ui/HelpPage.h"

#include "core/CoreTexts.h"
#include "gui/ui/HelpWindow.h"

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
    // Without xdg-open there is no browser to hand the page to.
    return !page.isEmpty() && !QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty()
        && QDesktopServices::openUrl(QUrl::fromLocalFile(page));
}

QWidget* HelpPage::openOrExplain(QWidget* parent)
{
    if (open())
        return nullptr;
    const QString page = path();
    if (page.isEmpty()) {
        QMessageBox::information(
            parent, CoreTexts::programName(), CoreTexts::helpPageMissing(CoreTexts::helpPageName()));
        return nullptr;
    }
    // No browser: the page in the program's own window.
    auto* window = new HelpWindow(page, parent);
    window->show();
    return window;
}
