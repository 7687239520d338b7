/*
 * Moves receiver files over FTP with libcurl and reads format hints from them. FtpTransfer splits
 * the remote path, verifies the connection once per ReceiverState, and then lists the folder
 * through one Session whose curl handle serves every command; that listing decides whether
 * myservices.xml takes part. Get downloads through QSaveFile, Put uploads from a QFile, and Probe
 * reads the start of services.xml and bouquets.xml into FormatFlags and XmlDeclaration. Sink with
 * onData and onRead carries the bytes between curl and Qt.
 */
#include "receiver/FtpTransfer.h"

#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "core/UserPrompt.h"
#include "receiver/CurlGlobal.h"
#include "receiver/ReceiverState.h"
#include "receiver/ReceiverTexts.h"
#include "receiver/TestConnection.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

#include <curl/curl.h>

#include <memory>

namespace {
// Probe reads no more than this many bytes of a file; the download is cut off once they are in.
constexpr qsizetype ProbeBytes = 1024;

// Destination for onData: one of device and bytes is set; cut marks a deliberate stop at limit,
// failed a device write error.
struct Sink
{
    QIODevice* device = nullptr; // whole file, or
    QByteArray* bytes = nullptr; // the first `limit` bytes
    qsizetype limit = 0;
    bool cut = false;
    bool failed = false;
};

// Returning less than was handed over makes curl abort with CURLE_WRITE_ERROR, used both for
// device errors and to stop a full buffer. With limit 1024, chunks of 700 and 700 append 700, then
// 324, set cut and return 0; perform() then treats the error as success.
size_t onData(char* ptr, size_t size, size_t count, void* user)
{
    auto* sink = static_cast<Sink*>(user);
    const qsizetype n = qsizetype(size * count);
    if (sink->device) {
        if (sink->device->write(ptr, n) != n) {
            sink->failed = true;
            return 0;
        }
        return size * count;
    }
    sink->bytes->append(ptr, qMin(n, sink->limit - sink->bytes->size()));
    if (sink->bytes->size() >= sink->limit) {
        sink->cut = true;
        return 0;
    }
    return size * count;
}

// Upload callback: the byte count read goes to curl, 0 at the end of the file ends the upload, and
// a read error aborts it.
size_t onRead(char* buffer, size_t size, size_t count, void* user)
{
    auto* file = static_cast<QIODevice*>(user);
    const qint64 n = file->read(buffer, qint64(size * count));
    return n < 0 ? CURL_READFUNC_ABORT : size_t(n);
}

// One FTP session: a curl handle reused for every command, so the login happens once.
class Session
{
public:
    Session(const QString& address, const QString& user, const QString& password)
        : m_curl(curl_easy_init(), &curl_easy_cleanup)
        , m_base(QStringLiteral("ftp://") + address)
        , m_user(user.toUtf8())
        , m_password(password.toUtf8())
    {
    }

    bool valid() const { return m_curl != nullptr; }
    QString error() const { return m_error; }
    CURLcode code() const { return m_code; }

    bool list(const QString& folder, QByteArray* names)
    {
        Sink sink;
        QByteArray all;
        sink.bytes = &all;
        sink.limit = std::numeric_limits<qsizetype>::max();
        prepare(folder);
        curl_easy_setopt(m_curl.get(), CURLOPT_DIRLISTONLY, 1L);
        const bool ok = perform(&sink);
        *names = all;
        return ok;
    }

    bool get(const QString& path, QIODevice* target)
    {
        Sink sink;
        sink.device = target;
        prepare(path);
        return perform(&sink) && !sink.failed;
    }

    bool head(const QString& path, QByteArray* bytes)
    {
        Sink sink;
        sink.bytes = bytes;
        sink.limit = ProbeBytes;
        prepare(path);
        return perform(&sink);
    }

    bool put(const QString& path, QIODevice* source)
    {
        prepare(path);
        CURL* h = m_curl.get();
        curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(h, CURLOPT_READFUNCTION, &onRead);
        curl_easy_setopt(h, CURLOPT_READDATA, source);
        curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, curl_off_t(source->size()));
        return perform(nullptr);
    }

    // Whether the last failure means that no FTP connection could be made (first command only).
    bool connectionFailed() const
    {
        switch (m_code) {
        case CURLE_COULDNT_CONNECT:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_LOGIN_DENIED:
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_OPERATION_TIMEDOUT:
        case CURLE_GOT_NOTHING:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
            return true;
        default:
            return false;
        }
    }

private:
    // curl_easy_reset drops the options of the previous command, such as upload or list mode,
    // while the handle keeps its open connection; so every command sets all its options anew.
    void prepare(const QString& path)
    {
        CURL* h = m_curl.get();
        curl_easy_reset(h);
        // "//" keeps the receiver's path absolute rather than relative to the login folder.
        m_url
            = (m_base + QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(path, "/"))).toUtf8();
        curl_easy_setopt(h, CURLOPT_URL, m_url.constData());
        curl_easy_setopt(h, CURLOPT_USERNAME, m_user.constData());
        curl_easy_setopt(h, CURLOPT_PASSWORD, m_password.constData());
        curl_easy_setopt(h, CURLOPT_USERAGENT, "FTPControl");
        // An empty proxy string makes curl use no proxy, including one named in environment
        // variables.
        curl_easy_setopt(h, CURLOPT_PROXY, "");
        curl_easy_setopt(h, CURLOPT_FTP_USE_EPSV, 0L);
        curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, 10L);
        // A stalled transfer fails instead of hanging the program.
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, 15L);
        // curl writes its failure text into this member buffer, which lives as long as the handle.
        curl_easy_setopt(h, CURLOPT_ERRORBUFFER, m_errorBuffer);
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &onData);
        // Cleared so that perform() can tell a fresh message from an old one.
        m_errorBuffer[0] = 0;
    }

    // sink is null for uploads. The write error from onData's deliberate cut counts as success;
    // any other failure stores curl's detailed message, or the generic text for the code when the
    // buffer stayed empty.
    bool perform(Sink* sink)
    {
        CURL* h = m_curl.get();
        if (sink)
            curl_easy_setopt(h, CURLOPT_WRITEDATA, sink);
        m_code = curl_easy_perform(h);
        if (m_code == CURLE_WRITE_ERROR && sink && sink->cut)
            m_code = CURLE_OK;
        if (m_code == CURLE_OK)
            return true;
        m_error = QString::fromUtf8(m_errorBuffer[0] ? m_errorBuffer : curl_easy_strerror(m_code));
        return false;
    }

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_curl;
    QString m_base;
    QByteArray m_user;
    QByteArray m_password;
    QByteArray m_url;
    CURLcode m_code = CURLE_OK;
    QString m_error;
    char m_errorBuffer[CURL_ERROR_SIZE] = {};
};

// Compares line by line; trimming removes the "\r" of CRLF lines, and the suffix test also matches
// entries listed with a folder, such as "config/myservices.xml".
bool holdsName(const QByteArray& listing, const QByteArray& name)
{
    for (QByteArray line : listing.split('\n')) {
        line = line.trimmed();
        if (line == name || line.endsWith(QByteArray('/' + name)))
            return true;
    }
    return false;
}

bool contains(const QByteArray& data, const char* what)
{
    return data.toLower().contains(QByteArray(what));
}

void showFailure(ReceiverState& receiver, const QString& file, const QString& description)
{
    receiver.prompt().message(UserPrompt::Icon::Critical, ReceiverTexts::transferFailed(file, description));
}
} // namespace

// Each substring found adds its own bit: position 1, inversion 2, channel_nr 4, a cable element
// 128; data with "Position=" and "<cable " gives 129.
int probeServiceFlags(const QByteArray& services)
{
    int flags = 0;
    if (contains(services, "position="))
        flags += 1;
    if (contains(services, "inversion="))
        flags += 2;
    if (contains(services, "channel_nr="))
        flags += 4;
    if (contains(services, "<cable "))
        flags += 128;
    return flags;
}

// Without a bouquets file bits 16 and 32 are set, giving 48, and bit 64 stays clear.
int probeBouquetFlags(const QByteArray* bouquets)
{
    if (!bouquets)
        return 16 + 32;
    int flags = 0;
    if (contains(*bouquets, "tsid="))
        flags += 16;
    if (contains(*bouquets, "sat_position="))
        flags += 32;
    if (contains(*bouquets, "sat="))
        flags += 64;
    return flags;
}

// For encoding="ISO-8859-1", start = at + 10 skips the attribute name and opening quote, and the
// slice runs through the closing quote, giving version="1.0" encoding="ISO-8859-1".
QString probeXmlDeclaration(const QByteArray& services)
{
    const qsizetype at = services.toLower().indexOf("encoding=");
    // Without a declared encoding the file is UTF-8, as XML has it.
    if (at < 0)
        return QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"");
    const qsizetype start = at + 10;
    const qsizetype end = services.indexOf('"', start);
    const QByteArray name = end < 0 ? services.mid(start) : services.mid(start, end - start + 1);
    return QStringLiteral("version=\"1.0\" encoding=\"") + QString::fromLatin1(name);
}

bool FtpTransfer(ReceiverState& receiver, const QString& localPath, const QString& remotePath, FtpMode mode)
{
    // "/a/b/services.xml" gives folder "/a/b/" and file "services.xml"; without a slash
    // lastIndexOf is -1, so folder is empty and file is the whole path.
    const qsizetype slash = remotePath.lastIndexOf(QLatin1Char('/'));
    const QString folder = remotePath.left(slash + 1);
    const QString file = remotePath.mid(slash + 1);

    const QString address = Settings::read(SettingsKeys::Login, SettingsKeys::IP);
    const QString user = Settings::read(SettingsKeys::Login, SettingsKeys::Username);
    const QString password = Settings::readPassword(receiver.passwords).value_or(QString());
    if (address.isEmpty()) {
        receiver.prompt().message(UserPrompt::Icon::Critical, ReceiverTexts::noAddress());
        return false;
    }

    CurlGlobal::ensureInitialised();
    Session session(address, user, password);
    if (!session.valid()) {
        showFailure(receiver, file, QStringLiteral("libcurl"));
        return false;
    }

    // The silent connection test runs once per ReceiverState; after success the flag skips it on
    // later transfers.
    if (!receiver.ConnectionVerified) {
        if (!TestConnection(receiver, address, TelnetMode::SilentCheck))
            return false;
        receiver.ConnectionVerified = true;
    }

    QByteArray listing;
    if (!session.list(folder, &listing)) {
        // A connection or login failure goes to the connection window with LinkState 10, so
        // ConnectionDiagnosis shows the FTP port line; other errors get a transfer message.
        if (session.connectionFailed()) {
            receiver.TelnetResult = QStringLiteral("Err");
            receiver.LinkState = 10;
            receiver.showConnectionWindow();
        } else {
            showFailure(receiver, file, session.error());
        }
        return false;
    }
    const bool hasMyServices = holdsName(listing, "myservices.xml");
    const bool isServices = file.compare(QLatin1String("services.xml"), Qt::CaseInsensitive) == 0;

    // Get saves these four files under localPath plus ".tmp"; other files keep localPath as given,
    // and Put ignores the suffix.
    static const QStringList withSuffix = {QStringLiteral("services.xml"), QStringLiteral("bouquets.xml"),
        QStringLiteral("satellites.xml"), QStringLiteral("cables.xml")};
    const QString suffix
        = withSuffix.contains(file, Qt::CaseInsensitive) ? QStringLiteral(".tmp") : QString();

    // QSaveFile writes to a temporary file and replaces target only on commit(), so a failed
    // download leaves no partial target.
    auto download = [&](const QString& remoteName, const QString& target) {
        QSaveFile out(target);
        if (!out.open(QIODevice::WriteOnly)) {
            showFailure(receiver, remoteName, out.errorString());
            return false;
        }
        if (!session.get(folder + remoteName, &out)) {
            out.cancelWriting();
            // Nothing stale stays behind for a later import to pick up.
            QFile::remove(target);
            showFailure(receiver, remoteName, session.error());
            return false;
        }
        if (!out.commit()) {
            showFailure(receiver, remoteName, out.errorString());
            return false;
        }
        return true;
    };

    switch (mode) {
    case FtpMode::Get: {
        if (!download(file, localPath + suffix))
            return false;
        // When the receiver holds myservices.xml, it comes along with services.xml and lands
        // beside localPath as myservices.xml.tmp; its failure returns false although services.xml
        // is already saved.
        if (isServices && hasMyServices) {
            const QString localFolder = QFileInfo(localPath).path();
            if (!download(
                    QStringLiteral("myservices.xml"), localFolder + QStringLiteral("/myservices.xml.tmp")))
                return false;
        }
        return true;
    }
    case FtpMode::Put: {
        // With myservices.xml present on the receiver, an upload of services.xml goes to
        // myservices.xml, so services.xml there stays as it is.
        const QString remoteName = (isServices && hasMyServices) ? QStringLiteral("myservices.xml") : file;
        QFile in(localPath);
        if (!in.open(QIODevice::ReadOnly)) {
            showFailure(receiver, remoteName, in.errorString());
            return false;
        }
        if (!session.put(folder + remoteName, &in)) {
            showFailure(receiver, remoteName, session.error());
            return false;
        }
        return true;
    }
    // Bit 8 records myservices.xml; an unreadable services.xml ends the probe with a warning,
    // while an unreadable bouquets.xml only falls back to probeBouquetFlags(nullptr).
    case FtpMode::Probe: {
        int flags = hasMyServices ? 8 : 0;
        QByteArray services;
        if (!session.head(folder + QStringLiteral("services.xml"), &services)) {
            receiver.prompt().message(UserPrompt::Icon::Warning, ReceiverTexts::servicesNotReadable());
            return false;
        }
        flags += probeServiceFlags(services);
        receiver.XmlDeclaration = probeXmlDeclaration(services);
        QByteArray bouquets;
        const bool haveBouquets = session.head(folder + QStringLiteral("bouquets.xml"), &bouquets);
        flags += probeBouquetFlags(haveBouquets ? &bouquets : nullptr);
        receiver.FormatFlags = flags;
        return true;
    }
    default:
        return false;
    }
}
