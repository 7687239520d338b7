#pragma once

#include <QString>

// Process-wide state of the receiver transfer and the control client; one instance per run.
class ReceiverState
{
public:
    // Job of the next transfer window: "XML" + import mode, or "CHMOD" + address + telnet mode.
    static inline QString JobText;
    // Empty while a telnet job runs, then "OK" or "Err".
    static inline QString TelnetResult;
    // Socket state of the telnet job (0 to 9), or 10 when the FTP connection failed.
    static inline int LinkState = 0;
    // Set after the first successful telnet check of the run.
    static inline bool ConnectionVerified = false;
    // Results of the probe, used by the export.
    static inline int FormatFlags = 0;
    static inline QString XmlDeclaration;
    // Whether the last upload of the export succeeded; the chmod conversation reports it.
    static inline bool LastUploadSucceeded = false;

    // Control client: web-server version (0 = not asked), mode (1 TV, 2 radio, 0 unknown), last reply.
    static inline int HttpdVersion = 0;
    static inline int ReceiverMode = 0;
    static inline QString ReplyText;

    // Back to the state at program start (tests run several "runs" in one process).
    static void reset();
};
