#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>

class ReceiverState;

// Request kinds of the receiver's control interface: what is read from the reply and where it goes. The
// numbers are the original program's kind numbers.
enum class HttpKind
{
    ShortText = 4, // one read of at most 16 bytes into ReplyText
    Version = 5, // HttpdVersion = leading number of the reply
    Mode = 6, // ReceiverMode = 2 for "r…", else 1
    WholeText = 7 // the whole reply into ReplyText
};

// One blocking request to the receiver's web server ("/control/…"); fills the receiver's
// HttpdVersion, ReceiverMode or ReplyText by kind. A Version request to the receiver's own
// address is preceded by the telnet check. Only a Version request reports a failure to the user.
bool HttpRequest(ReceiverState& receiver, const QString& url, HttpKind kind);
// The same with a total time limit in milliseconds for the whole request (connect and reading); a
// receiver that accepts and then stalls fails after it.
bool HttpRequest(ReceiverState& receiver, const QString& url, HttpKind kind, int totalTimeoutMs);

// The request alone, touching no shared state (safe on any thread): the raw reply bytes (at most 16 for
// the short kinds). A set `cancel` ends it early.
bool HttpFetch(const QString& url, HttpKind kind, int totalTimeoutMs, QByteArray* reply,
    const std::atomic<bool>* cancel = nullptr);

// The leading decimal number of a reply (blanks before it skipped), 0 when there is none.
int leadingNumber(const QByteArray& reply);
// 2 when the first non-blank character is "r" (any case), else 1.
int modeFromReply(const QByteArray& reply);
