/*
 * Checks the binary form of the catalogue lists at three levels: single tagged values through
 * ValueWriter and ValueReader, whole TDataList and TDataRecList blocks, and damaged input.
 * Expected bytes are spelled out in hex where the format itself matters; elsewhere a value is
 * saved to an in-memory QBuffer and read back. A block is an integer count followed by its
 * entries, and a load leaves the stream just behind its own block, so blocks must be read in the
 * order they were written. A failed load throws, yet the entries completed before the failure stay
 * in the list.
 */
#include "catalogue/TDataList.h"
#include "catalogue/TDataRecList.h"
#include "catalogue/ValueStream.h"
#include "platform/Errors.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

// QByteArray::fromHex skips characters that are not hex digits, so a mistyped literal gives
// different bytes instead of an error.
QByteArray hex(const char* text) {
    return QByteArray::fromHex(text);
}

// Opens a fresh buffer for each call, so the result holds just what the callback wrote, starting
// at its first tag.
template <class Write> QByteArray bytesOf(Write write) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ValueWriter writer(buffer);
    write(writer);
    return bytes;
}

// Tag 02 carries one signed byte, 03 two and 04 four, low byte first. The values sit around these
// limits: 127 fits one byte, while 128 would read back as -128 there and so becomes 03 80 00.
TEST(ValueStream, WritesIntegersInTheSmallestTag) {
    struct Case {
        qint64 value;
        const char* bytes;
    } cases[] = {
        {0, "0200"},           {127, "027f"},          {128, "038000"},
        {-128, "0280"},        {-129, "037fff"},       {32767, "03ff7f"},
        {32768, "0400800000"}, {-32769, "04ff7fffff"}, {2147483647, "04ffffff7f"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bytesOf([&](ValueWriter& w) { w.WriteInteger(c.value); }).toHex(), QByteArray(c.bytes))
            << c.value;
        QByteArray b = hex(c.bytes);
        QBuffer in(&b);
        in.open(QIODevice::ReadOnly);
        EXPECT_EQ(ValueReader(in).ReadInteger(), c.value);
    }
}

// The short form 06 has a one-byte length, so 255 characters are its maximum; at 256 the writer
// changes to 0c with the four-byte length 00 01 00 00. Under the UTF-8 tag 14 the length counts
// bytes, not characters: a㎡ is two characters but the bytes 61 e3 8e a1, so its length is 4.
TEST(ValueStream, ChoosesTheTextTagByContentAndLength) {
    const QString ascii255(255, QLatin1Char('a'));
    const QString ascii256(256, QLatin1Char('a'));
    const QByteArray t255 = bytesOf([&](ValueWriter& w) { w.WriteText(ascii255); });
    const QByteArray t256 = bytesOf([&](ValueWriter& w) { w.WriteText(ascii256); });
    EXPECT_EQ(t255.left(2).toHex(), "06ff");
    // One tag byte, one length byte and 255 characters make 257.
    EXPECT_EQ(t255.size(), 257);
    EXPECT_EQ(t256.left(5).toHex(), "0c00010000");
    // One non-ASCII character makes the whole text UTF-8, even a short one.
    EXPECT_EQ(bytesOf([](ValueWriter& w) { w.WriteText(QStringLiteral("a㎡")); }).toHex(),
              "140400000061e38ea1");

    // A code page 932 name written as UTF-8 reads back as the same text.
    const QString name = QStringLiteral("硬質塩ビ管 ｴｺｷｭｰﾄ ～①");
    QByteArray b = bytesOf([&](ValueWriter& w) { w.WriteText(name); });
    QBuffer in(&b);
    in.open(QIODevice::ReadOnly);
    EXPECT_EQ(ValueReader(in).ReadText(), name);
}

// 0.5 is 2 to the power -1: the extended form stores the mantissa 8000000000000000 low byte first,
// then the exponent 16383 - 1 = 3ffe hex. Its 64-bit mantissa takes the 53 bits of a double whole,
// so even 1/3 must come back equal.
TEST(ValueStream, KeepsDoublesAsExtendedAndEveryVariantKind) {
    EXPECT_EQ(bytesOf([](ValueWriter& w) { w.WriteVariant(Variant::FromDouble(0.5)); }).toHex(),
              "050000000000000080fe3f");
    // The integers are chosen to need one, two, four and more than four bytes: -5, 300, 70000 and
    // 2 to the power 40.
    const Variant values[] = {
        Variant(),
        Variant::Null(),
        Variant::FromInt(-5),
        Variant::FromInt(300),
        Variant::FromInt(70000),
        Variant::FromInt(qint64(1) << 40),
        Variant::FromDouble(1.0 / 3.0),
        Variant::FromSingle(2.5f),
        Variant::FromCurrencyCount(123456789),
        Variant::FromDate(46000.25),
        Variant::FromBool(true),
        Variant::FromBool(false),
        Variant::FromText(QStringLiteral("ascii")),
        Variant::FromWideText(QStringLiteral("全角テキスト")),
    };
    QByteArray b = bytesOf([&](ValueWriter& w) {
        for (const Variant& v : values)
            w.WriteVariant(v);
    });
    QBuffer in(&b);
    in.open(QIODevice::ReadOnly);
    ValueReader r(in);
    // Values have no separators between them, so a read that takes too many or too few bytes would
    // shift the ones after it.
    for (const Variant& v : values)
        EXPECT_EQ(r.ReadVariant(), v);
    EXPECT_TRUE(in.atEnd());
}

// Tag 12 counts UTF-16 units, not bytes: the 4 stands before eight bytes, low byte first, so 00 d8
// is D800 and 00 dc is DC00. A lone surrogate has no UTF-8 form; the reader puts U+FFFD in its
// place at once, so saving and reading again no longer alters the text.
TEST(ValueStream, AWideTextWithALoneSurrogateReadsAsTheTextItSavesAs) {
    // "a", a high surrogate without its pair, "b", a low one alone: wide text of four characters.
    QByteArray b = hex("1204000000"
                       "6100"
                       "00d8"
                       "6200"
                       "00dc");
    const QString expected = QStringLiteral("a\uFFFDb\uFFFD");
    QBuffer in(&b);
    in.open(QIODevice::ReadOnly);
    const Variant read = ValueReader(in).ReadVariant();
    EXPECT_EQ(read.TextValue(), expected);
    QByteArray saved = bytesOf([&](ValueWriter& w) { w.WriteVariant(read); });
    QBuffer again(&saved);
    again.open(QIODevice::ReadOnly);
    EXPECT_EQ(ValueReader(again).ReadVariant().TextValue(), expected);
}

// Short texts are decoded as code page 932, and that step must leave 1a, 1c, 7f and the tab as
// they are. Both routes are tried, the plain text and the text inside a variant.
TEST(ValueStream, ControlCodesOfAnAsciiTextReadBackAsWritten) {
    const QString text = QStringLiteral("a\x1a\x1c\x7f\tz");
    QByteArray saved = bytesOf([&](ValueWriter& w) {
        w.WriteText(text);
        w.WriteVariant(Variant::FromText(text));
    });
    QBuffer in(&saved);
    in.open(QIODevice::ReadOnly);
    ValueReader r(in);
    EXPECT_EQ(r.ReadText(), text);
    EXPECT_EQ(r.ReadVariant().TextValue(), text);
}

TEST(TDataList, WritesTheItemOfTheFileFormatByteForByte) {
    TDataList list;
    list.Add({QStringLiteral("gItm"), Variant::FromInt(5), 0, 0, 0});
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    list.SaveToStream(out);
    // 0201 is the count, 06 04 and four letters the name, 0205 the value, and the three 0200 are
    // the integers behind it. No header or end mark surrounds them.
    EXPECT_EQ(bytes.toHex(), "020106046749746d0205020002000200");

    TDataList empty;
    QByteArray emptyBytes;
    QBuffer out2(&emptyBytes);
    out2.open(QIODevice::WriteOnly);
    empty.SaveToStream(out2);
    // Both empty lists go into the same buffer, and each leaves only its count 0200.
    TDataRecList().SaveToStream(out2);
    EXPECT_EQ(emptyBytes.toHex(), "02000200");
}

TEST(RecordLists, TwoBlocksReadBackInTurnFromOneStream) {
    TDataList items;
    items.Add({QStringLiteral("Panel_yoto"), Variant::FromText(QStringLiteral("【集合住宅】")), 0, 3, 4});
    items.Add({QString(), Variant::FromBool(false), -1, 70000, 0});
    TDataRecList recs;
    recs.Add(TDataRec(321001, 10100, 0, QStringLiteral("屋外給水設備工事")));
    recs.Add(TDataRec(321002, 11203, 12, QStringLiteral("l25")));

    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    items.SaveToStream(out);
    recs.SaveToStream(out);

    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    TDataList items2;
    TDataRecList recs2;
    items2.LoadFromStream(in);
    // This read starts right only if the load before it stopped exactly at the end of the first
    // block, although its two items differ in length.
    recs2.LoadFromStream(in);
    EXPECT_TRUE(in.atEnd());
    ASSERT_EQ(items2.Count(), 2);
    TDataItem it;
    items2.GetItem(0, it);
    EXPECT_EQ(it.Value.TextValue(), QStringLiteral("【集合住宅】"));
    EXPECT_EQ(it.Int3, 4);
    items2.GetItem(1, it);
    EXPECT_EQ(it.Int2, 70000);
    ASSERT_EQ(recs2.Count(), 2);
    EXPECT_EQ(recs2.GetItem(1).Qty, 12);
    EXPECT_EQ(recs2.GetItem(0).Name, QStringLiteral("屋外給水設備工事"));
    // The lookup gives the position in the list, or -1 when no record has the serial.
    EXPECT_EQ(recs2.IndexOfSerial(321002), 1);
    EXPECT_EQ(TDataRecList().IndexOfSerial(1), -1);
}

// In the first case the count is 2: the record 1, 2, 3, "a" is complete, but the next one ends
// after its serial, so one is kept. In the fourth the length 7fffffff stands before only two
// bytes.
TEST(RecordLists, DamagedStreamsAreRefusedAndKeepWhatWasRead) {
    struct Case {
        const char* what;
        const char* bytes;
        int keptRecords;
    } cases[] = {
        {"stream ends inside the second record",
         "0202"
         "020102020203060161"
         "0201",
         1},
        {"text where an integer belongs",
         "0201"
         "060161",
         0},
        {"unknown tag as a name",
         "0201"
         "0201020202030701",
         0},
        {"length beyond the remaining bytes",
         "0201"
         "020102020203"
         "0cffffff7f6162",
         0},
        {"negative count", "02ff", 0},
    };
    for (const auto& c : cases) {
        QByteArray b = hex(c.bytes);
        QBuffer in(&b);
        in.open(QIODevice::ReadOnly);
        TDataRecList list;
        // The old record shows that loading drops the former contents first: even the count -1
        // (02ff), refused before any record is read, leaves the list empty.
        list.Add(TDataRec(9, 9, 9, QStringLiteral("old")));
        EXPECT_THROW(list.LoadFromStream(in), StreamError) << c.what;
        EXPECT_EQ(list.Count(), c.keptRecords) << c.what;
    }
}

// A text whose bytes are not of its tag's encoding (code page 932 bytes under the UTF-8 tag, or
// bytes that are no code page 932 under the short-text tag) is refused, naming the item or record
// it stands in; valid texts of either encoding read on.
TEST(RecordLists, TextsThatDoNotDecodeAreRefusedWithTheirPlace) {
    using Place = UndecodableTextError::Place;
    const char* const first = "02020601610201020002000200"; // two items, the first "a" = 1
    // In the first case 94 cannot begin a UTF-8 character. In the second the length 3 also takes
    // in the 02 after e3 81, which is no continuation byte. In the third 81 opens a two-byte
    // character that 20 cannot complete; there the name itself is unreadable, so no owner can be
    // given.
    struct Case {
        const char* what;
        const char* second; // the second item
        Place place;
        QString owner;
        QString encoding;
    } cases[] = {
        {"code page 932 under the UTF-8 tag",
         "0606"
         "67596f746f4f"
         "1404000000947a8ac7"
         "020002000200",
         Place::ItemValue, QStringLiteral("gYotoO"), QStringLiteral("UTF-8")},
        {"unnamed cell",
         "0600"
         "1403000000e381"
         "020002000200",
         Place::ItemValue, QString(), QStringLiteral("UTF-8")},
        {"no code page 932 in a short text",
         "06028120"
         "0201"
         "020002000200",
         Place::ItemName, QString(), QStringLiteral("Shift_JIS")},
    };
    for (const auto& c : cases) {
        QByteArray b = hex(first) + hex(c.second);
        QBuffer in(&b);
        in.open(QIODevice::ReadOnly);
        TDataList list;
        try {
            list.LoadFromStream(in);
            ADD_FAILURE() << c.what << ": read";
        } catch (const UndecodableTextError& e) {
            EXPECT_EQ(e.Where(), c.place) << c.what;
            // Index counts from 0, so 1 is the second item; the message text counts from 1 and
            // says 2.
            EXPECT_EQ(e.Index(), 1) << c.what;
            EXPECT_EQ(e.Owner(), c.owner) << c.what;
            EXPECT_EQ(e.Encoding(), c.encoding) << c.what;
        }
        // The item with the bad text is not added, while the one before it stays.
        EXPECT_EQ(list.Count(), 1) << c.what;
    }
    // The message names the place and the encoding.
    QByteArray named = hex(first) + hex(cases[0].second);
    QBuffer namedIn(&named);
    namedIn.open(QIODevice::ReadOnly);
    // Caught as StreamError here, so a caller that knows only the general error still gets the
    // full message.
    try {
        TDataList().LoadFromStream(namedIn);
        ADD_FAILURE() << "read";
    } catch (const StreamError& e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("2 番目の項目 (gYotoO) の値が UTF-8 の文字列として読めません｡"));
    }

    // A catalogue line's name: the line by its number, serial and code. The first line's name is
    // code page 932 under the short-text tag, as other writers keep it, and reads.
    QByteArray recs = hex("0202"
                          "04f9e50400"
                          "04784f0000"
                          "0200"
                          "0604947a8ac7"
                          "04fae50400"
                          "042c270000"
                          "0205"
                          "1404000000947a8ac7");
    QBuffer recsIn(&recs);
    recsIn.open(QIODevice::ReadOnly);
    TDataRecList records;
    try {
        records.LoadFromStream(recsIn);
        ADD_FAILURE() << "read";
    } catch (const UndecodableTextError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("2 番目のレコード (連番 321018, コード 10028) の名称が UTF-8 "
                                              "の文字列として読めません｡"));
    }
    ASSERT_EQ(records.Count(), 1);
    EXPECT_EQ(records.GetItem(0).Name, QStringLiteral("配管"));
}

// The second argument is the first index looked at, so "b" at index 1 is not found from 3. Letter
// case counts.
TEST(TDataList, IndexOfNameSearchesFromStartWithoutWrapping) {
    TDataList list;
    for (const char* n : {"a", "b", "c", "d", "e"})
        list.Add({QString::fromLatin1(n), Variant(), 0, 0, 0});
    EXPECT_EQ(list.IndexOfName(QStringLiteral("b"), 0), 1);
    EXPECT_EQ(list.IndexOfName(QStringLiteral("b"), 3), -1);
    EXPECT_EQ(list.IndexOfName(QStringLiteral("b"), 5), 1); // start at the count searches from 0
    EXPECT_EQ(list.IndexOfName(QString(), 0), -1);
    EXPECT_EQ(list.IndexOfName(QStringLiteral("B"), 0), -1);
    EXPECT_EQ(TDataList().IndexOfName(QStringLiteral("a"), 0), -1);
}

} // namespace
