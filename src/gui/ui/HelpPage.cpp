#include "gui/ui/HelpPage.h"

#include "core/CoreTexts.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

QString HelpPage::path()
{
    const QString name = CoreTexts::helpPageName();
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
