#include "encoder/ID3.h"

#include "core/SafeSave.h"
#include "core/TextTable.h"
#include "encoder/EncoderTexts.h"
#include "encoder/Id3v2Parser.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>

namespace {
constexpr int DeclaredTagSize = 208; // the size of the written tag unless its frames need more
constexpr qint64 CopyBlock = 1 << 20;

bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

bool isLatin1(const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}

QByteArray synchsafeBytes(quint32 value)
{
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[3 - i] = char((value >> (7 * i)) & 0x7F);
    return out;
}

QByteArray textFrame(const char* id, const QString& text, int major)
{
    QByteArray payload;
    if (isLatin1(text)) {
        payload = '\0' + text.toLatin1();
    } else {
        // Encoding 1: UTF-16 with a byte-order mark (little-endian).
        payload = QByteArray("\x01\xFF\xFE", 3);
        for (QChar c : text) {
            payload += char(c.unicode() & 0xFF);
            payload += char(c.unicode() >> 8);
        }
    }
    QByteArray frame(id, 4);
    QByteArray size(4, '\0');
    if (major == 4)
        size = synchsafeBytes(quint32(payload.size()));
    else
        qToBigEndian(quint32(payload.size()), size.data());
    return frame + size + QByteArray(2, '\0') + payload;
}

// The frames this writer owns, in the order a new tag gets them.
struct OwnFrame
{
    const char* id;
    QString text;
};

bool ownsFrame(const OwnFrame& own, const QByteArray& id, int major)
{
    // Version 2.4 keeps the year in TDRC; a TYER there is the same field.
    if (major == 4 && qstrcmp(own.id, "TDRC") == 0)
        return id == "TDRC" || id == "TYER";
    return id == own.id;
}

bool sameText(const OwnFrame& own, const Id3v2Parser::Frame& frame)
{
    if (frame.text.isNull())
        return false;
    if (frame.text == own.text)
        return true;
    // A recording time "2001-05-03" holds the year 2001: it is kept as it is.
    return frame.id == "TDRC" && frame.text.section(QLatin1Char('-'), 0, 0) == own.text;
}

// The new tag: every frame of the old one that this writer does not own stays, byte for byte and in its
// place; an owned frame is kept while its text is unchanged, rewritten in its place otherwise, dropped when
// its field became empty; owned frames the old tag lacked follow at the end.
QByteArray id3Tag(const TrackTags& tags, int major, const QVector<Id3v2Parser::Frame>& old)
{
    const OwnFrame own[] = {
        {"TIT2", tags.Titel},
        {"TALB", tags.Album},
        {"TPE1", tags.Interpret},
        {major == 4 ? "TDRC" : "TYER", tags.Jahr},
        {"TCON", tags.Genre},
        {"TMED", QStringLiteral("(DIG/A)")},
    };
    constexpr int OwnCount = int(std::size(own));
    bool done[OwnCount] = {};
    QByteArray frames;
    for (const Id3v2Parser::Frame& frame : old) {
        int which = -1;
        for (int i = 0; i < OwnCount && which < 0; ++i) {
            if (ownsFrame(own[i], frame.id, major))
                which = i;
        }
        if (which < 0) {
            frames += frame.bytes;
            continue;
        }
        if (done[which] || own[which].text.isEmpty())
            continue; // a second copy, or a field that became empty
        done[which] = true;
        frames
            += sameText(own[which], frame) ? frame.bytes : textFrame(own[which].id, own[which].text, major);
    }
    for (int i = 0; i < OwnCount; ++i) {
        if (!done[i] && !own[i].text.isEmpty())
            frames += textFrame(own[i].id, own[i].text, major);
    }

    const int size = qMax<int>(DeclaredTagSize, int(frames.size()));
    frames.append(size - frames.size(), '\0');
    QByteArray header("ID3", 3);
    header += char(major);
    header += QByteArray(2, '\0');
    header += synchsafeBytes(quint32(size));
    return header + frames;
}

QByteArray fixedField(const QString& text, int width)
{
    QByteArray field = text.left(width).toLatin1();
    field.append(width - field.size(), ' ');
    return field;
}

QByteArray id3v1Record(const TrackTags& tags)
{
    QByteArray record("TAG");
    record += fixedField(tags.Titel, 30);
    record += fixedField(tags.Interpret, 30);
    record += fixedField(tags.Album, 30);
    record += fixedField(tags.Jahr, 4);
    record += QByteArray(30, '\0');
    record += char(Id3v1GenreNumber(tags.Genre));
    return record;
}

bool readAt(QFile& file, qint64 offset, qint64 length, QByteArray* data)
{
    if (!file.seek(offset))
        return false;
    *data = file.read(length);
    return data->size() == length;
}
} // namespace

bool Id3v1Record::parse(const QByteArray& bytes, Id3v1Record* record)
{
    if (bytes.size() != Size || !bytes.startsWith("TAG"))
        return false;
    Id3v1Record r;
    r.title = QString::fromLatin1(bytes.mid(3, 30));
    r.artist = QString::fromLatin1(bytes.mid(33, 30));
    r.album = QString::fromLatin1(bytes.mid(63, 30));
    r.year = QString::fromLatin1(bytes.mid(93, 4));
    r.comment = QString::fromLatin1(bytes.mid(97, 30));
    // Version 1.1 keeps a track number in the comment's last byte behind a zero byte.
    if (bytes[125] == '\0' && bytes[126] != '\0')
        r.track = uchar(bytes[126]);
    r.genre = uchar(bytes[127]);
    *record = r;
    return true;
}

QString Id3v1Record::trimmed(const QString& field)
{
    QString text = field.left(field.indexOf(QChar(0)));
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

int Id3v1GenreNumber(const QString& genre)
{
    const QString text = genre.trimmed();
    QString digits;
    if (text.startsWith(QLatin1Char('('))) {
        for (qsizetype i = 1; i < text.size() && text[i].isDigit(); ++i)
            digits += text[i];
    } else {
        digits = text;
    }
    bool ok = false;
    const int number = digits.toInt(&ok);
    if (ok)
        return number >= 0 && number < 255 ? number : 255;
    // A genre name counts by its place in the genre list, as the catalogue reads it.
    const QStringList names = TextTable::items(TextTable::dbAufnahme, 4);
    for (int i = 0; i < names.size() && i < 255; ++i) {
        if (!names.at(i).isEmpty() && names.at(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return 255;
}

bool WriteId3Tags(const QString& path, const TrackTags& tags, QString* error)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return fail(error, EncoderTexts::cannotOpen(path));
    const qint64 fileSize = in.size();

    // The frames of the first version 2 tag stay; further tags stacked behind it are replaced with it.
    qint64 audioStart = 0;
    int major = 3;
    QVector<Id3v2Parser::Frame> oldFrames;
    for (;;) {
        QByteArray header;
        if (!readAt(in, audioStart, Id3v2Parser::HeaderSize, &header))
            break;
        qint64 size = 0;
        QString reason;
        if (!Id3v2Parser::tagSize(header, &size, &reason)) {
            if (!reason.isEmpty())
                return fail(error, reason); // a tag of unknown length: its end cannot be found
            break;
        }
        if (audioStart + size > fileSize)
            return fail(error, EncoderTexts::id3PastEnd());
        if (audioStart == 0 && uchar(header[3]) >= 3) {
            QByteArray tag;
            if (!readAt(in, 0, size, &tag))
                return fail(error, EncoderTexts::cannotRead(path));
            // A tag whose frames cannot be walked is replaced whole, as nothing in it can be read.
            if (Id3v2Parser::frames(tag, &oldFrames))
                major = uchar(header[3]);
            else
                oldFrames.clear();
        }
        audioStart += size;
    }
    qint64 audioEnd = fileSize;
    QByteArray tail;
    if (audioEnd - audioStart >= Id3v1Record::Size && readAt(in, audioEnd - Id3v1Record::Size, 3, &tail)
        && tail == "TAG")
        audioEnd -= Id3v1Record::Size;

    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return SafeSave::fail(out, error);
    const QByteArray tag = id3Tag(tags, major, oldFrames);
    if (out.write(tag) != tag.size())
        return SafeSave::fail(out, error);
    if (!in.seek(audioStart)) {
        out.cancelWriting();
        return fail(error, EncoderTexts::cannotRead(path));
    }
    for (qint64 left = audioEnd - audioStart; left > 0;) {
        const QByteArray block = in.read(qMin(left, CopyBlock));
        if (block.isEmpty()) {
            out.cancelWriting();
            return fail(error, EncoderTexts::cannotRead(path));
        }
        if (out.write(block) != block.size())
            return SafeSave::fail(out, error);
        left -= block.size();
    }
    if (out.write(id3v1Record(tags)) != Id3v1Record::Size)
        return SafeSave::fail(out, error);
    return SafeSave::commit(out, error);
}

bool ReadId3v2(const QString& path, TrackTags* tags, QString* reason)
{
    tags->clear();
    if (!path.endsWith(QLatin1String(".mp3"), Qt::CaseInsensitive))
        return fail(reason, EncoderTexts::notMp3Path());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(reason, EncoderTexts::cannotOpen(path));
    const QByteArray header = file.read(Id3v2Parser::HeaderSize);
    qint64 size = 0;
    QString why;
    if (!Id3v2Parser::tagSize(header, &size, &why))
        return fail(reason, why.isEmpty() ? EncoderTexts::noId3v2() : why);
    if (size > file.size())
        return fail(reason, EncoderTexts::id3PastEnd());
    const QByteArray tag = header + file.read(size - Id3v2Parser::HeaderSize);
    if (tag.size() != size)
        return fail(reason, EncoderTexts::cannotRead(path));
    if (!Id3v2Parser::parse(tag, tags, reason))
        return false;
    if (tags->Interpret.isEmpty() || tags->Titel.isEmpty())
        return fail(reason, EncoderTexts::id3NoArtistTitle());
    return true;
}

bool ReadId3v1(const QString& path, Id3v1Record* record, QString* reason)
{
    if (!path.endsWith(QLatin1String(".mp3"), Qt::CaseInsensitive))
        return fail(reason, EncoderTexts::notMp3Path());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(reason, EncoderTexts::cannotOpen(path));
    if (file.size() < Id3v1Record::Size)
        return fail(reason, EncoderTexts::fileTooShort());
    QByteArray bytes;
    if (!readAt(file, file.size() - Id3v1Record::Size, Id3v1Record::Size, &bytes))
        return fail(reason, EncoderTexts::cannotRead(path));
    if (!Id3v1Record::parse(bytes, record))
        return fail(reason, EncoderTexts::noId3v1());
    return true;
}
