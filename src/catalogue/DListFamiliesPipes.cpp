// Mechanical material families: pipes and their joints and supports, valves, insulation, water and gas
// service items, pits, duct materials and control wiring.
// Each line is the literal text a family appends: five code digits, a blank and the name ("" is a
// blank line of the block's trade). Names stand exactly as the program has always written them.
#include "catalogue/DListFamilies.h"

#include <iterator>

namespace dlist {

// Holds constant tables of mechanical material lines and runs no code: each kLines array lists one
// family's text in order, and the kFam record beneath binds it to a count and a key, the code of
// its first line. Families with a size table also have a kCuts array, pairing a zero-based line
// index with the size printed on that line, and a literal end index. The line and cut counts
// follow the arrays through std::size, but the cut indices and end index do not, so inserting or
// removing a line means renumbering them by hand.
constexpr const char16_t* kLines11001[] = {u"11001 XPE 10A 被覆",
                                           u"11002 XPE 13A 被覆",
                                           u"11003 XPE 16A 被覆",
                                           u"11004 XPE 20A 被覆",
                                           u"11021 同上継手・接合材",
                                           u"11022 同上支持材",
                                           u""};
// constinit makes compilation fail if this record cannot be initialised statically, so other
// static initialisers may read it whatever their order. The array it points to also has static
// storage, so the pointer stays valid for the whole run. A family without a size table passes a
// null cut pointer, a cut count of 0 and an end index of 0. std::size includes the closing empty
// line, giving 7 here: four pipes, joints, supports and the blank.
constinit const Family kFam11001{"11001", kLines11001, int(std::size(kLines11001)), nullptr, 0, 0, nullptr,
                                 0};

// 同上 means "same as above", so the joints and supports lines refer to the PB pipes only because
// they stand directly beneath them. Moving them, or adding a size after them, changes what they
// refer to.
constexpr const char16_t* kLines11041[] = {u"11041 PB 10A 被覆",
                                           u"11042 PB 13A 被覆",
                                           u"11043 PB 16A 被覆",
                                           u"11044 PB 20A 被覆",
                                           u"11061 同上継手・接合材",
                                           u"11062 同上支持材",
                                           u""};
// The seventh and eighth fields are nullptr and 0 here and in every other record of this table;
// what separates one kind of family from another is the cut pointer, the cut count and the end
// index.
constinit const Family kFam11041{"11041", kLines11041, int(std::size(kLines11041)), nullptr, 0, 0, nullptr,
                                 0};

// A code cannot be worked out from a position. The pipes take 11181 to 11184, but the next entry,
// index 4, is 11200 and not 11185.
constexpr const char16_t* kLines11181[] = {u"11181 さや管 22φ",
                                           u"11182 さや管 25φ",
                                           u"11183 さや管 28φ",
                                           u"11184 さや管 36φ",
                                           u"11200 同上継手・接合材",
                                           u"11201 同上支持材",
                                           u""};
constinit const Family kFam11181{"11181", kLines11181, int(std::size(kLines11181)), nullptr, 0, 0, nullptr,
                                 0};

// Two groups share one family, headers and then tap boxes and elbows, with an empty line between
// them at index 5. An empty line therefore does not mark the end of a family; only the count does.
// The count is 9 here for seven materials and two blanks.
constexpr const char16_t* kLines11253[] = {u"11253 ﾍｯﾀﾞ 3P",   u"11254 ﾍｯﾀﾞ 4P",       u"11255 ﾍｯﾀﾞ 5P",
                                           u"11256 ﾍｯﾀﾞ 6P",   u"11257 ﾍｯﾀﾞ 7P",       u"",
                                           u"11261 水栓ﾎﾞｯｸｽ", u"11262 水栓ｴﾙﾎﾞ 座付", u""};
constinit const Family kFam11253{"11253", kLines11253, int(std::size(kLines11253)), nullptr, 0, 0, nullptr,
                                 0};

// In every non-empty line the code and its blank fill the first six characters, so the name starts
// at offset 6. The last line here is exactly six characters long, which leaves an empty name, and
// no blank line closes the family. Code that slices at offset 6 has to test for "" first, because
// a separator is shorter than that.
constexpr const char16_t* kLines11264[] = {u"11264 区画処理 ｻﾔ管 13φ",
                                           u"11265 区画処理 ｻﾔ管 22φ",
                                           u"11266 区画処理 ｻﾔ管 28φ",
                                           u"11267 区画処理 ｻﾔ管 36φ",
                                           u"",
                                           u"11269 区画処理 75φ",
                                           u"11270 区画処理 100φ",
                                           u"11271 区画処理 125φ",
                                           u"11272 "};
constinit const Family kFam11264{"11264", kLines11264, int(std::size(kLines11264)), nullptr, 0, 0, nullptr,
                                 0};

// ﾍｯﾀﾞ10P has no blank before the number while 4P to 9P have one, which keeps the right edge
// aligned. Splitting a name on blanks therefore gives two parts for 9P and one for 10P.
constexpr const char16_t* kLines11286[] = {u"11286 SP管用ﾍｯﾀﾞ 4P", u"11287 SP管用ﾍｯﾀﾞ 6P",
                                           u"11288 SP管用ﾍｯﾀﾞ 8P", u"11289 SP管用ﾍｯﾀﾞ 9P",
                                           u"11290 SP管用ﾍｯﾀﾞ10P", u""};
constinit const Family kFam11286{"11286", kLines11286, int(std::size(kLines11286)), nullptr, 0, 0, nullptr,
                                 0};

constexpr const char16_t* kLines11501[] = {u"11501 SGP-VB 15",
                                           u"11502 SGP-VB 20",
                                           u"11503 SGP-VB 25",
                                           u"11504 SGP-VB 32",
                                           u"11505 SGP-VB 40",
                                           u"11506 SGP-VB 50",
                                           u"11507 SGP-VB 65",
                                           u"11508 SGP-VB 80",
                                           u"11509 SGP-VB 100",
                                           u"11510 SGP-VB 125",
                                           u"11511 SGP-VB 150",
                                           u"11512 SGP-VB 200",
                                           u"11513 SGP-VB 250",
                                           u"11514 SGP-VB 300",
                                           u"11521 同上継手・接合材",
                                           u"11522 同上支持材",
                                           u""};
// Each pair is a line index and the size on that line: {3, 32} is the fourth entry, 11504 SGP-VB
// 32, and {12, 250} is 11513. The sizes 15, 20 and 25 at the front and 300 at the end have no
// pair, so the first and last pairs do not give the family's full range. Indices and sizes rise
// together, and a new pair has to keep that order.
constexpr SizeCut kCuts11501[] = {{3, 32},  {4, 40},  {5, 50},   {6, 65},   {7, 80},
                                  {8, 100}, {9, 125}, {10, 150}, {11, 200}, {12, 250}};
// The end index 14 is the position of 11521, the joints line, so indices 0 to 13 are the fourteen
// pipe sizes, and joints, supports and the blank lie beyond them. One more size in the middle of
// the run would need 15 here and an index one higher in every pair after it, while the two
// std::size counts adjust themselves.
constinit const Family kFam11501{
    "11501", kLines11501, int(std::size(kLines11501)), kCuts11501, int(std::size(kCuts11501)), 14, nullptr,
    0};

constexpr const char16_t* kLines11685[] = {u"11685 DVLP 40",
                                           u"11686 DVLP 50",
                                           u"11687 DVLP 65",
                                           u"11688 DVLP 80",
                                           u"11689 DVLP 100",
                                           u"11690 DVLP 125",
                                           u"11691 DVLP 150",
                                           u"11692 DVLP 200",
                                           u"11701 同上継手・接合材",
                                           u"11702 同上支持材",
                                           u""};
// An index belongs to its own family. 50 is index 1 here, since only 40 comes before it, but index
// 5 in kCuts11501, so a table cannot be borrowed from another family just because the sizes
// overlap.
constexpr SizeCut kCuts11685[] = {{1, 50}, {2, 65}, {3, 80}, {4, 100}, {5, 125}, {6, 150}};
// The eight sizes from 40 to 200 fill indices 0 to 7, so the end index is 8, while the line count
// is 11 because joints, supports and the closing blank are added.
constinit const Family kFam11685{
    "11685", kLines11685, int(std::size(kLines11685)), kCuts11685, int(std::size(kCuts11685)), 8, nullptr, 0};

constexpr const char16_t* kLines11715[] = {u"11715 DNTA 40",
                                           u"11716 DNTA 50",
                                           u"11717 DNTA 65",
                                           u"11718 DNTA 80",
                                           u"11719 DNTA 100",
                                           u"11720 DNTA 125",
                                           u"11721 DNTA 150",
                                           u"11722 DNTA 200",
                                           u"11723 DNTA 250",
                                           u"11724 DNTA 300",
                                           u"11731 同上継手・接合材",
                                           u"11732 同上支持材",
                                           u""};
// Opens like kCuts11685 but goes on through 200 and 250, because these pipes run to 300. Both
// tables leave the largest size without a pair, so 200 is unpaired for DVLP and appears here as
// {7, 200}.
constexpr SizeCut kCuts11715[] = {{1, 50},  {2, 65},  {3, 80},  {4, 100},
                                  {5, 125}, {6, 150}, {7, 200}, {8, 250}};
constinit const Family kFam11715{
    "11715", kLines11715, int(std::size(kLines11715)), kCuts11715, int(std::size(kCuts11715)), 10, nullptr,
    0};

constexpr const char16_t* kLines11873[] = {u"11873 STPG-VS 25",
                                           u"11874 STPG-VS 32",
                                           u"11875 STPG-VS 40",
                                           u"11876 STPG-VS 50",
                                           u"11877 STPG-VS 65",
                                           u"11878 STPG-VS 80",
                                           u"11879 STPG-VS 100",
                                           u"11880 STPG-VS l25",
                                           u"11881 STPG-VS l50",
                                           u"11891 同上継手・接合材",
                                           u""};
// The first pair is at index 2, so both 25 and 32 lie before it, although 32 has a pair of its own
// in tables such as kCuts11501.
constexpr SizeCut kCuts11873[] = {{2, 40}, {3, 50}, {4, 65}, {5, 80}, {6, 100}, {7, 125}};
// Only a joints line follows the pipes, with no supports line, so the array has 11 entries: nine
// sizes, 11891 and the blank. The end index depends only on the sizes and stays 9 however many
// lines come after them.
constinit const Family kFam11873{
    "11873", kLines11873, int(std::size(kLines11873)), kCuts11873, int(std::size(kCuts11873)), 9, nullptr, 0};

// Several entries share a source row, so indices have to be counted across rows. 11958 SGP 80 is
// the third string of the second row and has index 7, five from the first row plus two.
constexpr const char16_t* kLines11951[] = {
    u"11951 SGP 15",  u"11952 SGP 20",  u"11953 SGP 25",           u"11954 SGP 32",     u"11955 SGP 40",
    u"11956 SGP 50",  u"11957 SGP 65",  u"11958 SGP 80",           u"11959 SGP 100",    u"11960 SGP 125",
    u"11961 SGP 150", u"11962 SGP 200", u"11971 同上継手・接合材", u"11972 同上支持材", u""};
constexpr SizeCut kCuts11951[] = {{3, 32}, {4, 40}, {5, 50}, {6, 65}, {7, 80}, {8, 100}, {9, 125}, {10, 150}};
constinit const Family kFam11951{
    "11951", kLines11951, int(std::size(kLines11951)), kCuts11951, int(std::size(kCuts11951)), 12, nullptr,
    0};

constexpr const char16_t* kLines12042[] = {u"12042 STPG 20",    u"12043 STPG 25",
                                           u"12044 STPG 32",    u"12045 STPG 40",
                                           u"12046 STPG 50",    u"12047 STPG 65",
                                           u"12048 STPG 80",    u"12049 STPG 100",
                                           u"12050 STPG 125",   u"12051 STPG 150",
                                           u"12052 STPG 200",   u"12061 同上継手・接合材",
                                           u"12062 同上支持材", u""};
// The STPG range has no 15, so each size sits one index lower than in kCuts11951: 32 is {2, 32}
// here and {3, 32} there. The GV 5K and 10K tables further down hold the same pairs, but each
// family owns its array, so a change to one leaves the others as they are.
constexpr SizeCut kCuts12042[] = {{2, 32}, {3, 40}, {4, 50}, {5, 65}, {6, 80}, {7, 100}, {8, 125}, {9, 150}};
constinit const Family kFam12042{
    "12042", kLines12042, int(std::size(kLines12042)), kCuts12042, int(std::size(kCuts12042)), 11, nullptr,
    0};

constexpr const char16_t* kLines12131[] = {u"12131 SUS 13",
                                           u"12132 SUS 20",
                                           u"12133 SUS 25",
                                           u"12134 SUS 30",
                                           u"12135 SUS 40",
                                           u"12136 SUS 50",
                                           u"12137 SUS 60",
                                           u"12138 SUS 80",
                                           u"12139 SUS 100",
                                           u"12140 SUS 125",
                                           u"12141 SUS 150",
                                           u"12142 SUS 200",
                                           u"12143 SUS 250",
                                           u"12144 SUS 300",
                                           u"12151 同上継手・接合材",
                                           u"12152 同上支持材",
                                           u""};
// The values are the ones the SUS lines print, which differ from the SGP-VB series: index 3 is 30
// instead of 32, and index 6 is 60 instead of 65. A search for 32 or 65 finds no equal pair here,
// so a caller cannot assume that every family knows the same sizes.
constexpr SizeCut kCuts12131[] = {{3, 30},  {4, 40},  {5, 50},   {6, 60},   {7, 80},
                                  {8, 100}, {9, 125}, {10, 150}, {11, 200}, {12, 250}};
constinit const Family kFam12131{
    "12131", kLines12131, int(std::size(kLines12131)), kCuts12131, int(std::size(kCuts12131)), 14, nullptr,
    0};

constexpr const char16_t* kLines12224[] = {u"12224 VP 30",      u"12225 VP 40",
                                           u"12226 VP 50",      u"12227 VP 65",
                                           u"12228 VP 75",      u"12229 VP 100",
                                           u"12230 VP 125",     u"12231 VP 150",
                                           u"12232 VP 200",     u"12233 VP 250",
                                           u"12234 VP 300",     u"12241 同上継手・接合材",
                                           u"12242 同上支持材", u""};
constexpr SizeCut kCuts12224[] = {{2, 50},  {3, 65},  {4, 75},  {5, 100},
                                  {6, 125}, {7, 150}, {8, 200}, {9, 250}};
constinit const Family kFam12224{
    "12224", kLines12224, int(std::size(kLines12224)), kCuts12224, int(std::size(kCuts12224)), 11, nullptr,
    0};

// (地中) marks the buried pipes and is all that sets these names apart from the VP family above:
// without it, 12316 and 12226 would both read VP 50. Any shortening of the names has to keep that
// suffix.
constexpr const char16_t* kLines12315[] = {
    u"12315 VP 40 (地中)",  u"12316 VP 50 (地中)",  u"12317 VP 65 (地中)",     u"12318 VP 75 (地中)",
    u"12319 VP 100 (地中)", u"12320 VP 125 (地中)", u"12321 VP 150 (地中)",    u"12322 VP 200 (地中)",
    u"12323 VP 250 (地中)", u"12324 VP 300 (地中)", u"12331 同上継手・接合材", u""};
// With no 30 at the front, each size is one index lower than in kCuts12224: 250 is {8, 250} here
// and {9, 250} there.
constexpr SizeCut kCuts12315[] = {{1, 50},  {2, 65},  {3, 75},  {4, 100},
                                  {5, 125}, {6, 150}, {7, 200}, {8, 250}};
constinit const Family kFam12315{
    "12315", kLines12315, int(std::size(kLines12315)), kCuts12315, int(std::size(kCuts12315)), 10, nullptr,
    0};

constexpr const char16_t* kLines12339[] = {
    u"12339 VU 100 (地中)", u"12340 VU 125 (地中)", u"12341 VU 150 (地中)",    u"12342 VU 200 (地中)",
    u"12343 VU 250 (地中)", u"12344 VU 300 (地中)", u"12351 同上継手・接合材", u""};
// The first pair is at index 0, because the family opens at 100 and nothing precedes it. Index 0
// is thus a real position and must not be read as "no cut"; a family without cuts shows that by
// its null table and its cut count of 0.
constexpr SizeCut kCuts12339[] = {{0, 100}, {1, 125}, {2, 150}, {3, 200}, {4, 250}};
constinit const Family kFam12339{
    "12339", kLines12339, int(std::size(kLines12339)), kCuts12339, int(std::size(kCuts12339)), 6, nullptr, 0};

// The code 12354 is not used, so after 30A the distance from the key runs one ahead of the index:
// 12356 FDP 50A is four above 12352 but is entry 3.
constexpr const char16_t* kLines12352[] = {u"12352 FDP 25A",          u"12353 FDP 30A",    u"12355 FDP 40A",
                                           u"12356 FDP 50A",          u"12357 FDP 65A",    u"12358 FDP 75A",
                                           u"12359 FDP 100A",         u"12360 FDP 125A",   u"12361 FDP 150A",
                                           u"12371 同上継手・接合材", u"12372 同上支持材", u""};
// The names end in A but the pairs hold bare integers, so "50A" in the text corresponds to 50
// here. The three smaller sizes, 25, 30 and 40, precede the first pair.
constexpr SizeCut kCuts12352[] = {{3, 50}, {4, 65}, {5, 75}, {6, 100}, {7, 125}};
constinit const Family kFam12352{
    "12352", kLines12352, int(std::size(kLines12352)), kCuts12352, int(std::size(kCuts12352)), 9, nullptr, 0};

constexpr const char16_t* kLines12491[] = {u"12491 HIVP 15",    u"12492 HIVP 20",
                                           u"12493 HIVP 25",    u"12494 HIVP 30",
                                           u"12495 HIVP 40",    u"12496 HIVP 50",
                                           u"12497 HIVP 65",    u"12498 HIVP 75",
                                           u"12499 HIVP 100",   u"12500 HIVP 125",
                                           u"12501 HIVP 150",   u"12511 同上継手・接合材",
                                           u"12512 同上支持材", u""};
// 65 and 75 are neighbours at indices 6 and 7, where SGP has 65 and 80, and 30 stands at index 3
// in place of 32. Copying the SGP pairs would give the right positions with the wrong sizes.
constexpr SizeCut kCuts12491[] = {{3, 30}, {4, 40}, {5, 50}, {6, 65}, {7, 75}, {8, 100}, {9, 125}};
constinit const Family kFam12491{
    "12491", kLines12491, int(std::size(kLines12491)), kCuts12491, int(std::size(kCuts12491)), 11, nullptr,
    0};

constexpr const char16_t* kLines12626[] = {
    u"12626 CIP 50",  u"12628 CIP 75",  u"12629 CIP 100",          u"12630 CIP 125",    u"12631 CIP 150",
    u"12632 CIP 200", u"12633 CIP 250", u"12641 同上継手・接合材", u"12642 同上支持材", u""};
// CIP runs through seven sizes from 50 to 250 and still has no size table, so sizes in the names
// do not show that a family has cuts. Readers have to go by the cut count.
constinit const Family kFam12626{"12626", kLines12626, int(std::size(kLines12626)), nullptr, 0, 0, nullptr,
                                 0};

// A size occurs more than once: 100 is both 12661 and 12671. The item name has to be read together
// with the size to tell the lines apart.
constexpr const char16_t* kLines12661[] = {u"12661 排水集合管 100", u"12662 排水集合管 125",
                                           u"12671 脚部継手 100",   u"12672 脚部継手 l25",
                                           u"12681 同上支持材",     u""};
constinit const Family kFam12661{"12661", kLines12661, int(std::size(kLines12661)), nullptr, 0, 0, nullptr,
                                 0};

constexpr const char16_t* kLines12701[] = {u"12701 ﾄﾞﾙｺﾞ通気 50", u"12702 ﾄﾞﾙｺﾞ通気 65",
                                           u"12703 ﾄﾞﾙｺﾞ通気 75", u"12704 ﾄﾞﾙｺﾞ通気 100", u""};
constinit const Family kFam12701{"12701", kLines12701, int(std::size(kLines12701)), nullptr, 0, 0, nullptr,
                                 0};

// The same four sizes come twice, 非防水 first and 防水型 after the blank at index 4. Matching lines are
// five positions and ten codes apart: COA 50 is index 0 with 12711, COB 50 is index 5 with 12721.
constexpr const char16_t* kLines12711[] = {
    u"12711 COA 50 非防水", u"12712 COA 65 非防水", u"12713 COA 75 非防水", u"12714 COA 100 非防水", u"",
    u"12721 COB 50 防水型", u"12722 COB 65 防水型", u"12723 COB 75 防水型", u"12724 COB 100 防水型", u""};
constinit const Family kFam12711{"12711", kLines12711, int(std::size(kLines12711)), nullptr, 0, 0, nullptr,
                                 0};

// Sorted by diameter and then by height. 80φ and 100φ have three heights, but 125φ has no 750H, so
// the grid is not full: computing an index as diameter × 3 + height would give 2 × 3 + 2 = 8 for
// 125φ×750H, and entry 8 is the closing blank.
constexpr const char16_t* kLines12741[] = {
    u"12741 防水継手 80φ×450H",  u"12742 防水継手 80φ×550H",  u"12743 防水継手 80φ×750H",
    u"12744 防水継手 100φ×450H", u"12745 防水継手 100φ×550H", u"12746 防水継手 100φ×750H",
    u"12747 防水継手 125φ×450H", u"12748 防水継手 125φ×550H", u""};
constinit const Family kFam12741{"12741", kLines12741, int(std::size(kLines12741)), nullptr, 0, 0, nullptr,
                                 0};

constexpr const char16_t* kLines13081[] = {u"13081 被覆銅管 10 追焚", u"13082 被覆銅管 15",
                                           u"13083 被覆銅管 20",      u"13091 同上継手・接合材",
                                           u"13092 同上支持材",       u""};
constinit const Family kFam13081{"13081", kLines13081, int(std::size(kLines13081)), nullptr, 0, 0, nullptr,
                                 0};

// The extra blank after 6.4 and 9.5 lines up the 保 column with the longer numbers below. It is
// part of the text, so collapsing repeated blanks would change the line. The first two sizes read
// 保8 and all from 12.7 up read 保10.
constexpr const char16_t* kLines13211[] = {u"13211 冷媒 6.4  保8",  u"13212 冷媒 9.5  保8",
                                           u"13213 冷媒 12.7 保10", u"13214 冷媒 15.9 保10",
                                           u"13215 冷媒 19.1 保10", u"13216 冷媒 22.2 保10",
                                           u"13217 冷媒 25.4 保10", u"13218 冷媒 28.6 保10",
                                           u"13219 冷媒 31.8 保10", u"13220 冷媒 34.9 保10",
                                           u"13221 冷媒 38.1 保10", u"13231 同上継手・接合材",
                                           u"13232 同上支持材",     u""};
// The text has decimals but the pairs hold whole numbers, cut off and not rounded: 28.6 is 28,
// 31.8 is 31 and 34.9 is 34. A value to be compared with these pairs needs the same truncation,
// since 34.9 rounded to 35 equals none of them. The five sizes below 22.2 have no pair.
constexpr SizeCut kCuts13211[] = {{5, 22}, {6, 25}, {7, 28}, {8, 31}, {9, 34}};
// Eleven diameters from 6.4 to 38.1 come before the joints line, so the end index is 11, although
// the last pair, {9, 34}, points two entries earlier.
constinit const Family kFam13211{
    "13211", kLines13211, int(std::size(kLines13211)), kCuts13211, int(std::size(kCuts13211)), 11, nullptr,
    0};

// Repeats the eleven diameters of family 13211 with codes 100 higher, but with 保20 for every size
// instead of a change at 12.7.
constexpr const char16_t* kLines13311[] = {u"13311 冷媒HG 6.4 保20",  u"13312 冷媒HG 9.5 保20",
                                           u"13313 冷媒HG 12.7 保20", u"13314 冷媒HG 15.9 保20",
                                           u"13315 冷媒HG 19.1 保20", u"13316 冷媒HG 22.2 保20",
                                           u"13317 冷媒HG 25.4 保20", u"13318 冷媒HG 28.6 保20",
                                           u"13319 冷媒HG 31.8 保20", u"13320 冷媒HG 34.9 保20",
                                           u"13321 冷媒HG 38.1 保20", u"13331 同上継手・接合材",
                                           u"13332 同上支持材",       u""};
// Equal to kCuts13211 pair by pair, because both families list the same diameters in the same
// positions. They are separate arrays, so a diameter added to both families has to be entered in
// both tables.
constexpr SizeCut kCuts13311[] = {{5, 22}, {6, 25}, {7, 28}, {8, 31}, {9, 34}};
constinit const Family kFam13311{
    "13311", kLines13311, int(std::size(kLines13311)), kCuts13311, int(std::size(kCuts13311)), 11, nullptr,
    0};

constexpr const char16_t* kLines13361[] = {u"13361 冷媒(ﾍﾟｱ)6.4 9.5  保8,8",
                                           u"13362 冷媒(ﾍﾟｱ)6.4 12.7 保8,10",
                                           u"13363 冷媒(ﾍﾟｱ)6.4 15.9 保8,10",
                                           u"13364 冷媒(ﾍﾟｱ)9.5 15.9 保8,10",
                                           u"13365 冷媒(ﾍﾟｱ)9.5 19.1 保8,10",
                                           u"13366 冷媒(ﾍﾟｱ)12  19   保10,10",
                                           u"13381 同上継手・接合材",
                                           u"13382 同上支持材",
                                           u""};
constinit const Family kFam13361{"13361", kLines13361, int(std::size(kLines13361)), nullptr, 0, 0, nullptr,
                                 0};

constexpr const char16_t* kLines13391[] = {u"13391 化粧ｶﾊﾞ300w歩路",
                                           u"13392 化粧ｶﾊﾞ450w歩路",
                                           u"13393 化粧ｶﾊﾞ600w歩路",
                                           u"13394 化粧ｶﾊﾞ900w歩路",
                                           u"13398 同上継手・接合材",
                                           u"13399 同上支持材",
                                           u""};
constinit const Family kFam13391{"13391", kLines13391, int(std::size(kLines13391)), nullptr, 0, 0, nullptr,
                                 0};

// The material changes with the width: 75w, 100w and 140w are 塩ビ and 300w is 鋼板. The second blank
// after 75w only aligns that column.
constexpr const char16_t* kLines13401[] = {u"13401 冷媒ｶﾊﾞ75w  塩ビ",
                                           u"13402 冷媒ｶﾊﾞ100w 塩ビ",
                                           u"13403 冷媒ｶﾊﾞ140w 塩ビ",
                                           u"13404 冷媒ｶﾊﾞ300w 鋼板",
                                           u"13411 同上継手・接合材",
                                           u"13412 同上支持材",
                                           u""};
constinit const Family kFam13401{"13401", kLines13401, int(std::size(kLines13401)), nullptr, 0, 0, nullptr,
                                 0};

constexpr const char16_t* kLines13601[] = {
    u"13601 ｶﾞｽﾌﾚｷ SUS 8",  u"13602 ｶﾞｽﾌﾚｷ SUS 10",    u"13603 ｶﾞｽﾌﾚｷ SUS 15", u"13604 ｶﾞｽﾌﾚｷ SUS 20",
    u"13605 ｶﾞｽﾌﾚｷ SUS 25", u"13621 同上継手・接合材", u"13622 同上支持材",    u""};
constinit const Family kFam13601{"13601", kLines13601, int(std::size(kLines13601)), nullptr, 0, 0, nullptr,
                                 0};

// Has 22, 28 and 36 but not the 25 of family 11181, so the two lists of さや管 cannot be matched by
// index: 28 is index 2 there and index 1 here.
constexpr const char16_t* kLines13691[] = {u"13691 ｶﾞｽﾌさや管22", u"13692 ｶﾞｽﾌさや管28",
                                           u"13693 ｶﾞｽﾌさや管36", u"13710 同上継手・接合材",
                                           u"13711 同上支持材",   u""};
constinit const Family kFam13691{"13691", kLines13691, int(std::size(kLines13691)), nullptr, 0, 0, nullptr,
                                 0};

constexpr const char16_t* kLines13811[] = {u"13811 ｶﾞｽ被覆管PLS 15",  u"13812 ｶﾞｽ被覆管PLS 20",
                                           u"13813 ｶﾞｽ被覆管PLS 25",  u"13814 ｶﾞｽ被覆管PLS 32",
                                           u"13815 ｶﾞｽ被覆管PLS 40",  u"13816 ｶﾞｽ被覆管PLS 50",
                                           u"13817 ｶﾞｽ被覆管PLS 65",  u"13818 ｶﾞｽ被覆管PLS 80",
                                           u"13819 ｶﾞｽ被覆管PLS 100", u"13821 ｶﾞｽ被覆管PLS 150",
                                           u"13822 ｶﾞｽ被覆管PLS 200", u"13831 同上継手・接合材",
                                           u"13832 同上支持材",       u""};
// Indices 8 and 9 go from 100 straight to 150, since this range has no 125. The code 13820 is
// skipped at the same point, yet the indices stay consecutive because they count array entries.
// 125 equals no pair here, while kCuts11951 holds it as {9, 125}.
constexpr SizeCut kCuts13811[] = {{3, 32}, {4, 40}, {5, 50}, {6, 65}, {7, 80}, {8, 100}, {9, 150}};
// The eleven sizes occupy 13811 to 13822, a span of twelve codes with one unused, so the end index
// 11 has to be counted from the array and not from the codes.
constinit const Family kFam13811{
    "13811", kLines13811, int(std::size(kLines13811)), kCuts13811, int(std::size(kCuts13811)), 11, nullptr,
    0};

// Codes are left out where sizes are missing: 13905 falls between 30 and 50, and 13907 between 50
// and 75. There is no size table, so filling such a gap changes only this array; the count follows
// by itself.
constexpr const char16_t* kLines13903[] = {
    u"13903 ｶﾞｽ ﾎﾟﾘGPE 25",  u"13904 ｶﾞｽ ﾎﾟﾘGPE 30",    u"13906 ｶﾞｽ ﾎﾟﾘGPE 50",
    u"13908 ｶﾞｽ ﾎﾟﾘGPE 75",  u"13909 ｶﾞｽ ﾎﾟﾘGPE 100",   u"13910 ｶﾞｽ ﾎﾟﾘGPE 150",
    u"13911 ｶﾞｽ ﾎﾟﾘGPE 200", u"13921 同上継手・接合材", u""};
constinit const Family kFam13903{"13903", kLines13903, int(std::size(kLines13903)), nullptr, 0, 0, nullptr,
                                 0};

// Lists the sizes of the GPE pipes above without 25, and has neither joints nor supports lines, so
// the six items are followed directly by the blank.
constexpr const char16_t* kLines13925[] = {u"13925 PE直埋BV 30",
                                           u"13926 PE直埋BV 50",
                                           u"13927 PE直埋BV 75",
                                           u"13928 PE直埋BV 100",
                                           u"13929 PE直埋BV 150",
                                           u"13930 PE直埋BV 200",
                                           u""};
constinit const Family kFam13925{"13925", kLines13925, int(std::size(kLines13925)), nullptr, 0, 0, nullptr,
                                 0};

constexpr const char16_t* kLines14032[] = {u"14032 GV 5K 20",  u"14033 GV 5K 25",  u"14034 GV 5K 32",
                                           u"14035 GV 5K 40",  u"14036 GV 5K 50",  u"14037 GV 5K 65",
                                           u"14038 GV 5K 80",  u"14039 GV 5K 100", u"14040 GV 5K 125",
                                           u"14041 GV 5K 150", u"14042 GV 5K 200", u""};
// No code is skipped in this family, so here the index does equal the code minus the key: 14041 −
// 14032 = 9, the pair {9, 150}. Families such as 12352 show that this cannot be relied on in
// general.
constexpr SizeCut kCuts14032[] = {{2, 32}, {3, 40}, {4, 50}, {5, 65}, {6, 80}, {7, 100}, {8, 125}, {9, 150}};
// The valve families have no joints or supports lines, so the end index 11 is the position of the
// closing blank, and the line count is just one more, 12.
constinit const Family kFam14032{
    "14032", kLines14032, int(std::size(kLines14032)), kCuts14032, int(std::size(kCuts14032)), 11, nullptr,
    0};

// The same eleven sizes as the 5K valves with codes 30 higher; only the rating in the text
// differs, so the size table is the same as well.
constexpr const char16_t* kLines14062[] = {u"14062 GV 10K 20",  u"14063 GV 10K 25",  u"14064 GV 10K 32",
                                           u"14065 GV 10K 40",  u"14066 GV 10K 50",  u"14067 GV 10K 65",
                                           u"14068 GV 10K 80",  u"14069 GV 10K 100", u"14070 GV 10K 125",
                                           u"14071 GV 10K 150", u"14072 GV 10K 200", u""};
constexpr SizeCut kCuts14062[] = {{2, 32}, {3, 40}, {4, 50}, {5, 65}, {6, 80}, {7, 100}, {8, 125}, {9, 150}};
constinit const Family kFam14062{
    "14062", kLines14062, int(std::size(kLines14062)), kCuts14062, int(std::size(kCuts14062)), 11, nullptr,
    0};

constexpr const char16_t* kLines14092[] = {u"14092 GV 16K 20",
                                           u"14093 GV 16K 25",
                                           u"14094 GV 16K 32",
                                           u"14095 GV 16K 40",
                                           u"14096 GV 16K 50",
                                           u"14097 GV 16K 65",
                                           u"14098 GV 16K 80",
                                           u"14099 GV 16K 100",
                                           u"14100 GV 16K 125",
                                           u"14101 GV 16K 150",
                                           u""};
// The 16K range stops at 150, so the last pair is {8, 125} where the 10K table has {9, 150}.
// Adding a 200 line in the manner of the other GV families would mean adding {9, 150} here and
// raising the end index from 10 to 11.
constexpr SizeCut kCuts14092[] = {{2, 32}, {3, 40}, {4, 50}, {5, 65}, {6, 80}, {7, 100}, {8, 125}};
constinit const Family kFam14092{
    "14092", kLines14092, int(std::size(kLines14092)), kCuts14092, int(std::size(kCuts14092)), 10, nullptr,
    0};

// The suffix changes with the size: 20 to 50 read (ｺｱ), and 65 and up read (nｺｰﾄ). The rating and
// the size are written without a blank, as in 10K20, so the digits after K are the size.
constexpr const char16_t* kLines14152[] = {
    u"14152 GV 10K20 (ｺｱ)",    u"14153 GV 10K25 (ｺｱ)",    u"14154 GV 10K32 (ｺｱ)",
    u"14155 GV 10K40 (ｺｱ)",    u"14156 GV 10K50 (ｺｱ)",    u"14157 GV 10K65 (nｺｰﾄ)",
    u"14158 GV 10K80 (nｺｰﾄ)",  u"14159 GV 10K100 (nｺｰﾄ)", u"14160 GV 10K125 (nｺｰﾄ)",
    u"14161 GV 10K150 (nｺｰﾄ)", u"14162 GV 10K200 (nｺｰﾄ)", u""};
// Pairs mark sizes only. The change of suffix between 50 and 65 falls at {5, 65}, but nothing in
// the pair sets it apart from its neighbours.
constexpr SizeCut kCuts14152[] = {{2, 32}, {3, 40}, {4, 50}, {5, 65}, {6, 80}, {7, 100}, {8, 125}, {9, 150}};
constinit const Family kFam14152{
    "14152", kLines14152, int(std::size(kLines14152)), kCuts14152, int(std::size(kCuts14152)), 11, nullptr,
    0};

constexpr const char16_t* kLines14182[] = {
    u"14182 GV(sus)10K20",  u"14183 GV(sus)10K25",  u"14184 GV(sus)10K32",  u"14185 GV(sus)10K40",
    u"14186 GV(sus)10K50",  u"14187 GV(sus)10K65",  u"14188 GV(sus)10K80",  u"14189 GV(sus)10K100",
    u"14190 GV(sus)10K125", u"14191 GV(sus)10K150", u"14192 GV(sus)10K200", u""};
// Holds the same pairs as the tables of 14062 and 14152, because all three families run from 20 to
// 200 in the same eleven steps. The difference between them is in the names, not in the indices.
constexpr SizeCut kCuts14182[] = {{2, 32}, {3, 40}, {4, 50}, {5, 65}, {6, 80}, {7, 100}, {8, 125}, {9, 150}};
constinit const Family kFam14182{
    "14182", kLines14182, int(std::size(kLines14182)), kCuts14182, int(std::size(kCuts14182)), 11, nullptr,
    0};

constexpr const char16_t* kLines14252[] = {u"14252 減圧弁 20",
                                           u"14253 減圧弁 25",
                                           u"14254 減圧弁 32",
                                           u"14255 減圧弁 40",
                                           u"14256 減圧弁 50",
                                           u"14257 減圧弁 65",
                                           u"14258 減圧弁 80",
                                           u"14259 減圧弁 100",
                                           u"14260 減圧弁 l25",
                                           u"14261 減圧弁 l5O",
                                           u""};
constexpr SizeCut kCuts14252[] = {{2, 32}, {3, 40}, {4, 50}, {5, 65}, {6, 80}, {7, 100}, {8, 125}};
// Ten sizes from 20 to 150 precede the closing blank at index 10. Of these, 20, 25 and 150 have no
// pair.
constinit const Family kFam14252{
    "14252", kLines14252, int(std::size(kLines14252)), kCuts14252, int(std::size(kCuts14252)), 10, nullptr,
    0};

// CV names write the rating with a small k, as in 10k20, while GV names use a capital K. A
// case-sensitive search for one form misses the other.
constexpr const char16_t* kLines14292[] = {u"14292 CV 10k20",
                                           u"14293 CV 10k25",
                                           u"14294 CV 10k32",
                                           u"14295 CV 10k40",
                                           u"14296 CV 10k50",
                                           u"14297 CV 10k65",
                                           u"14298 CV 10k80",
                                           u"14299 CV 10k100",
                                           u"14300 CV 10k125",
                                           u"14301 CV 10k150",
                                           u""};
constexpr SizeCut kCuts14292[] = {{2, 32}, {3, 40}, {4, 50}, {5, 65}, {6, 80}, {7, 100}, {8, 125}};
constinit const Family kFam14292{
    "14292", kLines14292, int(std::size(kLines14292)), kCuts14292, int(std::size(kCuts14292)), 10, nullptr,
    0};

constexpr const char16_t* kLines14323[] = {
    u"14323 CV 16k25", u"14324 CV 16k32",  u"14325 CV 16k40",  u"14326 CV 16k50",  u"14327 CV 16k65",
    u"14328 CV 16k80", u"14329 CV 16k100", u"14330 CV 16k125", u"14331 CV 16k150", u""};
// The 16k range has no 20, so each size is one index lower than in kCuts14292: 125 is {7, 125}
// here and {8, 125} there.
constexpr SizeCut kCuts14323[] = {{1, 32}, {2, 40}, {3, 50}, {4, 65}, {5, 80}, {6, 100}, {7, 125}};
constinit const Family kFam14323{
    "14323", kLines14323, int(std::size(kLines14323)), kCuts14323, int(std::size(kCuts14323)), 9, nullptr, 0};

constexpr const char16_t* kLines14473[] = {u"14473 凍結防止ﾋｰﾀｰ 2m", u"14474 凍結防止ﾋｰﾀｰ 3m",
                                           u"14475 凍結防止ﾋｰﾀｰ 6m", u""};
constinit const Family kFam14473{"14473", kLines14473, int(std::size(kLines14473)), nullptr, 0, 0, nullptr,
                                 0};

// Three kinds of valve stand together without a blank between them, and the sizes start again at
// 20 for each: 20 is 14491, 14494 and 14502. One rising list of size pairs could not describe that
// order, and the family has none.
constexpr const char16_t* kLines14491[] = {
    u"14491 住戸減圧弁  20", u"14494 自動ｴｱｰ抜弁 20", u"14495 自動ｴｱｰ抜弁 25", u"14502 逃し弁 20",
    u"14503 逃し弁 25",      u"14504 逃し弁 32",      u"14505 逃し弁 40",      u""};
constinit const Family kFam14491{"14491", kLines14491, int(std::size(kLines14491)), nullptr, 0, 0, nullptr,
                                 0};

constexpr const char16_t* kLines14511[] = {
    u"14511 ｳｫﾀｰﾍﾞｽﾄ VP30A",  u"14512 ｳｫﾀｰﾍﾞｽﾄ VP40A",   u"14513 ｳｫﾀｰﾍﾞｽﾄ VP50A",
    u"14514 ｳｫﾀｰﾍﾞｽﾄ VP65A",  u"14515 ｳｫﾀｰﾍﾞｽﾄ VP100A",  u"",
    u"14521 ｳｫﾀｰﾍﾞｽﾄ SGP30A", u"14522 ｳｫﾀｰﾍﾞｽﾄ SGP40A",  u"14523 ｳｫﾀｰﾍﾞｽﾄ SGP50A",
    u"14524 ｳｫﾀｰﾍﾞｽﾄ SGP65A", u"14525 ｳｫﾀｰﾍﾞｽﾄ SGP100A", u""};
constinit const Family kFam14511{"14511", kLines14511, int(std::size(kLines14511)), nullptr, 0, 0, nullptr,
                                 0};

// No empty line closes this family, unlike the valves above, so whatever is appended after it
// follows 14554 without a gap.
constexpr const char16_t* kLines14542[] = {
    u"14542 FJ SUS 20",  u"14543 FJ SUS 25",  u"14544 FJ SUS 32",  u"14545 FJ SUS 40",  u"14546 FJ SUS 50",
    u"14547 FJ SUS 65",  u"14548 FJ SUS 80",  u"14549 FJ SUS 100", u"14550 FJ SUS 125", u"14551 FJ SUS 150",
    u"14552 FJ SUS 200", u"14553 FJ SUS 250", u"14554 FJ SUS 300"};
constexpr SizeCut kCuts14542[] = {{2, 32},  {3, 40},  {4, 50},  {5, 65},   {6, 80},
                                  {7, 100}, {8, 125}, {9, 150}, {10, 200}, {11, 250}};
// Count and end index are both 13, because every entry is a size and nothing follows the run. If a
// closing blank were added, std::size would become 14 while the end index would have to stay 13.
constinit const Family kFam14542{
    "14542", kLines14542, int(std::size(kLines14542)), kCuts14542, int(std::size(kCuts14542)), 13, nullptr,
    0};

constexpr const char16_t* kLines14583[] = {u"14583 FJ ｺﾞﾑ 25",  u"14584 FJ ｺﾞﾑ 32",  u"14585 FJ ｺﾞﾑ 40",
                                           u"14586 FJ ｺﾞﾑ 50",  u"14587 FJ ｺﾞﾑ 65",  u"14588 FJ ｺﾞﾑ 80",
                                           u"14589 FJ ｺﾞﾑ 100", u"14590 FJ ｺﾞﾑ 125", u"14591 FJ ｺﾞﾑ 150",
                                           u"14592 FJ ｺﾞﾑ 200", u"14593 FJ ｺﾞﾑ 250", u"14594 FJ ｺﾞﾑ 300"};
// This range starts at 25 where the SUS joints start at 20, so 32 is index 1 here and index 2 in
// kCuts14542, and the later sizes keep the same shift of one.
constexpr SizeCut kCuts14583[] = {{1, 32},  {2, 40},  {3, 50},  {4, 65},  {5, 80},
                                  {6, 100}, {7, 125}, {8, 150}, {9, 200}, {10, 250}};
constinit const Family kFam14583{
    "14583", kLines14583, int(std::size(kLines14583)), kCuts14583, int(std::size(kCuts14583)), 12, nullptr,
    0};

// Three groups are parted by blanks at indices 7 and 15: J10k at 300L, J10k at 400L, and J20k. In
// the last group the length changes with the size, 300L for 65 and 400L from 80 up, so the length
// has to be read from each line. The blank before the size disappears once it has three digits:
// "J10k 80" but "J10k100".
constexpr const char16_t* kLines14615[] = {u"14615 FJ J10k 40×300L", u"14616 FJ J10k 50×300L",
                                           u"14617 FJ J10k 65×300L", u"14618 FJ J10k 80×300L",
                                           u"14619 FJ J10k100×300L", u"14620 FJ J10k125×300L",
                                           u"14621 FJ J10k150×300L", u"",
                                           u"14625 FJ J10k 40×400L", u"14626 FJ J10k 50×400L",
                                           u"14627 FJ J10k 65×400L", u"14628 FJ J10k 80×400L",
                                           u"14629 FJ J10k100×400L", u"14630 FJ J10k125×400L",
                                           u"14631 FJ J10k150×400L", u"",
                                           u"14637 FJ J20k 65×300L", u"14638 FJ J20k 80×400L",
                                           u"14639 FJ J20k100×400L", u"14640 FJ J20k125×400L",
                                           u"14641 FJ J20k150×400L", u""};
constinit const Family kFam14615{"14615", kLines14615, int(std::size(kLines14615)), nullptr, 0, 0, nullptr,
                                 0};

// This list and the 排水, ガス and 消火 lists after it have no closing blank, so if they are appended
// one after another they read as a single block of 免震 items.
constexpr const char16_t* kLines14651[] = {
    u"14651 免震 給水 J10k 20A 架台共", u"14652 免震 給水 J10k 50A 架台共",
    u"14653 免震 給水 J10k 100A 架台共", u"14654 免震 給水 J10k 150A 架台共"};
constinit const Family kFam14651{"14651", kLines14651, int(std::size(kLines14651)), nullptr, 0, 0, nullptr,
                                 0};

// These names carry no J rating, unlike those of the three other 免震 families, so a rating cannot
// be expected at a fixed place in the text. The extra blanks before 50A align it with the
// three-digit sizes.
constexpr const char16_t* kLines14661[] = {u"14661 免震 排水   50A 架台共", u"14662 免震 排水 100A 架台共",
                                           u"14663 免震 排水 150A 架台共", u"14664 免震 排水 200A 架台共",
                                           u"14665 免震 排水 250A 架台共"};
constinit const Family kFam14661{"14661", kLines14661, int(std::size(kLines14661)), nullptr, 0, 0, nullptr,
                                 0};

// ガス is written here in full-width kana, while the other gas lines use half-width ｶﾞｽ. The
// full-width form takes two char16_t units and the half-width form three, because the voicing mark
// is a character of its own. An exact search for one form does not find the other.
constexpr const char16_t* kLines14671[] = {
    u"14671 免震 ガス J10k  50A 架台共", u"14672 免震 ガス J10k 100A 架台共",
    u"14673 免震 ガス J10k 150A 架台共", u"14674 免震 ガス J10k 200A 架台共"};
constinit const Family kFam14671{"14671", kLines14671, int(std::size(kLines14671)), nullptr, 0, 0, nullptr,
                                 0};

// J10k and J16k items follow each other without a blank. The code 14684 is left out between them,
// so 14685 is index 3 and not 4.
constexpr const char16_t* kLines14681[] = {
    u"14681 免震 消火 J10k  50A 架台共", u"14682 免震 消火 J10k 100A 架台共",
    u"14683 免震 消火 J10k 150A 架台共", u"14685 免震 消火 J16k  50A 架台共",
    u"14686 免震 消火 J16k 100A 架台共", u"14687 免震 消火 J16k 150A 架台共"};
constinit const Family kFam14681{"14681", kLines14681, int(std::size(kLines14681)), nullptr, 0, 0, nullptr,
                                 0};

constexpr const char16_t* kLines14691[] = {u"14691 遮音ｼｰﾄ巻工事  80φ", u"14692 遮音ｼｰﾄ巻工事 100φ",
                                           u"14693 遮音ｼｰﾄ巻工事 125φ"};
constinit const Family kFam14691{"14691", kLines14691, int(std::size(kLines14691)), nullptr, 0, 0, nullptr,
                                 0};

constexpr const char16_t* kLines14712[] = {
    u"14712 保温 20",  u"14713 保温 25",  u"14714 保温 32",  u"14715 保温 40",  u"14716 保温 50",
    u"14717 保温 65",  u"14718 保温 80",  u"14719 保温 100", u"14720 保温 125", u"14721 保温 150",
    u"14722 保温 200", u"14723 保温 250", u"14724 保温 300", u"14725 保温 350"};
// The pairs stop at 250, so both 300 and 350 come after the last one; the pipe and valve tables
// above leave just their largest size unpaired.
constexpr SizeCut kCuts14712[] = {{2, 32},  {3, 40},  {4, 50},  {5, 65},   {6, 80},
                                  {7, 100}, {8, 125}, {9, 150}, {10, 200}, {11, 250}};
// All fourteen entries are sizes and there is no closing blank, so the end index 14 equals the
// line count.
constinit const Family kFam14712{
    "14712", kLines14712, int(std::size(kLines14712)), kCuts14712, int(std::size(kCuts14712)), 14, nullptr,
    0};

// The two groups differ in length: RW 50t runs from 100 to 350 with six lines, GW 25t goes on to
// 400 with seven. With the blank at index 6 that makes 14 entries, and the last one is an item,
// not a blank.
constexpr const char16_t* kLines14781[] = {u"14781 保温断熱 100 RW 50t",
                                           u"14782 保温断熱 150 RW 50t",
                                           u"14783 保温断熱 200 RW 50t",
                                           u"14784 保温断熱 250 RW 50t",
                                           u"14785 保温断熱 300 RW 50t",
                                           u"14786 保温断熱 350 RW 50t",
                                           u"",
                                           u"14791 保温 100 GW 25t",
                                           u"14792 保温 150 GW 25t",
                                           u"14793 保温 200 GW 25t",
                                           u"14794 保温 250 GW 25t",
                                           u"14795 保温 300 GW 25t",
                                           u"14796 保温 350 GW 25t",
                                           u"14797 保温 400 GW 25t"};
constinit const Family kFam14781{"14781", kLines14781, int(std::size(kLines14781)), nullptr, 0, 0, nullptr,
                                 0};

// Three groups of two, with 50t before 25t in each and blanks at indices 2, 5 and 8. The last
// group has no SPﾀﾞｸﾄ in its names, so "保温 GW 50t" is a different item from 14861 and not a
// shortened form of it.
constexpr const char16_t* kLines14821[] = {u"14821 保温 SPﾀﾞｸﾄ RW 50t", u"14822 保温 SPﾀﾞｸﾄ RW 25t", u"",
                                           u"14861 保温 SPﾀﾞｸﾄ GW 50t", u"14862 保温 SPﾀﾞｸﾄ GW 25t", u"",
                                           u"14871 保温 GW 50t",        u"14872 保温 GW 25t",        u""};
constinit const Family kFam14821{"14821", kLines14821, int(std::size(kLines14821)), nullptr, 0, 0, nullptr,
                                 0};

constexpr const char16_t* kLines15281[] = {u"15281 ﾎﾞｰﾙﾀｯﾌﾟ 13",
                                           u"15282 ﾎﾞｰﾙﾀｯﾌﾟ 20",
                                           u"15283 ﾎﾞｰﾙﾀｯﾌﾟ 25",
                                           u"15284 ﾎﾞｰﾙﾀｯﾌﾟ 30",
                                           u"15285 ﾎﾞｰﾙﾀｯﾌﾟ 40",
                                           u"15286 ﾎﾞｰﾙﾀｯﾌﾟ 50",
                                           u""};
constinit const Family kFam15281{"15281", kLines15281, int(std::size(kLines15281)), nullptr, 0, 0, nullptr,
                                 0};

// A missing size does not have to leave a gap in the codes: 15316 is 50 and the very next code,
// 15317, is 80. In the GPE gas pipes above, the missing sizes do leave gaps.
constexpr const char16_t* kLines15313[] = {u"15313 定水位弁 FMV 25",
                                           u"15314 定水位弁 FMV 32",
                                           u"15315 定水位弁 FMV 40",
                                           u"15316 定水位弁 FMV 50",
                                           u"15317 定水位弁 FMV 80",
                                           u"15318 定水位弁 FMV 100",
                                           u""};
constinit const Family kFam15313{"15313", kLines15313, int(std::size(kLines15313)), nullptr, 0, 0, nullptr,
                                 0};

// The valves are listed by exact size but the boxes by upper limit, 以下 meaning "or less". By these
// limits a valve of 80 is above 50以下 and falls under 15362, 100以下. The blank at index 7 parts the
// two groups.
constexpr const char16_t* kLines15342[] = {u"15342 止水弁 J10k 20",    u"15343 止水弁 J10k 25",
                                           u"15344 止水弁 J10k 32",    u"15345 止水弁 J10k 40",
                                           u"15346 止水弁 J10k 50",    u"15347 止水弁 J10k 80",
                                           u"15348 止水弁 J10k 100",   u"",
                                           u"15361 止水弁BOX 50以下",  u"15362 止水弁BOX 100以下",
                                           u"15363 止水弁BOX 150以下", u""};
constinit const Family kFam15342{"15342", kLines15342, int(std::size(kLines15342)), nullptr, 0, 0, nullptr,
                                 0};

constexpr const char16_t* kLines15401[] = {
    u"15401 量水器 13(貸与品)", u"15402 量水器 20(貸与品)",  u"15403 量水器 25(貸与品)",
    u"15404 量水器 32(貸与品)", u"15405 量水器 40(貸与品)",  u"15406 量水器 50(貸与品)",
    u"15407 量水器 75(貸与品)", u"15408 量水器 100(貸与品)", u""};
// The families 15431, 15441 and 15451 below use the same eight sizes from 13 to 100 in the same
// order, so an index means the same size in all four: {3, 32} is 15404, 15434, 15444 and 15454.
constexpr SizeCut kCuts15401[] = {{3, 32}, {4, 40}, {5, 50}, {6, 75}};
constinit const Family kFam15401{
    "15401", kLines15401, int(std::size(kLines15401)), kCuts15401, int(std::size(kCuts15401)), 8, nullptr, 0};

// Graded by range instead of by single size, so one line serves several: 25 and 32 both belong to
// 15412. An index from the meter list 15401 has no meaning here, and the family has no size table.
constexpr const char16_t* kLines15411[] = {u"15411 量水器BOX 既製   ～20", u"15412 量水器BOX 既製 25～32",
                                           u"15413 量水器BOX 既製 40～65", u"15414 量水器BOX 既製 80～100",
                                           u""};
constinit const Family kFam15411{"15411", kLines15411, int(std::size(kLines15411)), nullptr, 0, 0, nullptr,
                                 0};

constexpr const char16_t* kLines15431[] = {
    u"15431 量水器BOX設置費 13", u"15432 量水器BOX設置費 20",  u"15433 量水器BOX設置費 25",
    u"15434 量水器BOX設置費 32", u"15435 量水器BOX設置費 40",  u"15436 量水器BOX設置費 50",
    u"15437 量水器BOX設置費 75", u"15438 量水器BOX設置費 100", u""};
// The installation cost is listed per size even though the boxes themselves are listed by range,
// which is why this family has pairs and 15411 has none.
constexpr SizeCut kCuts15431[] = {{3, 32}, {4, 40}, {5, 50}, {6, 75}};
constinit const Family kFam15431{
    "15431", kLines15431, int(std::size(kLines15431)), kCuts15431, int(std::size(kCuts15431)), 8, nullptr, 0};

constexpr const char16_t* kLines15441[] = {
    u"15441 給水本管接続費 13", u"15442 給水本管接続費 20",  u"15443 給水本管接続費 25",
    u"15444 給水本管接続費 32", u"15445 給水本管接続費 40",  u"15446 給水本管接続費 50",
    u"15447 給水本管接続費 75", u"15448 給水本管接続費 100", u""};
constexpr SizeCut kCuts15441[] = {{3, 32}, {4, 40}, {5, 50}, {6, 75}};
constinit const Family kFam15441{
    "15441", kLines15441, int(std::size(kLines15441)), kCuts15441, int(std::size(kCuts15441)), 8, nullptr, 0};

constexpr const char16_t* kLines15451[] = {
    u"15451 給水管布設工事(材工) 13", u"15452 給水管布設工事(材工) 20",  u"15453 給水管布設工事(材工) 25",
    u"15454 給水管布設工事(材工) 32", u"15455 給水管布設工事(材工) 40",  u"15456 給水管布設工事(材工) 50",
    u"15457 給水管布設工事(材工) 75", u"15458 給水管布設工事(材工) 100", u""};
// The last of four equal tables. A size added to the whole group has to be entered in each
// family's lines and pairs, and each end index raised from 8.
constexpr SizeCut kCuts15451[] = {{3, 32}, {4, 40}, {5, 50}, {6, 75}};
constinit const Family kFam15451{
    "15451", kLines15451, int(std::size(kLines15451)), kCuts15451, int(std::size(kCuts15451)), 8, nullptr, 0};

// The first line has no size at all, so 50 is index 1 and not 0. After the sizes comes an inner
// blank at index 6 and then a different item, 15511, at index 7.
constexpr const char16_t* kLines15501[] = {u"15501 引込ｶﾞｽ遮断装置 BOX共",
                                           u"15502 引込ｶﾞｽ遮断装置 BOX共 50",
                                           u"15503 引込ｶﾞｽ遮断装置 BOX共 80",
                                           u"15504 引込ｶﾞｽ遮断装置 BOX共 100",
                                           u"15505 引込ｶﾞｽ遮断装置 BOX共 150",
                                           u"15506 引込ｶﾞｽ遮断装置 BOX共 200",
                                           u"",
                                           u"15511 ｶﾞｽ緊急遮断弁",
                                           u""};
// The first pair is at index 2, behind the unsized line and the 50. Unlike the other tables here,
// this one gives the largest size a pair, {5, 200}; the entries after it are the inner blank and
// 15511.
constexpr SizeCut kCuts15501[] = {{2, 80}, {3, 100}, {4, 150}, {5, 200}};
// The end index 8 is the closing blank, not the end of the sizes, whose last entry is index 5. The
// inner blank and 15511 thus lie inside the range, and replacing 8 by the number of sizes would
// leave them out.
constinit const Family kFam15501{
    "15501", kLines15501, int(std::size(kLines15501)), kCuts15501, int(std::size(kCuts15501)), 8, nullptr, 0};

// The number is a volume in m3. Lines up to 7m3 are 家庭用 and those from 10m3 up are 業務, with no
// blank at the change between indices 4 and 5.
constexpr const char16_t* kLines15521[] = {
    u"15521 GASﾒｰﾀ 1m3 家庭用", u"15522 GASﾒｰﾀ 2m3 家庭用", u"15523 GASﾒｰﾀ 3m3 家庭用",
    u"15524 GASﾒｰﾀ 5m3 家庭用", u"15525 GASﾒｰﾀ 7m3 家庭用", u"15526 GASﾒｰﾀ 10m3 業務",
    u"15527 GASﾒｰﾀ 15m3 業務",  u"15528 GASﾒｰﾀ 30m3 業務",  u"15529 GASﾒｰﾀ 50m3 業務",
    u"15530 GASﾒｰﾀ 90m3 業務",  u"15531 GASﾒｰﾀ 120m3 業務", u""};
constinit const Family kFam15521{"15521", kLines15521, int(std::size(kLines15521)), nullptr, 0, 0, nullptr,
                                 0};

constexpr const char16_t* kLines15542[] = {
    u"15542 分岐ﾊﾞﾙﾌﾞ 20",  u"15543 分岐ﾊﾞﾙﾌﾞ 25",  u"15544 分岐ﾊﾞﾙﾌﾞ 32",
    u"15545 分岐ﾊﾞﾙﾌﾞ 40",  u"15546 分岐ﾊﾞﾙﾌﾞ 50",  u"15548 分岐ﾊﾞﾙﾌﾞ 80",
    u"15549 分岐ﾊﾞﾙﾌﾞ 100", u"15550 分岐ﾊﾞﾙﾌﾞ 150", u""};
// 80 is index 5 although its code 15548 is six above the key, because 15547 is skipped. Taking the
// index from the code would give 6, which is the line for 100.
constexpr SizeCut kCuts15542[] = {{2, 32}, {3, 40}, {4, 50}, {5, 80}, {6, 100}};
constinit const Family kFam15542{
    "15542", kLines15542, int(std::size(kLines15542)), kCuts15542, int(std::size(kCuts15542)), 8, nullptr, 0};

constexpr const char16_t* kLines15552[] = {u"15552 ﾒｰﾀｰｺｯｸ 20",
                                           u"15553 ﾒｰﾀｰｺｯｸ 25",
                                           u"15554 ﾒｰﾀｰｺｯｸ 32",
                                           u"15555 ﾒｰﾀｰｺｯｸ 40",
                                           u"15556 ﾒｰﾀｰｺｯｸ 50",
                                           u"15558 ﾒｰﾀｰｺｯｸ 80",
                                           u""};
// Three pairs serve six sizes: 20 and 25 come before the first pair, and 80 after the last has
// none.
constexpr SizeCut kCuts15552[] = {{2, 32}, {3, 40}, {4, 50}};
constinit const Family kFam15552{
    "15552", kLines15552, int(std::size(kLines15552)), kCuts15552, int(std::size(kCuts15552)), 6, nullptr, 0};

constexpr const char16_t* kLines15562[] = {u"15562 分岐ｺｯｸ 20",
                                           u"15563 分岐ｺｯｸ 25",
                                           u"15564 分岐ｺｯｸ 32",
                                           u"15565 分岐ｺｯｸ 40",
                                           u"15566 分岐ｺｯｸ 50",
                                           u"15568 分岐ｺｯｸ 80",
                                           u""};
// Same positions as kCuts15552, since both families go from 20 to 50 and then to 80. The codes are
// ten higher here, and both skip the one that would stand between 50 and 80.
constexpr SizeCut kCuts15562[] = {{2, 32}, {3, 40}, {4, 50}};
constinit const Family kFam15562{
    "15562", kLines15562, int(std::size(kLines15562)), kCuts15562, int(std::size(kCuts15562)), 6, nullptr, 0};

// The ＵＩ in two of the names is in full-width letters, so a search for plain UI does not find
// them. 20A and 25A occur under both cock types, and only the part before the size tells 15585
// from 15588.
constexpr const char16_t* kLines15580[] = {u"15580 メータユニット",
                                           u"15585 ﾌﾚｷＵＩﾈｼﾞｺｯｸ 20A",
                                           u"15586 ﾌﾚｷＵＩﾈｼﾞｺｯｸ 25A",
                                           u"15587 ﾌﾚｷﾈｼﾞｺｯｸ 15A",
                                           u"15588 ﾌﾚｷﾈｼﾞｺｯｸ 20A",
                                           u"15589 ﾌﾚｷﾈｼﾞｺｯｸ 25A",
                                           u""};
constinit const Family kFam15580{"15580", kLines15580, int(std::size(kLines15580)), nullptr, 0, 0, nullptr,
                                 0};

// Six groups of pits, each followed by a blank, make 23 entries for 17 items. What varies inside a
// group differs: the first two groups keep 500 and change the height, while 排水桝 keeps 700H and
// changes the first dimension from 350 to 450.
constexpr const char16_t* kLines15601[] = {u"15601 ため桝 ｺﾝ蓋 500×650H",
                                           u"15602 ため桝 ｺﾝ蓋 500×750H",
                                           u"15603 ため桝 ｺﾝ蓋 500×950H",
                                           u"15604 ため桝 ｺﾝ蓋 500×1250H",
                                           u"",
                                           u"15621 ｲﾝﾊﾞｰﾄ桝 防臭蓋 500×650H",
                                           u"15622 ｲﾝﾊﾞｰﾄ桝 防臭蓋 500×750H",
                                           u"15623 ｲﾝﾊﾞｰﾄ桝 防臭蓋 500×950H",
                                           u"15624 ｲﾝﾊﾞｰﾄ桝 防臭蓋 500×1250H",
                                           u"",
                                           u"15631 雨水桝 樹脂製 400×400H",
                                           u"15632 雨水桝 樹脂製 400×600H",
                                           u"",
                                           u"15641 排水桝 樹脂製 350×700H",
                                           u"15642 排水桝 樹脂製 400×700H",
                                           u"15643 排水桝 樹脂製 450×700H",
                                           u"",
                                           u"15651 ﾄﾗｯﾌﾟ桝 樹脂製 350×500H",
                                           u"15652 ﾄﾗｯﾌﾟ桝 樹脂製 350×700H",
                                           u"",
                                           u"15661 ﾄﾞﾛｯﾌﾟ桝 樹脂製 350×300H",
                                           u"15662 ﾄﾞﾛｯﾌﾟ桝 樹脂製 350×500H",
                                           u""};
constinit const Family kFam15601{"15601", kLines15601, int(std::size(kLines15601)), nullptr, 0, 0, nullptr,
                                 0};

// Lines cover ranges, with a hyphen that has nothing on one side marking an open end: "- 450" has
// no lower limit and "2.2m-" no upper one. The unit changes inside the list, since 16003 runs from
// 750 to 1.5m, so both ends must be put in one unit before they are compared. The final number
// rises with the range, from 0.5 to 1.2.
constexpr const char16_t* kLines16001[] = {u"16001 角ﾀﾞｸﾄ    - 450 0.5", u"16002 角ﾀﾞｸﾄ 450- 750 0.6",
                                           u"16003 角ﾀﾞｸﾄ 750-1.5m 0.8", u"16004 角ﾀﾞｸﾄ 1.5-2.2m 1.0",
                                           u"16005 角ﾀﾞｸﾄ 2.2m-    1.2", u""};
constinit const Family kFam16001{"16001", kLines16001, int(std::size(kLines16001)), nullptr, 0, 0, nullptr,
                                 0};

constexpr const char16_t* kLines16051[] = {
    u"16051 SPD 100", u"16052 SPD 150", u"16053 SPD 200",          u"16054 SPD 250",    u"16055 SPD 300",
    u"16056 SPD 350", u"16057 SPD 400", u"16061 同上継手・接合材", u"16062 同上支持材", u""};
constinit const Family kFam16051{"16051", kLines16051, int(std::size(kLines16051)), nullptr, 0, 0, nullptr,
                                 0};

constexpr const char16_t* kLines16111[] = {
    u"16111 ﾌﾚｷﾀﾞｸﾄ 100保",    u"16112 ﾌﾚｷﾀﾞｸﾄ 150保", u"16113 ﾌﾚｷﾀﾞｸﾄ 200保",
    u"16114 ﾌﾚｷﾀﾞｸﾄ 250保",    u"16115 ﾌﾚｷﾀﾞｸﾄ 300保", u"16116 ﾌﾚｷﾀﾞｸﾄ 400保",
    u"16121 同上継手・接合材", u"16122 同上支持材",    u""};
// The range jumps from 300 to 400, so {4, 300} is the last pair and 400 at index 5 has none. The
// names write 保 directly after the number, while the pairs hold the number alone.
constexpr SizeCut kCuts16111[] = {{1, 150}, {2, 200}, {3, 250}, {4, 300}};
constinit const Family kFam16111{
    "16111", kLines16111, int(std::size(kLines16111)), kCuts16111, int(std::size(kCuts16111)), 6, nullptr, 0};

// The diameter at the end does not identify a line, because neighbours share it in twos: 16151 and
// 16152 are both 150φ, the next two 200φ and the last two 250φ.
constexpr const char16_t* kLines16151[] = {u"16151 吹出ﾕﾆｯﾄ 290×150×265 150φ",
                                           u"16152 吹出ﾕﾆｯﾄ 370×150×265 150φ",
                                           u"16153 吹出ﾕﾆｯﾄ 470×150×330 200φ",
                                           u"16154 吹出ﾕﾆｯﾄ 640×150×330 200φ",
                                           u"16155 吹出ﾕﾆｯﾄ 760×150×375 250φ",
                                           u"16156 吹出ﾕﾆｯﾄ 880×150×375 250φ",
                                           u""};
constinit const Family kFam16151{"16151", kLines16151, int(std::size(kLines16151)), nullptr, 0, 0, nullptr,
                                 0};

// Sorted by the first dimension and then by the third, so neighbours can differ in the last number
// alone: 16174, 16175 and 16176 are all 350×350, with 300, 350 and 400. All three numbers are
// needed to pick a line.
constexpr const char16_t* kLines16171[] = {u"16171 ﾁｬﾝﾊﾞBOX 200×200×200", u"16172 ﾁｬﾝﾊﾞBOX 250×250×250",
                                           u"16173 ﾁｬﾝﾊﾞBOX 300×300×300", u"16174 ﾁｬﾝﾊﾞBOX 350×350×300",
                                           u"16175 ﾁｬﾝﾊﾞBOX 350×350×350", u"16176 ﾁｬﾝﾊﾞBOX 350×350×400",
                                           u"16177 ﾁｬﾝﾊﾞBOX 400×400×350", u"16178 ﾁｬﾝﾊﾞBOX 400×400×400",
                                           u"16179 ﾁｬﾝﾊﾞBOX 450×450×400", u"16180 ﾁｬﾝﾊﾞBOX 500×500×450",
                                           u"16181 ﾁｬﾝﾊﾞBOX 550×550×400", u"16182 ﾁｬﾝﾊﾞBOX 550×550×450",
                                           u"16183 ﾁｬﾝﾊﾞBOX 550×550×500", u"16184 ﾁｬﾝﾊﾞBOX 600×600×500",
                                           u"16185 ﾁｬﾝﾊﾞBOX 650×650×500", u""};
constinit const Family kFam16171{"16171", kLines16171, int(std::size(kLines16171)), nullptr, 0, 0, nullptr,
                                 0};

constexpr const char16_t* kLines16201[] = {u"16201 VHS 150×150",
                                           u"16202 VHS 200×200",
                                           u"16203 VHS 250×250",
                                           u"16204 VHS 300×200",
                                           u"16205 VHS 300×300",
                                           u"16206 VHS 350×350",
                                           u"16207 VHS 400×400",
                                           u"16208 VHS 450×450",
                                           u"16209 VHS 500×500",
                                           u"16210 VHS 600×600",
                                           u"",
                                           u"16281 VHS 250×250 BOX",
                                           u"16282 VHS 300×200 BOX",
                                           u"16283 VHS 300×300 BOX",
                                           u"16284 VHS 350×350 BOX",
                                           u"16285 VHS 400×400 BOX",
                                           u""};
constinit const Family kFam16201{"16201", kLines16201, int(std::size(kLines16201)), nullptr, 0, 0, nullptr,
                                 0};

// Matches the VHS family entry for entry, but the codes do not shift evenly: the plain group is 30
// higher, 16231 against 16201, and the BOX group only 10 higher, 16291 against 16281.
constexpr const char16_t* kLines16231[] = {u"16231 HS 150×150",
                                           u"16232 HS 200×200",
                                           u"16233 HS 250×250",
                                           u"16234 HS 300×200",
                                           u"16235 HS 300×300",
                                           u"16236 HS 350×350",
                                           u"16237 HS 400×400",
                                           u"16238 HS 450×450",
                                           u"16239 HS 500×500",
                                           u"16240 HS 600×600",
                                           u"",
                                           u"16291 HS 250×250 BOX",
                                           u"16292 HS 300×200 BOX",
                                           u"16293 HS 300×300 BOX",
                                           u"16294 HS 350×350 BOX",
                                           u"16295 HS 400×400 BOX",
                                           u""};
constinit const Family kFam16231{"16231", kLines16231, int(std::size(kLines16231)), nullptr, 0, 0, nullptr,
                                 0};

// The prefix changes with the group, C2 for the plain lines and E2 for those with BOX, and only C2
// goes on to 35. Both groups begin at 12.5, which a whole number cannot hold exactly.
constexpr const char16_t* kLines16261[] = {u"16261 C2 12.5",
                                           u"16262 C2 15",
                                           u"16263 C2 20",
                                           u"16264 C2 25",
                                           u"16265 C2 30",
                                           u"16266 C2 35",
                                           u"",
                                           u"16271 E2 12.5 BOX",
                                           u"16272 E2 15 BOX",
                                           u"16273 E2 20 BOX",
                                           u"16274 E2 25 BOX",
                                           u"16275 E2 30 BOX",
                                           u""};
constinit const Family kFam16261{"16261", kLines16261, int(std::size(kLines16261)), nullptr, 0, 0, nullptr,
                                 0};

constexpr const char16_t* kLines16301[] = {u"16301 ﾉｽﾞﾙ吹出 100", u"16302 ﾉｽﾞﾙ吹出 150",
                                           u"16303 ﾉｽﾞﾙ吹出 200", u"16304 ﾉｽﾞﾙ吹出 250",
                                           u"16305 ﾉｽﾞﾙ吹出 300", u""};
constinit const Family kFam16301{"16301", kLines16301, int(std::size(kLines16301)), nullptr, 0, 0, nullptr,
                                 0};

constexpr const char16_t* kLines16341[] = {u"16341 BL-S  600", u"16342 BL-S 1000", u"16343 BL-S 1600",
                                           u"16344 BL-S 2000", u"16345 BL-S 3000", u""};
constinit const Family kFam16341{"16341", kLines16341, int(std::size(kLines16341)), nullptr, 0, 0, nullptr,
                                 0};

// A blank after × pads three-digit numbers to the width of 1000, so this list has "150× 150" where
// the VHS list has "150×150". A search for the unpadded form finds nothing here. The oblong sizes
// from 500× 800 on come after the 600× 600 square, so the first number does not rise throughout.
constexpr const char16_t* kLines16381[] = {
    u"16381 GVS 150× 150", u"16382 GVS 200× 200", u"16383 GVS 250× 250",
    u"16384 GVS 300× 200", u"16385 GVS 300× 300", u"16386 GVS 350× 350",
    u"16387 GVS 400× 400", u"16388 GVS 450× 450", u"16389 GVS 500× 500",
    u"16390 GVS 600× 600", u"16391 GVS 500× 800", u"16392 GVS 600× 800",
    u"16393 GVS 600×1000", u"16394 GVS 700×1000", u""};
constinit const Family kFam16381{"16381", kLines16381, int(std::size(kLines16381)), nullptr, 0, 0, nullptr,
                                 0};

constexpr const char16_t* kLines16471[] = {u"16471 VD 400×300",
                                           u"16472 VD 500×300",
                                           u"16473 VD 500×400",
                                           u"16474 VD 600×300",
                                           u"16475 VD 600×400",
                                           u"16476 VD 700×400",
                                           u"16477 VD 800×400",
                                           u"16478 VD 800×600",
                                           u"16479 VD 900×400",
                                           u"16480 VD 900×600",
                                           u"16481 VD 1000×400",
                                           u"16482 VD 1000×600",
                                           u"",
                                           u"16431 VD 100 円形",
                                           u"16432 VD 150 円形",
                                           u"16433 VD 200 円形",
                                           u"16434 VD 250 円形",
                                           u"16435 VD 300 円形",
                                           u"16436 VD 350 円形",
                                           u"16437 VD 400 円形",
                                           u""};
constinit const Family kFam16471{"16471", kLines16471, int(std::size(kLines16471)), nullptr, 0, 0, nullptr,
                                 0};

// The prefix changes from FVD on the rectangular lines to FD on the round ones. The layout is that
// of the VD family, with codes 40 higher in the first group and 10 higher in the second, so here
// too the second group has the lower codes.
constexpr const char16_t* kLines16511[] = {u"16511 FVD 400×300",
                                           u"16512 FVD 500×300",
                                           u"16513 FVD 500×400",
                                           u"16514 FVD 600×300",
                                           u"16515 FVD 600×400",
                                           u"16516 FVD 700×400",
                                           u"16517 FVD 800×400",
                                           u"16518 FVD 800×600",
                                           u"16519 FVD 900×400",
                                           u"16520 FVD 900×600",
                                           u"16521 FVD 1000×400",
                                           u"16522 FVD 1000×600",
                                           u"",
                                           u"16441 FD 100 円形",
                                           u"16442 FD 150 円形",
                                           u"16443 FD 200 円形",
                                           u"16444 FD 250 円形",
                                           u"16445 FD 300 円形",
                                           u"16446 FD 350 円形",
                                           u"16447 FD 400 円形",
                                           u""};
constinit const Family kFam16511{"16511", kLines16511, int(std::size(kLines16511)), nullptr, 0, 0, nullptr,
                                 0};

// Numbers rise by halves up to #6 and then go straight to #7, with "#2･1/2" standing for two and a
// half. Because of that jump, #7 is index 9, right after #6 at index 8.
constexpr const char16_t* kLines16551[] = {u"16551 たわみ継手 #2",
                                           u"16552 たわみ継手 #2･1/2",
                                           u"16553 たわみ継手 #3",
                                           u"16554 たわみ継手 #3･1/2",
                                           u"16555 たわみ継手 #4",
                                           u"16556 たわみ継手 #4･1/2",
                                           u"16557 たわみ継手 #5",
                                           u"16558 たわみ継手 #5･1/2",
                                           u"16559 たわみ継手 #6",
                                           u"16560 たわみ継手 #7",
                                           u""};
constinit const Family kFam16551{"16551", kLines16551, int(std::size(kLines16551)), nullptr, 0, 0, nullptr,
                                 0};

// The group with FD付 ends at 250 while the plain one goes on to 350, so 300 and 350 have no
// counterpart after the blank.
constexpr const char16_t* kLines16591[] = {u"16591 VC 100 SUS",
                                           u"16592 VC 150 SUS",
                                           u"16593 VC 200 SUS",
                                           u"16594 VC 250 SUS",
                                           u"16595 VC 300 SUS",
                                           u"16596 VC 350 SUS",
                                           u"",
                                           u"16601 VC 100 SUS FD付",
                                           u"16602 VC 150 SUS FD付",
                                           u"16603 VC 200 SUS FD付",
                                           u"16604 VC 250 SUS FD付",
                                           u""};
constinit const Family kFam16591{"16591", kLines16591, int(std::size(kLines16591)), nullptr, 0, 0, nullptr,
                                 0};

// Four blocks of 16 entries each: a title, the same fourteen materials and a blank, with titles at
// indices 0, 16, 32 and 48. A change to the material list has to be made in all four. Codes are
// not unique: each material recurs per block, and 16741 stands twice in a block under two names.
// 同上付属品 also occurs twice in a block, meaning the EP lines at 16711 and the ﾌﾟﾘｶ lines at 16731,
// so the order carries meaning.
constexpr const char16_t* kLines10970[] = {
    u"10970 ( 集中ﾘﾓｺﾝ配線 )", u"16751 CVVS 1.25mm2-2C",  u"16754 CVVS 1.25mm2-3C",  u"16757 CVVS 1.25mm2-5C",
    u"16701 EP(19)",           u"16702 EP(25)",           u"16703 EP(31)",           u"16711 同上付属品",
    u"16721 ﾋﾞﾆﾙ被覆ﾌﾟﾘｶ(17)", u"16722 ﾋﾞﾆﾙ被覆ﾌﾟﾘｶ(24)", u"16723 ﾋﾞﾆﾙ被覆ﾌﾟﾘｶ(30)", u"16731 同上付属品",
    u"16741 OB 中四浅型 C付",  u"16741 OB 大四浅型 C付",  u"10737 配管BOX支持材",    u"",
    u"10971 ( 計装2 )",        u"16751 CVVS 1.25mm2-2C",  u"16754 CVVS 1.25mm2-3C",  u"16757 CVVS 1.25mm2-5C",
    u"16701 EP(19)",           u"16702 EP(25)",           u"16703 EP(31)",           u"16711 同上付属品",
    u"16721 ﾋﾞﾆﾙ被覆ﾌﾟﾘｶ(17)", u"16722 ﾋﾞﾆﾙ被覆ﾌﾟﾘｶ(24)", u"16723 ﾋﾞﾆﾙ被覆ﾌﾟﾘｶ(30)", u"16731 同上付属品",
    u"16741 OB 中四浅型 C付",  u"16741 OB 大四浅型 C付",  u"10737 配管BOX支持材",    u"",
    u"10972 ( 計装3 )",        u"16751 CVVS 1.25mm2-2C",  u"16754 CVVS 1.25mm2-3C",  u"16757 CVVS 1.25mm2-5C",
    u"16701 EP(19)",           u"16702 EP(25)",           u"16703 EP(31)",           u"16711 同上付属品",
    u"16721 ﾋﾞﾆﾙ被覆ﾌﾟﾘｶ(17)", u"16722 ﾋﾞﾆﾙ被覆ﾌﾟﾘｶ(24)", u"16723 ﾋﾞﾆﾙ被覆ﾌﾟﾘｶ(30)", u"16731 同上付属品",
    u"16741 OB 中四浅型 C付",  u"16741 OB 大四浅型 C付",  u"10737 配管BOX支持材",    u"",
    u"10973 ( 計装4 )",        u"16751 CVVS 1.25mm2-2C",  u"16754 CVVS 1.25mm2-3C",  u"16757 CVVS 1.25mm2-5C",
    u"16701 EP(19)",           u"16702 EP(25)",           u"16703 EP(31)",           u"16711 同上付属品",
    u"16721 ﾋﾞﾆﾙ被覆ﾌﾟﾘｶ(17)", u"16722 ﾋﾞﾆﾙ被覆ﾌﾟﾘｶ(24)", u"16723 ﾋﾞﾆﾙ被覆ﾌﾟﾘｶ(30)", u"16731 同上付属品",
    u"16741 OB 中四浅型 C付",  u"16741 OB 大四浅型 C付",  u"10737 配管BOX支持材",    u""};
// The key is the first title's code. 10971, 10972 and 10973 are titles inside this one family and
// not keys of their own, and most of the material codes lie in the 16700s, far from the key. The
// count is 64, blanks included.
constinit const Family kFam10970{"10970", kLines10970, int(std::size(kLines10970)), nullptr, 0, 0, nullptr,
                                 0};

} // namespace dlist
