#pragma once

#include <QObject>
#include <QString>

// One asynchronous request to a keyring; the real one speaks to QtKeychain, tests put in their own.
class KeyringBackend : public QObject
{
    Q_OBJECT

public:
    enum class Operation
    {
        Read,
        Write,
        Erase
    };
    enum class Outcome
    {
        Done,
        NotFound,
        Failed
    };

    // Starts the request; done() follows, perhaps never (a keyring waiting for the user to unlock it).
    virtual void start(Operation operation, const QString& key, const QString& text) = 0;

signals:
    void done(KeyringBackend::Outcome outcome, const QString& text, const QString& errorText);
};
