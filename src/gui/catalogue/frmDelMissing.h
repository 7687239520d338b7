#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks what to do about a recorded track whose file is missing. The opener fills the path, the message
// and the captions, shows the window modally and reads tag(): "1" delete this one, "2" delete all missing,
// "3" do nothing.
class frmDelMissing : public QDialog
{
    Q_OBJECT
public:
    explicit frmDelMissing(QWidget* parent = nullptr);

    QLineEdit* txtFile() const { return m_txtFile; }
    QLabel* LblMess() const { return m_lblMess; }
    QPushButton* DelOneButton() const { return m_delOne; }
    QPushButton* DelAllButton() const { return m_delAll; }
    QPushButton* CancelButton() const { return m_cancel; }
    QString tag() const { return m_tag; }

private:
    void answer(const QString& tag);

    QLineEdit* m_txtFile = nullptr;
    QLabel* m_lblMess = nullptr;
    QPushButton* m_delOne = nullptr;
    QPushButton* m_delAll = nullptr;
    QPushButton* m_cancel = nullptr;
    QString m_tag = QStringLiteral("3"); // closing the window counts as cancel
};
