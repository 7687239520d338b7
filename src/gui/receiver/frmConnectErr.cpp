/*
 * Builds the connection window from fixed geometry given in twips and converted to pixels. It
 * fills the headline and the outcome icon from ConnectionDiagnosis over the borrowed
 * ReceiverState. The window starts folded at FoldedHeight, so the controls placed below the fold
 * lie outside it until the help button enlarges the window and fills in the diagnosis lines. The
 * ping button hands the stored receiver address to the owned cPing, and its PingReturn signal
 * writes the report. m_busy records whether a ping holds the wait cursor, so that the reply or the
 * destructor can pop it.
 */
#include "gui/receiver/frmConnectErr.h"

#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "receiver/ConnectionDiagnosis.h"
#include "receiver/ReceiverTexts.h"
#include "receiver/cPing.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace {
// 15 twips make one pixel.
constexpr int px(int twips)
{
    // Integer division truncates: 6300 twips give 420 pixels, and 375 give 25.
    return twips / 15;
}
} // namespace

// Indices 1 to 3 select list entries 0 to 2. Any other index, such as 0 or 4, falls to the default
// of value() and gets the critical icon.
QIcon frmConnectErr::image(int index)
{
    static const QList<QStyle::StandardPixmap> images
        = {QStyle::SP_DialogApplyButton, QStyle::SP_MessageBoxCritical, QStyle::SP_MessageBoxQuestion};
    return QApplication::style()->standardIcon(images.value(index - 1, QStyle::SP_MessageBoxCritical));
}

frmConnectErr::frmConnectErr(const ReceiverState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_state(state)
    , m_ping(std::make_unique<cPing>())
{
    setObjectName(QStringLiteral("frmConnectErr"));
    setModal(true);
    const int width = px(6300);

    m_picture1 = new QLabel(this);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture1->setGeometry(px(240), px(240), 32, 32);
    m_label1 = new QLabel(this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setWordWrap(true);
    // The headline starts at 64 px and keeps a 16 px right margin, so it is 420 - 64 - 16 = 340 px
    // wide.
    m_label1->setGeometry(px(960), px(240), width - px(960) - px(240), px(720));
    QFont bold = m_label1->font();
    bold.setBold(true);
    m_label1->setFont(bold);

    m_cmdHelp = new QToolButton(this);
    m_cmdHelp->setObjectName(QStringLiteral("CmdHelp"));
    // Help and Cancel share the folded top px(1080) = 72, which lies inside the folded height
    // px(2145) = 143.
    m_cmdHelp->setGeometry(px(240), px(CancelTopFolded), px(480), px(375));
    m_cancelButton = new QPushButton(this);
    m_cancelButton->setObjectName(QStringLiteral("CancelButton"));
    m_cancelButton->setDefault(true);
    m_cancelButton->setGeometry(width - px(1455) - px(240), px(CancelTopFolded), px(1455), px(375));

    // Below the fold: only the unfolded window shows them.
    m_label2 = new QFrame(this);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label2->setFrameShape(QFrame::HLine);
    m_label2->setFrameShadow(QFrame::Sunken);
    // The separator sits at px(2160) = 144, just past the folded height of 143. It and everything
    // below it only appear once the window is unfolded.
    m_label2->setGeometry(px(120), px(2160), width - px(240), 2);
    m_label3 = new QLabel(this);
    m_label3->setObjectName(QStringLiteral("Label3"));
    m_label3->setGeometry(px(240), px(2280), width - px(480), px(255));
    m_mssgBox = new QPlainTextEdit(this);
    m_mssgBox->setObjectName(QStringLiteral("MssgBox"));
    m_mssgBox->setReadOnly(true);
    m_mssgBox->setGeometry(px(240), px(2580), width - px(480), px(1020));
    m_cmdPingDBox = new QPushButton(ReceiverTexts::pingButton(), this);
    m_cmdPingDBox->setObjectName(QStringLiteral("CmdPingDBox"));
    // With autoDefault off, focus on Ping does not take over Enter, which stays with the default
    // Cancel button.
    m_cmdPingDBox->setAutoDefault(false);
    m_cmdPingDBox->setGeometry(px(240), px(CancelTopUnfolded), px(1455), px(375));

    // Window load.
    setFixedSize(width, px(FoldedHeight));
    m_label1->setText(ConnectionDiagnosis::headline(m_state));
    // The success image is used when the diagnosis reports success; every other outcome gets the
    // critical image.
    m_picture1->setPixmap(image(ConnectionDiagnosis::succeeded(m_state) ? 1 : 2).pixmap(32, 32));
    m_cmdHelp->setIcon(image(3));
    m_cmdHelp->setToolTip(ReceiverTexts::showDetails());
    setWindowTitle(ReceiverTexts::connectionWindowTitle());
    m_label3->setText(ReceiverTexts::diagnosisLabel());
    m_cancelButton->setText(ReceiverTexts::closeButton());
    m_cmdHelp->setVisible(true);

    connect(m_cmdHelp, &QToolButton::clicked, this, &frmConnectErr::CmdHelp_Click);
    // Cancel rejects, so exec() returns Rejected whichever button closes the window.
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_cmdPingDBox, &QPushButton::clicked, this, &frmConnectErr::CmdPingDBox_Click);
    connect(m_ping.get(), &cPing::PingReturn, this, &frmConnectErr::onPingReturn);
}

// A window closed while a ping is still pending would otherwise leave its wait cursor on the
// application.
frmConnectErr::~frmConnectErr()
{
    if (m_busy)
        QApplication::restoreOverrideCursor();
}

// Unfolding works one way only. The help button hides itself, the height grows to px(4980) = 332,
// and Cancel moves down to px(3720) = 248, the row of the Ping button.
void frmConnectErr::CmdHelp_Click()
{
    setFixedSize(width(), px(UnfoldedHeight));
    m_cmdHelp->setVisible(false);
    m_cancelButton->move(m_cancelButton->x(), px(CancelTopUnfolded));
    // The password is shown as asterisks (ConnectionDiagnosis).
    m_mssgBox->setPlainText(ConnectionDiagnosis::lines(m_state).join(QLatin1Char('\n')));
}

void frmConnectErr::CmdPingDBox_Click()
{
    m_mssgBox->setPlainText(ReceiverTexts::pingSent());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_busy = true;
    // Lets the "sent" text and the wait cursor paint before Ping is called, without handling
    // clicks in between.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The address comes from the stored login settings on each click, not from the ReceiverState
    // the window shows.
    QString address = Settings::read(SettingsKeys::Login, SettingsKeys::IP);
    m_ping->Ping(address);
}

void frmConnectErr::onPingReturn(
    const QString& ipAddress, const QString& successStatus, long roundTripMilliseconds)
{
    // Only a pending ping holds the cursor; a reply that arrives while m_busy is false just
    // replaces the text.
    if (m_busy) {
        QApplication::restoreOverrideCursor();
        m_busy = false;
    }
    m_mssgBox->setPlainText(ReceiverTexts::pingReport(ipAddress, roundTripMilliseconds, successStatus));
}
