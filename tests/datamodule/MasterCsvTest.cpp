// Reading a master CSV line: the usual quoting, the older lines with bare inner quotes, and lines
// that are neither.
#include "datamodule/MasterCsv.h"
#include "platform/ByteText.h"

#include <gtest/gtest.h>

namespace {

QStringList Nine(std::initializer_list<QString> head) {
    QStringList fields(head);
    while (fields.size() < mastercsv::kFieldCount)
        fields << QString::number(fields.size());
    return fields;
}

TEST(MasterCsv, LinesOfEitherQuotingReadAsTheirNineFields) {
    const struct {
        const char* line;
        QStringList fields;
    } cases[] = {
        // Doubled inner quotes.
        {R"("1","2","1/2""","a"",""b","4","5","6","7","8")", Nine({"1", "2", "1/2\"", "a\",\"b"})},
        // Older lines: quotes as they were, an inch mark before a field boundary among them.
        {R"("1","2","1/2"","3/4",10K","4","5","6","7","8")", Nine({"1", "2", "1/2\"", "3/4\",10K"})},
        {R"("1","2","a"b","3","4","5","6","7","8")", Nine({"1", "2", "a\"b"})},
        // Neither gives nine fields: the grid reader's reading.
        {R"("1","2")", QStringList{"1", "2"}},
    };
    for (const auto& c : cases) {
        const std::vector<QStringList> rows = mastercsv::Parse(
            cp932::Encode(QString::fromUtf8(c.line) + QStringLiteral("\r\n")), QStringLiteral("f"));
        ASSERT_EQ(rows.size(), 1u) << c.line;
        EXPECT_EQ(rows.front(), c.fields) << c.line;
    }
}

TEST(MasterCsv, BuiltFileReadsBack) {
    const std::vector<QStringList> rows{Nine({"10500", "0", "管 1/2\"", "\"a\",b"}),
                                        Nine({"10501", "", "", ""})};
    const QByteArray bytes = mastercsv::Build(rows);
    EXPECT_TRUE(
        bytes.startsWith(cp932::Encode(QStringLiteral("\"10500\",\"0\",\"管 1/2\"\"\",\"\"\"a\"\",b\","))));
    EXPECT_TRUE(bytes.endsWith("\"8\"\r\n"));
    EXPECT_EQ(mastercsv::Parse(bytes, QStringLiteral("f")), rows);
}

} // namespace
