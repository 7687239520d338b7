#pragma once

#include <QApplication>
#include <QString>
#include <QWidget>

#include <functional>

// The way from the service windows into the bouquet window, which registers its ShowInBouquet here.
namespace BouquetLink {
// Shows the bouquet window with the list of listKey open and the entry id selected.
inline std::function<void(const QString& listKey, int id)> showInBouquet;

inline QWidget* bouquetWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Bouquets"))
            return w;
    return nullptr;
}

// Without a registered handler the bouquet window is simply shown.
inline void ShowInBouquet(const QString& listKey, int id)
{
    if (showInBouquet) {
        showInBouquet(listKey, id);
        return;
    }
    if (QWidget* w = bouquetWindow()) {
        w->show();
        w->raise();
        w->activateWindow();
    }
}
} // namespace BouquetLink
