#pragma once

#include <QString>

// Switches the receiver to a service through its web server's control interface.
class ZapService
{
public:
    enum class Result
    {
        Done,
        VersionFailed, // the version request failed; the control client has shown its own message
        Failed, // mode query, mode switch or zap failed; the caller shows text 9 of dbBouquet
    };

    // mode 1 TV, 2 radio; tid the transport stream id in upper-case hexadecimal; onid and sid numbers.
    static Result zap(int mode, const QString& tid, int onid, int sid);

    // The channel id of the control interface: for versions above 2 tid followed by onid and sid as
    // four lower-case hex digits each, else onid * 65536 + sid in decimal.
    static QString channelId(int httpdVersion, const QString& tid, int onid, int sid);

    // "http://" + the setting IP + path.
    static QString url(const QString& path);

    // The last four hexadecimal digits of value, zero-padded.
    static QString hex4(int value, bool upper);
};
