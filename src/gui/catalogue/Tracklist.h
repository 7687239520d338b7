#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QWidget;

// The titles of one artist, with the artist's selection mark and, for the recording window and the wave
// editor, the panel of similar titles and albums that the user can adopt.
class Tracklist : public QDialog
{
    Q_OBJECT
public:
    explicit Tracklist(QWidget* opener = nullptr);

    // "ArtistID[;id]X": the artist, optionally a title to select, and the opener: "A" the recording window,
    // "W" the wave editor, "L" the library window.
    void setTag(const QString& tag) { m_tag = tag; }
    QString tag() const { return m_tag; }
    // Fills the duplicates panel with the closest other title (as stored) and album; hides it when both
    // are empty.
    void FillDuplicatePanel(const QString& titel, const QString& album);

    QTableView* TrackDataGrid() const { return m_grid; }
    QCheckBox* Check1() const { return m_check1; }
    QLabel* lblFiles() const { return m_lblFiles; }
    QWidget* PicDup() const { return m_picDup; }
    QLineEdit* txtTitel() const { return m_txtTitel; }
    QLineEdit* txtAlbum() const { return m_txtAlbum; }
    QPushButton* CmdTitel() const { return m_cmdTitel; }
    QPushButton* CmdAlbum() const { return m_cmdAlbum; }
    QPushButton* CmdExit() const { return m_cmdExit; }
    // The id of the selected title, 0 when none.
    int selectedId() const;

signals:
    // The artist's selection mark was changed; openers re-read the catalogue.
    void catalogueChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void activate();
    void headerClicked(int column);
    void checkChanged(bool checked);
    void selectId(int id);
    void copyTo(const QString& controlName, const QString& text);

    QString m_tag;
    int m_artistId = 0;
    int m_selectId = -1;
    bool m_selected = false;
    QString m_sort;
    QWidget* m_opener = nullptr;

    QTableView* m_grid = nullptr;
    QStandardItemModel* m_model = nullptr;
    QWidget* m_picCmd = nullptr;
    QCheckBox* m_check1 = nullptr;
    QLabel* m_lblFiles = nullptr;
    QWidget* m_picDup = nullptr;
    QLabel* m_lblDup = nullptr;
    QLabel* m_lblTitel = nullptr;
    QLineEdit* m_txtTitel = nullptr;
    QPushButton* m_cmdTitel = nullptr;
    QLabel* m_lblAlbum = nullptr;
    QLineEdit* m_txtAlbum = nullptr;
    QPushButton* m_cmdAlbum = nullptr;
    QPushButton* m_cmdExit = nullptr;
};
