/*
 * A modal dialog for the receiver address, the satellites and zapit paths, user name, password and
 * language. The constructor builds the fields and ends with load, which fills them from Settings
 * and the PasswordStore. OK checks the four address boxes, normalises both paths, calls store and
 * accepts; Cancel rejects without writing anything. The address boxes are also checked as the
 * focus leaves them, through eventFilter; m_warning stops that check and the OK check from opening
 * a second warning while one is shown.
 */
#include "gui/core/Einstellungen.h"

#include "core/CoreTexts.h"
#include "core/Language.h"
#include "core/Settings.h"
#include "core/SettingsKeys.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Creates a label owned by parent and gives it the object name.
QLabel* label(const QString& objectName, const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(objectName);
    return l;
}

QLineEdit* box(const QString& objectName, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(objectName);
    return e;
}
} // namespace

Einstellungen::Einstellungen(const PasswordStore& keyring, QWidget* parent)
    : QDialog(parent)
    , m_keyring(keyring)
{
    setObjectName(QStringLiteral("Einstellungen"));
    setModal(true);
    setWindowTitle(CoreTexts::settingsTitle());

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frameset(0)"));
    auto* fields = new QVBoxLayout(frame);

    fields->addWidget(label(QStringLiteral("Label1"), CoreTexts::receiverAddressLabel(), frame));
    auto* ipRow = new QHBoxLayout;
    // Four boxes of at most three characters, each watched by eventFilter for focus-out checks;
    // dots sit between them only, so i < 3.
    for (int i = 0; i < 4; ++i) {
        m_ip[i] = box(QStringLiteral("IP(%1)").arg(i), frame);
        m_ip[i]->setAlignment(Qt::AlignCenter);
        m_ip[i]->setMaxLength(3);
        m_ip[i]->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
        m_ip[i]->installEventFilter(this);
        ipRow->addWidget(m_ip[i]);
        if (i < 3)
            ipRow->addWidget(new QLabel(QStringLiteral("."), frame));
    }
    ipRow->addStretch();
    fields->addLayout(ipRow);

    fields->addWidget(label(QStringLiteral("Label6"), CoreTexts::satellitesPathLabel(), frame));
    m_cnfDir = box(QStringLiteral("CnfDir"), frame);
    fields->addWidget(m_cnfDir);
    fields->addWidget(label(QStringLiteral("Label2"), CoreTexts::zapitPathLabel(), frame));
    m_pfad = box(QStringLiteral("Pfad"), frame);
    fields->addWidget(m_pfad);
    fields->addWidget(label(QStringLiteral("Label3"), CoreTexts::userNameLabel(), frame));
    m_username = box(QStringLiteral("Username"), frame);
    fields->addWidget(m_username);
    fields->addWidget(label(QStringLiteral("Label4"), CoreTexts::passwordLabel(), frame));
    m_password = box(QStringLiteral("Password"), frame);
    m_password->setEchoMode(QLineEdit::Password);
    fields->addWidget(m_password);
    fields->addWidget(label(QStringLiteral("LabelLanguage"), CoreTexts::languageLabel(), frame));
    m_language = new QComboBox(frame);
    m_language->setObjectName(QStringLiteral("Language"));
    // In the order of Language::Choice.
    m_language->addItems(
        {CoreTexts::languageSystem(), CoreTexts::languageGerman(), CoreTexts::languageEnglish()});
    fields->addWidget(m_language);

    // Each path is normalised as soon as its editing ends, not only on OK.
    for (QLineEdit* pathBox : {m_cnfDir, m_pfad}) {
        connect(pathBox, &QLineEdit::editingFinished, this,
            [pathBox] { pathBox->setText(normalisePath(pathBox->text())); });
    }

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    // The first invalid box stops the save and keeps the dialog open; only when all four pass is
    // anything stored.
    connect(ok, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < 4; ++i) {
            if (!checkAddressBox(i))
                return;
        }
        m_cnfDir->setText(normalisePath(m_cnfDir->text()));
        m_pfad->setText(normalisePath(m_pfad->text()));
        store();
        accept();
    });

    auto* cancel = new QPushButton(CoreTexts::answerCancel(), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    setMinimumWidth(420);

    load();
}

// Adds a trailing then a leading slash where missing: "var/tuxbox" becomes "var/tuxbox/" then
// "/var/tuxbox/". An empty path becomes "/".
QString Einstellungen::normalisePath(const QString& path)
{
    QString result = path;
    if (!result.endsWith(QLatin1Char('/')))
        result += QLatin1Char('/');
    if (!result.startsWith(QLatin1Char('/')))
        result.prepend(QLatin1Char('/'));
    return result;
}

// Trims, then needs a whole number in 0..255: " 12 " passes, "256", "-1" and "" fail.
bool Einstellungen::isValidAddressPart(const QString& text)
{
    bool isNumber = false;
    const int value = text.trimmed().toInt(&isNumber);
    return isNumber && value >= 0 && value <= 255;
}

void Einstellungen::load()
{
    using namespace SettingsKeys;
    // The appended dot ensures four parts give five pieces: "192.168.0.1." splits into five,
    // "192.168.0." into four, which is an error. Parts after the fourth are ignored.
    const QStringList parts
        = QString(Settings::read(Login, IP, DefaultIP) + QLatin1Char('.')).split(QLatin1Char('.'));
    if (parts.size() < 5) {
        QMessageBox::critical(this, windowTitle(), CoreTexts::storedIpIncomplete(Settings::read(Login, IP)));
        // This return leaves every field empty, not only the address boxes.
        return;
    }
    for (int i = 0; i < 4; ++i)
        m_ip[i]->setText(parts.at(i));
    m_pfad->setText(Settings::read(Login, Pfad, DefaultPfad));
    m_cnfDir->setText(Settings::read(Login, CnfDir, DefaultCnfDir));
    m_username->setText(Settings::read(Login, Username, DefaultUsername));
    // The stored choice is used as the combo index, so the item order above must match.
    m_language->setCurrentIndex(static_cast<int>(Language::stored()));
    // Padded to 8 so that the mask never tells how long the password is.
    QString problem;
    const std::optional<QString> password = Settings::readPassword(m_keyring, &problem);
    // Any reported problem marks the password unknown; the box then shows only the eight padding
    // spaces instead of DefaultPassword.
    m_passwordUnknown = !problem.isEmpty();
    m_password->setText(password.value_or(m_passwordUnknown ? QString() : DefaultPassword)
                            .leftJustified(8, QLatin1Char(' ')));
    // Cleared so that store can tell a typed password from the loaded one.
    m_password->setModified(false);
    if (m_passwordUnknown)
        QMessageBox::warning(this, windowTitle(), problem);
}

void Einstellungen::store()
{
    using namespace SettingsKeys;
    QStringList parts;
    for (QLineEdit* part : m_ip)
        parts << part->text().trimmed();
    Settings::write(Login, IP, parts.join(QLatin1Char('.')));
    Settings::write(Login, Pfad, m_pfad->text());
    Settings::write(Login, CnfDir, m_cnfDir->text());
    Settings::write(Login, Username, m_username->text());
    Language::store(static_cast<Language::Choice>(m_language->currentIndex()));
    // Removes the space padding added by load before writing.
    QString password = m_password->text();
    while (password.endsWith(QLatin1Char(' ')))
        password.chop(1);
    // A password the keyring did not give out is kept unless the user typed a new one.
    if (!m_passwordUnknown || m_password->isModified())
        Settings::writePassword(m_keyring, password);
}

bool Einstellungen::checkAddressBox(int index)
{
    if (isValidAddressPart(m_ip[index]->text()))
        return true;
    // Set while the box is open so focus-out events caused by it start no second check.
    m_warning = true;
    QMessageBox::warning(this, windowTitle(), CoreTexts::addressPartInvalid());
    m_warning = false;
    // The box takes the focus back once this window is active again.
    activateWindow();
    m_ip[index]->setFocus(Qt::OtherFocusReason);
    m_ip[index]->selectAll();
    // The deferred call repeats the focus after pending activation events are handled.
    QTimer::singleShot(0, m_ip[index], [box = m_ip[index]] {
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
    });
    return false;
}

bool Einstellungen::eventFilter(QObject* watched, QEvent* event)
{
    // Only focus loss from an address box is checked, and not while a warning is open.
    if (event->type() == QEvent::FocusOut && !m_warning) {
        for (int i = 0; i < 4; ++i) {
            if (watched != m_ip[i])
                continue;
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Leaving the window (or a popup) is not leaving the box.
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                break;
            if (!isValidAddressPart(m_ip[i]->text())) {
                // Deferred so the focus change finishes first; m_warning is read again because OK
                // may have opened a warning meanwhile.
                QTimer::singleShot(0, this, [this, i] {
                    if (!m_warning)
                        checkAddressBox(i);
                });
            }
            break;
        }
    }
    // The event is always passed on; this filter never consumes one.
    return QDialog::eventFilter(watched, event);
}
