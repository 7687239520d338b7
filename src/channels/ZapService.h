#pragma once

#include <QString>

class ReceiverState;

// Switches the receiver to a service through its web server's control interface.
class ZapService
{
public:
    enum class Result
    {
        Done,
        VersionFailed, // the version request failed; the control client has shown its own message
        Failed, // mode query, mode switch or zap failed; the caller shows text 9 of dbBouquet
        NotSwitched, // the receiver answered but shows another channel; the caller shows the error text
        UnknownService, // the service is no longer in the database; the caller shows the error text
    };

    // mode 1 TV, 2 radio; tid the transport stream id in upper-case hexadecimal; onid and sid numbers.
    static Result zap(ReceiverState& receiver, int mode, const QString& tid, int onid, int sid);

    // Zaps to the service with CNr `cnr`: the mode from its type, the channel id from its own transponder
    // (never from a bouquet entry's copy, which early bouquet files leave without a transport stream id).
    // Then asks the receiver which channel it shows: a zap that did not switch is reported, in `error`.
    static Result zapService(ReceiverState& receiver, int cnr, QString* error = nullptr);

    // Whether `current`, the receiver's answer to "/control/zapto", names the channel `tid`, `onid`, `sid`.
    static bool isCurrent(int httpdVersion, const QString& current, const QString& tid, int onid, int sid);

    // The channel id of the control interface: for versions above 2 tid followed by onid and sid as
    // four lower-case hex digits each, else onid * 65536 + sid in decimal.
    static QString channelId(int httpdVersion, const QString& tid, int onid, int sid);

    // "http://" + the setting IP + path.
    static QString url(const QString& path);

    // The last four hexadecimal digits of value, zero-padded.
    static QString hex4(int value, bool upper);
};
