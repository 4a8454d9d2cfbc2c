/*
 * Checks the splitting and joining of comma-separated lists in which double quotes protect an item
 * and a doubled quote inside them stands for one. Splitting is held against fixed lists and
 * joining against fixed texts; joined lists are then split again and must come back unchanged.
 */
#include "platform/StringListText.h"

#include <gtest/gtest.h>

namespace {

QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

QStringList L(std::initializer_list<const char*> items) {
    QStringList list;
    for (const char* s : items)
        list << U(s);
    return list;
}

TEST(StringListText, SplitsLikeTheRuntime) {
    // Outside quotes a blank parts items as a comma does, but blanks beside a comma add no empty
    // item.
    struct Case {
        const char* text;
        QStringList expected;
    } cases[] = {
        {R"(a,b c,"d e","f""g",,h)", L({"a", "b", "c", "d e", "f\"g", "", "h"})},
        {R"(" ","code 機器名","")", L({" ", "code 機器名", ""})},
        {"", {}},
        {"  \r\n", {}},
        {"a,", L({"a", ""})},
        {",a", L({"", "a"})},
        {" a , b ", L({"a", "b"})},
        {"\"unterminated, text", L({"unterminated, text"})},
        {"\"a\"b", L({"a", "b"})},
        {"\"\"", L({""})},
        {"全角　空白", L({"全角　空白"})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitCommaText(U(c.text)), c.expected) << c.text;
}

TEST(StringListText, JoinsRoomTypeListsAndRoundTrips) {
    const QStringList apartment = L({"5LDK", "4LDK", "3LDK", "2LDK", "1LDK", "1R1K", "管理室", "集会･他",
                                     "事務所", "店舗", "機械･倉庫類"});
    EXPECT_EQ(JoinCommaText(apartment),
              U("5LDK,4LDK,3LDK,2LDK,1LDK,1R1K,管理室,集会･他,事務所,店舗,機械･倉庫類"));
    EXPECT_EQ(JoinCommaText(L({"事務所 A", "事務所 B", "管理室"})), U(R"("事務所 A","事務所 B",管理室)"));

    const QStringList tricky = L({"", " ", "a,b", "q\"x", "tab\tx", "全角　空白", "ｴｺｷｭｰﾄ", "\"", "end"});
    EXPECT_EQ(JoinCommaText(tricky),
              U("\"\",\" \",\"a,b\",\"q\"\"x\",\"tab\tx\",全角　空白,ｴｺｷｭｰﾄ,\"\"\"\",end"));
    // A list of one empty item and a list of none must join to different texts, or one of them
    // could not come back.
    for (const QStringList& list : {apartment, tricky, L({""}), L({"", ""}), QStringList()})
        EXPECT_EQ(SplitCommaText(JoinCommaText(list)), list) << JoinCommaText(list).toStdString();
}

} // namespace
