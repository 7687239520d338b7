#pragma once

#include <QList>
#include <QString>

// Loopback addresses of a test run's own, so that the suites of several checkouts can run side by side.
namespace LoopbackAddress {
// The receiver's ports: FTP, telnet, HTTP.
inline const QList<quint16> ReceiverPorts = {21, 23, 80};

// A random address in 127.64.0.0/10 on which none of `ports` is bound at the moment (TCP).
QString unused(const QList<quint16>& ports = ReceiverPorts);
} // namespace LoopbackAddress
