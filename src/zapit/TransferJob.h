#pragma once

#include "zapit/ZapitImport.h"

#include <QString>

// The telnet conversations with the receiver; the numbers are the original program's mode digits.
enum class TelnetMode
{
    // Log in and make the uploaded services.xml and bouquets.xml writable.
    MakeWritable = 1,
    // Only wait for the receiver's first data.
    SilentCheck = 3,
    // As SilentCheck, then show the connection window in any case.
    CheckAndShow = 4
};

// The job of the next transfer window, built by whoever opens it: its kind and the parameters of that kind.
struct TransferJob
{
    enum class Kind
    {
        // The zapit import, in the window shown modally.
        Import,
        // A telnet conversation, in the window loaded hidden.
        Telnet
    };

    Kind kind = Kind::Import;
    // Import: which files and what happens to the bouquets.
    ZapitImport::Mode importMode = ZapitImport::Mode::BouquetsFile;
    // Telnet: the receiver's address and the conversation.
    QString host;
    TelnetMode telnetMode = TelnetMode::SilentCheck;

    static TransferJob import(ZapitImport::Mode mode)
    {
        TransferJob job;
        job.kind = Kind::Import;
        job.importMode = mode;
        return job;
    }

    static TransferJob telnet(const QString& host, TelnetMode mode)
    {
        TransferJob job;
        job.kind = Kind::Telnet;
        job.host = host;
        job.telnetMode = mode;
        return job;
    }
};
