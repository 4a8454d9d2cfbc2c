// Electrical material families: conduits, raceways, cable racks, boxes, fire-stopping, wires, power
// cables and signal, telephone and control cables.
// Each line is the literal text a family appends: five code digits, a blank and the name ("" is a
// blank line of the block's trade). Names stand exactly as the program has always written them.
#include "catalogue/DListFamilies.h"

#include <iterator>

namespace dlist {

constexpr const char16_t* kLines31001[] = {u"31001 GP 16 露出",  u"31002 GP 22 露出", u"31003 GP 28 露出",
                                           u"31004 GP 36 露出",  u"31005 GP 42 露出", u"31006 GP 54 露出",
                                           u"31007 GP 70 露出",  u"31008 GP 82 露出", u"31009 GP 92 露出",
                                           u"31010 GP 104 露出", u"31021 同上付属品", u""};
// Each pair holds the 0-based index of a line and the size limit that ends the run there. 16, 22
// and 104 have no pair: a limit of 16 or 22 gives the whole family and not a shorter one, and 104
// is the last size anyway. A line put into the run shifts the indexes after it, so these have to
// be changed along with it.
constexpr SizeCut kCuts31001[] = {{2, 28}, {3, 36}, {4, 42}, {5, 54}, {6, 70}, {7, 82}, {8, 92}};
// The 10 is runEnd, the index of the first line after the sizes. Unlike the counts from std::size
// it is written by hand, so it has to be raised with each size added. The null pointer and 0 at
// the end mean that the other building-use kinds have no list of their own and get these same
// lines.
constinit const Family kFam31001{
    "31001", kLines31001, int(std::size(kLines31001)), kCuts31001, int(std::size(kCuts31001)), 10, nullptr,
    0};

constexpr const char16_t* kLines31041[] = {u"31041 E 19", u"31042 E 25",       u"31043 E 31",
                                           u"31044 E 39", u"31045 E 51",       u"31046 E 63",
                                           u"31047 E 75", u"31061 同上付属品", u""};
constexpr SizeCut kCuts31041[] = {{1, 25}, {2, 31}, {3, 39}, {4, 51}, {5, 63}};
constinit const Family kFam31041{
    "31041", kLines31041, int(std::size(kLines31041)), kCuts31041, int(std::size(kCuts31041)), 7, nullptr, 0};

// The sizes are those of family 31041, with 露出 in the name and codes of their own. The accessory
// code 31101 is used again in family 31431, so in a block that holds both, a lookup by code needs
// afterSerial to reach the second one.
constexpr const char16_t* kLines31081[] = {u"31081 E 19 露出", u"31082 E 25 露出",  u"31083 E 31 露出",
                                           u"31084 E 39 露出", u"31085 E 51 露出",  u"31086 E 63 露出",
                                           u"31087 E 75 露出", u"31101 同上付属品", u""};
// The indexes equal those of family 31041 because the sizes stand in the same places. A limit of
// 51 keeps 31081 to 31085 and the two closing lines.
constexpr SizeCut kCuts31081[] = {{1, 25}, {2, 31}, {3, 39}, {4, 51}, {5, 63}};
constinit const Family kFam31081{
    "31081", kLines31081, int(std::size(kLines31081)), kCuts31081, int(std::size(kCuts31081)), 7, nullptr, 0};

constexpr const char16_t* kLines31161[] = {u"31161 PF-S 16", u"31162 PF-S 22",    u"31163 PF-S 28",
                                           u"31164 PF-S 36", u"31181 同上付属品", u""};
// Null cuts and a runEnd of 0 make AppendFamily pass over the size test on each line, so a limit
// given in a section step has no effect here and the whole list is written.
constinit const Family kFam31161{"31161", kLines31161, int(std::size(kLines31161)), nullptr, 0, 0, nullptr,
                                 0};

constexpr const char16_t* kLines31201[] = {u"31201 ﾋﾞﾆﾙ被覆ﾌﾟﾘｶ 17",
                                           u"31202 ﾋﾞﾆﾙ被覆ﾌﾟﾘｶ 24",
                                           u"31203 ﾋﾞﾆﾙ被覆ﾌﾟﾘｶ 30",
                                           u"31204 ﾋﾞﾆﾙ被覆ﾌﾟﾘｶ 38",
                                           u"31205 ﾋﾞﾆﾙ被覆ﾌﾟﾘｶ 50",
                                           u"31206 ﾋﾞﾆﾙ被覆ﾌﾟﾘｶ 63",
                                           u"31207 ﾋﾞﾆﾙ被覆ﾌﾟﾘｶ 76",
                                           u"31208 ﾋﾞﾆﾙ被覆ﾌﾟﾘｶ 83",
                                           u"31209 ﾋﾞﾆﾙ被覆ﾌﾟﾘｶ 101",
                                           u"31221 同上付属品",
                                           u""};
// 17, 24 and 30 carry no pair, so the shortest run this family can be cut to ends at 38, with four
// sizes. A limit of 63 gives 31201 to 31206, then the accessories and the blank line.
constexpr SizeCut kCuts31201[] = {{3, 38}, {4, 50}, {5, 63}, {6, 76}, {7, 83}};
constinit const Family kFam31201{
    "31201", kLines31201, int(std::size(kLines31201)), kCuts31201, int(std::size(kCuts31201)), 9, nullptr, 0};

// From 100 on the names have no blank between FEP and the size. A search by name part compares the
// text as it stands, so "FEP 100" finds nothing in this list while "FEP 80" does.
constexpr const char16_t* kLines31241[] = {
    u"31241 FEP 30", u"31242 FEP 40", u"31243 FEP 50", u"31244 FEP 65",     u"31245 FEP 80",
    u"31246 FEP100", u"31247 FEP125", u"31248 FEP150", u"31261 同上付属品", u""};
constexpr SizeCut kCuts31241[] = {{2, 50}, {3, 65}, {4, 80}, {5, 100}, {6, 125}};
constinit const Family kFam31241{
    "31241", kLines31241, int(std::size(kLines31241)), kCuts31241, int(std::size(kCuts31241)), 8, nullptr, 0};

constexpr const char16_t* kLines31281[] = {
    u"31281 PE 16", u"31282 PE 22", u"31283 PE 28", u"31284 PE 36",  u"31285 PE 42",      u"31286 PE 54",
    u"31287 PE 70", u"31288 PE 82", u"31289 PE 92", u"31290 PE 104", u"31301 同上付属品", u""};
constexpr SizeCut kCuts31281[] = {{2, 28}, {3, 36}, {4, 42}, {5, 54}, {6, 70}, {7, 82}, {8, 92}};
constinit const Family kFam31281{
    "31281", kLines31281, int(std::size(kLines31281)), kCuts31281, int(std::size(kCuts31281)), 10, nullptr,
    0};

constexpr const char16_t* kLines31321[] = {u"31321 PE 16 露出",  u"31322 PE 22 露出", u"31323 PE 28 露出",
                                           u"31324 PE 36 露出",  u"31325 PE 42 露出", u"31326 PE 54 露出",
                                           u"31327 PE 70 露出",  u"31328 PE 82 露出", u"31329 PE 92 露出",
                                           u"31330 PE 104 露出", u"31341 同上付属品", u""};
// 28 is the smallest limit tested. It keeps 31321 to 31323 and adds 31341 and the blank line, five
// of the twelve lines.
constexpr SizeCut kCuts31321[] = {{2, 28}, {3, 36}, {4, 42}, {5, 54}, {6, 70}, {7, 82}, {8, 92}};
constinit const Family kFam31321{
    "31321", kLines31321, int(std::size(kLines31321)), kCuts31321, int(std::size(kCuts31321)), 10, nullptr,
    0};

constexpr const char16_t* kLines31961[] = {u"31961 GP(Zn) 16",  u"31962 GP(Zn) 22",  u"31963 GP(Zn) 28",
                                           u"31964 GP(Zn) 36",  u"31965 GP(Zn) 42",  u"31966 GP(Zn) 54",
                                           u"31967 GP(Zn) 70",  u"31968 GP(Zn) 82",  u"31969 GP(Zn) 92",
                                           u"31970 GP(Zn) 104", u"31981 同上付属品", u""};
// A limit of 92 drops only 31970, the size 104. For 104 itself no pair matches and the list comes
// out whole, just as a cut after the last size would leave it.
constexpr SizeCut kCuts31961[] = {{2, 28}, {3, 36}, {4, 42}, {5, 54}, {6, 70}, {7, 82}, {8, 92}};
constinit const Family kFam31961{
    "31961", kLines31961, int(std::size(kLines31961)), kCuts31961, int(std::size(kCuts31961)), 10, nullptr,
    0};

// Two groups of five parted by an empty text. That text becomes a line with the blank code of the
// trade and uses up a serial like the others. The accessories bear 31101, as in family 31081, and
// not a code next to their own group.
constexpr const char16_t* kLines31431[] = {u"31431 ﾚｰｽｳｪｲ 40×30",
                                           u"31432 ｼﾞｬﾝｸｼｮﾝﾎﾞｯｸｽ一方出 40×30",
                                           u"31433 ｼﾞｬﾝｸｼｮﾝﾎﾞｯｸｽ二方出 40×30",
                                           u"31434 ｼﾞｬﾝｸｼｮﾝﾎﾞｯｸｽ三方出 40×30",
                                           u"31435 ｼﾞｬﾝｸｼｮﾝﾎﾞｯｸｽ四方出 40×30",
                                           u"",
                                           u"31436 ﾚｰｽｳｪｲ 45×45",
                                           u"31437 ｼﾞｬﾝｸｼｮﾝﾎﾞｯｸｽ一方出 45×45",
                                           u"31438 ｼﾞｬﾝｸｼｮﾝﾎﾞｯｸｽ二方出 45×45",
                                           u"31439 ｼﾞｬﾝｸｼｮﾝﾎﾞｯｸｽ三方出 45×45",
                                           u"31440 ｼﾞｬﾝｸｼｮﾝﾎﾞｯｸｽ四方出 45×45",
                                           u"31101 同上付属品",
                                           u""};
constinit const Family kFam31431{"31431", kLines31431, int(std::size(kLines31431)), nullptr, 0, 0, nullptr,
                                 0};

// Two lines close this list before the blank one: the accessories (31551) and the supports
// (31561). They belong to all the widths above, so a cut added later would need a runEnd of 6 to
// keep them.
constexpr const char16_t* kLines31531[] = {
    u"31531 CR 塗装 300 H70",  u"31532 CR 塗装 500 H100",  u"31533 CR 塗装 600 H100",
    u"31534 CR 塗装 800 H100", u"31535 CR 塗装 1000 H100", u"31536 CR 塗装 1200 H100",
    u"31551 同上付属品",       u"31561 同上支持材",        u""};
constinit const Family kFam31531{"31531", kLines31531, int(std::size(kLines31531)), nullptr, 0, 0, nullptr,
                                 0};

// The racks 31581 to 31586 and the covers 31591 to 31596 follow the same six widths, so a cover's
// code is its rack's code plus 10. The covers of 1000 and 1200 are written without a blank before
// the width, which a search by name part has to follow.
constexpr const char16_t* kLines31581[] = {u"31581 CR 高耐蝕鋼板 300 H70",
                                           u"31582 CR 高耐蝕鋼板 500 H100",
                                           u"31583 CR 高耐蝕鋼板 600 H100",
                                           u"31584 CR 高耐蝕鋼板 800 H100",
                                           u"31585 CR 高耐蝕鋼板 1000 H100",
                                           u"31586 CR 高耐蝕鋼板 1200 H100",
                                           u"31591 ｶﾊﾞ(屋根形)高耐蝕鋼板 300",
                                           u"31592 ｶﾊﾞ(屋根形)高耐蝕鋼板 500",
                                           u"31593 ｶﾊﾞ(屋根形)高耐蝕鋼板 600",
                                           u"31594 ｶﾊﾞ(屋根形)高耐蝕鋼板 800",
                                           u"31595 ｶﾊﾞ(屋根形)高耐蝕鋼板1000",
                                           u"31596 ｶﾊﾞ(屋根形)高耐蝕鋼板1200",
                                           u"31601 同上付属品",
                                           u"31611 同上支持材",
                                           u""};
constinit const Family kFam31581{"31581", kLines31581, int(std::size(kLines31581)), nullptr, 0, 0, nullptr,
                                 0};

// The closing empty text is counted by std::size as well, so it is written as a blank line and
// parts this family from what the section places next.
constexpr const char16_t* kLines31631[] = {u"31631 PB 200□×100", u"31632 PB 300□×200", u"31633 PB 400□×200",
                                           u"31634 PB 500□×300", u"31635 PB 600□×400", u""};
constinit const Family kFam31631{"31631", kLines31631, int(std::size(kLines31631)), nullptr, 0, 0, nullptr,
                                 0};

// The five sizes are those of family 31631. The name part "PB 200" matches nothing in this list,
// because SUSwp stands between, so the two families can be told apart by name as well as by code.
constexpr const char16_t* kLines31651[] = {u"31651 PB SUSwp 200□×100", u"31652 PB SUSwp 300□×200",
                                           u"31653 PB SUSwp 400□×200", u"31654 PB SUSwp 500□×300",
                                           u"31655 PB SUSwp 600□×400", u""};
constinit const Family kFam31651{"31651", kLines31651, int(std::size(kLines31651)), nullptr, 0, 0, nullptr,
                                 0};

// 31715, 31720, 31724 and 31725 do not occur. A code is read from the text and not counted from
// the first line, so gaps are allowed and a line can be put in without renumbering the others.
constexpr const char16_t* kLines31711[] = {
    u"31711 丸型露出BOX GP16",        u"31712 丸型露出BOX GP22",        u"31713 丸型露出BOX GP28",
    u"31714 丸型露出BOX GP36",        u"31716 丸型露出3方出BOX GP16",   u"31717 丸型露出3方出BOX GP22",
    u"31718 丸型露出3方出BOX GP28",   u"31719 丸型露出3方出BOX GP36",   u"31721 露出SWBOX1ｺ用1方出 GP16",
    u"31722 露出SWBOX1ｺ用1方出 GP22", u"31723 露出SWBOX1ｺ用1方出 GP28", u"31726 露出SWBOX2ｺ用1方出 GP16",
    u"31727 露出SWBOX2ｺ用1方出 GP22", u"31728 露出SWBOX2ｺ用1方出 GP28", u""};
constinit const Family kFam31711{"31711", kLines31711, int(std::size(kLines31711)), nullptr, 0, 0, nullptr,
                                 0};

// The codes do not rise: 31771 comes fourth, followed by 31731 to 31735, 31691 to 31695 and 31701
// to 31706. The order decides how the lines appear in the breakdown. Lookups scan entry by entry
// and so do not need sorted codes.
constexpr const char16_t* kLines31751[] = {
    u"31751 ｱｳﾄﾚｯﾄ.BOX 102×44 C付",   u"31752 ｱｳﾄﾚｯﾄ.BOX 119×44 C付",   u"31753 ｱｳﾄﾚｯﾄ.BOX 119×54 C付",
    u"31771 ｺﾝｸﾘｰﾄ.BOX 102×75 C付",   u"31731 ｽｲｯﾁ.BOX 1個用",          u"31732 ｽｲｯﾁ.BOX 2個用",
    u"31733 ｽｲｯﾁ.BOX 3個用",          u"31734 ｽｲｯﾁ.BOX 4個用",          u"31735 ｽｲｯﾁ.BOX 5個用",
    u"31691 露出ｽｲｯﾁBOX 1個1方 EP19", u"31692 露出ｽｲｯﾁBOX 1個1方 EP25", u"31693 露出ｽｲｯﾁBOX 1個1方 EP31",
    u"31694 露出ｽｲｯﾁBOX 2個1方 EP19", u"31695 露出ｽｲｯﾁBOX 2個1方 EP25", u"31701 露出BOX 丸型 2方 EP19",
    u"31702 露出BOX 丸型 2方 EP25",   u"31703 露出BOX 丸型 2方 EP31",   u"31704 露出BOX 丸型 3方 EP19",
    u"31705 露出BOX 丸型 3方 EP25",   u"31706 露出BOX 丸型 3方 EP31",   u""};
constinit const Family kFam31751{"31751", kLines31751, int(std::size(kLines31751)), nullptr, 0, 0, nullptr,
                                 0};

constexpr const char16_t* kLines31781[] = {u"31781 日本間BOX 1個用", u"31782 日本間BOX 2個用",
                                           u"31783 日本間BOX 3個用", u"31784 日本間BOX 4個用", u""};
constinit const Family kFam31781{"31781", kLines31781, int(std::size(kLines31781)), nullptr, 0, 0, nullptr,
                                 0};

// Six floor lines, a blank line, then two lines whose codes start again at 31941. From 1000 on the
// width follows CR without a blank, unlike "CR 800".
constexpr const char16_t* kLines31900[] = {u"31900 区画処理 床 CR 300×200",
                                           u"31901 区画処理 床 CR 500×200",
                                           u"31902 区画処理 床 CR 600×200",
                                           u"31903 区画処理 床 CR 800×200",
                                           u"31904 区画処理 床 CR1000×200",
                                           u"31905 区画処理 床 CR1200×200",
                                           u"",
                                           u"31941 床貫通処理 ｹｰﾌﾞﾙ用 75φ",
                                           u"31942 床貫通処理 ｹｰﾌﾞﾙ用 100φ",
                                           u""};
constinit const Family kFam31900{"31900", kLines31900, int(std::size(kLines31900)), nullptr, 0, 0, nullptr,
                                 0};

// 2.0 and 2 are two different entries, 32003 and 32004. A search by name takes the first name that
// holds the part, so "IV 2" stops at 32003, "IV 2.0"; the entry 32004 has to be asked for by its
// code.
constexpr const char16_t* kLines32001[] = {u"32001 IV 1.2", u"32002 IV 1.6", u"32003 IV 2.0", u"32004 IV 2",
                                           u"32005 IV 3.5", u"32006 IV 5.5", u"32007 IV 8",   u"32008 IV 14",
                                           u"32009 IV 22",  u"32010 IV 38",  u"32011 IV 60",  u"32012 IV 100",
                                           u"32013 IV 150", u"32014 IV 200", u"32015 IV 250", u""};
constexpr SizeCut kCuts32001[] = {{6, 8},   {7, 14},   {8, 22},   {9, 38},
                                  {10, 60}, {11, 100}, {12, 150}, {13, 200}};
constinit const Family kFam32001{
    "32001", kLines32001, int(std::size(kLines32001)), kCuts32001, int(std::size(kCuts32001)), 15, nullptr,
    0};

// The sizes start again at 32104, where 3C follows 2C. The list is therefore not one rising run,
// and a single cut could not limit both halves.
constexpr const char16_t* kLines32101[] = {u"32101 VVF 1.6-2C",
                                           u"32102 VVF 2.0-2C",
                                           u"32103 VVF 2.6-2C",
                                           u"32104 VVF 1.6-3C",
                                           u"32105 VVF 2.0-3C",
                                           u"32106 VVF 2.6-3C",
                                           u""};
constinit const Family kFam32101{"32101", kLines32101, int(std::size(kLines32101)), nullptr, 0, 0, nullptr,
                                 0};

// Blanks inside a name are part of it: "CV 2 -2C  管" has one before the dash and two before 管. The
// parser trims only the ends, so a name part that spans such a place has to repeat the blanks
// exactly.
constexpr const char16_t* kLines32141[] = {u"32141 CV 2 -2C  管",
                                           u"32142 CV 3.5-2C 管",
                                           u"32143 CV 5.5-2C 管",
                                           u"32144 CV 8-2C   管",
                                           u"32145 CV 14-2C 管",
                                           u"32146 CV 22-2C 管",
                                           u"32147 CV 38-2C 管",
                                           u"32148 CV 60-2C 管",
                                           u"32149 CV 100-2C 管",
                                           u"32150 CV 150-2C 管",
                                           u"32151 CV 200-2C 管",
                                           u"32152 CV 250-2C 管",
                                           u""};
constexpr SizeCut kCuts32141[] = {{5, 22}, {6, 38}, {7, 60}, {8, 100}, {9, 150}, {10, 200}};
constinit const Family kFam32141{
    "32141", kLines32141, int(std::size(kLines32141)), kCuts32141, int(std::size(kCuts32141)), 12, nullptr,
    0};

constexpr const char16_t* kLines32181[] = {u"32181 CV 2 -3C  管", u"32182 CV 3.5-3C 管",
                                           u"32183 CV 5.5-3C 管", u"32184 CV 8-3C   管",
                                           u"32185 CV 14-3C 管",  u"32186 CV 22-3C 管",
                                           u"32187 CV 38-3C 管",  u"32188 CV 60-3C 管",
                                           u"32189 CV 100-3C 管", u""};
// The list ends at 100, so that limit needs no pair, and a larger one gives the same whole list. A
// limit of 22 keeps 32181 to 32186 and the blank line, seven lines.
constexpr SizeCut kCuts32181[] = {{5, 22}, {6, 38}, {7, 60}};
constinit const Family kFam32181{
    "32181", kLines32181, int(std::size(kLines32181)), kCuts32181, int(std::size(kCuts32181)), 9, nullptr, 0};

constexpr const char16_t* kLines32201[] = {
    u"32201 CV 2 -4C  管", u"32202 CV 3.5-4C 管", u"32203 CV 5.5-4C 管",
    u"32204 CV 8-4C   管", u"32205 CV 14-4C 管",  u"32206 CV 22-4C 管",
    u"32207 CV 38-4C 管",  u"32208 CV 60-4C 管",  u""};
constexpr SizeCut kCuts32201[] = {{5, 22}, {6, 38}};
constinit const Family kFam32201{
    "32201", kLines32201, int(std::size(kLines32201)), kCuts32201, int(std::size(kCuts32201)), 8, nullptr, 0};

// The codes 32321 to 32329 are the same as in family 32321b; only the ending differs, 吊り here and
// 管内 there. In a block that holds both, a code alone leads to the family that stands first, so
// afterSerial has to be given to reach the other.
constexpr const char16_t* kLines32321a[] = {u"32321 CVT 14 吊り",  u"32322 CVT 22 吊り",
                                            u"32323 CVT 38 吊り",  u"32324 CVT 60 吊り",
                                            u"32325 CVT 100 吊り", u"32326 CVT 150 吊り",
                                            u"32327 CVT 200 吊り", u"32328 CVT 250 吊り",
                                            u"32329 CVT 325 吊り", u""};
constexpr SizeCut kCuts32321a[] = {{1, 22}, {2, 38}, {3, 60}, {4, 100}, {5, 150}, {6, 200}, {7, 250}};
constinit const Family kFam32321a{"32321a",
                                  kLines32321a,
                                  int(std::size(kLines32321a)),
                                  kCuts32321a,
                                  int(std::size(kCuts32321a)),
                                  9,
                                  nullptr,
                                  0};

constexpr const char16_t* kLines32321b[] = {u"32321 CVT 14 管内",  u"32322 CVT 22 管内",
                                            u"32323 CVT 38 管内",  u"32324 CVT 60 管内",
                                            u"32325 CVT 100 管内", u"32326 CVT 150 管内",
                                            u"32327 CVT 200 管内", u"32328 CVT 250 管内",
                                            u"32329 CVT 325 管内", u""};
constexpr SizeCut kCuts32321b[] = {{1, 22}, {2, 38}, {3, 60}, {4, 100}, {5, 150}, {6, 200}, {7, 250}};
constinit const Family kFam32321b{"32321b",
                                  kLines32321b,
                                  int(std::size(kLines32321b)),
                                  kCuts32321b,
                                  int(std::size(kCuts32321b)),
                                  9,
                                  nullptr,
                                  0};

// The sizes are those of 32321a and 32321b, but the lines with CR have codes of their own, 32341
// to 32349, so a code is enough to tell them from the other two.
constexpr const char16_t* kLines32341[] = {
    u"32341 CVT 14 CR",  u"32342 CVT 22 CR",  u"32343 CVT 38 CR",  u"32344 CVT 60 CR",  u"32345 CVT 100 CR",
    u"32346 CVT 150 CR", u"32347 CVT 200 CR", u"32348 CVT 250 CR", u"32349 CVT 325 CR", u""};
// A limit of 250 drops the last size alone, 32349; a limit of 22 leaves two sizes and the blank
// line.
constexpr SizeCut kCuts32341[] = {{1, 22}, {2, 38}, {3, 60}, {4, 100}, {5, 150}, {6, 200}, {7, 250}};
constinit const Family kFam32341{
    "32341", kLines32341, int(std::size(kLines32341)), kCuts32341, int(std::size(kCuts32341)), 9, nullptr, 0};

// The number of cores changes from line to line while 2mm2 stays the same in all eleven, so there
// is no cross-section to limit and the list has no cuts.
constexpr const char16_t* kLines32361[] = {
    u"32361 CVV 2mm2-2C 管",  u"32362 CVV 2mm2-3C 管",  u"32363 CVV 2mm2-4C 管",  u"32364 CVV 2mm2-5C 管",
    u"32365 CVV 2mm2-6C 管",  u"32366 CVV 2mm2-7C 管",  u"32367 CVV 2mm2-8C 管",  u"32368 CVV 2mm2-10C 管",
    u"32369 CVV 2mm2-15C 管", u"32370 CVV 2mm2-20C 管", u"32371 CVV 2mm2-30C 管", u""};
constinit const Family kFam32361{"32361", kLines32361, int(std::size(kLines32361)), nullptr, 0, 0, nullptr,
                                 0};

// The second group bears 32441 to 32444, codes that family 32441 uses for other items: 32441 is
// "6kvFPT 38" here and "FPT 14 ﾗｯｸ" there. A code therefore names an item only together with its
// place, and in a block that holds both families a lookup by code alone stops at the first.
constexpr const char16_t* kLines32402[] = {
    u"32402 6kvCVT 38", u"32403 6kvCVT 60", u"32404 6kvCVT 100", u"32405 6kvCVT 150", u"",
    u"32441 6kvFPT 38", u"32442 6kvFPT 60", u"32443 6kvFPT 100", u"32444 6kvFPT 150", u""};
constinit const Family kFam32402{"32402", kLines32402, int(std::size(kLines32402)), nullptr, 0, 0, nullptr,
                                 0};

// The first four codes also occur in the second group of family 32402, with other sizes: 32443 is
// 38 here and 100 there. Code and size must not be matched across the two lists.
constexpr const char16_t* kLines32441[] = {u"32441 FPT 14 ﾗｯｸ",  u"32442 FPT 22 ﾗｯｸ",
                                           u"32443 FPT 38 ﾗｯｸ",  u"32444 FPT 60 ﾗｯｸ",
                                           u"32445 FPT 100 ﾗｯｸ", u"32446 FPT 150 ﾗｯｸ",
                                           u"32447 FPT 200 ﾗｯｸ", u"32448 FPT 250 ﾗｯｸ",
                                           u"32449 FPT 325 ﾗｯｸ", u""};
// A limit of 22 gives the shortest cut, 32441 and 32442 with the blank line.
constexpr SizeCut kCuts32441[] = {{1, 22}, {2, 38}, {3, 60}, {4, 100}, {5, 150}, {6, 200}, {7, 250}};
constinit const Family kFam32441{
    "32441", kLines32441, int(std::size(kLines32441)), kCuts32441, int(std::size(kCuts32441)), 9, nullptr, 0};

// The codes run up to 32479 and the next family begins at 32481, so only 32480 is left between
// them for a further size.
constexpr const char16_t* kLines32471[] = {u"32471 CVQ 14 管内",  u"32472 CVQ 22 管内",
                                           u"32473 CVQ 38 管内",  u"32474 CVQ 60 管内",
                                           u"32475 CVQ 100 管内", u"32476 CVQ 150 管内",
                                           u"32477 CVQ 200 管内", u"32478 CVQ 250 管内",
                                           u"32479 CVQ 325 管内", u""};
constexpr SizeCut kCuts32471[] = {{1, 22}, {2, 38}, {3, 60}, {4, 100}, {5, 150}, {6, 200}, {7, 250}};
constinit const Family kFam32471{
    "32471", kLines32471, int(std::size(kLines32471)), kCuts32471, int(std::size(kCuts32471)), 9, nullptr, 0};

constexpr const char16_t* kLines32481[] = {
    u"32481 FPQ 14 管",  u"32482 FPQ 22 管",  u"32483 FPQ 38 管",  u"32484 FPQ 60 管",  u"32485 FPQ 100 管",
    u"32486 FPQ 150 管", u"32487 FPQ 200 管", u"32488 FPQ 250 管", u"32489 FPQ 325 管", u""};
constexpr SizeCut kCuts32481[] = {{1, 22}, {2, 38}, {3, 60}, {4, 100}, {5, 150}, {6, 200}, {7, 250}};
constinit const Family kFam32481{
    "32481", kLines32481, int(std::size(kLines32481)), kCuts32481, int(std::size(kCuts32481)), 9, nullptr, 0};

// As in family 32001, 2.0 and 2 are separate entries, 32503 and 32504. The second is written with
// a blank before the dash, so the name part "FP 2-2C" finds neither of them.
constexpr const char16_t* kLines32501[] = {
    u"32501 FP 1.2-2C 管", u"32502 FP 1.6-2C 管", u"32503 FP 2.0-2C 管",
    u"32504 FP 2 -2C  管", u"32505 FP 3.5-2C 管", u"32506 FP 5.5-2C 管",
    u"32507 FP 8-2C   管", u"32508 FP 14-2C 管",  u"32509 FP 22-2C 管",
    u"32510 FP 38-2C 管",  u"32511 FP 60-2C 管",  u"32512 FP 100-2C 管",
    u"32513 FP 150-2C 管", u"32514 FP 200-2C 管", u""};
constexpr SizeCut kCuts32501[] = {{6, 8}, {7, 14}, {8, 22}, {9, 38}, {10, 60}, {11, 100}, {12, 150}};
constinit const Family kFam32501{
    "32501", kLines32501, int(std::size(kLines32501)), kCuts32501, int(std::size(kCuts32501)), 14, nullptr,
    0};

constexpr const char16_t* kLines32551[] = {
    u"32551 FP 1.2-3C 管", u"32552 FP 1.6-3C 管", u"32553 FP 2.0-3C 管",
    u"32554 FP 2 -3C  管", u"32555 FP 3.5-3C 管", u"32556 FP 5.5-3C 管",
    u"32557 FP 8-3C   管", u"32558 FP 14-3C 管",  u"32559 FP 22-3C 管",
    u"32560 FP 38-3C 管",  u"32561 FP 60-3C 管",  u"32562 FP 100-3C 管",
    u"32563 FP 150-3C 管", u"32564 FP 200-3C 管", u""};
constexpr SizeCut kCuts32551[] = {{6, 8}, {7, 14}, {8, 22}, {9, 38}, {10, 60}, {11, 100}, {12, 150}};
constinit const Family kFam32551{
    "32551", kLines32551, int(std::size(kLines32551)), kCuts32551, int(std::size(kCuts32551)), 14, nullptr,
    0};

// The short sizes are padded with extra blanks before CR, three after "2 -3C" and four after
// "8-3C". They stay in the stored name, since only its ends are trimmed.
constexpr const char16_t* kLines32651[] = {
    u"32651 FP 1.2-3C CR",  u"32652 FP 1.6-3C CR", u"32653 FP 2.0-3C CR",
    u"32654 FP 2 -3C   CR", u"32655 FP 3.5-3C CR", u"32656 FP 5.5-3C CR",
    u"32657 FP 8-3C    CR", u"32658 FP 14-3C CR",  u"32659 FP 22-3C CR",
    u"32660 FP 38-3C CR",   u"32661 FP 60-3C CR",  u"32662 FP 100-3C CR",
    u"32663 FP 150-3C CR",  u"32664 FP 200-3C CR", u""};
constexpr SizeCut kCuts32651[] = {{6, 8}, {7, 14}, {8, 22}, {9, 38}, {10, 60}, {11, 100}, {12, 150}};
constinit const Family kFam32651{
    "32651", kLines32651, int(std::size(kLines32651)), kCuts32651, int(std::size(kCuts32651)), 14, nullptr,
    0};

constexpr const char16_t* kLines32751[] = {
    u"32751 HP 0.9-2C 管",  u"32752 HP 0.9-3C 管",   u"32753 HP 0.9-4C 管",
    u"32754 HP 0.9-5C 管",  u"32755 HP 0.9-6C 管",   u"32756 HP 0.9-7C 管",
    u"32757 HP 0.9-5P 管",  u"32758 HP 0.9-10P 管",  u"32759 HP 0.9-15P 管",
    u"32760 HP 0.9-20P 管", u"32761 HP 0.9-25P 管",  u"32762 HP 0.9-30P 管",
    u"32763 HP 0.9-50P 管", u"32764 HP 0.9-100P 管", u""};
constexpr SizeCut kCuts32751[] = {{0, 2},  {2, 4},  {4, 6},   {6, 5},   {7, 10},
                                  {8, 15}, {9, 20}, {10, 25}, {11, 30}, {12, 50}};
constinit const Family kFam32751{
    "32751", kLines32751, int(std::size(kLines32751)), kCuts32751, int(std::size(kCuts32751)), 14, nullptr,
    0};

constexpr const char16_t* kLines32801[] = {
    u"32801 HP 1.2-2C 管",  u"32802 HP 1.2-3C 管",   u"32803 HP 1.2-4C 管",
    u"32804 HP 1.2-5C 管",  u"32805 HP 1.2-6C 管",   u"32806 HP 1.2-7C 管",
    u"32807 HP 1.2-5P 管",  u"32808 HP 1.2-10P 管",  u"32809 HP 1.2-15P 管",
    u"32810 HP 1.2-20P 管", u"32811 HP 1.2-25P 管",  u"32812 HP 1.2-30P 管",
    u"32813 HP 1.2-50P 管", u"32814 HP 1.2-100P 管", u""};
// The pairs are those of family 32751. A limit of 4 keeps three lines, 32801 to 32803, and a limit
// of 20 keeps ten, 32801 to 32810; the blank line follows in both cases.
constexpr SizeCut kCuts32801[] = {{0, 2},  {2, 4},  {4, 6},   {6, 5},   {7, 10},
                                  {8, 15}, {9, 20}, {10, 25}, {11, 30}, {12, 50}};
constinit const Family kFam32801{
    "32801", kLines32801, int(std::size(kLines32801)), kCuts32801, int(std::size(kCuts32801)), 14, nullptr,
    0};

// These are the fourteen cables of family 32801 with CR in place of 管 and codes higher by 150, so
// 32807 there is 32957 here.
constexpr const char16_t* kLines32951[] = {
    u"32951 HP 1.2-2C CR",  u"32952 HP 1.2-3C CR",   u"32953 HP 1.2-4C CR",
    u"32954 HP 1.2-5C CR",  u"32955 HP 1.2-6C CR",   u"32956 HP 1.2-7C CR",
    u"32957 HP 1.2-5P CR",  u"32958 HP 1.2-10P CR",  u"32959 HP 1.2-15P CR",
    u"32960 HP 1.2-20P CR", u"32961 HP 1.2-25P CR",  u"32962 HP 1.2-30P CR",
    u"32963 HP 1.2-50P CR", u"32964 HP 1.2-100P CR", u""};
constexpr SizeCut kCuts32951[] = {{0, 2},  {2, 4},  {4, 6},   {6, 5},   {7, 10},
                                  {8, 15}, {9, 20}, {10, 25}, {11, 30}, {12, 50}};
constinit const Family kFam32951{
    "32951", kLines32951, int(std::size(kLines32951)), kCuts32951, int(std::size(kCuts32951)), 14, nullptr,
    0};

constexpr const char16_t* kLines33001[] = {
    u"33001 6kv端末 屋内 CV･CE 22",  u"33002 6kv端末 屋内 CV･CE 38",  u"33003 6kv端末 屋内 CV･CE 60",
    u"33004 6kv端末 屋内 CV･CE 100", u"33005 6kv端末 屋内 CV･CE 150", u"",
    u"33011 6kv端末 屋外 CV･CE 22",  u"33012 6kv端末 屋外 CV･CE 38",  u"33013 6kv端末 屋外 CV･CE 60",
    u"33014 6kv端末 屋外 CV･CE 100", u"33015 6kv端末 屋外 CV･CE 150", u""};
constinit const Family kFam33001{"33001", kLines33001, int(std::size(kLines33001)), nullptr, 0, 0, nullptr,
                                 0};

// No empty text closes this list, so the next line of a section follows 33041 directly unless a
// step places a blank. The codes 33031 to 33035 are for 100以下 and 33041 to 33045 for 150以上, but
// 33031 and 33041 are held back to the end, after both branch groups.
constexpr const char16_t* kLines33032[] = {u"33032 CVT分岐加工 100以下-分岐8",
                                           u"33033 CVT分岐加工 100以下-分岐14",
                                           u"33034 CVT分岐加工 100以下-分岐22",
                                           u"33035 CVT分岐加工 100以下-分岐38",
                                           u"",
                                           u"33042 CVT分岐加工 150以上-分岐8",
                                           u"33043 CVT分岐加工 150以上-分岐14",
                                           u"33044 CVT分岐加工 150以上-分岐22",
                                           u"33045 CVT分岐加工 150以上-分岐38",
                                           u"",
                                           u"33031 吊下げ処理  幹線CVT100以下",
                                           u"33041 吊下げ処理  幹線CVT150以上"};
constinit const Family kFam33032{"33032", kLines33032, int(std::size(kLines33032)), nullptr, 0, 0, nullptr,
                                 0};

// The 6C cable stands before the 5P cable, and there is no 5C line as in the HP families. The code
// order follows the list, so 33544 is 6C and 33545 is 5P.
constexpr const char16_t* kLines33541[] = {
    u"33541 AE 0.9-2C 管",  u"33542 AE 0.9-3C 管",  u"33543 AE 0.9-4C 管",
    u"33544 AE 0.9-6C 管",  u"33545 AE 0.9-5P 管",  u"33546 AE 0.9-10P 管",
    u"33547 AE 0.9-20P 管", u"33548 AE 0.9-30P 管", u""};
constexpr SizeCut kCuts33541[] = {{0, 2}, {1, 3}, {2, 4}, {3, 6}, {4, 5}, {5, 10}, {6, 20}};
constinit const Family kFam33541{
    "33541", kLines33541, int(std::size(kLines33541)), kCuts33541, int(std::size(kCuts33541)), 8, nullptr, 0};

constexpr const char16_t* kLines33581[] = {
    u"33581 AE 1.2-2C 管",  u"33582 AE 1.2-3C 管",  u"33583 AE 1.2-4C 管",
    u"33584 AE 1.2-6C 管",  u"33585 AE 1.2-5P 管",  u"33586 AE 1.2-10P 管",
    u"33587 AE 1.2-20P 管", u"33588 AE 1.2-30P 管", u""};
constexpr SizeCut kCuts33581[] = {{0, 2}, {1, 3}, {2, 4}, {3, 6}, {4, 5}, {5, 10}, {6, 20}};
constinit const Family kFam33581{
    "33581", kLines33581, int(std::size(kLines33581)), kCuts33581, int(std::size(kCuts33581)), 8, nullptr, 0};

// The name part "KTEV 0.65-10" is held by both the 10P and the 100P name. A search by name stops
// at the first, 33781; the part has to include the P to tell 33785 from it.
constexpr const char16_t* kLines33781[] = {u"33781 KTEV 0.65-10P 管",
                                           u"33782 KTEV 0.65-20P 管",
                                           u"33783 KTEV 0.65-30P 管",
                                           u"33784 KTEV 0.65-50P 管",
                                           u"33785 KTEV 0.65-100P 管",
                                           u"33786 KTEV 0.65-200P 管",
                                           u""};
constinit const Family kFam33781{"33781", kLines33781, int(std::size(kLines33781)), nullptr, 0, 0, nullptr,
                                 0};

// The ending and the wire size change together: 0.65 with 管 in family 33781, 0.5 with CR here. The
// six pair counts are the same, so the codes differ by 10.
constexpr const char16_t* kLines33791[] = {u"33791 KTEV 0.5-10P CR",
                                           u"33792 KTEV 0.5-20P CR",
                                           u"33793 KTEV 0.5-30P CR",
                                           u"33794 KTEV 0.5-50P CR",
                                           u"33795 KTEV 0.5-100P CR",
                                           u"33796 KTEV 0.5-200P CR",
                                           u""};
constinit const Family kFam33791{"33791", kLines33791, int(std::size(kLines33791)), nullptr, 0, 0, nullptr,
                                 0};

// Family 33811b uses the same codes 33811 to 33818 with CR instead of 管, so the rule for 32321a
// and 32321b holds here too: a code alone reaches only the family that comes first in the block.
constexpr const char16_t* kLines33811a[] = {
    u"33811 ICT 0.5-1P 管",  u"33812 ICT 0.5-2P 管",  u"33813 ICT 0.5-3P 管",
    u"33814 ICT 0.5-4P 管",  u"33815 ICT 0.5-10P 管", u"33816 ICT 0.5-20P 管",
    u"33817 ICT 0.5-40P 管", u"33818 ICT 0.5-60P 管", u""};
constexpr SizeCut kCuts33811a[] = {{1, 2}, {2, 3}, {3, 4}, {4, 10}, {5, 20}, {6, 40}};
constinit const Family kFam33811a{"33811a",
                                  kLines33811a,
                                  int(std::size(kLines33811a)),
                                  kCuts33811a,
                                  int(std::size(kCuts33811a)),
                                  8,
                                  nullptr,
                                  0};

constexpr const char16_t* kLines33811b[] = {
    u"33811 ICT 0.5-1P CR",  u"33812 ICT 0.5-2P CR",  u"33813 ICT 0.5-3P CR",
    u"33814 ICT 0.5-4P CR",  u"33815 ICT 0.5-10P CR", u"33816 ICT 0.5-20P CR",
    u"33817 ICT 0.5-40P CR", u"33818 ICT 0.5-60P CR", u""};
constexpr SizeCut kCuts33811b[] = {{1, 2}, {2, 3}, {3, 4}, {4, 10}, {5, 20}, {6, 40}};
constinit const Family kFam33811b{"33811b",
                                  kLines33811b,
                                  int(std::size(kLines33811b)),
                                  kCuts33811b,
                                  int(std::size(kCuts33811b)),
                                  8,
                                  nullptr,
                                  0};

// The -S stands before the size, so the name part "FCPEV 0.9-1P" does not match here; it belongs
// to family 33931.
constexpr const char16_t* kLines33821[] = {u"33821 FCPEV-S 0.9-1P 管",  u"33822 FCPEV-S 0.9-2P 管",
                                           u"33823 FCPEV-S 0.9-3P 管",  u"33824 FCPEV-S 0.9-5P 管",
                                           u"33825 FCPEV-S 0.9-10P 管", u""};
constinit const Family kFam33821{"33821", kLines33821, int(std::size(kLines33821)), nullptr, 0, 0, nullptr,
                                 0};

constexpr const char16_t* kLines33831[] = {u"33831 FCPEV-S 1.2-1P 管",  u"33832 FCPEV-S 1.2-2P 管",
                                           u"33833 FCPEV-S 1.2-3P 管",  u"33834 FCPEV-S 1.2-5P 管",
                                           u"33835 FCPEV-S 1.2-10P 管", u""};
constinit const Family kFam33831{"33831", kLines33831, int(std::size(kLines33831)), nullptr, 0, 0, nullptr,
                                 0};

// This list has a 7P line, 33865, which the families 33931 and 33941 lack. The last digit of the
// code therefore does not mean the same pair count across them: 5 is 7P here and 10P there.
constexpr const char16_t* kLines33861[] = {u"33861 FCPEV 0.65-1P 管",
                                           u"33862 FCPEV 0.65-2P 管",
                                           u"33863 FCPEV 0.65-3P 管",
                                           u"33864 FCPEV 0.65-5P 管",
                                           u"33865 FCPEV 0.65-7P 管",
                                           u"33866 FCPEV 0.65-10P 管",
                                           u""};
constinit const Family kFam33861{"33861", kLines33861, int(std::size(kLines33861)), nullptr, 0, 0, nullptr,
                                 0};

// "CPEV 0.65-5P" is also held by "FCPEV 0.65-5P" of family 33861. In a block with both families a
// search by that name part stops at whichever comes first, so the code is needed to choose between
// them.
constexpr const char16_t* kLines33881[] = {
    u"33881 CPEV 0.65-3P 管",   u"33882 CPEV 0.65-5P 管",   u"33883 CPEV 0.65-10P 管",
    u"33884 CPEV 0.65-20P 管",  u"33885 CPEV 0.65-30P 管",  u"33886 CPEV 0.65-50P 管",
    u"33887 CPEV 0.65-100P 管", u"33888 CPEV 0.65-200P 管", u""};
constexpr SizeCut kCuts33881[] = {{1, 5}, {2, 10}, {3, 20}, {4, 30}, {5, 50}, {6, 100}};
constinit const Family kFam33881{
    "33881", kLines33881, int(std::size(kLines33881)), kCuts33881, int(std::size(kCuts33881)), 8, nullptr, 0};

constexpr const char16_t* kLines33921[] = {
    u"33921 CPEV 0.9-3P 管",   u"33922 CPEV 0.9-5P 管",   u"33923 CPEV 0.9-10P 管",
    u"33924 CPEV 0.9-20P 管",  u"33925 CPEV 0.9-30P 管",  u"33926 CPEV 0.9-50P 管",
    u"33927 CPEV 0.9-100P 管", u"33928 CPEV 0.9-200P 管", u""};
constexpr SizeCut kCuts33921[] = {{1, 5}, {2, 10}, {3, 20}, {4, 30}, {5, 50}, {6, 100}};
constinit const Family kFam33921{
    "33921", kLines33921, int(std::size(kLines33921)), kCuts33921, int(std::size(kCuts33921)), 8, nullptr, 0};

// The names hold those of family 33921 for 3P, 5P, 10P and 20P, with an F in front, so a search by
// a part such as "CPEV 0.9-3P" matches in both families.
constexpr const char16_t* kLines33931[] = {u"33931 FCPEV 0.9-1P 管",
                                           u"33932 FCPEV 0.9-2P 管",
                                           u"33933 FCPEV 0.9-3P 管",
                                           u"33934 FCPEV 0.9-5P 管",
                                           u"33935 FCPEV 0.9-10P 管",
                                           u"33936 FCPEV 0.9-20P 管",
                                           u""};
constinit const Family kFam33931{"33931", kLines33931, int(std::size(kLines33931)), nullptr, 0, 0, nullptr,
                                 0};

// The pair counts are those of family 33931, and the codes lie 10 higher: 33936 is 0.9-20P there
// and 33946 is 1.2-20P here.
constexpr const char16_t* kLines33941[] = {u"33941 FCPEV 1.2-1P 管",
                                           u"33942 FCPEV 1.2-2P 管",
                                           u"33943 FCPEV 1.2-3P 管",
                                           u"33944 FCPEV 1.2-5P 管",
                                           u"33945 FCPEV 1.2-10P 管",
                                           u"33946 FCPEV 1.2-20P 管",
                                           u""};
constinit const Family kFam33941{"33941", kLines33941, int(std::size(kLines33941)), nullptr, 0, 0, nullptr,
                                 0};

constexpr const char16_t* kLines33961[] = {
    u"33961 CPEV 1.2-3P 管",   u"33962 CPEV 1.2-5P 管",   u"33963 CPEV 1.2-10P 管",
    u"33964 CPEV 1.2-20P 管",  u"33965 CPEV 1.2-30P 管",  u"33966 CPEV 1.2-50P 管",
    u"33967 CPEV 1.2-100P 管", u"33968 CPEV 1.2-200P 管", u""};
constexpr SizeCut kCuts33961[] = {{1, 5}, {2, 10}, {3, 20}, {4, 30}, {5, 50}, {6, 100}};
constinit const Family kFam33961{
    "33961", kLines33961, int(std::size(kLines33961)), kCuts33961, int(std::size(kCuts33961)), 8, nullptr, 0};

// The six cables of family 33861 with CR in place of 管; each code is higher by 160, so 33865 and
// 34025 are both 7P.
constexpr const char16_t* kLines34021[] = {u"34021 FCPEV 0.65-1P CR",
                                           u"34022 FCPEV 0.65-2P CR",
                                           u"34023 FCPEV 0.65-3P CR",
                                           u"34024 FCPEV 0.65-5P CR",
                                           u"34025 FCPEV 0.65-7P CR",
                                           u"34026 FCPEV 0.65-10P CR",
                                           u""};
constinit const Family kFam34021{"34021", kLines34021, int(std::size(kLines34021)), nullptr, 0, 0, nullptr,
                                 0};

// The family takes its number from its first line, which has the highest code: 34245, then 34241
// to 34243, then 34201. The lines appear in this order, not sorted by code.
constexpr const char16_t* kLines34245[] = {u"34245 ｽﾋﾟｰｶｹｰﾌﾞﾙ 4S6-4C",   u"34241 ﾏｲｸｺｰﾄﾞMVVS 0.75-2C",
                                           u"34242 ﾏｲｸｺｰﾄﾞMVVS 0.75-3C", u"34243 ﾏｲｸｺｰﾄﾞMVVS 0.75-4C",
                                           u"34201 同軸ｹｰﾌﾞﾙ FB-5C",     u""};
constinit const Family kFam34245{"34245", kLines34245, int(std::size(kLines34245)), nullptr, 0, 0, nullptr,
                                 0};

// Three groups parted by empty texts, nineteen lines in all. The blanks take serials too, so the
// serial of a line cannot be worked out from its code: 34281 and 34291 are ten codes apart but
// only nine lines.
constexpr const char16_t* kLines34281[] = {u"34281 KPEV 0.75mm2-1P",
                                           u"34282 KPEV 0.75mm2-2P",
                                           u"34283 KPEV 0.75mm2-5P",
                                           u"34284 KPEV 0.75mm2-10P",
                                           u"34285 KPEV 0.75mm2-15P",
                                           u"34286 KPEV 0.75mm2-20P",
                                           u"34287 KPEV 0.75mm2-25P",
                                           u"34288 KPEV 0.75mm2-30P",
                                           u"",
                                           u"34291 VCT 0.75mm2×2C",
                                           u"34292 VCT 0.75mm2×3C",
                                           u"34293 VCT 0.75mm2×4C",
                                           u"34294 VCT 0.75mm2×5C",
                                           u"",
                                           u"34296 VCT 1.25mm2×2C",
                                           u"34297 VCT 1.25mm2×3C",
                                           u"34298 VCT 1.25mm2×4C",
                                           u"34299 VCT 1.25mm2×5C",
                                           u""};
// With a runEnd of 0 and no cuts the three groups are written together at any limit; a section
// cannot take one of them alone.
constinit const Family kFam34281{"34281", kLines34281, int(std::size(kLines34281)), nullptr, 0, 0, nullptr,
                                 0};

} // namespace dlist
