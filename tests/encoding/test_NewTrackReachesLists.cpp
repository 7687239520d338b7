#include "catalogue/Catalogue.h"
#include "encoding/EncodingList.h"
#include "encoding/EncodingState.h"
#include "encoding/EncodingTexts.h"
#include "encoding/LameTrackEncoder.h"
#include "gui/audio/frmWaveEdit.h"
#include "gui/encoding/frmVBLame.h"
#include "platform/AudioFormat.h"
#include "platform/Clock.h"
#include "recorder/CatalogueFinishedTrackStore.h"
#include "recorder/WriteTrackFiles.h"
#include "tests/catalogue/RecordedTracks.h"
#include "tests/support/MessageBoxResponder.h"

#include <QAbstractButton>
#include <QTableView>
#include <QtTest>

#include <cmath>

// A track that the recorder finishes while the encoding window and the wave editor are open appears in
// both at once, in its sorted place, and the editor can step to it; a track rolled back appears nowhere.
class test_NewTrackReachesLists : public QObject
{
    Q_OBJECT

    static std::vector<qint16> tone(int hz)
    {
        std::vector<qint16> words(22050 * 2);
        for (std::size_t i = 0; i < words.size(); ++i) {
            words[i] = static_cast<qint16>(8000 * std::sin(2 * M_PI * hz * double(i / 2) / 22050));
        }
        return words;
    }
    static AudioFormat format() { return AudioFormat::fromFlag(AudioFormat::flagFor(22050, 2, 16)); }

    // The recorder's own sequence: begin, enter, write the files, commit (or roll back).
    static int finishTrack(CatalogueFinishedTrackStore& store, const QString& rec, const QString& titel,
        const QString& baseName, bool complete)
    {
        QString error;
        if (!store.begin(&error)) {
            qWarning() << error;
            return 0;
        }
        TrackDetails texts;
        texts.interpret = QStringLiteral("Band");
        texts.titel = titel;
        qint64 id = 0;
        if (store.enter(texts, baseName, &id, &error) != FinishedTrackStore::Result::Entered) {
            qWarning() << error;
            return 0;
        }
        const std::vector<qint16> words = tone(330);
        if (!WriteTrackFiles(rec, id, baseName, format(), words, {}, {}, &error)) {
            qWarning() << error;
            return 0;
        }
        if (complete) {
            store.commit(&error);
        } else {
            store.rollback();
        }
        return int(id);
    }

private slots:
    void initTestCase() { qputenv("PULSE_SERVER", "unix:/nonexistent/kanalwerk-no-pulse"); }

    void aFinishedTrackJoinsTheOpenLists()
    {
        RecordedTracks db;
        QVERIFY2(db.ok(), qPrintable(db.error()));
        const int first = RecordedTracks::enter(
            QStringLiteral("Band"), QStringLiteral("Mitte"), QStringLiteral("Band - Mitte"));
        QVERIFY(first > 0);
        QString error;
        QVERIFY2(db.writeTrack(first, QStringLiteral("Band - Mitte"), format(), tone(220), &error),
            qPrintable(error));

        MessageBoxResponder boxes;
        EncodingList list;
        EncodingState state;
        frmVBLame window(&list, LameTrackEncoder::encoder(), state);
        frmWaveEdit::attachTo(&window);
        QVERIFY2(window.load(&error), qPrintable(error));
        window.show();
        frmWaveEdit* editor = frmWaveEdit::open(&window);
        QVERIFY(editor);
        QCOMPARE(editor->currentId(), first);
        auto* forward = editor->findChild<QAbstractButton*>(QStringLiteral("Cmdforward"));
        QVERIFY(forward);
        QVERIFY(!forward->isEnabled());

        Catalogue catalogue;
        const ManualClock clock;
        CatalogueFinishedTrackStore store(&catalogue, db.rec(), clock);
        // Rolled back: its row is gone again, so no list shows it.
        QVERIFY(finishTrack(
                    store, db.rec(), QStringLiteral("Verworfen"), QStringLiteral("Band - Verworfen"), false)
            > 0);
        QCOMPARE(list.rowCount(), 1);
        // Sorted after the open track by name ("Band - Zuletzt" > "Band - Mitte"), before it by nothing.
        const int later
            = finishTrack(store, db.rec(), QStringLiteral("Zuletzt"), QStringLiteral("Band - Zuletzt"), true);
        QVERIFY(later > 0);
        const int earlier
            = finishTrack(store, db.rec(), QStringLiteral("Anfang"), QStringLiteral("Band - Anfang"), true);
        QVERIFY(earlier > 0);

        QCOMPARE(list.rowCount(), 3);
        QCOMPARE(window.grid()->model()->rowCount(), 3);
        QCOMPARE(list.row(0).id, earlier);
        QCOMPARE(list.row(2).id, later);
        QCOMPARE(list.row(2).file, EncodingTexts::message(EncodingTexts::Ready));
        // The editor stays on its track and steps on to the new one.
        QCOMPARE(editor->currentId(), first);
        QVERIFY(forward->isEnabled());
        forward->click();
        QCOMPARE(editor->currentId(), later);
        QVERIFY(editor->audio().Loaded());
        QCOMPARE(boxes.texts(), QStringList());
        editor->close();
    }
};

QTEST_MAIN(test_NewTrackReachesLists)
#include "test_NewTrackReachesLists.moc"
