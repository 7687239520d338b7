/*
 * Switches the receiver to a service over its web control interface and checks that the switch
 * took. zapService looks the service up by CNr, derives mode, transport stream id, onid and sid,
 * and hands them to zap. zap asks for the web server version and the receiver mode only while they
 * are still 0 in the shared ReceiverState, changes the mode when needed and sends the zap.
 * zapService then asks which channel plays and compares the answer through isCurrent. The server
 * version picks the id format: hexadecimal with the transport stream id above 2, else a decimal
 * number.
 */
#include "channels/ZapService.h"

#include "channels/ChannelsTexts.h"
#include "channels/ServiceBrowserData.h"
#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "receiver/HttpRequest.h"
#include "receiver/ReceiverControl.h"
#include "receiver/ReceiverState.h"

QString ZapService::hex4(int value, bool upper)
{
    // Only the low 16 bits are kept, so 0x12345 gives "2345" and -1 gives "ffff".
    QString s = QString::number(static_cast<uint>(value) & 0xFFFFu, 16).rightJustified(4, QLatin1Char('0'));
    return upper ? s.toUpper() : s.toLower();
}

QString ZapService::channelId(int httpdVersion, const QString& tid, int onid, int sid)
{
    if (httpdVersion > 2)
        return tid + hex4(onid, false) + hex4(sid, false);
    bool ok = false;
    // The eight hex digits always parse, so the id is onid * 65536 + sid: onid 1, sid 0x6DCA gives
    // "00016DCA", then 93642.
    const QString digits = hex4(onid, true) + hex4(sid, true);
    const qulonglong id = digits.toULongLong(&ok, 16);
    return QString::number(id);
}

QString ZapService::url(const QString& path)
{
    return QStringLiteral("http://") + Settings::read(SettingsKeys::Login, SettingsKeys::IP) + path;
}

namespace {
// The windows zap while the user waits, with the control client's own time limit.
ReceiverControl::Link zapLink()
{
    ReceiverControl::Link link;
    link.address = Settings::read(SettingsKeys::Login, SettingsKeys::IP);
    link.timeoutMs = 30000;
    return link;
}
} // namespace

ZapService::Result ZapService::zap(ReceiverState& receiver, int mode, const QString& tid, int onid, int sid)
{
    // The version is asked only while HttpdVersion is 0; channelId on the next lines reads
    // HttpdVersion after this request.
    if (receiver.HttpdVersion == 0
        && !HttpRequest(receiver, url(QStringLiteral("/control/info?httpdversion")), HttpKind::Version))
        return Result::VersionFailed;
    const ReceiverControl::Link link = zapLink();
    const QString id = channelId(receiver.HttpdVersion, tid, onid, sid);
    // An unknown mode (0) is queried first and stored, so the comparison below has a real value.
    if (receiver.ReceiverMode == 0 && !ReceiverControl::mode(link, &receiver.ReceiverMode))
        return Result::Failed;
    if (mode != receiver.ReceiverMode) {
        if (!ReceiverControl::setMode(link, mode))
            return Result::Failed;
        // The new mode is stored at once, so a zap that fails afterwards still leaves the state
        // matching the receiver.
        receiver.ReceiverMode = mode;
    }
    if (!ReceiverControl::zapTo(link, id))
        return Result::Failed;
    receiver.ReceiverMode = mode;
    return Result::Done;
}

bool ZapService::isCurrent(int httpdVersion, const QString& current, const QString& tid, int onid, int sid)
{
    bool ok = false;
    const QString text = current.trimmed();
    if (httpdVersion > 2) {
        const qulonglong shown = text.toULongLong(&ok, 16);
        // An unparseable tid counts as 0. Example: tid "44D", onid 1, sid 0x6DCA is expected as
        // 0x44D00016DCA.
        const qulonglong wanted = (tid.toULongLong(nullptr, 16) << 32) | (qulonglong(onid & 0xFFFF) << 16)
            | qulonglong(sid & 0xFFFF);
        return ok && shown == wanted;
    }
    // For versions up to 2 the answer must be the decimal form, e.g. 93642 for onid 1, sid 0x6DCA;
    // text that does not parse never matches.
    const qulonglong shown = text.toULongLong(&ok, 10);
    return ok && shown == ((qulonglong(onid & 0xFFFF) << 16) | qulonglong(sid & 0xFFFF));
}

ZapService::Result ZapService::zapService(ReceiverState& receiver, int cnr, QString* error)
{
    QString reason;
    const std::optional<ServiceBrowserData::Location> service = ServiceBrowserData::locate(cnr, &reason);
    if (!service) {
        if (error)
            *error = ChannelsTexts::zapUnknownService(reason);
        return Result::UnknownService;
    }
    // The type is read as hexadecimal; only 2 selects radio, and anything else, unparseable text
    // included, selects TV.
    const int mode = service->serviceType.trimmed().toInt(nullptr, 16) == 2 ? 2 : 1;
    // The decimal transponder id is rewritten as upper-case hex, e.g. "1101" becomes "44D".
    const QString tid = QString::number(service->transp.toLongLong(), 16).toUpper();
    const int onid = service->onid.toInt();
    const int sid = service->serviceId.toInt();
    const Result result = zap(receiver, mode, tid, onid, sid);
    // Failures of zap are passed on as they are; `error` is not written for them.
    if (result != Result::Done)
        return result;
    QString current;
    if (!ReceiverControl::playing(zapLink(), &current))
        return Result::Failed;
    // The answer is kept in ReplyText even when it names another channel.
    receiver.ReplyText = current;
    if (!isCurrent(receiver.HttpdVersion, current, tid, onid, sid)) {
        if (error)
            *error = ChannelsTexts::zapNotSwitched(channelId(receiver.HttpdVersion, tid, onid, sid), current);
        return Result::NotSwitched;
    }
    return Result::Done;
}
