#pragma once

#include <QString>

// Request kinds of the receiver's control interface.
class ReceiverState;

namespace HttpKind {
inline constexpr int ShortText = 4; // one read of at most 16 bytes into ReplyText
inline constexpr int Version = 5; // HttpdVersion = leading number of the reply
inline constexpr int Mode = 6; // ReceiverMode = 2 for "r…", else 1
inline constexpr int WholeText = 7; // the whole reply into ReplyText
} // namespace HttpKind

// One blocking request to the receiver's web server ("/control/…"); fills the receiver's
// HttpdVersion, ReceiverMode or ReplyText by kind. A kind 5 request to the receiver's own
// address is preceded by the telnet check. Only kind 5 reports a failure to the user.
bool HttpRequest(ReceiverState& receiver, const QString& url, int kind);
// The same with a total time limit in milliseconds for the whole request (connect and reading); a
// receiver that accepts and then stalls fails after it.
bool HttpRequest(ReceiverState& receiver, const QString& url, int kind, int totalTimeoutMs);

// The leading decimal number of a reply (blanks before it skipped), 0 when there is none.
int leadingNumber(const QByteArray& reply);
// 2 when the first non-blank character is "r" (any case), else 1.
int modeFromReply(const QByteArray& reply);
