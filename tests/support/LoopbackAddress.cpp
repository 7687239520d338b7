/*
 * Picks a random loopback address and checks each given port by binding a throwaway TCP server to
 * it; the server is destroyed at the end of each loop pass, so the probe leaves nothing bound.
 */
#include "tests/support/LoopbackAddress.h"

#include <QHostAddress>
#include <QRandomGenerator>
#include <QTcpServer>

namespace LoopbackAddress {

QString unused(const QList<quint16>& ports)
{
    QRandomGenerator* random = QRandomGenerator::global();
    QString address;
    // The second octet is 64 to 191, the third 0 to 255 and the last 1 to 254; after 100 misses,
    // the last address tried is returned all the same.
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Above 127.63.x.x: clear of the fixed addresses people use by hand (127.0.0.23 for the demo).
        address = QStringLiteral("127.%1.%2.%3")
                      .arg(64 + random->bounded(128))
                      .arg(random->bounded(256))
                      .arg(1 + random->bounded(254));
        bool free = true;
        for (quint16 port : ports) {
            QTcpServer probe;
            if (!probe.listen(QHostAddress(address), port)) {
                free = false;
                break;
            }
        }
        if (free)
            return address;
    }
    return address;
}

} // namespace LoopbackAddress
