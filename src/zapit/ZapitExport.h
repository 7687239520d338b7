#pragma once

#include "core/UserPrompt.h"
#include "zapit/ZapitFormat.h"

#include <QString>

#include <functional>
#include <optional>

// Writes the channel tables back as zapit files: services.xml (plain or myservices form) and bouquets.xml.
class ZapitExport
{
public:
    // Values as the original menus number them (the file window's tag for exports 1–3).
    enum class Target
    {
        Receiver = 0,
        BouquetsFile = 1,
        ServicesFile = 2,
        MyServicesFile = 3
    };
    enum class Form
    {
        Plain,
        MyServices
    };

    // What the receiver target needs of the transfer; without them it only writes the local files.
    struct ReceiverSteps
    {
        // The receiver's dialect; nothing when the probe failed. Without a probe the caller's format holds.
        std::function<std::optional<ZapitFormat>()> probe;
        std::function<bool(const QString& localPath, const QString& remoteName)> upload;
        std::function<void(bool lastUploadSucceeded)> makeWritable; // the telnet permission job
        // Both files are written, nothing is uploaded yet: false stops here (a refused change summary).
        std::function<bool(const QString& servicesPath, const QString& bouquetsPath)> confirm;
        // After both uploads: reads the files back from the receiver and compares them byte for byte.
        std::function<bool(const QString& servicesPath, const QString& bouquetsPath)> verify;
    };

    explicit ZapitExport(UserPrompt& prompt);

    // The file targets write `path`; the receiver target writes Temp0001.xml and bouquets.xml in the data
    // folder and hands them to `steps`. `format` is the dialect of the run (file exports always declare
    // UTF-8). True when everything asked was written.
    bool ExportZapit(
        Target target, const QString& path, const ZapitFormat& format, const ReceiverSteps& steps = {});

    // The two files alone, for a caller that has its own flags and encoding (empty encoding: UTF-8).
    // writeServices asks the prompt whether services outside any bouquet leave the selection first.
    bool writeServices(const QString& path, Form form, const ZapitFormat& format, bool* cancelled = nullptr);
    bool writeBouquets(const QString& path, const ZapitFormat& format);

private:
    bool save(const QString& path, const QString& body, const QString& encoding);
    void fail(const QString& text);

    UserPrompt& m_prompt;
};
