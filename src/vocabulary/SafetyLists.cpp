// The choice lists of the safety grids: fire alarm (tmsC561), emergency outlets (tmsC562),
// lightning protection (tmsC565), rescue and obstruction lights (tmsC566), access control
// (tmsC571), and the air-tube column of the fire-alarm floor list (MOGridKaho, column 2).
#include "vocabulary/ElectricalLists.h"

namespace {

using enum ListState;

constexpr ListItem kSafetyItems[] = {
    // (561, 1) alarm system; the third choice of either use names the addressable receivers.
    {561, 1, 0, Always, u"なし"},
    {561, 1, 0, Apartment, u"共同住宅用自火報(P型)全階"},
    {561, 1, 0, Apartment, u"共同住宅用自火報(P型)10Fﾏﾃﾞ"},
    {561, 1, 0, OtherUses, u"自動火災報知設備( P型)"},
    {561, 1, 0, OtherUses, u"自動火災報知設備( R型)"},
    // (561, 3) main detectors.
    {561, 3, 0, Apartment, u"差動式 2種 露出"},
    {561, 3, 0, Apartment, u"差動式 2種 埋込"},
    {561, 3, 0, OtherUses, u"煙式   2種 露出"},
    {561, 3, 0, OtherUses, u"煙式   2種 埋込"},
    {561, 3, 0, OtherUses, u"差動式 2種 露出"},
    {561, 3, 0, OtherUses, u"差動式 2種 埋込"},
    // (562, 2) integrated operation panel.
    {562, 2, 0, Always, u"なし"},
    {562, 2, 0, Always, u"有り"},

    // (565, 1) protection method; (565, 3 and 6) support masts of air terminals A and B.
    {565, 1, 0, Always, u"なし"},
    {565, 1, 0, Always, u"突針による保護"},
    {565, 1, 0, Always, u"突針と棟上げ導体 併用"},
    {565, 3, 0, Always, u"  "},
    {565, 3, 0, Always, u"自立型  6m  /鋼管(STK)"},
    {565, 3, 0, Always, u"自立型  7m  /鋼管(STK)"},
    {565, 3, 0, Always, u"自立型  8m  /鋼管(STK)"},
    {565, 3, 0, Always, u"側壁型  7m  /鋼管(STK)"},
    {565, 3, 0, Always, u"側壁型  8m  /鋼管(STK)"},
    {565, 3, 0, Always, u"側壁型 10m  /鋼管(STK)"},
    {565, 3, 0, Always, u"超高層用 自立型 3m    "},
    {565, 3, 0, Always, u"障害灯用 自立型       "},

    // (566, 1) rescue lighting, (566, 2) position lights, (566, 3) lighting control panel.
    {566, 1, 0, Always, u"なし "},
    {566, 1, 0, Always, u"有り "},
    {566, 2, 0, Always, u"(埋込)境界灯 4台 +位置灯"},
    {566, 2, 0, Always, u"(埋込)境界灯 8台 +位置灯"},
    {566, 3, 0, Always, u"屋外壁掛型 "},
    {566, 3, 0, Always, u"屋外自立型 "},
    // (566, 6) obstruction lights, then the counts of the three kinds of obstruction light. The
    // counts run past 10: a building of up to 500 m gets up to 17 lights of one kind by default, and
    // every count it gets must show.
    {566, 6, 0, Always, u"なし"},
    {566, 6, 0, Always, u"有り"},
    {566, 7, 0, Always, u" "},
    {566, 7, 0, Always, u"1 台"},
    {566, 7, 0, Always, u"2 台"},
    {566, 7, 0, Always, u"3 台"},
    {566, 7, 0, Always, u"4 台"},
    {566, 7, 0, Always, u"5 台"},
    {566, 7, 0, Always, u"6 台"},
    {566, 7, 0, Always, u"7 台"},
    {566, 7, 0, Always, u"8 台"},
    {566, 7, 0, Always, u"9 台"},
    {566, 7, 0, Always, u"10台"},
    {566, 7, 0, Always, u"11台"},
    {566, 7, 0, Always, u"12台"},
    {566, 7, 0, Always, u"13台"},
    {566, 7, 0, Always, u"14台"},
    {566, 7, 0, Always, u"15台"},
    {566, 7, 0, Always, u"16台"},
    {566, 7, 0, Always, u"17台"},
    {566, 7, 0, Always, u"18台"},
    {566, 7, 0, Always, u"19台"},
    {566, 7, 0, Always, u"20台"},
    {566, 8, 0, Always, u" "},
    {566, 8, 0, Always, u"1 台"},
    {566, 8, 0, Always, u"2 台"},
    {566, 8, 0, Always, u"3 台"},
    {566, 8, 0, Always, u"4 台"},
    {566, 8, 0, Always, u"5 台"},
    {566, 8, 0, Always, u"6 台"},
    {566, 8, 0, Always, u"7 台"},
    {566, 8, 0, Always, u"8 台"},
    {566, 8, 0, Always, u"9 台"},
    {566, 8, 0, Always, u"10台"},
    {566, 8, 0, Always, u"11台"},
    {566, 8, 0, Always, u"12台"},
    {566, 8, 0, Always, u"13台"},
    {566, 8, 0, Always, u"14台"},
    {566, 8, 0, Always, u"15台"},
    {566, 8, 0, Always, u"16台"},
    {566, 8, 0, Always, u"17台"},
    {566, 8, 0, Always, u"18台"},
    {566, 8, 0, Always, u"19台"},
    {566, 8, 0, Always, u"20台"},
    {566, 9, 0, Always, u" "},
    {566, 9, 0, Always, u"1 台"},
    {566, 9, 0, Always, u"2 台"},
    {566, 9, 0, Always, u"3 台"},
    {566, 9, 0, Always, u"4 台"},
    {566, 9, 0, Always, u"5 台"},
    {566, 9, 0, Always, u"6 台"},
    {566, 9, 0, Always, u"7 台"},
    {566, 9, 0, Always, u"8 台"},
    {566, 9, 0, Always, u"9 台"},
    {566, 9, 0, Always, u"10台"},
    {566, 9, 0, Always, u"11台"},
    {566, 9, 0, Always, u"12台"},
    {566, 9, 0, Always, u"13台"},
    {566, 9, 0, Always, u"14台"},
    {566, 9, 0, Always, u"15台"},
    {566, 9, 0, Always, u"16台"},
    {566, 9, 0, Always, u"17台"},
    {566, 9, 0, Always, u"18台"},
    {566, 9, 0, Always, u"19台"},
    {566, 9, 0, Always, u"20台"},

    // (571, 1) access-control system.
    {571, 1, 0, Always, u"なし"},
    {571, 1, 0, Always, u"入退出管理設備"},
    {571, 1, 0, Always, u"電気錠開閉管理"},

    // (59, column 2) where the office floor's air-tube heat detectors run.
    {59, 0, 2, Always, u"  "},
    {59, 0, 2, ArchiveOnFloor, u"書庫･倉庫"},
};

} // namespace

std::span<const ListItem> SafetyListItems() {
    return kSafetyItems;
}
