// Feeds arbitrary bytes to the zapit import as each kind of file it reads: a services, myservices or
// bouquets file picked on the computer, and the receiver's satellites.xml and cables.xml. Where expat
// takes a plain file, it must give the tree that Qt's XML reader gives.
#include "core/AppState.h"
#include "core/TextTable.h"
#include "core/UserPrompt.h"
#include "db/Database.h"
#include "zapit/ZapitFileCheck.h"
#include "zapit/ZapitImport.h"
#include "zapit/ZapitXml.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {
class SilentPrompt : public UserPrompt
{
public:
    void message(Icon, const QString&) override { }
    Answer ask(Icon, const QString&, const QString&, Buttons) override { return Answer::Yes; }
};

QTemporaryDir* g_dir = nullptr;

// A small valid services file, so that the reference files get read before it.
const char* const ValidServices
    = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><zapit><sat name=\"Astra 19.2E\" "
      "diseqc=\"0\"><transponder id=\"0437\" onid=\"0001\" frequency=\"11836500\" "
      "inversion=\"2\" symbol_rate=\"27500000\" fec_inner=\"3\" polarization=\"0\">"
      "<channel service_id=\"6dca\" name=\"Das Erste\" service_type=\"01\"/>"
      "</transponder></sat></zapit>";

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}
bool sameTree(const ZapitXml::Element& a, const ZapitXml::Element& b)
{
    if (a.name != b.name || a.attributes != b.attributes || a.children.size() != b.children.size())
        return false;
    for (size_t i = 0; i < a.children.size(); ++i) {
        if (!sameTree(a.children[i], b.children[i]))
            return false;
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    // A RAM folder keeps the database's commits from waiting for the disk.
    const QString base
        = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    g_dir = new QTemporaryDir(base + QStringLiteral("/kanalwerk-fuzz-XXXXXX"));
    qputenv("KANALWERK_HOME", g_dir->path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (g_dir->path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("KANALWERK_NO_KEYRING", "1");
    AppState::initialise();
    TextTable::Schrift();
    if (!Database::CreateDatabase(AppState::DbPath()) || !Database::openShared(AppState::DbPath()))
        std::abort();
    QSqlQuery(Database::shared()).exec(QStringLiteral("PRAGMA synchronous = OFF"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int kind = data[0] % 5;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QString folder = AppState::AppFolder();
    const QString picked = folder + QStringLiteral("/picked.xml");

    ZapitFileCheck::check(ZapitFileCheck::head(QString::fromUtf8(bytes)));

    ZapitXml plain, general;
    ZapitXml::ParseError plainError, generalError;
    const bool plainOk = plain.parse(bytes, &plainError, ZapitXml::Reader::PlainOnly);
    const bool generalOk = general.parse(bytes, &generalError, ZapitXml::Reader::General);
    if (plainOk && (!generalOk || !sameTree(plain.documentElement(), general.documentElement())))
        std::abort();

    SilentPrompt prompt;
    ZapitImport job(prompt);
    switch (kind) {
    case 0:
        writeFile(picked, bytes);
        job.ImportZapitFiles(ZapitImport::Mode::BouquetsFile, picked);
        break;
    case 1:
        writeFile(picked, bytes);
        job.ImportZapitFiles(ZapitImport::Mode::ServicesFile, picked);
        break;
    case 2:
        writeFile(picked, bytes);
        job.ImportZapitFiles(ZapitImport::Mode::MyServicesFile, picked);
        break;
    default:
        // The reference files come as downloads beside the picked services file.
        writeFile(
            folder + (kind == 3 ? QStringLiteral("/satellites.xml.tmp") : QStringLiteral("/cables.xml.tmp")),
            bytes);
        writeFile(picked, QByteArray(ValidServices));
        job.ImportZapitFiles(ZapitImport::Mode::ServicesFile, picked);
        break;
    }
    return 0;
}
