/*
 * Startup dialog that either shows a version notice for the user to accept or goes straight on to
 * the main window. start() compares the version stored in the local settings with the running
 * version. On a mismatch the dialog is centred and shown, and activate() creates or upgrades the
 * database and loads the main windows behind it while the user decides. On a match the same
 * database step and both callbacks run at once, and nothing is shown. Accepting stores the
 * version; declining, Escape or a desktop close emits declined(). Every path ends in finish(),
 * which hides the dialog and schedules its deletion.
 */
#include "gui/core/frmSplash.h"

#include "core/AppState.h"
#include "core/CoreTexts.h"
#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "db/Database.h"

#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

// The two callbacks are stored and called later: m_loadMainWindows once the database step has run,
// m_showMainWindow when the run hands over. The flags ask for a title bar without the default
// window buttons.
frmSplash::frmSplash(MainWindowFactory loadMainWindows, ShowMainWindow showMainWindow, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_loadMainWindows(std::move(loadMainWindows))
    , m_showMainWindow(std::move(showMainWindow))
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(CoreTexts::programName());
    // Together with finish()'s deleteLater(), the dialog deletes itself, so callers must not keep
    // the pointer once the run is handed over.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("fraMainFrame"));
    frame->setFrameShape(QFrame::StyledPanel);

    auto* logo = new QLabel(frame);
    logo->setObjectName(QStringLiteral("Image1"));
    logo->setPixmap(QIcon(QStringLiteral(":/kanalwerk/kanalwerk.svg")).pixmap(64, 64));
    logo->setAlignment(Qt::AlignCenter);

    auto* version = new QLabel(CoreTexts::versionLine(AppState::Version), frame);
    version->setObjectName(QStringLiteral("lblVersion"));
    QFont bold12 = version->font();
    bold12.setBold(true);
    bold12.setPointSize(12);
    version->setFont(bold12);
    version->setAlignment(Qt::AlignCenter);

    auto* heading = new QLabel(CoreTexts::noticeHeading(), frame);
    heading->setObjectName(QStringLiteral("Label1"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);

    auto* notice = new QPlainTextEdit(CoreTexts::noticeText(), frame);
    notice->setObjectName(QStringLiteral("Text1"));
    notice->setReadOnly(true);
    notice->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* below = new QLabel(CoreTexts::noticeConfirmation(), frame);
    below->setObjectName(QStringLiteral("Label2"));
    below->setWordWrap(true);

    m_notAccept = new QPushButton(CoreTexts::declineNotice(), frame);
    m_notAccept->setObjectName(QStringLiteral("NotAccept"));
    m_accept = new QPushButton(CoreTexts::acceptNotice(), frame);
    m_accept->setObjectName(QStringLiteral("Accept"));
    m_accept->setDefault(true);
    connect(m_accept, &QPushButton::clicked, this, &frmSplash::onAccept);
    connect(m_notAccept, &QPushButton::clicked, this, &frmSplash::onNotAccept);

    auto* inner = new QVBoxLayout(frame);
    auto* top = new QHBoxLayout;
    top->addWidget(logo);
    top->addWidget(version, 1);
    inner->addLayout(top);
    inner->addWidget(heading);
    inner->addWidget(notice, 1);
    inner->addWidget(below);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_notAccept);
    buttons->addWidget(m_accept);
    inner->addLayout(buttons);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(frame);
    resize(520, 400);
}

// parent is null on start()'s direct path, where nothing is on screen yet; activate() passes the
// visible dialog so the error box sits over it.
void frmSplash::reportCreateError(const QString& error, QWidget* parent)
{
    QMessageBox::critical(parent, CoreTexts::programName(), error);
}

bool frmSplash::start()
{
    // An empty or older stored version differs from AppState::Version, so a first run or a new
    // version shows the notice.
    const QString accepted = Settings::read(SettingsKeys::Local, SettingsKeys::Version);
    if (accepted != AppState::Version) {
        // Screen centre minus the dialog's own centre: a 1920×1040 available area and the 520×400
        // size give (959,519) − (259,199) = (700,320).
        if (QScreen* screen = this->screen())
            move(screen->availableGeometry().center() - rect().center());
        show();
        // Enter accepts; Escape (reject) declines.
        m_accept->setFocus();
        // The database and main windows are prepared while the notice waits, so accepting only has
        // to show the main window.
        activate();
        return true;
    }

    // The schema's own version decides about upgrades, not the accepted program version.
    QString error;
    if (QFile::exists(AppState::DbPath())) {
        if (!Database::UpgradeDatabase(AppState::DbPath(), &error))
            reportCreateError(error, nullptr);
    } else if (!Database::CreateDatabase(AppState::DbPath(), &error)) {
        reportCreateError(error, nullptr);
    }
    // Both callbacks run back to back, and finish() schedules the never-shown dialog for deletion;
    // false tells the caller that no answer is pending.
    m_loadMainWindows();
    m_showMainWindow();
    finish();
    return false;
}

void frmSplash::activate()
{
    // Runs once per dialog; a second call does nothing.
    if (m_activated)
        return;
    m_activated = true;
    // Recorded before CreateDatabase can create the file, so onAccept() knows whether an existing
    // database was upgraded.
    m_databaseExisted = QFile::exists(AppState::DbPath());
    QString error;
    if (m_databaseExisted) {
        if (!Database::UpgradeDatabase(AppState::DbPath(), &error))
            reportCreateError(error, this);
    } else if (!Database::CreateDatabase(AppState::DbPath(), &error)) {
        reportCreateError(error, this);
    }
    // The main windows are loaded even when the database step failed; the error has only been
    // shown.
    m_loadMainWindows();
}

void frmSplash::onAccept()
{
    // Storing the running version makes the next start() take the direct path.
    Settings::write(SettingsKeys::Local, SettingsKeys::Version, AppState::Version);
    if (m_databaseExisted)
        QMessageBox::critical(this, CoreTexts::programName(), CoreTexts::databaseUpgraded());
    m_showMainWindow();
    finish();
}

void frmSplash::onNotAccept()
{
    // Once finish() has run, later declines are ignored, so declined() is emitted at most once.
    if (m_finished)
        return;
    finish();
    emit declined();
}

// QDialog::reject() is not called, so no dialog result is set; the dialog goes away through
// finish() instead.
void frmSplash::reject()
{
    // Escape or a close request from the desktop counts as declining.
    onNotAccept();
}

void frmSplash::finish()
{
    // The flag is what onNotAccept() checks. hide() then deleteLater() removes the dialog after
    // control returns to the event loop.
    m_finished = true;
    hide();
    deleteLater();
}
