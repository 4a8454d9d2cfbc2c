/*
 * Checks the XML data packet that ClientDataSet saves and loads, built around one golden file.
 * FillGoldenDataSet makes the same three records through the fields, so that writing can be
 * compared byte for byte with Golden(); other tests replace parts of those bytes to get unusual
 * but readable packets, or damaged ones. Because the replacements search for literal text, a
 * changed golden file can leave them without a match, and the line and column numbers in the
 * expected messages move with it. The float test also calls DataPacket directly, without a
 * dataset.
 */
#include "platform/ClientDataSet.h"

#include "platform/ByteText.h"
#include "platform/DataPacket.h"
#include "platform/Errors.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

QByteArray Golden() {
    return TestFolder::readFile(TestFolder::sourcePath("tests/platform/golden/Datapacket.xml"));
}

// The golden packet's dataset, built through the fields as the program fills a master.
void FillGoldenDataSet(ClientDataSet& ds) {
    ds.AddFieldDef("code", FieldType::Integer);
    ds.AddFieldDef("pmei", FieldType::String, 30);
    ds.AddFieldDef("tan", FieldType::Currency);
    ds.AddFieldDef("bu", FieldType::Float);
    ds.AddFieldDef("biko", FieldType::String, 30);
    ds.AddFieldDef("gazo", FieldType::Blob);
    ds.CreateDataSet();
    // Empty texts are passed on purpose: they come back as null, which the test below checks on
    // the second record's tan and the third record's pmei.
    const auto add = [&ds](int code, const char* pmei, const char* tan, double bu, const char* biko,
                           const QByteArray& gazo) {
        ds.Append();
        ds.FieldByName("code").SetAsInteger(code);
        ds.FieldByName("pmei").SetAsString(U(pmei));
        ds.FieldByName("tan").SetAsString(tan);
        ds.FieldByName("bu").SetAsFloat(bu);
        ds.FieldByName("biko").SetAsString(U(biko));
        // Only the second record carries bytes; in the others gazo is not touched after Append.
        if (!gazo.isNull()) ds.FieldByName("gazo").SetAsBytes(gazo);
        ds.Post();
    };
    add(10503, "労務費・配管工", "20000", 0.05, "", QByteArray());
    // The length 10 has to be given because the bytes contain a zero, where a plain literal would
    // end. The texts mix half-width kana, characters such as ①, XML markup and a line break, so
    // both the encoding and the escaping are put to work.
    add(36101, "ﾀﾞｳﾝﾗｲﾄ ①～㍑", "", 1.5, "A&B <\"q\"> 'x'\r\n2行目",
        QByteArray("\x89PNG\r\n\x1a\n\0\xff", 10));
    // The amount -0.0001 is one step of the currency type, which counts in ten-thousandths: it is
    // read back below as the raw value -1.
    add(-1, "", "-0.0001", 1e20, "€ 20A", QByteArray());
}

TEST(DataPacket, WritesTheGoldenPacketByteForByteAndReadsItBack) {
    const QByteArray golden = Golden();
    ASSERT_FALSE(golden.isEmpty());

    // The golden file marks its picture field as a picture; the definitions above do not.
    ClientDataSet written("CDSetNewM");
    FillGoldenDataSet(written);
    QByteArray expected = golden;
    // A blob defined without the graphic flag is written as Binary, so the expected bytes are the
    // golden ones with this one word exchanged.
    expected.replace("SUBTYPE=\"Graphics\"", "SUBTYPE=\"Binary\"");
    EXPECT_EQ(written.SaveToBytes(), expected);

    ClientDataSet read("CDSetNewM");
    read.LoadFromBytes(golden);
    EXPECT_EQ(read.SaveToBytes(), golden); // write -> read -> write: identical bytes
    ASSERT_EQ(read.RecordCount(), 3);
    // Index 5 is gazo, the sixth definition. Were the flag lost in loading, the save above would
    // write Binary where the golden file has Graphics.
    EXPECT_TRUE(read.FieldDefs()[5].graphic);
    EXPECT_EQ(read.FieldByName("pmei").Size(), 30);
    // Record numbers start at 1, so this is the second record, and the Next below goes to the
    // third.
    read.SetRecNo(2);
    EXPECT_EQ(read.FieldByName("pmei").AsString(), U("ﾀﾞｳﾝﾗｲﾄ ①～㍑"));
    EXPECT_TRUE(read.FieldByName("tan").IsNull());
    EXPECT_EQ(read.FieldByName("biko").AsString(), U("A&B <\"q\"> 'x'\r\n2行目"));
    EXPECT_EQ(read.FieldByName("gazo").AsBytes(), QByteArray("\x89PNG\r\n\x1a\n\0\xff", 10));
    read.Next();
    EXPECT_EQ(read.FieldByName("tan").AsCurrency().Raw(), -1);
    EXPECT_EQ(read.FieldByName("bu").AsFloat(), 1e20);
    EXPECT_EQ(read.FieldByName("biko").AsString(), U("€ 20A")); // kept through a character reference
    EXPECT_TRUE(read.FieldByName("pmei").IsNull());

    // An empty dataset is a packet with its fields and no rows.
    read.EmptyDataSet();
    EXPECT_TRUE(read.SaveToBytes().endsWith("<PARAMS/></METADATA><ROWDATA>\r\n</ROWDATA></DATAPACKET>\r\n"));
}

TEST(DataPacket, WritesFloatsSoThatTheyReadBackExactly) {
    // Some of these need 17 significant digits: 0.1 + 0.2 is 0.30000000000000004, and 15 digits
    // would turn it into 0.3, a different double. The comparison is therefore exact, with no
    // tolerance.
    for (double v : {0.1 + 0.2, 1.0 / 3, 123456789012345.67, 1e-7, -2.5e-300, 0.0}) {
        DataPacket p;
        p.fields.push_back({"bu", FieldType::Float});
        p.rows.push_back({FieldValue(v)});
        const DataPacket back = DataPacket::Read(DataPacket::Write(p.fields, p.rows));
        EXPECT_EQ(back.rows.at(0).at(0).AsFloat(), v) << v;
    }
    // A negative zero as another program writes it comes back with its sign.
    ClientDataSet ds;
    // Loading leaves the cursor on the first record, the one edited here, so bu can be read
    // without moving.
    ds.LoadFromBytes(QByteArray(Golden()).replace("bu=\"0.05\"", "bu=\"-0.0000\""));
    // -0.0 == 0.0 is true, so comparing the values would not notice a lost sign.
    EXPECT_TRUE(std::signbit(ds.FieldByName("bu").AsFloat()));
    const QByteArray written = ds.SaveToBytes();
    EXPECT_TRUE(written.contains("bu=\"-0\"")) << written.left(400).toStdString();
    EXPECT_EQ(written, QByteArray(Golden()).replace("bu=\"0.05\"", "bu=\"-0\""));
}

TEST(DataPacket, ReadsCodePage932WithOrWithoutDeclarationUtf8AndAnyAttributeOrder) {
    const QByteArray golden = Golden();
    const QString text = cp932::Decode(golden);
    const QString declaration = "<?xml version=\"1.0\" encoding=\"Shift_JIS\" standalone=\"yes\"?>";
    // The first two variants name no encoding and must be taken as code page 932; the third
    // declares it under another name. The next two are UTF-8, once by declaration and once by the
    // byte order mark alone. Each starts from its own QString(text) because replace and remove
    // change the string they are called on.
    const QByteArray variants[] = {
        cp932::Encode(QString(text).replace(declaration, "<?xml version=\"1.0\" standalone=\"yes\"?>")),
        cp932::Encode(QString(text).remove(declaration)),
        cp932::Encode(QString(text).replace("Shift_JIS", "windows-31j")),
        QString(text).replace("Shift_JIS", "UTF-8").toUtf8(),
        "\xEF\xBB\xBF" + QString(text).remove(declaration).toUtf8(),
        // attributes in any order
        cp932::Encode(
            QString(text).replace(U("code=\"10503\" pmei=\"労務費・配管工\" tan=\"20000\" bu=\"0.05\""),
                                  U("bu=\"0.05\" tan=\"20000\" pmei=\"労務費・配管工\" code=\"10503\""))),
    };
    for (const QByteArray& bytes : variants) {
        ClientDataSet ds;
        ds.LoadFromBytes(bytes);
        // Neither the encoding nor the attribute order of the source is kept: a save gives the
        // golden bytes again, with the attributes in the order of the fields.
        EXPECT_EQ(ds.SaveToBytes(), golden) << bytes.left(60).toStdString();
    }
}

TEST(DataPacket, RefusesADamagedPacketAndLeavesTheDataSetAsItWas) {
    const QByteArray golden = Golden();
    // replace does nothing when the text is not found, and the case would then load an undamaged
    // packet; the check on contains names the missing text instead.
    const auto edited = [&golden](const QByteArray& from, const QByteArray& to) {
        QByteArray b = golden;
        EXPECT_TRUE(b.contains(from)) << from.toStdString();
        return b.replace(from, to);
    };
    const struct Case {
        QByteArray bytes;
        const char* message; // a part of the message
    } cases[] = {
        {golden.left(golden.size() / 2), "ファイルが途中で終わっています"},
        {golden.left(golden.size() - 4), "ファイルが途中で終わっています"},
        {golden + "<ROW/>", "XML の書式が正しくありません (Extra content"},
        {QByteArray(), "データパケットが壊れています: ファイルが空です"},
        // Cut inside the first character of 労務費, on the line of the first record.
        {golden.left(golden.indexOf(cp932::Encode(U("労"))) + 1),
         "3 行 24 桁でファイルが途中で終わっています"},
        {"not a packet", "1 行 1 桁で"},
        {edited("DATAPACKET Version", "DATAPACKEX Version"), "最初の要素"},
        {edited("fieldtype=\"i4\"", "fieldtype=\"i8\""), "フィールド 'code' の型 'i8' は扱えません"},
        {edited("SUBTYPE=\"Money\"", "SUBTYPE=\"Yen\""), "型 'r8/Yen' は扱えません"},
        {edited("<FIELD attrname=\"pmei\" fieldtype=\"string\" WIDTH=\"30\"/>",
                "<FIELD attrname=\"pmei\" fieldtype=\"string\"/>"),
         "幅 '' が不正です"},
        {edited("attrname=\"biko\"", "attrname=\"PMEI\""), "フィールド 'PMEI' が二度定義されています"},
        {edited("code=\"10503\"", "code=\"10503x\""),
         "3 行目のフィールド 'code' の値 '10503x' は Integer として読めません"},
        {edited("code=\"10503\"", "code=\"99999999999\""), "Integer として読めません"},
        {edited("tan=\"20000\"", "tan=\"2E+99\""), "'tan' の値 '2E+99' は Currency として読めません"},
        {edited("bu=\"0.05\"", "bu=\"NAN\""), "Float として読めません"},
        {edited("gazo=\"iVBORw0KGgoA/w==\"", "gazo=\"iVBOR*0KGgoA/w==\""), "Blob として読めません"},
        {edited("bu=\"1.5\"", "bu=\"1.5\" extra=\"1\""), "4 行目の 'extra' に当たるフィールドがありません"},
        {edited("<ROW code=\"-1\"", "<ROW RowState=\"8\" code=\"-1\""), "5 行目は変更ログの行です"},
        {edited("<ROW code=\"-1\"", "<ITEM code=\"-1\""), "ROWDATA に 'ITEM' があります"},
        {edited("Shift_JIS", "EUC-JP"), "文字コード 'euc-jp' は読めません"},
        {edited(cp932::Encode(U("2行目")), "2\xFF"), "4 行 96 桁にシフト JIS として読めないバイトがあります"},
        {golden + "\xFF", "7 行 0 桁にシフト JIS として読めないバイトがあります"},
        {"<DATAPACKET Version=\"2.0\"><METADATA><FIELDS><X/></FIELDS></METADATA><ROWDATA/></DATAPACKET>",
         "フィールドの定義がありません"},
    };
    for (const Case& c : cases) {
        // Every case starts from a new dataset with one field and one record, so a partial load
        // would show as another field count, record count or value.
        ClientDataSet ds("CDSUchiNewE");
        ds.AddFieldDef("a", FieldType::Integer);
        ds.CreateDataSet();
        ds.Append();
        ds.FieldByName("a").SetAsInteger(7);
        ds.Post();
        // The exception is caught by hand because its message is checked too, which EXPECT_THROW
        // does not allow.
        try {
            ds.LoadFromBytes(c.bytes);
            ADD_FAILURE() << "loaded: " << c.message;
        } catch (const DatabaseError& e) {
            EXPECT_TRUE(e.Message().contains(U(c.message))) << e.Message().toStdString();
        }
        EXPECT_EQ(ds.FieldCount(), 1) << c.message;
        EXPECT_EQ(ds.RecordCount(), 1) << c.message;
        EXPECT_EQ(ds.FieldByName("a").AsInteger(), 7) << c.message;
    }
}

TEST(DataPacket, CutsATextLongerThanItsWidthAsTheFieldWould) {
    QByteArray bytes = Golden();
    // The match runs on into the next FIELD tag because biko also has a width of 30; this way only
    // pmei is narrowed.
    bytes.replace("WIDTH=\"30\"/><FIELD attrname=\"tan\"", "WIDTH=\"7\"/><FIELD attrname=\"tan\"");
    ClientDataSet ds;
    ds.LoadFromBytes(bytes);
    EXPECT_EQ(ds.FieldByName("pmei").AsString(), U("労務費")); // 6 bytes: the next character would split
}

TEST(DataPacket, SavesFilesThroughATemporaryFileAndKeepsTheOldOneOnFailure) {
    TestFolder folder;
    const QString path = folder.filePath("ZaiDatM.xml");
    ClientDataSet ds("CDSetNewM");
    FillGoldenDataSet(ds);
    ds.SaveToFile(path);
    const QByteArray saved = TestFolder::readFile(path);
    EXPECT_EQ(saved, ds.SaveToBytes());

    ClientDataSet other("CDSetNewE");
    // Open loads from the file name set before it, and after Close even asking for the record
    // count throws.
    other.SetFileName(path);
    other.Open();
    EXPECT_EQ(other.RecordCount(), 3);
    other.Close();
    EXPECT_THROW(other.RecordCount(), DatabaseError);

    // A text XML cannot hold fails the save before the file is touched.
    ds.First();
    // Neither a control character such as U+0001 nor half of a surrogate pair may stand in XML
    // 1.0, not even as a character reference.
    for (const QString& unwritable : {U("制御\x01文字"), U("a") + QChar(0xD800) + U("b")}) {
        ds.Edit();
        ds.FieldByName("biko").SetAsString(unwritable);
        ds.Post();
        EXPECT_THROW(ds.SaveToFile(path), DatabaseError);
        EXPECT_EQ(TestFolder::readFile(path), saved);
    }
    // The refused saves leave no further visible file beside the packet.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"ZaiDatM.xml"});

    EXPECT_THROW(other.SaveToFile(folder.filePath("x.xml")), DatabaseError); // closed
    ClientDataSet blankName;
    blankName.AddFieldDef(U("単 価"), FieldType::Integer); // a row keeps each value in an XML name
    blankName.CreateDataSet();
    EXPECT_THROW(blankName.SaveToBytes(), DatabaseError);
    // biko still holds the lone surrogate from the loop. It has to go first, or the next save
    // would fail with DatabaseError over the text and not reach the missing folder.
    ds.Edit();
    ds.FieldByName("biko").Clear();
    ds.Post();
    EXPECT_THROW(ds.SaveToFile(folder.filePath("missing/ZaiDatM.xml")), FileError);
    EXPECT_THROW(other.LoadFromFile(folder.filePath("missing.xml")), FileError);
    try {
        // The first 100 bytes are a packet cut short. Loading from a file puts the quoted path
        // before the message, which loading from bytes cannot do.
        other.LoadFromFile(folder.writeFile("UchiNew_Den.xml", saved.left(100)));
        ADD_FAILURE();
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.Message().startsWith("\"" + folder.filePath("UchiNew_Den.xml") + "\": "))
            << e.Message().toStdString();
    }
}

} // namespace
