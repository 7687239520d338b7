#pragma once

#include <QColor>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

// The image list of the bouquet tree and lists: 1 root, 2 bouquet, 3 TV service, 4 radio service,
// 5 unassigned list, 6 bouquet without entries of the branch's kind.
namespace BouquetImages {
inline QIcon icon(int index)
{
    static const struct
    {
        QColor fill;
        QChar letter;
    } looks[] = {{Qt::gray, QLatin1Char(' ')}, {QColor(0x3a, 0x6e, 0xa5), QLatin1Char('D')},
        {QColor(0xd9, 0x9a, 0x1c), QLatin1Char('B')}, {QColor(0x2e, 0x7d, 0x32), QLatin1Char('T')},
        {QColor(0x8e, 0x24, 0xaa), QLatin1Char('R')}, {QColor(0x75, 0x75, 0x75), QLatin1Char('?')},
        {QColor(0xe0, 0xd6, 0xb8), QLatin1Char('B')}};
    if (index < 1 || index > 6)
        return {};
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(looks[index].fill.darker(140));
    painter.setBrush(looks[index].fill);
    painter.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    QFont font = painter.font();
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(index == 6 ? QColor(Qt::gray) : QColor(Qt::white));
    painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString(looks[index].letter));
    return QIcon(pixmap);
}
} // namespace BouquetImages
