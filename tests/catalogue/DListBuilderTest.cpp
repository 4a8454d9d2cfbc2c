/*
 * Checks the builder that writes the catalogue for a building use as text lines with fixed byte
 * positions and as one list entry per line. A serial is the block number times 1000 plus a running
 * number, and the helpers use this to regroup entries by block. The tests move from the whole
 * catalogue (block sizes, the frame of each section, names) to the parsing of a single line, then
 * to families of lines cut at a size, and last to block 100, whose lines follow the room titles.
 */
#include "catalogue/DListBuilder.h"
#include "platform/ByteText.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// Fifteen double-byte characters make 30 bytes, which fills the name field exactly. The "15" that
// follows the mark in the source lines therefore falls outside the name.
const QString kEndMark = QStringLiteral("■□■□■□■□■□■□■□■");

// Builds a whole catalogue on each call and drops the text lines. roomTitles is the spaced-out
// array that RoomTitleArray returns, not the plain list of rooms; without it block 100 has no
// count or area lines.
TDataRecList built(int kind, const QStringList& roomTitles = {}) {
    TDataRecList list;
    QStringList source;
    dlist::BuildDList(list, source, kind, roomTitles);
    return list;
}

std::map<int, int> blockSizes(const TDataRecList& list) {
    std::map<int, int> sizes;
    for (int i = 0; i < list.Count(); ++i)
        ++sizes[list.GetItem(i).Serial / 1000];
    return sizes;
}

// The pointers refer to entries inside the list, so the list must outlive them. blockOf(built(2),
// 551)[0]->Name is fine within one expression, but keeping the vector of a temporary list would
// leave it dangling.
std::vector<const TDataRec*> blockOf(const TDataRecList& list, int block) {
    std::vector<const TDataRec*> entries;
    for (int i = 0; i < list.Count(); ++i)
        if (list.GetItem(i).Serial / 1000 == block) entries.push_back(&list.GetItem(i));
    return entries;
}

// The codes a family appends with a MaxSize; 0 stands for a blank line.
std::vector<int> familyCodes(const dlist::Family& family, int maxSize, int kind = 0) {
    QStringList source;
    const int last = dlist::AppendFamily(source, 321000, family, maxSize, kind);
    // AppendFamily takes the serial before its first line and returns the last one it used.
    // Starting at 321000, eight lines must end at 321008, so this also catches a skipped or
    // repeated serial.
    EXPECT_EQ(last, 321000 + source.size());
    std::vector<int> codes;
    for (const QString& line : source) {
        const int code = dlist::ParseDListLine(line).code;
        // Mechanical and electrical blanks have different codes; both become 0 so that the
        // expected lists read alike for either trade.
        codes.push_back(code == 10989 || code == 30989 ? 0 : code);
    }
    return codes;
}

// Both ends are included: run(11501, 11505) gives five codes.
std::vector<int> run(int first, int last) {
    std::vector<int> codes;
    for (int c = first; c <= last; ++c)
        codes.push_back(c);
    return codes;
}

std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(DListBuild, BlockSizesOfEveryBuildingUse) {
    // Entries per block, title to end mark; -1 where the kind has no such block.
    struct Row {
        int block, kind0, kind1, kinds23;
    } rows[] = {
        {300, 6, 6, 6},       {321, 111, 111, 111}, {322, 467, 467, 467}, {325, 242, 242, 242},
        {327, 188, 70, 70},   {331, 80, 80, 80},    {332, 491, 491, 491}, {335, 130, 130, 130},
        {341, 175, 175, 175}, {342, 195, 195, 195}, {343, 329, 329, 329}, {344, 283, -1, -1},
        {346, 201, 201, 201}, {349, 20, 20, 20},    {354, 11, -1, -1},    {400, 8, 8, 8},
        {462, 229, 516, 516}, {463, 377, 377, -1},  {471, 211, 211, 211}, {472, 283, 283, -1},
        {477, -1, 75, -1},    {481, 32, 32, -1},    {483, 37, 37, -1},    {485, -1, 10, -1},
        {500, 8, 8, 8},       {521, 204, 168, 168}, {522, 173, 173, 173}, {523, 97, 97, 97},
        {531, 320, 320, 320}, {532, 280, 280, 280}, {541, 892, 717, 717}, {547, 713, 231, 231},
        {551, 399, 399, 399}, {555, 144, 144, 144}, {558, 174, 174, 174}, {561, 249, 169, 169},
        {562, 108, 108, 108}, {563, 83, 83, 83},    {565, 110, 110, 110}, {568, 115, 115, 115},
        {571, 405, 405, 405}, {575, 97, -1, 97},    {581, 50, 50, 50},    {583, 126, 126, 126},
        {585, 99, 99, 99},    {591, -1, 116, 116},  {593, 87, 87, 87},    {594, 89, 89, 89},
        {595, 174, 174, 174}, {596, -1, 95, 95},
    };
    // Indexed by kind. The total below is added up from the expected sizes and not from the build,
    // so it guards the table against typing slips; a changed block size has to be entered in its
    // row and here.
    const int totals[] = {9302, 8603, 7886, 7886};
    for (int kind = 0; kind <= 3; ++kind) {
        auto sizes = blockSizes(built(kind));
        int total = 0;
        for (const Row& row : rows) {
            const int expected = kind == 0 ? row.kind0 : kind == 1 ? row.kind1 : row.kinds23;
            // The count comes first because operator[] would insert a missing block with size 0
            // and upset the number of blocks compared below.
            EXPECT_EQ(sizes.count(row.block) ? sizes[row.block] : -1, expected)
                << "kind " << kind << " block " << row.block;
            total += std::max(expected, 0);
        }
        // Block 100 has no row in the table. With it gone, the number of blocks must match the
        // rows with a positive size, so a block that the table does not know also fails.
        sizes.erase(100);
        EXPECT_EQ(sizes.size(),
                  std::count_if(std::begin(rows), std::end(rows),
                                [&](const Row& r) {
                                    return (kind == 0 ? r.kind0 : kind == 1 ? r.kind1 : r.kinds23) > 0;
                                }))
            << "kind " << kind;
        EXPECT_EQ(total, totals[kind]);
    }
}

TEST(DListBuild, EverySectionRunsFromItsTitleToOverheadsBlankAndEndMark) {
    for (int kind = 0; kind <= 3; ++kind) {
        const TDataRecList list = built(kind);
        for (const auto& [block, size] : blockSizes(list)) {
            if (block == 100) continue;
            const auto entries = blockOf(list, block);
            // The running number has three digits: a thousandth entry of block 321 would get
            // serial 322000 and be counted under 322. Block 541 comes nearest, with 892 entries
            // for kind 0.
            ASSERT_LT(size, 1000) << "block " << block << " would spill into the next work item";
            const bool electrical = block >= 500;
            const TDataRec& mark = *entries.back();
            EXPECT_EQ(mark.Code, electrical ? 30989 : 10989) << block;
            EXPECT_EQ(mark.Name, kEndMark) << block;
            EXPECT_EQ(entries.front()->Serial, block * 1000 + 1);
            for (size_t i = 0; i < entries.size(); ++i)
                EXPECT_EQ(entries[i]->Serial, block * 1000 + 1 + int(i));
            // These blocks head a trade and are checked just for their end mark and serials; they
            // have no overheads line to look for.
            if (block == 300 || block == 400 || block == 500) continue;
            // Counted from the end: overheads, blank, end mark. In block 322 with 467 entries they
            // are serials 322465, 322466 and 322467.
            const TDataRec& overheads = *entries[entries.size() - 3];
            EXPECT_EQ(overheads.Code, electrical ? 30890 : 10850) << block;
            EXPECT_EQ(overheads.Name, QStringLiteral("諸経費")) << block;
            EXPECT_EQ(entries[entries.size() - 2]->Code, electrical ? 30989 : 10989) << block;
            EXPECT_TRUE(entries[entries.size() - 2]->Name.isEmpty()) << block;
        }
    }
}

TEST(DListBuild, FirstEntriesTitlesAndBlankCodes) {
    const TDataRecList apartment = built(0);
    EXPECT_EQ(apartment.GetItem(0).Serial, 100001);
    const auto trade = blockOf(apartment, 300);
    EXPECT_EQ(trade[0]->Code, 10010);
    // Thirty slashes fill the name field to its last byte.
    EXPECT_EQ(trade[0]->Name, QString(30, u'/'));
    EXPECT_EQ(trade[1]->Name, QStringLiteral("≡≡≡ 給排水衛生設備 ≡≡≡"));
    EXPECT_EQ(trade[2]->Code, 10989);

    // Block 500 opens with two literal mechanical blank lines; the blanks of its sections are electrical.
    const auto electrical = blockOf(apartment, 500);
    EXPECT_EQ(electrical[0]->Code, 10989);
    EXPECT_EQ(electrical[1]->Code, 10989);
    EXPECT_EQ(electrical[5]->Code, 30989);
    const auto entrance = blockOf(apartment, 521);
    EXPECT_EQ(entrance[0]->Code, 30205);
    EXPECT_EQ(entrance[0]->Name, QStringLiteral("【電力引込工事】"));

    // The telephone section's title depends on the building use.
    EXPECT_EQ(blockOf(apartment, 551)[0]->Code, 30260);
    EXPECT_EQ(blockOf(built(2), 551)[0]->Name, QStringLiteral("【電話設備工事】"));

    // Fee lines of the fire sections differ between the apartment house and the other uses.
    auto hasCode = [](const std::vector<const TDataRec*>& entries, int code) {
        return std::any_of(entries.begin(), entries.end(),
                           [&](const TDataRec* r) { return r->Code == code; });
    };
    EXPECT_TRUE(hasCode(blockOf(apartment, 341), 15482));
    EXPECT_FALSE(hasCode(blockOf(apartment, 341), 10842));
    EXPECT_TRUE(hasCode(blockOf(built(1), 341), 10842));
}

TEST(DListBuild, NamesStandAsTheProgramWritesThem) {
    const TDataRecList list = built(0);
    struct Case {
        int block, code;
        const char* name;
    } cases[] = {
        {322, 14261, "減圧弁 l5O"},             // the letter l and the letter O
        {325, 11021, "同上継手・接合材"},       // family 11001, full-width dot
        {471, 25401, "空調換気扇 110m3 455囗"}, // 囗, not □
        {343, 21841, "消火水槽 有効13m3  SUS"}, // two blanks before SUS
        {521, 32321, "CVT 14 管内"},
        {327, 20041, "小便 壁掛 手動FV UFH570 TG600P"}, // cut at 30 bytes
        {327, 20013, "戸便器 ｵｰﾄ開閉 ﾌﾟﾚﾐｽﾄ 4.8L 手"},  // the cut would split 洗: whole characters only
    };
    for (const Case& c : cases) {
        const auto entries = blockOf(list, c.block);
        const auto it = std::find_if(entries.begin(), entries.end(),
                                     [&](const TDataRec* r) { return r->Code == c.code; });
        ASSERT_NE(it, entries.end()) << c.code;
        EXPECT_EQ((*it)->Name, QString::fromUtf8(c.name)) << c.code;
        // Length counts bytes, with two for a kanji and one for a Latin letter or half-width kana.
        // The 小便 name above comes to exactly 30. The 戸便器 name stops at 29, because the next
        // character needs two bytes and is dropped whole.
        EXPECT_LE(bytetext::Length((*it)->Name), 30);
    }
    // Section 325 writes its own joint lines of the pair pipes with the half-width dot, which a name
    // search for "同上継手・接合材" does not find.
    int halfWidth = 0;
    // The comparison adds 1 for each matching name. The case table above holds the full-width form
    // for code 11021 in the same block, so both spellings exist side by side and must not be
    // unified.
    for (const TDataRec* r : blockOf(list, 325))
        halfWidth += r->Name == QStringLiteral("同上継手･接合材");
    EXPECT_EQ(halfWidth, 2);
    // The fire-alarm family keeps its "AClOOV" with letters O.
    const auto alarm = blockOf(list, 571);
    EXPECT_TRUE(std::any_of(alarm.begin(), alarm.end(), [](const TDataRec* r) {
        return r->Name == QStringLiteral("ｶﾞｽ漏検知器 AClOOV 都市ｶﾞｽ");
    }));
}

TEST(DListBuild, ParsesLinesByBytePosition) {
    struct Case {
        const char* line;
        int serial, code;
        const char* name;
    } cases[] = {
        {"32100110989 ■□■□■□■□■□■□■□■15", 321001, 10989, "■□■□■□■□■□■□■□■"},
        {"10000100101 個数 5LDK", 100001, 101, "個数 5LDK"},
        {"32100210989   ", 321002, 10989, ""},
        {"59100341352 ｺﾝﾄﾛｰﾙ装置(ﾒｲﾝUT)\t  4L ", 591003, 41352, "ｺﾝﾄﾛｰﾙ装置(ﾒｲﾝUT)\t  4L"},
        {"abcdefXY123 name", 0, 0, "name"},
        {"12", 12, 0, ""},
        // A double-byte character across a field boundary belongs to neither field.
        {"12345あ1234 x", 12345, 1234, "x"},
        {"123456 12  ｶﾅ漢字", 123456, 12, "ﾅ漢字"},
        {"123456789012345678901234567890123456789012漢", 123456, 78901, "345678901234567890123456789012"},
    };
    // Bytes 1 to 6 are the serial, 7 to 11 the code, 12 is skipped and up to 30 bytes from 13 are
    // the name. In "12345あ1234 x" the kana takes bytes 6 and 7, so the serial is 12345 and the
    // code 1234. Fields that are not numbers give 0, a short line gives an empty name, and blanks
    // are trimmed at the ends but kept inside.
    for (const Case& c : cases) {
        const QString line = QString::fromUtf8(c.line);
        const dlist::DListLine parsed = dlist::ParseDListLine(line);
        EXPECT_EQ(parsed.serial, c.serial) << c.line;
        EXPECT_EQ(parsed.code, c.code) << c.line;
        EXPECT_EQ(parsed.name, QString::fromUtf8(c.name)) << c.line;
        // The fields are the program's byte cuts of the line.
        EXPECT_EQ(parsed.name, TrimText(bytetext::Mid(line, 13, 30))) << c.line;
    }
}

// A MaxSize cuts the run after the entry whose size equals it; 0 or a value that the family does
// not test keeps the whole run. For kFam11501, 40 stops at 11505, yet 45 is not rounded down and
// runs to 11514.
TEST(DListBuild, FamiliesCutTheirSizeRunAtMaxSize) {
    // Closing lines that follow the run whether or not it was cut, so a shortened family still
    // ends with its joint and support lines.
    const std::vector<int> sgpJoints = {11521, 11522, 0};
    const std::vector<int> gasCloser = {0};
    struct Case {
        const dlist::Family* family;
        int maxSize;
        std::vector<int> codes;
    } cases[] = {
        {&dlist::kFam11501, 0, run(11501, 11514) + sgpJoints},
        {&dlist::kFam11501, 40, run(11501, 11505) + sgpJoints},
        {&dlist::kFam11501, 45, run(11501, 11514) + sgpJoints}, // not a test value: whole family
        {&dlist::kFam11501, 300, run(11501, 11514) + sgpJoints},
        {&dlist::kFam13211, 22, run(13211, 13216) + std::vector<int>{13231, 13232, 0}},
        // Every cut of the gas cut-off devices also skips the blank and 15511 after the run.
        {&dlist::kFam15501, 80, run(15501, 15503) + gasCloser},
        {&dlist::kFam15501, 200, run(15501, 15506) + gasCloser},
        {&dlist::kFam15501, 0, run(15501, 15506) + std::vector<int>{0, 15511, 0}},
        {&dlist::kFam31001, 54, run(31001, 31006) + std::vector<int>{31021, 0}},
        {&dlist::kFam31001, 104, run(31001, 31010) + std::vector<int>{31021, 0}},
        {&dlist::kFam31281, 50, run(31281, 31290) + std::vector<int>{31301, 0}},
        {&dlist::kFam33811a, 40, run(33811, 33817) + std::vector<int>{0}},
        // Mixed cores and pairs test in the order of the run: 5 pairs comes after 7 cores.
        {&dlist::kFam32751, 4, run(32751, 32753) + std::vector<int>{0}},
        {&dlist::kFam32751, 5, run(32751, 32757) + std::vector<int>{0}},
        {&dlist::kFam32751, 3, run(32751, 32764) + std::vector<int>{0}},
        {&dlist::kFam32001, 8, run(32001, 32007) + std::vector<int>{0}},
        {&dlist::kFam11264, 0, run(11264, 11267) + std::vector<int>{0, 11269, 11270, 11271, 11272}},
        {&dlist::kFam33032, 0,
         run(33032, 33035) + std::vector<int>{0} + run(33042, 33045) + std::vector<int>{0, 33031, 33041}},
    };
    // The kind is left at its default of 0, so families that vary with the building use are tested
    // separately below.
    for (const Case& c : cases)
        EXPECT_EQ(familyCodes(*c.family, c.maxSize), c.codes) << c.family->key << " up to " << c.maxSize;
}

TEST(DListBuild, FamiliesThatDependOnTheBuildingUse) {
    // For kind 0 the family opens with its sub-heading 10928; for kind 1 it starts directly at
    // 20351 and must contain neither 10928 nor 10927.
    const std::vector<int> dwelling = familyCodes(dlist::kFam10928, 0, 0);
    EXPECT_EQ(dwelling[0], 10928);
    EXPECT_EQ(dwelling[1], 20011);
    const std::vector<int> office = familyCodes(dlist::kFam10928, 0, 1);
    EXPECT_EQ(office[0], 20351);
    EXPECT_EQ(
        std::count(office.begin(), office.end(), 10928) + std::count(office.begin(), office.end(), 10927), 0);

    // For other uses than the apartment house this family can be nothing but blank lines: kind 1
    // gets 504 of them, which familyCodes reports as 0.
    EXPECT_EQ(familyCodes(dlist::kFam10926a, 0, 1), std::vector<int>(504, 0));
    const std::vector<int> units = familyCodes(dlist::kFam10926a, 0, 0);
    EXPECT_EQ(units[0], 10926);
    EXPECT_EQ(units[1], 24281);
}

TEST(DListBuild, BuildingVariablesFollowTheRoomTitles) {
    const QStringList rooms = {QStringLiteral("5LDK"), QStringLiteral("4LDK"), QStringLiteral("機械･倉庫類")};
    // Room i, counted from 0, goes to position 2i + 2 and the positions between stay empty. Three
    // rooms take 2, 4 and 6, and the apartment house adds "共用" at 8, so it needs at least 9
    // positions. Kind 1 gets no titles at all, and for kind 2 a length of 8 is enough.
    const QStringList titles = dlist::RoomTitleArray(0, rooms, 10);
    EXPECT_EQ(titles, (QStringList{"", "", "5LDK", "", "4LDK", "", "機械･倉庫類", "", "共用", ""}));
    EXPECT_TRUE(dlist::RoomTitleArray(1, rooms, 10).isEmpty());
    EXPECT_EQ(dlist::RoomTitleArray(2, rooms, 8).size(), 8);
    EXPECT_THROW(dlist::RoomTitleArray(0, rooms, 8), RangeError); // "共用" would need position 8

    const TDataRecList apartment = built(0, titles);
    const auto vars = blockOf(apartment, 100);
    std::vector<std::pair<int, QString>> got;
    for (const TDataRec* r : vars)
        got.emplace_back(r->Code, r->Name);
    // Four count lines, their end line, four area lines, their end line and 39 general variables
    // make 49. From index 10 on the code is 491 plus the index, so index 20 holds 511 and the last
    // one, 48, holds 539. Variables without a name, such as 507, still keep their place.
    ASSERT_EQ(got.size(), 4u + 1 + 4 + 1 + 39);
    EXPECT_EQ(got[0], std::make_pair(101, QStringLiteral("個数 5LDK")));
    EXPECT_EQ(got[3], std::make_pair(104, QStringLiteral("個数 共用")));
    EXPECT_EQ(got[4], std::make_pair(200, QStringLiteral("【 個数END 】")));
    EXPECT_EQ(got[5], std::make_pair(301, QStringLiteral("[m2] 5LDK")));
    EXPECT_EQ(got[8], std::make_pair(304, QStringLiteral("[m2] 共用")));
    EXPECT_EQ(got[9], std::make_pair(400, QStringLiteral("【 面積END 】")));
    EXPECT_EQ(got[10], std::make_pair(501, QStringLiteral("[人] 建物収容人員")));
    EXPECT_EQ(got[16], std::make_pair(507, QString()));
    EXPECT_EQ(got[20], std::make_pair(511, QStringLiteral("住戸昼間総電力[kw]")));
    EXPECT_EQ(got.back(), std::make_pair(539, QString()));

    // A position without a title leaves the word alone.
    const TDataRecList care = built(2, QStringList(5));
    const auto untitled = blockOf(care, 100);
    EXPECT_EQ(untitled[0]->Name, QStringLiteral("個数"));
    EXPECT_EQ(untitled[1]->Code, 102);

    // Without titles block 100 opens with its count end; kinds 4 to 6 have nothing else.
    for (int kind = 4; kind <= 6; ++kind) {
        const TDataRecList only = built(kind);
        ASSERT_EQ(only.Count(), 2 + 39) << kind;
        EXPECT_EQ(only.GetItem(0).Code, 200);
        EXPECT_EQ(only.GetItem(1).Code, 400);
        EXPECT_EQ(only.GetItem(2).Code, 501);
        EXPECT_EQ(only.GetItem(only.Count() - 1).Code, 539);
    }
}

TEST(DListBuild, SourceHoldsOneTextLinePerEntry) {
    TDataRecList list;
    // Both outputs start with something in them, to show that the builder empties the source but
    // appends to the list. That is why the list ends up one entry longer.
    QStringList source{QStringLiteral("left over")};
    list.Add(TDataRec(1, 2, 3, QStringLiteral("kept")));
    dlist::BuildDList(list, source, 1, {});
    // The caller clears the list; the source is the lines of this build alone.
    EXPECT_EQ(list.GetItem(0).Name, QStringLiteral("kept"));
    ASSERT_EQ(source.size(), list.Count() - 1);
    // The code is padded with zeros to five digits: serial 100001, then 00200. In the last line
    // serial 596095 agrees with the 95 entries that block 596 has for kind 1.
    EXPECT_EQ(source.first(), QStringLiteral("10000100200 【 個数END 】"));
    EXPECT_EQ(source.last(), QStringLiteral("59609530989 ■□■□■□■□■□■□■□■15"));
    // Starts at 1 because entry 0 is the record added by hand, which has numbers of its own.
    // Entries fresh from a build start at quantity 0.
    for (int i = 1; i < list.Count(); ++i)
        EXPECT_EQ(list.GetItem(i).Qty, 0);
}

} // namespace
