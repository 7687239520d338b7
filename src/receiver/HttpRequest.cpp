/*
 * Talks to the receiver's web server through libcurl easy handles. HttpFetch makes one blocking
 * request and collects the reply through onData, which stops after 16 bytes for every kind but
 * WholeText. HttpRequest wraps HttpFetch: for a Version request aimed at the configured address it
 * first runs a silent telnet check, then parses the bytes into the receiver's ReplyText,
 * HttpdVersion or ReceiverMode. leadingNumber and modeFromReply are those parsers. The receiver's
 * fields change only after a successful fetch.
 */
#include "receiver/HttpRequest.h"

#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "core/UserPrompt.h"
#include "receiver/CurlGlobal.h"
#include "receiver/ReceiverState.h"
#include "receiver/ReceiverTexts.h"
#include "receiver/TestConnection.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace {
// The connect limit is lowered to the total limit when that is shorter: a 500 ms total gives a 500
// ms connect limit.
constexpr long ConnectTimeoutMs = 1800;
// The control client has no overall limit of its own; a web server that accepts and never answers must
// not hang the program forever.
constexpr long TransferTimeoutS = 30;

// Collects reply bytes for onData; cut records that reaching the limit, not a network error, ended
// the transfer.
struct ReadState
{
    QByteArray data;
    qsizetype limit = -1; // -1: everything
    bool cut = false;
};

size_t onData(char* ptr, size_t size, size_t count, void* user)
{
    auto* state = static_cast<ReadState*>(user);
    const qsizetype n = qsizetype(size * count);
    if (state->limit < 0) {
        state->data.append(ptr, n);
        return size * count;
    }
    // With limit 16, chunks of 10 and then 40 bytes append 10, then 6. The second call returns 0,
    // which libcurl treats as a write error and aborts on; HttpFetch accepts that error because
    // cut is set.
    const qsizetype take = qMin(n, state->limit - state->data.size());
    state->data.append(ptr, take);
    if (state->data.size() >= state->limit) {
        // One read of at most 16 bytes: the rest of the reply is not wanted.
        state->cut = true;
        return 0;
    }
    return size * count;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

void fail(ReceiverState& receiver, HttpKind kind)
{
    if (kind == HttpKind::Version)
        receiver.prompt().message(UserPrompt::Icon::Critical, ReceiverTexts::receiverNotAnswering());
}
} // namespace

// "  123abc" gives 123 and "abc" gives 0. A digit run above the int maximum also gives 0 rather
// than a wrapped value.
int leadingNumber(const QByteArray& reply)
{
    qsizetype i = 0;
    while (i < reply.size() && isBlank(reply.at(i)))
        ++i;
    qint64 value = 0;
    for (; i < reply.size() && reply.at(i) >= '0' && reply.at(i) <= '9'; ++i) {
        value = value * 10 + (reply.at(i) - '0');
        if (value > std::numeric_limits<int>::max())
            return 0;
    }
    return int(value);
}

int modeFromReply(const QByteArray& reply)
{
    for (char c : reply) {
        if (isBlank(c))
            continue;
        // Only the first non-blank character decides: " radio" gives 2 and "tv" gives 1. An empty
        // or all-blank reply gives 1.
        return (c == 'r' || c == 'R') ? 2 : 1;
    }
    return 1;
}

bool HttpRequest(ReceiverState& receiver, const QString& url, HttpKind kind)
{
    // The default 30 s becomes 30000 ms for the whole request.
    return HttpRequest(receiver, url, kind, int(TransferTimeoutS * 1000));
}

namespace {
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* cancel = static_cast<const std::atomic<bool>*>(user);
    // A non-zero return makes libcurl abort the transfer, so curl_easy_perform fails and HttpFetch
    // returns false.
    return cancel && cancel->load() ? 1 : 0;
}
} // namespace

bool HttpFetch(
    const QString& url, HttpKind kind, int totalTimeoutMs, QByteArray* reply, const std::atomic<bool>* cancel)
{
    CurlGlobal::ensureInitialised();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        return false;

    ReadState state;
    if (kind != HttpKind::WholeText)
        state.limit = 16;

    const QByteArray urlBytes = url.toUtf8();
    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, "Cache-Control: no-cache");
    headers = curl_slist_append(headers, "Pragma: no-cache");
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerList(headers, &curl_slist_free_all);

    CURL* h = curl.get();
    curl_easy_setopt(h, CURLOPT_URL, urlBytes.constData());
    curl_easy_setopt(h, CURLOPT_USERAGENT, "HTTPControl");
    curl_easy_setopt(h, CURLOPT_PROXY, ""); // direct connection
    // A zero or negative limit is raised to 1 ms, because libcurl reads a zero timeout as no limit
    // at all.
    const long totalMs = std::max(1L, long(totalTimeoutMs));
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, std::min(ConnectTimeoutMs, totalMs));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, totalMs);
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headerList.get());
    // Keeps libcurl from using signals for its timeouts, which matters when this runs off the main
    // thread.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_BUFFERSIZE, 1024L);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &onData);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &state);
    if (cancel) {
        // An owner that goes away need not wait for a slow receiver.
        curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &onProgress);
        curl_easy_setopt(h, CURLOPT_XFERINFODATA, cancel);
        // Without this, libcurl never calls the progress callback and the cancel flag is never
        // checked.
        curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    }

    const CURLcode rc = curl_easy_perform(h);
    if (rc != CURLE_OK && !(rc == CURLE_WRITE_ERROR && state.cut))
        return false;
    *reply = state.data;
    return true;
}

bool HttpRequest(ReceiverState& receiver, const QString& url, HttpKind kind, int totalTimeoutMs)
{
    const QString address = Settings::read(SettingsKeys::Login, SettingsKeys::IP);
    // The telnet check runs only when the URL contains the configured address (case ignored). A
    // failed check returns false without a message here.
    if (kind == HttpKind::Version && !address.isEmpty() && url.contains(address, Qt::CaseInsensitive)) {
        if (!TestConnection(receiver, address, TelnetMode::SilentCheck))
            return false;
    }
    QByteArray data;
    // On failure the receiver's fields keep their old values.
    if (!HttpFetch(url, kind, totalTimeoutMs, &data)) {
        fail(receiver, kind);
        return false;
    }

    switch (kind) {
    case HttpKind::ShortText:
    case HttpKind::WholeText:
        // One character per byte, as the receiver sends Latin-1.
        receiver.ReplyText = QString::fromLatin1(data);
        break;
    case HttpKind::Version:
        receiver.HttpdVersion = leadingNumber(data);
        break;
    case HttpKind::Mode:
        receiver.ReceiverMode = modeFromReply(data);
        break;
    }
    return true;
}
