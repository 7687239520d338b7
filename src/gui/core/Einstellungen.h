#pragma once

#include <QDialog>

class QComboBox;

class PasswordStore;
class QLineEdit;
class QLabel;

// The settings window: how the receiver is reached (section "login").
class Einstellungen : public QDialog
{
    Q_OBJECT
public:
    // The password goes to and comes from `keyring` (not owned, outlives the window).
    explicit Einstellungen(const PasswordStore& keyring, QWidget* parent = nullptr);

    QLineEdit* ipBox(int index) const { return m_ip[index]; }

    // "var/tuxbox" becomes "/var/tuxbox/".
    static QString normalisePath(const QString& path);
    // A whole number 0..255; text that is no number is refused as well.
    static bool isValidAddressPart(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void load();
    void store();
    bool checkAddressBox(int index);

    const PasswordStore& m_keyring;
    QLineEdit* m_ip[4] = {};
    QLineEdit* m_cnfDir = nullptr;
    QLineEdit* m_pfad = nullptr;
    QLineEdit* m_username = nullptr;
    QLineEdit* m_password = nullptr;
    QComboBox* m_language = nullptr;
    bool m_passwordUnknown = false;
    bool m_warning = false;
};
