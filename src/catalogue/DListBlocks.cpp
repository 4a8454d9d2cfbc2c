// Which sections each building use has, in the order they stand in the catalogue, and the fixed
// building variables of block 100.
#include "catalogue/DListSections.h"

#include <iterator>

namespace dlist {

namespace {

// Blocks 568 before 565, 477 and 485 after 483, and 591 and 596 after 595: the viewer and project
// files show the catalogue in this order, so it stays as the program has always built it.
constexpr const Section* kApartmentSections[] = {
    &kSection300, &kSection321, &kSection322, &kSection325, &kSection327, &kSection331, &kSection332,
    &kSection335, &kSection341, &kSection342, &kSection343, &kSection344, &kSection346, &kSection349,
    &kSection354, &kSection400, &kSection462, &kSection463, &kSection471, &kSection472, &kSection481,
    &kSection483, &kSection500, &kSection521, &kSection522, &kSection523, &kSection531, &kSection532,
    &kSection541, &kSection547, &kSection551, &kSection555, &kSection558, &kSection561, &kSection562,
    &kSection563, &kSection568, &kSection565, &kSection571, &kSection575, &kSection581, &kSection583,
    &kSection585, &kSection593, &kSection594, &kSection595};

// Set against the apartment list, this one has no 344, 354 or 575 and adds 477, 485, 591 and 596.
// The care and hotel list below departs from this one in turn: it leaves out 463, 472, 481, 483,
// 477 and 485 and takes 575 back in. The lists are written out in full, so a section meant for
// several uses has to be entered in each of them. The order here sets the order of the lines only;
// the serials come from the block number of each section.
constexpr const Section* kOfficeSections[] = {
    &kSection300, &kSection321, &kSection322, &kSection325, &kSection327, &kSection331, &kSection332,
    &kSection335, &kSection341, &kSection342, &kSection343, &kSection346, &kSection349, &kSection400,
    &kSection462, &kSection463, &kSection471, &kSection472, &kSection481, &kSection483, &kSection477,
    &kSection485, &kSection500, &kSection521, &kSection522, &kSection523, &kSection531, &kSection532,
    &kSection541, &kSection547, &kSection551, &kSection555, &kSection558, &kSection561, &kSection562,
    &kSection563, &kSection568, &kSection565, &kSection571, &kSection581, &kSection583, &kSection585,
    &kSection593, &kSection594, &kSection595, &kSection591, &kSection596};

// Elderly-care homes and business hotels.
constexpr const Section* kCareAndHotelSections[] = {
    &kSection300, &kSection321, &kSection322, &kSection325, &kSection327, &kSection331, &kSection332,
    &kSection335, &kSection341, &kSection342, &kSection343, &kSection346, &kSection349, &kSection400,
    &kSection462, &kSection471, &kSection500, &kSection521, &kSection522, &kSection523, &kSection531,
    &kSection532, &kSection541, &kSection547, &kSection551, &kSection555, &kSection558, &kSection561,
    &kSection562, &kSection563, &kSection568, &kSection565, &kSection571, &kSection575, &kSection581,
    &kSection583, &kSection585, &kSection593, &kSection594, &kSection595, &kSection591, &kSection596};

// Thirty-nine lines for the codes 501 to 539. Each carries its code in the text, because the
// parser reads the code from there and not from the position. A line with nothing after the blank,
// such as 00507, still becomes an entry with an empty name, so a value can be stored under that
// code. The serials of these lines shift with the number of room titles written before them, so
// the entries have to be found by code, not by a fixed serial.
constexpr const char16_t* kBukenVarLines[] = {u"00501 [人] 建物収容人員",
                                              u"00502 各階でのMax住戸数",
                                              u"00503 共用面積計格納",
                                              u"00504 階高累計m×100倍(Int)",
                                              u"00505 平均階高m×100倍(Int)",
                                              u"00506 平均階高(BF,1F除く)",
                                              u"00507 ",
                                              u"00508 ",
                                              u"00509 ",
                                              u"00510 ",
                                              u"00511 住戸昼間総電力[kw]",
                                              u"00512 住戸深夜総電力[kw]",
                                              u"00513 ",
                                              u"00514 ",
                                              u"00515 ",
                                              u"00516 ",
                                              u"00517 ",
                                              u"00518 ",
                                              u"00519 ",
                                              u"00520 ",
                                              u"00521 ",
                                              u"00522 ",
                                              u"00523 ",
                                              u"00524 ",
                                              u"00525 ",
                                              u"00526 ",
                                              u"00527 ",
                                              u"00528 ",
                                              u"00529 ",
                                              u"00530 ",
                                              u"00531 ",
                                              u"00532 ",
                                              u"00533 ",
                                              u"00534 ",
                                              u"00535 ",
                                              u"00536 ",
                                              u"00537 ",
                                              u"00538 ",
                                              u"00539 "};

} // namespace

// The kinds 2 and 3 share one list. Any other number outside 0 to 3 gives a null pointer with
// count 0; BuildDListLines then loops over nothing and the lines of block 100 stand alone. The
// arrays are static, so the returned list stays valid for the whole run and the caller frees
// nothing. The same kind is also passed to AppendSection, where it chooses lines inside a section.
SectionList SectionsOfKind(int yotoKind) {
    switch (yotoKind) {
    case 0:
        return {kApartmentSections, int(std::size(kApartmentSections))};
    case 1:
        return {kOfficeSections, int(std::size(kOfficeSections))};
    case 2:
    case 3:
        return {kCareAndHotelSections, int(std::size(kCareAndHotelSections))};
    default:
        return {nullptr, 0};
    }
}

// The count is taken from the array with std::size, so a line added there is picked up without
// another change. BuildBukenVarLines appends these after the count and area lines of the room
// titles.
FixedVarLines BukenVarLines() {
    return {kBukenVarLines, int(std::size(kBukenVarLines))};
}

} // namespace dlist
