#include "ZapService.h"

#include "HttpRequest.h"
#include "ReceiverState.h"
#include "Settings.h"
#include "SettingsKeys.h"

QString ZapService::hex4(int value, bool upper)
{
    QString s = QString::number(static_cast<uint>(value) & 0xFFFFu, 16).rightJustified(4, QLatin1Char('0'));
    return upper ? s.toUpper() : s.toLower();
}

QString ZapService::channelId(int httpdVersion, const QString& tid, int onid, int sid)
{
    if (httpdVersion > 2)
        return tid + hex4(onid, false) + hex4(sid, false);
    bool ok = false;
    const QString digits = hex4(onid, true) + hex4(sid, true);
    const qulonglong id = digits.toULongLong(&ok, 16);
    return QString::number(id);
}

QString ZapService::url(const QString& path)
{
    return QStringLiteral("http://") + Settings::read(SettingsKeys::Login, SettingsKeys::IP) + path;
}

ZapService::Result ZapService::zap(int mode, const QString& tid, int onid, int sid)
{
    if (ReceiverState::HttpdVersion == 0
        && !HttpRequest(url(QStringLiteral("/control/info?httpdversion")), HttpKind::Version))
        return Result::VersionFailed;
    const QString id = channelId(ReceiverState::HttpdVersion, tid, onid, sid);
    if (ReceiverState::ReceiverMode == 0
        && !HttpRequest(url(QStringLiteral("/control/getmode")), HttpKind::Mode))
        return Result::Failed;
    if (mode != ReceiverState::ReceiverMode) {
        const QString wanted = mode == 2 ? QStringLiteral("radio") : QStringLiteral("tv");
        if (!HttpRequest(url(QStringLiteral("/control/setmode?") + wanted), HttpKind::ShortText))
            return Result::Failed;
        ReceiverState::ReceiverMode = mode;
    }
    // The reply is not examined (the receiver answers "ok" in every case); a request that fails is an error.
    if (!HttpRequest(url(QStringLiteral("/control/zapto?") + id), HttpKind::ShortText))
        return Result::Failed;
    ReceiverState::ReceiverMode = mode;
    return Result::Done;
}
