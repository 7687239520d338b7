/*
 * Decodes an ID3 version 2.2, 2.3 or 2.4 tag held in memory. tagSize reads the 10-byte header to
 * learn how many bytes the whole tag takes. frames walks the body frame by frame using the sizes
 * the frame headers declare; it keeps each frame's raw bytes and, for readable text frames, their
 * first string. parse maps those frames onto the five TrackTags fields. Unsynchronisation is
 * undone for the whole body before 2.4 and per frame in 2.4. A zero-sized frame, a frame running
 * past the body or a bad extended header stops with a German reason and an empty result.
 */
#include "encoder/Id3v2Parser.h"

#include "encoder/EncoderTexts.h"

#include <QStringDecoder>
#include <QtEndian>

namespace {
// Each byte carries 7 bits, most significant byte first: the bytes 00 00 02 01 give 2 × 128 + 1 =
// 257.
quint32 synchsafe(const uchar* p)
{
    return (quint32(p[0]) << 21) | (quint32(p[1]) << 14) | (quint32(p[2]) << 7) | quint32(p[3]);
}

// A synchsafe integer needs every high bit clear; otherwise synchsafe() would mix that bit into
// the next byte's bits.
bool isSynchsafe(const uchar* p)
{
    return ((p[0] | p[1] | p[2] | p[3]) & 0x80) == 0;
}

// The caller must make sure that every byte read through the pointer lies within data.
const uchar* bytes(const QByteArray& data, qsizetype offset)
{
    return reinterpret_cast<const uchar*>(data.constData()) + offset;
}

// Every 0xFF 0x00 pair stands for a lone 0xFF.
QByteArray undoUnsynchronisation(const QByteArray& data)
{
    QByteArray out;
    out.reserve(data.size());
    for (qsizetype i = 0; i < data.size(); ++i) {
        out += data[i];
        // Only the zero right after a 0xFF is dropped. For example, FF 00 E0 becomes FF E0 and FF
        // 00 00 becomes FF 00. A 0xFF at the very end is kept as it is.
        if (uchar(data[i]) == 0xFF && i + 1 < data.size() && data[i + 1] == '\0')
            ++i;
    }
    return out;
}

// Only uppercase ASCII letters and digits are allowed. The first id with any other byte tells
// frames() that the frame list has ended.
bool validFrameId(const QByteArray& id)
{
    for (char c : id) {
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// The first string of a text frame (encoding byte first), or a null string when it cannot be decoded.
QString decodeText(const QByteArray& frame)
{
    // Empty frame data has no encoding byte. It decodes to a null string, which parse skips.
    if (frame.isEmpty())
        return {};
    const int encoding = uchar(frame[0]);
    QByteArray text = frame.mid(1);
    switch (encoding) {
    // Latin-1 (0) and UTF-8 (3) end at the first zero byte, so only the first string of a
    // multi-string frame is kept.
    case 0:
    case 3: {
        const qsizetype end = text.indexOf('\0');
        if (end >= 0)
            text.truncate(end);
        return encoding == 0 ? QString::fromLatin1(text) : QString::fromUtf8(text);
    }
    case 1:
    case 2: {
        bool bigEndian = encoding == 2;
        // Encoding 1 lets a byte-order mark choose the byte order and falls back to little-endian
        // without one. Encoding 2 is always big-endian, and its first bytes are never taken as a
        // mark.
        if (encoding == 1 && text.size() >= 2) {
            const uchar b0 = uchar(text[0]), b1 = uchar(text[1]);
            if ((b0 == 0xFF && b1 == 0xFE) || (b0 == 0xFE && b1 == 0xFF)) {
                bigEndian = b0 == 0xFE;
                text.remove(0, 2);
            }
        }
        // The text ends at the first aligned 00 00 pair, and an odd last byte is dropped by the
        // halving. For example, 41 00 42 00 00 00 43 00 gives units = 2, which decodes
        // little-endian to "AB".
        qsizetype units = text.size() / 2;
        for (qsizetype i = 0; i < units; ++i) {
            if (text[2 * i] == '\0' && text[2 * i + 1] == '\0') {
                units = i;
                break;
            }
        }
        text.truncate(units * 2);
        auto decoder = QStringDecoder(bigEndian ? QStringConverter::Utf16BE : QStringConverter::Utf16LE,
            QStringConverter::Flag::Stateless);
        return decoder.decode(text);
    }
    default:
        // An unknown encoding byte gives a null text, so the frame counts as unreadable and the
        // tag as a whole still parses.
        return {};
    }
}

bool fail(QString* reason, const QString& text)
{
    if (reason)
        *reason = text;
    return false;
}
} // namespace

bool Id3v2Parser::tagSize(const QByteArray& header, qint64* size, QString* reason)
{
    // The reason is cleared first, so a false result with an empty reason means only that no "ID3"
    // header is present.
    if (reason)
        reason->clear();
    if (header.size() < HeaderSize || !header.startsWith("ID3"))
        return false;
    const int major = uchar(header[3]);
    // Versions outside 2 to 4 are refused with a reason, because without a known layout the tag's
    // end cannot be found.
    if (major < 2 || major > 4)
        return fail(reason, EncoderTexts::id3Version(major));
    if (!isSynchsafe(bytes(header, 6)))
        return fail(reason, EncoderTexts::id3BadSize());
    // Only 2.4 has a footer; the 0x10 bit is ignored for older versions. For example, the size
    // bytes 00 00 02 01 with the footer flag give 10 + 257 + 10 = 277 bytes.
    const bool footer = major == 4 && (uchar(header[5]) & 0x10);
    *size = HeaderSize + qint64(synchsafe(bytes(header, 6))) + (footer ? HeaderSize : 0);
    return true;
}

bool Id3v2Parser::frames(const QByteArray& tag, QVector<Frame>* out, QString* reason)
{
    out->clear();
    qint64 size = 0;
    if (!tagSize(tag, &size, reason)) {
        // tagSize leaves the reason empty when there is no header at all; that case gets the
        // no-tag text here.
        if (reason && reason->isEmpty())
            *reason = EncoderTexts::noId3v2();
        return false;
    }
    // The buffer must hold every byte the header declares, footer included.
    if (tag.size() < size)
        return fail(reason, EncoderTexts::id3PastEnd());

    const int major = uchar(tag[3]);
    const int flags = uchar(tag[5]);
    // The body is exactly the declared size after the header; a 2.4 footer is not part of it.
    QByteArray body = tag.mid(HeaderSize, synchsafe(bytes(tag, 6)));
    // Before version 2.4 the whole tag is unsynchronised at once; 2.4 marks each frame.
    if (major < 4 && (flags & 0x80))
        body = undoUnsynchronisation(body);

    qsizetype pos = 0;
    // In version 2.2 the 0x40 flag marks compression, which this parser does not undo, so the tag
    // is refused.
    if (major == 2 && (flags & 0x40))
        return fail(reason, EncoderTexts::id3Compressed());
    if (major >= 3 && (flags & 0x40)) {
        if (body.size() < 4)
            return fail(reason, EncoderTexts::id3BadExtendedHeader());
        if (major == 3) {
            // The size that follows does not count its own four bytes.
            pos = 4 + qsizetype(qFromBigEndian<quint32>(body.constData()));
        } else {
            if (!isSynchsafe(bytes(body, 0)))
                return fail(reason, EncoderTexts::id3BadExtendedHeader());
            // In 2.4 this synchsafe size counts its own bytes, so a value below 6 is refused.
            pos = qsizetype(synchsafe(bytes(body, 0)));
            if (pos < 6)
                return fail(reason, EncoderTexts::id3BadExtendedHeader());
        }
        // Frames start at pos, so an extended header claiming more than the body is treated as
        // damage.
        if (pos > body.size())
            return fail(reason, EncoderTexts::id3BadExtendedHeader());
    }

    // Version 2.2 frames have a 3-byte id and a 3-byte size. Later versions use a 4-byte id, a
    // 4-byte size and two flag bytes.
    const int idLength = major == 2 ? 3 : 4;
    const int frameHeader = major == 2 ? 6 : 10;
    QVector<Frame> found;
    // A remainder shorter than a frame header ends the walk, and the frames read so far are
    // returned as a success.
    while (pos + frameHeader <= body.size()) {
        if (body[pos] == '\0')
            break; // padding
        const QByteArray id = body.mid(pos, idLength);
        if (!validFrameId(id))
            break; // not a frame: whatever follows is not ours to read
        const uchar* h = bytes(body, pos + idLength);
        quint32 frameSize = 0;
        // In 2.4, the size bytes 00 00 02 01 read as 257 when synchsafe. A size with any high bit
        // set, such as 00 00 00 80, is read as plain big-endian, giving 128.
        if (major == 2)
            frameSize = (quint32(h[0]) << 16) | (quint32(h[1]) << 8) | quint32(h[2]);
        else if (major == 3 || !isSynchsafe(h))
            frameSize = qFromBigEndian<quint32>(h); // also some 2.4 writers' plain sizes
        else
            frameSize = synchsafe(h);
        const QString name = QString::fromLatin1(id);
        // A frame of zero bytes is refused as damage rather than skipped.
        if (frameSize == 0)
            return fail(reason, EncoderTexts::id3EmptyFrame(name));
        // Comparing in qint64 keeps a huge declared size from wrapping. A frame reaching past the
        // body fails the whole tag.
        if (qint64(frameSize) > qint64(body.size() - pos - frameHeader))
            return fail(reason, EncoderTexts::id3FramePastTag(name));
        // The second flag byte, which holds the format flags, sits at offset 9 of the header; 2.2
        // frames have no flags.
        const int formatFlags = major == 2 ? 0 : uchar(body[pos + 9]);
        Frame frame;
        frame.id = id;
        // bytes keeps the frame exactly as the body holds it, header and flags included. data is
        // stripped only for decoding.
        frame.bytes = body.mid(pos, frameHeader + qsizetype(frameSize));
        QByteArray data = body.mid(pos + frameHeader, frameSize);
        pos += frameHeader + qsizetype(frameSize);

        // Only frames whose id starts with T are decoded; every other frame keeps a null text.
        bool readable = id.startsWith('T');
        if (major == 3) {
            if (formatFlags & 0xC0)
                readable = false; // compressed or encrypted
            if (formatFlags & 0x20)
                data.remove(0, 1); // group id
        } else if (major == 4) {
            if (formatFlags & 0x0C)
                readable = false; // compressed or encrypted
            if (formatFlags & 0x40)
                data.remove(0, 1); // group id
            if (formatFlags & 0x01)
                data.remove(0, 4); // data length indicator
            // In 2.4 the tag-wide 0x80 flag applies to every frame, so either this flag or the
            // frame's own 0x02 flag undoes unsynchronisation here.
            if ((formatFlags & 0x02) || (flags & 0x80))
                data = undoUnsynchronisation(data);
        }
        if (readable)
            frame.text = decodeText(data);
        found.append(frame);
    }
    *out = found;
    if (reason)
        reason->clear();
    return true;
}

// Each field takes the first non-empty text found, in frame order; later frames with the same id
// are ignored.
bool Id3v2Parser::parse(const QByteArray& tag, TrackTags* tags, QString* reason)
{
    tags->clear();
    QVector<Frame> all;
    if (!frames(tag, &all, reason))
        return false;
    // Version 2.2 uses the three-letter ids, 2.3 and 2.4 the four-letter ones.
    const int major = uchar(tag[3]);

    struct Field
    {
        const char* v22;
        const char* v23;
        QString TrackTags::*member;
    };
    static const Field fields[] = {
        {"TP1", "TPE1", &TrackTags::Interpret},
        {"TT2", "TIT2", &TrackTags::Titel},
        {"TAL", "TALB", &TrackTags::Album},
        {"TYE", "TYER", &TrackTags::Jahr},
        {"TCO", "TCON", &TrackTags::Genre},
    };

    TrackTags found;
    QString recordingTime; // version 2.4 keeps the year in TDRC
    for (const Frame& frame : all) {
        if (frame.text.isNull())
            continue; // not a text frame, or one that cannot be read
        // In 2.4 a TYER frame fills the year through the table; only the first TDRC is kept as a
        // fallback.
        if (major == 4 && frame.id == "TDRC") {
            if (recordingTime.isEmpty())
                recordingTime = frame.text;
            continue;
        }
        for (const Field& field : fields) {
            if (frame.id == (major == 2 ? field.v22 : field.v23) && (found.*field.member).isEmpty())
                found.*field.member = frame.text;
        }
    }
    // For example, a TDRC of "2001-05-03" gives the year "2001".
    if (found.Jahr.isEmpty() && !recordingTime.isEmpty())
        found.Jahr = recordingTime.section(QLatin1Char('-'), 0, 0);
    *tags = found;
    return true;
}
