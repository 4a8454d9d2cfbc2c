// Reading a master CSV line: the usual quoting, the older lines with bare inner quotes, and lines
// that are neither; the values a row gives its record, or none when it cannot be read.
#include "datamodule/MasterCsv.h"
#include "platform/ByteText.h"

#include "platform/Currency.h"

#include <gtest/gtest.h>

namespace {

// Follows a master CSV file through mastercsv: bytes are cut into rows with their line numbers, a
// row becomes typed values or a refusal text, texts are searched for control characters, and built
// bytes are parsed again. The tests are independent and share only small helpers. Nine fills a
// short list up to the field count, each added field holding its own index, so Nine({"1", "2",
// "a", "b"}) goes on with 4, 5, 6, 7, 8 and a shifted field shows at once; a list already long
// enough stays as it is.
QStringList Nine(std::initializer_list<QString> head) {
    QStringList fields(head);
    while (fields.size() < mastercsv::kFieldCount)
        fields << QString::number(fields.size());
    return fields;
}

// Parse works on CP932 bytes, not on a QString, so the test text is encoded first and its decoding
// is exercised too.
std::vector<mastercsv::Row> ParseText(const QString& text) {
    return mastercsv::Parse(cp932::Encode(text), QStringLiteral("f"));
}

// Drops line numbers and record flags, so that a parsed file can be compared with the lists it was
// built from.
std::vector<QStringList> FieldsOf(const std::vector<mastercsv::Row>& rows) {
    std::vector<QStringList> fields;
    for (const mastercsv::Row& r : rows)
        fields.push_back(r.fields);
    return fields;
}

// Both results of a line count: the fields found, and whether they may be used as a record. The
// last case shows why: nine fields alone do not prove that the line was read rightly.
TEST(MasterCsv, LinesOfEitherQuotingReadAsTheirNineFields) {
    const struct {
        const char* line;
        QStringList fields;
        bool record = true;
    } cases[] = {
        // Doubled inner quotes.
        {R"("1","2","1/2""","a"",""b","4","5","6","7","8")", Nine({"1", "2", "1/2\"", "a\",\"b"})},
        // Older lines: quotes as they were, an inch mark before a field boundary among them.
        {R"("1","2","1/2"","3/4",10K","4","5","6","7","8")", Nine({"1", "2", "1/2\"", "3/4\",10K"})},
        {R"("1","2","a"b","3","4","5","6","7","8")", Nine({"1", "2", "a\"b"})},
        // Neither gives nine fields: the grid reader's reading, no record.
        {R"("1","2")", QStringList{"1", "2"}, false},
        // A quote missing before a name: the grid reader finds nine fields, shifted or not, and
        // the line is still no record.
        {R"("1","2","p",name","4","5","6","7","8")",
         QStringList{"1", "2", "p", "name\"", "4", "5", "6", "7", "8"}, false},
    };
    for (const auto& c : cases) {
        const std::vector<mastercsv::Row> rows =
            ParseText(QString::fromUtf8(c.line) + QStringLiteral("\r\n"));
        // front() of an empty vector is undefined, so a wrong count must end the test here. One
        // row also means that the closing line break adds no empty row.
        ASSERT_EQ(rows.size(), 1u) << c.line;
        EXPECT_EQ(rows.front().fields, c.fields) << c.line;
        EXPECT_EQ(rows.front().record, c.record) << c.line;
    }
}

TEST(MasterCsv, RowsKnowTheLineTheyBeginOnAndBlankLinesAreLeftOut) {
    const std::vector<mastercsv::Row> rows =
        ParseText(QStringLiteral("\"1\",\"\",\"a\",\"b\",\"\",\"\",\"\",\"\",\"\"\r\n"
                                 "\r\n"
                                 ",,,,,,,,\r\n"
                                 "  \r\n"
                                 "\"2\",\"\",\"two\r\nlines\",\"b\",\"\",\"\",\"\",\"\",\"\"\r\n"
                                 "\"3\",\"cut\"\r\n"
                                 "\"4\",\"\",\"a\",\"b\",\"\",\"\",\"\",\"\",\"\""));
    ASSERT_EQ(rows.size(), 4u);
    const int lines[] = {1, 5, 7, 8};
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].line, lines[i]) << i;
    EXPECT_EQ(rows[1].fields[2], QStringLiteral("two\r\nlines"));
    // The row of two fields is kept with its line number, only not as a record.
    EXPECT_FALSE(rows[2].record);
}

TEST(MasterCsv, ARowGivesItsValuesOnlyWhenEveryNumberReadsElseSaysWhy) {
    using V = FieldValue;
    // Marks the row as a record whatever its length, so ReadRecord has to check the number of
    // fields itself; the row of three fields below depends on this.
    const auto row = [](QStringList fields) { return mastercsv::Row{1, fields, true}; };
    const mastercsv::Reading taken =
        mastercsv::ReadRecord(row({" 10330 ", "471", "p", "m", "s", "個", "1234.5", "0.65", "b"}));
    EXPECT_TRUE(taken.refusal.isEmpty());
    EXPECT_EQ(taken.code, 10330);
    // The blanks around 10330 are gone. code and cd come as integers, 単価 as Currency and 歩掛 as a
    // double.
    EXPECT_EQ(taken.values, (std::vector<V>{V(10330), V(471), V(QStringLiteral("p")), V(QStringLiteral("m")),
                                            V(QStringLiteral("s")), V(QStringLiteral("個")),
                                            V(Currency::FromText(QStringLiteral("1234.5"))), V(0.65),
                                            V(QStringLiteral("b"))}));
    // Empty numbers, as the export writes a field without a value, stay without one.
    const std::vector<V> heading =
        mastercsv::ReadRecord(row({"10010", "", "p", "", "", "", "", " ", ""})).values;
    ASSERT_EQ(heading.size(), 9u);
    // An empty cd, 単価 or 歩掛 gives a null value and not 0, and a single blank counts as empty. An
    // empty code is refused instead, as a case below shows.
    EXPECT_TRUE(heading[1].IsNull());
    EXPECT_TRUE(heading[6].IsNull());
    EXPECT_TRUE(heading[7].IsNull());

    // The code is known from a row refused for another field, so that a later row of it can be
    // told a repeat.
    const struct {
        mastercsv::Row row;
        // Without a value when the code itself cannot be read: empty, a word, or 99999999999,
        // which is beyond the 2147483647 that a qint32 holds.
        std::optional<qint32> code;
        // The text is quoted without its outer blanks, so " 0,65 " appears as 0,65. With two bad
        // fields the earlier column is named: x in 単価, not nan in 歩掛.
        const char16_t* refusal;
    } refused[] = {
        {row({"10330", "0", "", "", "", "", "7x7", "0", ""}), 10330,
         u"「単価」の「7x7」は数値ではありません"},
        {row({"", "0", "", "", "", "", "1", "0", ""}), std::nullopt, u"「code」が空です"},
        {row({"code", "cd", "pmei", "mei", "siyo", "tai", "tan", "bu", "biko"}), std::nullopt,
         u"「code」の「code」は整数ではありません"},
        {row({"10330", "1.5", "", "", "", "", "1", "0", ""}), 10330, u"「cd」の「1.5」は整数ではありません"},
        {row({"99999999999", "0", "", "", "", "", "1", "0", ""}), std::nullopt,
         u"「code」の「99999999999」は整数ではありません"},
        {row({"10330", "0", "", "", "", "", "1", " 0,65 ", ""}), 10330,
         u"「歩掛」の「0,65」は数値ではありません"},
        {row({"10330", "0", "", "", "", "", "x", "nan", ""}), 10330, u"「単価」の「x」は数値ではありません"},
        {row({"10330", "0", "", "", "", "", "1", "inf", ""}), 10330,
         u"「歩掛」の「inf」は数値ではありません"},
        {row({"10521", "21", "p"}), 10521, u"項目が 3 個で、9 個ではありません"},
        {mastercsv::Row{1, Nine({"10330"}), false, true}, 10330, u"引用符 (\") の位置が正しくありません"},
    };
    for (const auto& r : refused) {
        const mastercsv::Reading reading = mastercsv::ReadRecord(r.row);
        EXPECT_EQ(reading.refusal, QString::fromUtf16(r.refusal)) << r.row.fields.join(u',').toStdString();
        EXPECT_EQ(reading.code, r.code) << r.row.fields.join(u',').toStdString();
        // Not even the fields before the bad one are handed over, so a half-read record cannot be
        // used by mistake.
        EXPECT_TRUE(reading.values.empty());
    }
}

TEST(MasterCsv, OnlyControlCharactersThatTheMastersFileCannotKeepAreFound) {
    using V = FieldValue;
    // Puts null values among the texts, so the search has to pass over them. mei stands at index
    // 3, biko at index 8.
    const auto texts = [](const QString& mei, const QString& biko) {
        return std::vector<V>{V(10330),
                              V(),
                              V(QStringLiteral("p")),
                              V(mei),
                              V(QStringLiteral("s")),
                              V(QStringLiteral("m")),
                              V(),
                              V(),
                              V(biko)};
    };
    // Tab, CR, LF and DEL (0x7F) do not count as characters to be found.
    EXPECT_FALSE(
        mastercsv::FirstControlCharacter(texts(QStringLiteral("a\tb\r\nc\n"), QStringLiteral("\x7f"))));
    const auto found =
        mastercsv::FirstControlCharacter(texts(QStringLiteral("ok"), QStringLiteral("x\x1fy\x01")));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->field, 8);
    // 0x1F stands before 0x01 in the text, so the first one, 31, is reported.
    EXPECT_EQ(found->code, 31);
}

TEST(MasterCsv, BuiltFileReadsBack) {
    const std::vector<QStringList> rows{Nine({"10500", "0", "管 1/2\"", "\"a\",b"}),
                                        Nine({"10501", "", "", ""})};
    const QByteArray bytes = mastercsv::Build(rows);
    // Each field is quoted and an inner quote doubled, which keeps the comma after "a" inside its
    // field.
    EXPECT_TRUE(
        bytes.startsWith(cp932::Encode(QStringLiteral("\"10500\",\"0\",\"管 1/2\"\"\",\"\"\"a\"\",b\","))));
    EXPECT_TRUE(bytes.endsWith("\"8\"\r\n"));
    // Empty fields must come back as empty fields, so the second row still has nine.
    EXPECT_EQ(FieldsOf(mastercsv::Parse(bytes, QStringLiteral("f"))), rows);
}

} // namespace
