#include "platform/ByteText.h"
#include "platform/UndecodableLine.h"

#include <gtest/gtest.h>

namespace {

QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

TEST(Cp932, RoundTripsTheProgramsSpecialCharacters) {
    struct Case {
        const char* text;
        QByteArray bytes;
    } cases[] = {
        {"～", QByteArray("\x81\x60")},
        {"①", QByteArray("\x87\x40")},
        {"⑳", QByteArray("\x87\x53")},
        {"㍑", QByteArray("\x87\x67")},
        {"ｴｺｷｭｰﾄ", QByteArray("\xB4\xBA\xB7\xAD\xB0\xC4")},
        {"集合住宅", QByteArray("\x8F\x57\x8D\x87\x8F\x5A\x91\xEE")},
        {"20A", QByteArray("20A")},
    };
    for (const auto& c : cases) {
        bool ok = false;
        EXPECT_EQ(cp932::Encode(U(c.text), &ok), c.bytes) << c.text;
        EXPECT_TRUE(ok) << c.text;
        EXPECT_EQ(cp932::Decode(c.bytes, &ok), U(c.text)) << c.text;
        EXPECT_TRUE(ok) << c.text;
    }
}

TEST(Cp932, ReportsWhatItCannotConvert) {
    bool ok = true;
    cp932::Decode(QByteArray("\x82\x00\xFF", 3), &ok);
    EXPECT_FALSE(ok);
    ok = true;
    cp932::Encode(U("€"), &ok);
    EXPECT_FALSE(ok);
    // The converters are kept between calls: a failure, or a text cut inside a character, must
    // not carry over into the next conversion.
    cp932::Decode(QByteArray("\x82"), &ok);
    EXPECT_EQ(cp932::Decode(QByteArray("\x8F\x57"), &ok), U("集"));
    EXPECT_TRUE(ok);
    cp932::Encode(U("€"), &ok);
    EXPECT_EQ(cp932::Encode(U("集"), &ok), QByteArray("\x8F\x57"));
    EXPECT_TRUE(ok);

    // The line of the first bytes it cannot read, as an editor counts lines.
    const struct {
        QByteArray bytes;
        int line;
    } lines[] = {
        {"", 0},
        {"\x8F\x57\r\n\x8F\x57\n", 0},
        {"\xFF", 1},
        {"a\r\nb\r\n\x82\xFF\r\n\xFF", 3},
        {"a\n\n\x8F", 3},      // a lead byte the file ends on
        {"a\x82\r\nb\r\n", 1}, // a lead byte before the line end
    };
    for (const auto& l : lines)
        EXPECT_EQ(cp932::UndecodableLine(l.bytes), l.line) << l.bytes.toHex().toStdString();
}

// The streams' UTF-8 texts: every byte sequence that is not UTF-8 is reported, code page 932 bytes
// above all, and a failure or a cut sequence does not carry over into the next text.
TEST(Utf8, DecodesAsTheStreamsWroteAndReportsEveryOtherByte) {
    struct Case {
        const char* what;
        QByteArray bytes;
        bool ok;
    } cases[] = {
        {"mixed text", QByteArray("\xE9\x85\x8D\xE7\xAE\xA1 20A \xEF\xBD\xB4"), true},
        {"code page 932", QByteArray("\x94\x7A\x8A\xC7"), false},
        {"cut at the end", QByteArray("a\xE3\x81"), false},
        {"lone continuation byte", QByteArray::fromHex("618062"), false},
        {"overlong form", QByteArray("\xC0\xAF"), false},
        {"encoded surrogate", QByteArray("\xED\xA0\x80"), false},
        {"beyond U+10FFFF", QByteArray("\xF4\x90\x80\x80"), false},
    };
    for (const auto& c : cases) {
        bool ok = !c.ok;
        const QString text = utf8::Decode(c.bytes, &ok);
        EXPECT_EQ(ok, c.ok) << c.what;
        if (c.ok) {
            EXPECT_EQ(text, QString::fromUtf8(c.bytes)) << c.what;
        }
        // A good text after it decodes cleanly.
        EXPECT_EQ(utf8::Decode(QByteArray("\xE9\x85\x8D"), &ok), U("配")) << c.what;
        EXPECT_TRUE(ok) << c.what;
    }
    // A leading byte-order mark is dropped, as the stream's readers always did.
    const QByteArray marked = QByteArray::fromHex("efbbbf61");
    EXPECT_EQ(utf8::Decode(marked), QString::fromUtf8(marked));
}

TEST(ByteText, CountsAndCutsByBytesOfMixedText) {
    const QString mixed = U("Aｱ漢B字");
    EXPECT_EQ(bytetext::Length(mixed), 7);
    EXPECT_EQ(bytetext::Left(mixed, 4), U("Aｱ漢"));
    EXPECT_EQ(bytetext::Left(mixed, 3), U("Aｱ")); // the cut would split 漢
    EXPECT_EQ(bytetext::Mid(mixed, 3, 3), U("漢B"));
    EXPECT_EQ(bytetext::Mid(mixed, 4, 3), U("B")); // byte 4 is inside 漢, byte 7 inside 字
    EXPECT_EQ(bytetext::Mid(mixed, 5, 3), U("B字"));
    EXPECT_EQ(bytetext::Mid(mixed, 0, 2), U("A"));
    EXPECT_EQ(bytetext::Left(U("■□■□■□■□■□■□■□■15"), 30), U("■□■□■□■□■□■□■□■"));
    EXPECT_EQ(bytetext::Pos(U("B"), mixed), 5);
    EXPECT_EQ(bytetext::Pos(U("字"), mixed), 6);
    EXPECT_EQ(bytetext::Pos(U("C"), mixed), 0);
    EXPECT_EQ(bytetext::Pos(QString(), mixed), 0);
}

TEST(ByteText, TrimsControlCharactersAndBlanksButNotTheFullWidthBlank) {
    EXPECT_EQ(TrimText(U(" \t\r\n　abc　 \x01")), U("　abc　"));
    EXPECT_EQ(TrimLeftText(U("  a ")), U("a "));
    EXPECT_EQ(TrimRightText(U("  a \r\n")), U("  a"));
}

} // namespace
