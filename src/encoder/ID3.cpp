#include "encoder/ID3.h"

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

QByteArray textFrame(const char* id, const QString& text)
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
    qToBigEndian(quint32(payload.size()), size.data());
    return frame + size + QByteArray(2, '\0') + payload;
}

QByteArray id3v23Tag(const TrackTags& tags)
{
    QByteArray frames;
    if (!tags.Titel.isEmpty())
        frames += textFrame("TIT2", tags.Titel);
    if (!tags.Album.isEmpty())
        frames += textFrame("TALB", tags.Album);
    if (!tags.Interpret.isEmpty())
        frames += textFrame("TPE1", tags.Interpret);
    if (!tags.Jahr.isEmpty())
        frames += textFrame("TYER", tags.Jahr);
    if (!tags.Genre.isEmpty())
        frames += textFrame("TCON", tags.Genre);
    frames += textFrame("TMED", QStringLiteral("(DIG/A)"));

    const int size = qMax<int>(DeclaredTagSize, int(frames.size()));
    frames.append(size - frames.size(), '\0');
    QByteArray header("ID3\x03\x00\x00", 6);
    header += char((size >> 21) & 0x7F);
    header += char((size >> 14) & 0x7F);
    header += char((size >> 7) & 0x7F);
    header += char(size & 0x7F);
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
    return ok && number >= 0 && number < 255 ? number : 255;
}

bool WriteId3Tags(const QString& path, const TrackTags& tags, QString* error)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return fail(error, EncoderTexts::cannotOpen(path));
    const qint64 fileSize = in.size();

    // Skip every version 2 tag at the start, so that an old one is replaced instead of stacked.
    qint64 audioStart = 0;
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
        audioStart += size;
    }
    qint64 audioEnd = fileSize;
    QByteArray tail;
    if (audioEnd - audioStart >= Id3v1Record::Size && readAt(in, audioEnd - Id3v1Record::Size, 3, &tail)
        && tail == "TAG")
        audioEnd -= Id3v1Record::Size;

    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return fail(error, EncoderTexts::cannotWrite(path));
    if (out.write(id3v23Tag(tags)) < 0 || !in.seek(audioStart))
        return fail(error, EncoderTexts::cannotWrite(path));
    for (qint64 left = audioEnd - audioStart; left > 0;) {
        const QByteArray block = in.read(qMin(left, CopyBlock));
        if (block.isEmpty())
            return fail(error, EncoderTexts::cannotRead(path));
        if (out.write(block) != block.size())
            return fail(error, EncoderTexts::cannotWrite(path));
        left -= block.size();
    }
    if (out.write(id3v1Record(tags)) != Id3v1Record::Size || !out.commit())
        return fail(error, EncoderTexts::cannotWrite(path));
    return true;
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
