// Fire-alarm receivers and panels in groups: wall-mounted receivers, free-standing receivers,
// combined panels (wall-mounted, free-standing) and alarm-integrated panels. Each list joins its
// groups with an empty item between them; the receiver texts of the office and of the other uses
// are spaced differently and each keeps its own.
#include "vocabulary/KahoPanelItems.h"

#include <initializer_list>
#include <span>

namespace {

using Group = std::span<const char16_t* const>;

constexpr const char16_t* kAddressableWall[] = {u"受信機 GR  255 add 壁掛", u"受信機 GR  510 add 壁掛",
                                                u"受信機 GR  765 add 壁掛", u"受信機 GR 1020 add 壁掛"};

// The first four capacities also exist as wall models, so only the mounting word at the end tells
// those texts apart.
constexpr const char16_t* kAddressableStanding[] = {
    u"受信機 GR  255 add 自立", u"受信機 GR  510 add 自立", u"受信機 GR  765 add 自立",
    u"受信機 GR 1020 add 自立", u"受信機 GR 1275 add 自立", u"受信機 GR 1530 add 自立",
    u"受信機 GR 1785 add 自立", u"受信機 GR 2040 add 自立", u"受信機 GR 2295 add 自立",
    u"受信機 GR 2550 add 自立", u"受信機 GR 2805 add 自立", u"受信機 GR 3060 add 自立"};

// Same seven sizes in the same order as kWallReceivers, with one more blank before the number, so
// a size has the same index in both lists but its text does not compare equal.
constexpr const char16_t* kOfficeWallReceivers[] = {
    u"受信機 P-1   5L 壁掛", u"受信機 P-1  10L 壁掛", u"受信機 P-1  15L 壁掛", u"受信機 P-1  20L 壁掛",
    u"受信機 P-1  25L 壁掛", u"受信機 P-1  30L 壁掛", u"受信機 P-1  40L 壁掛"};

constexpr const char16_t* kWallReceivers[] = {
    u"受信機 P-1  5L 壁掛", u"受信機 P-1 10L 壁掛", u"受信機 P-1 15L 壁掛", u"受信機 P-1 20L 壁掛",
    u"受信機 P-1 25L 壁掛", u"受信機 P-1 30L 壁掛", u"受信機 P-1 40L 壁掛"};

constexpr const char16_t* kStandingReceivers[] = {
    u"受信機 P-1  40L 自立", u"受信機 P-1  50L 自立", u"受信機 P-1  60L 自立", u"受信機 P-1  70L 自立",
    u"受信機 P-1  80L 自立", u"受信機 P-1  90L 自立", u"受信機 P-1 100L 自立", u"受信機 P-1 110L 自立",
    u"受信機 P-1 120L 自立", u"受信機 P-1 130L 自立"};

constexpr const char16_t* kCombinedWall[] = {
    u"複合盤 P-1  10L 壁掛", u"複合盤 P-1  15L 壁掛", u"複合盤 P-1  20L 壁掛", u"複合盤 P-1  25L 壁掛",
    u"複合盤 P-1  30L 壁掛", u"複合盤 P-1  35L 壁掛", u"複合盤 P-1  40L 壁掛", u"複合盤 P-1  50L 壁掛"};

// The office's free-standing combined panels start at 60 lines.
constexpr const char16_t* kCombinedStanding[] = {
    u"複合盤 P-1  40L 自立", u"複合盤 P-1  50L 自立", u"複合盤 P-1  60L 自立", u"複合盤 P-1  70L 自立",
    u"複合盤 P-1  80L 自立", u"複合盤 P-1  90L 自立", u"複合盤 P-1 100L 自立", u"複合盤 P-1 110L 自立",
    u"複合盤 P-1 120L 自立", u"複合盤 P-1 130L 自立"};
// An index into kCombinedStanding, not a line count: skipping two entries drops 40L and 50L. It
// must move along if entries are added or removed ahead of 60L.
constexpr int kOfficeCombinedStandingFrom = 2;

// Closes all three lists, but at different indexes: from 19 for mode 11, from 27 for the office
// and from 40 for the other uses.
constexpr const char16_t* kAlarmIntegrated[] = {u"非常警報一体型 埋込", u"非常警報一体型 埋込WP",
                                                u"非常警報一体型 露出", u"非常警報一体型 露出WP"};

// The separator goes in before each group but the first, so none trails the list. Every separator
// shifts the indexes of the groups after it.
void AppendGroups(TComboArray& items, std::initializer_list<Group> groups) {
    bool first = true;
    for (const Group& group : groups) {
        if (!first) items.append(QString());
        first = false;
        for (const char16_t* text : group)
            items.append(QString::fromUtf16(text));
    }
}

} // namespace

// With items empty on entry, the blank takes index 0 and the first group starts at 1.
void BuildKahoPanelItems(TComboArray& items, int mode, int yotoKind) {
    items.append(QStringLiteral("  "));
    // Tested before the use, so an office in mode 11 gets the addressable list too.
    if (mode == 11)
        AppendGroups(items, {kAddressableWall, kAddressableStanding, kAlarmIntegrated});
    else if (yotoKind == 1)
        AppendGroups(items,
                     {kOfficeWallReceivers, kCombinedWall,
                      Group(kCombinedStanding).subspan(kOfficeCombinedStandingFrom), kAlarmIntegrated});
    else
        AppendGroups(
            items, {kWallReceivers, kStandingReceivers, kCombinedWall, kCombinedStanding, kAlarmIntegrated});
}

// Index 2 gives 11 for yotoKind 1 but 10 for yotoKind 0; any other index gives 10.
int KahoPanelListMode(int systemIndex, int yotoKind) {
    return yotoKind != 0 && systemIndex == 2 ? 11 : 10;
}
