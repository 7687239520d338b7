#pragma once

#include "core/PasswordStore.h"
#include "zapit/TransferJob.h"
#include "zapit/ZapitFormat.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class ConsolePrompt;
class TelnetJob;
class UserPrompt;

// The state of the receiver transfer and the control client for one run: the windows' owner holds one,
// every command-line run builds its own. Everything that talks to the receiver gets it passed.
class ReceiverState
{
public:
    ReceiverState();
    ~ReceiverState();
    ReceiverState(const ReceiverState&) = delete;
    ReceiverState& operator=(const ReceiverState&) = delete;

    // Where the receiver password is kept; tests put in a keyring of their own.
    PasswordStore passwords;

    // Job of the next transfer window: the telnet conversation and the address it goes to.
    TransferJob JobText;
    // Empty while a telnet job runs, then "OK" or "Err".
    QString TelnetResult;
    // Socket state of the telnet job (0 to 9), or 10 when the FTP connection failed.
    int LinkState = 0;
    // Set after the first successful telnet check of the run.
    bool ConnectionVerified = false;
    // Results of the probe, used by the export.
    int FormatFlags = 0;
    QString XmlDeclaration;
    // The dialect the last write to the receiver learned; the run's file exports and the check use it too.
    ZapitFormat zapitFormat;
    // Whether the last upload of the export succeeded; the chmod conversation reports it.
    bool LastUploadSucceeded = false;

    // Control client: web-server version (0 = not asked), mode (1 TV, 2 radio, 0 unknown), last reply.
    int HttpdVersion = 0;
    int ReceiverMode = 0;
    QString ReplyText;

    // The user's side: the installed prompt, else the console one.
    UserPrompt& prompt();
    // Installs `prompt` (not owned); nullptr goes back to the console prompt.
    void setPrompt(UserPrompt* prompt);

    // The connection window, shown modally; it reads TelnetResult and LinkState. The windows install
    // theirs; without one the diagnosis goes to stderr.
    std::function<void(const ReceiverState&)> connectionWindow;
    void showConnectionWindow() const;

    // At most one telnet job at a time; a MakeWritable job may outlive its TestConnection call.
    QPointer<TelnetJob> runningTelnetJob;
    // Where a telnet job runs: on its own when empty; the windows load the hidden transfer window, which
    // calls startTelnetJob with itself as parent.
    std::function<void()> telnetJobLauncher;
    // How long a MakeWritable conversation may take in all (tests shorten it).
    int telnetConversationTimeoutMs = 15000;

private:
    std::unique_ptr<ConsolePrompt> m_console;
    UserPrompt* m_prompt = nullptr;
};
