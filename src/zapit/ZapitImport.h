#pragma once

#include "core/UserPrompt.h"
#include "zapit/ZapitXml.h"

#include <QHash>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <memory>

class ZapitImportStatement;

// The zapit import job: reads the receiver's files (or one chosen file) into the channel tables.
// It runs in one transaction; where the job ends early, every change is rolled back.
class ZapitImport
{
public:
    // Values as the import job numbers them (file modes 0–2, receiver modes 6 and 7).
    enum class Mode
    {
        BouquetsFile = 0,
        ServicesFile = 1,
        MyServicesFile = 2,
        ReceiverReplaceBouquets = 6,
        ReceiverKeepBouquets = 7,
    };

    explicit ZapitImport(UserPrompt& prompt);
    ~ZapitImport();

    // Runs the job for `mode`. `chosenFile` is the file picked on the computer (the file modes);
    // `tmpFolder` holds the downloaded ".tmp" files (default: the data folder).
    // Returns true when the job ran to its end and its changes were kept.
    bool ImportZapitFiles(
        Mode mode, const QString& chosenFile = QString(), const QString& tmpFolder = QString());

private:
    void referenceFiles();
    bool services();
    bool myServices();
    bool bouquets();
    void finish();

    bool loadRecordsets();
    // Finds the satellite row of a sat (or cable) element and writes its position and diseqc.
    enum class SatelliteResult
    {
        Found,
        Unknown,
        Failed
    };
    SatelliteResult updateSatellite(const ZapitXml::Element& network, bool cable);
    int addTransponder(const ZapitXml::Element& network, const ZapitXml::Element& transponder);

    // Drops the named indexes of `table`, giving their statements for createIndexes.
    bool dropIndexes(const QString& table, QStringList* statements);
    bool createIndexes(const QStringList& statements);
    bool exec(QSqlQuery& query);
    bool exec(ZapitImportStatement& statement);
    bool execText(const QString& sql);
    void stepFailed(const QSqlQuery& query);
    void parseFailed(const ZapitXml::ParseError& error);
    QString tmpFile(const QString& name) const;
    void removeTmp(const QString& path) const;

    UserPrompt& m_prompt;
    QSqlDatabase m_db;
    Mode m_mode = Mode::BouquetsFile;
    QString m_chosenFile;
    QString m_tmpFolder;

    int m_lastTNr = 0; // T
    int m_nextCNr = 1; // S
    QHash<QPair<QString, QString>, int> m_transponders; // (id, onid) -> TNr
    QHash<QPair<QString, int>, int> m_services; // (service_id, TNr) -> CNr
    std::unique_ptr<ZapitImportStatement> m_insertTransponder;
};
