#pragma once

#include <QByteArray>
#include <QtEndian>

// Numbers as the bytes of a file header, for tests that build files by hand.
namespace ByteOrder {
inline QByteArray le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

inline QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

inline QByteArray be32(quint32 v)
{
    QByteArray b(4, '\0');
    qToBigEndian(v, b.data());
    return b;
}
} // namespace ByteOrder
