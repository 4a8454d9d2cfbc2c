/*
 * Turns a building-use caption into a kind number and holds the fixed tables that hang off it. The
 * number from KindOfCaption selects the list in RoomTypeList, which RoomTypeIndex searches, and
 * for an office the index found there selects the loads in OfficeRoomLoads. Positions in the
 * tables are the numbers handed out, so their order must stay as it is.
 */
#include "datamodule/BuildingUse.h"

namespace BuildingUse {

namespace {

const char* const kUseWords[] = {"集合", "事務", "老人", "ビジ", "店舗", "クリ", "その"};

const char* const kApartmentRooms[] = {"　    ", "5LDK",   "4LDK",    "3LDK",   "2LDK", "1LDK",
                                       "1R1K",   "管理室", "集会･他", "事務所", "店舗", "機械･倉庫類"};
const char* const kOfficeRooms[] = {"　    ", "事務所 A",  "事務所 B",  "事務所 C",  "事務所 D",
                                    "管理室", "小部屋類",  "更衣室他",  "会議･研修", "応接室･他",
                                    "店舗",   "食堂･休憩", "書庫･倉庫", "機械室類"};
const char* const kCareRooms[] = {"　         ", "1床室",       "2床室",       "3床室",       "4床室",
                                  "6床室",       "ﾅｰｽ･ｽﾀｯﾌ室",  "多目的･食堂", "打合室･事務", "休憩室･社食",
                                  "面会室･診察", "ﾘﾈﾝ更衣倉庫", "その他"};

template <size_t N> QStringList toList(const char* const (&names)[N]) {
    QStringList list;
    list.reserve(int(N));
    for (const char* n : names)
        list << QString::fromUtf8(n);
    return list;
}

} // namespace

int KindOfCaption(const QString& caption) {
    // The order of the table decides, not that of the caption: "店舗・事務所" gives 1, since 事務 is tried
    // before 店舗.
    for (int kind = 0; kind < int(std::size(kUseWords)); ++kind)
        if (caption.contains(QString::fromUtf8(kUseWords[kind]))) return kind;
    return 0;
}

QStringList RoomTypeList(int kind) {
    switch (kind) {
    case 0:
        return toList(kApartmentRooms);
    case 1:
        return toList(kOfficeRooms);
    case 2:
        return toList(kCareRooms);
    default:
        return {QStringLiteral("　    ")};
    }
}

int RoomTypeIndex(int kind, const QString& name) {
    // Tested before the list, so such a name gives 99 for every kind.
    if (name.contains(QStringLiteral("群"))) return 99;
    const QStringList list = RoomTypeList(kind);
    // Padding counts in the comparison: an empty name does not match the blank entry and gives -1.
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i).compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

OfficeLoads OfficeRoomLoads(int index) {
    // Indexes are positions in kOfficeRooms: 1 to 4 are offices A to D, 10 is 店舗. Moving an entry
    // there shifts its loads here; 0, -1 and 99 take the default.
    if (index >= 1 && index <= 4) return {15, 45, 85};
    if (index >= 5 && index <= 9) return {15, 30, 85};
    switch (index) {
    case 10:
        return {25, 70, 120};
    case 11:
        return {15, 30, 120};
    case 12:
        return {10, 10, 45};
    case 13:
        return {10, 10, 30};
    default:
        return {15, 20, 80};
    }
}

int DailyUseHours(int kind) {
    return kind == 1 ? 9 : 10;
}

QStringList KansenHeaders() {
    return {QStringLiteral("幹線名"), QStringLiteral("負荷kw"), QStringLiteral("盤数"),
            QStringLiteral("電流A"),  QStringLiteral("需要率"), QStringLiteral("開閉器"),
            QStringLiteral("幹線sq"), QStringLiteral("水平m"),  QStringLiteral("鉛直m"),
            QStringLiteral("降下%"),  QStringLiteral(" □")};
}

} // namespace BuildingUse
