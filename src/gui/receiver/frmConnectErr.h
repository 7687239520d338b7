#pragma once

#include <QDialog>
#include <QIcon>
#include <QList>

#include <memory>

class QLabel;
class ReceiverState;
class QFrame;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class cPing;

// The connection window: outcome icon and headline after TelnetResult, the diagnosis that the
// help button unfolds (LinkState, the login settings, the password as asterisks), and a ping.
class frmConnectErr : public QDialog
{
    Q_OBJECT

public:
    // Heights and the button's tops in twips, as the window lays itself out.
    static constexpr int FoldedHeight = 2145;
    static constexpr int UnfoldedHeight = 4980;
    static constexpr int CancelTopFolded = 1080;
    static constexpr int CancelTopUnfolded = 3720;

    explicit frmConnectErr(const ReceiverState& state, QWidget* parent = nullptr);
    ~frmConnectErr() override;

    // ImageList1: image 1 success, 2 failure, 3 the help button (index 1 to 3).
    static QIcon image(int index);
    cPing* ping() const { return m_ping.get(); }

private:
    void CmdHelp_Click();
    void CmdPingDBox_Click();
    void onPingReturn(const QString& ipAddress, const QString& successStatus, long roundTripMilliseconds);

    QLabel* m_picture1 = nullptr;
    QLabel* m_label1 = nullptr;
    QToolButton* m_cmdHelp = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QFrame* m_label2 = nullptr;
    QLabel* m_label3 = nullptr;
    QPlainTextEdit* m_mssgBox = nullptr;
    QPushButton* m_cmdPingDBox = nullptr;
    const ReceiverState& m_state;
    std::unique_ptr<cPing> m_ping;
    bool m_busy = false;
};
