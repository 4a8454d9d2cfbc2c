// The device lists of the per-dwelling electrical grid as the electrical master knows them:
// switches and outlets of the dwelling rooms, the supply and wiring choices of a dwelling, and the
// room devices of the elderly-care layout.
#include "vocabulary/DeviceLists.h"

#include "vocabulary/ChoiceListDispatch.h"

#include <algorithm>

namespace {

// The empty choice that opens the switch, outlet and elderly-care lists, so their real devices
// start at index 1. Its text is two blanks, not an empty string, and an exact comparison with an
// empty cell does not find it.
constexpr DeviceItem kBlank{u"  ", BlankCode, BlankCode};

// The position is an index and not an amount: 7kvA is at 6 and 19kvA at 18, but the next step,
// 25kvA, is at 19. Inserting a value shifts the index of the later ones.
constexpr DeviceItem kCapacity[] = {
    {u"0"},     {u"20A"},   {u"30A"},   {u"40A"},   {u"50A"},   {u"60A"},   {u"7kvA"},
    {u"8kvA"},  {u"9kvA"},  {u"10kvA"}, {u"11kvA"}, {u"12kvA"}, {u"13kvA"}, {u"14kvA"},
    {u"15kvA"}, {u"16kvA"}, {u"17kvA"}, {u"18kvA"}, {u"19kvA"}, {u"25kvA"}, {u"28kvA"},
    {u"32kvA"}, {u"35kvA"}, {u"38kvA"}, {u"42kvA"},
};

// The same for every building use.
constexpr DeviceItem kWiring[] = {{u"壁内保護管式"}, {u"PF ｵｰﾙ配管"}, {u"EP ｵｰﾙ配管"}};

// The first item means none, so this list needs no blank entry. The items are plain texts without
// codes.
constexpr DeviceItem kEcoCute[] = {
    {u"なし"}, {u"ｴｺｷｭｰﾄ2kw(300L～)"}, {u"ｴｺｷｭｰﾄ3kw(460L～)"}, {u"ｴｺｷｭｰﾄ4kw(550L～)"}};

// Uses other positions than the capacity list for the same power: 10kvA is at index 1 here and at
// 9 there. An index is therefore meaningful only together with its list.
constexpr DeviceItem kPower3Phase[] = {
    {u"なし /動力電源"}, {u"10kvA 3φ"}, {u"11kvA 3φ"}, {u"12kvA 3φ"}, {u"13kvA 3φ"}, {u"14kvA 3φ"},
    {u"15kvA 3φ"},       {u"16kvA 3φ"}, {u"17kvA 3φ"}, {u"18kvA 3φ"}, {u"19kvA 3φ"}, {u"25kvA 3φ"},
    {u"28kvA 3φ"},       {u"32kvA 3φ"}, {u"35kvA 3φ"}, {u"38kvA 3φ"}, {u"42kvA 3φ"},
};

// --- Switches of the apartment rooms ---

constexpr DeviceItem kSwitchLiving[] = {
    kBlank,
    {u"1P-1", 35021, 91000},
    {u"1P-2", 35022, 91000},
    {u"1P-3", 35023, 91000},
    {u"1P-4", 35024, 90100},
    {u"1P-5", 35025, 90100},
    {u"3w-1", 35030, 91000},
    {u"3w-2", 35031, 91000},
    {u"1P-1,3w-1", 35041, 91000},
    {u"1P-2,3w-1", 35042, 91000},
    {u"1P-3,3w-1", 35043, 90100},
    {u"1P-4,3w-1", 35044, 90100},
    {u"1P-1,1P♂", 35082, 90100},
    {u"1P-2,1P♂", 35083, 90100},
    {u"1P-3,1P♂", 35084, 90100},
    {u"1P-4,1P♂", 35085, 90010},
};

// A subset of the living-room switches with the same codes but closer positions: 3w-1 is at index
// 4 here and at 6 there.
constexpr DeviceItem kSwitchDining[] = {
    kBlank,
    {u"1P-1", 35021, 91000},
    {u"1P-2", 35022, 91000},
    {u"1P-3", 35023, 91000},
    {u"3w-1", 35030, 91000},
    {u"1P-1,3w-1", 35041, 91000},
    {u"1P-2,3w-1", 35042, 91000},
    {u"1P-1,1P♂", 35082, 90100},
    {u"1P-2,1P♂", 35083, 90100},
};

// Offers 3w-2 without 3w-1, so a cell text of 3w-1 copied from the living room has no match in
// this list.
constexpr DeviceItem kSwitchRoom[] = {
    kBlank,
    {u"1P-1", 35021, 91000},
    {u"1P-2", 35022, 91000},
    {u"1P(PL)-1", 35026, 91000},
    {u"1P(PL)-2", 35027, 91000},
    {u"3w-2", 35031, 91000},
    {u"1P-1,3w-1", 35041, 91000},
    {u"1P♂", 35081, 91000},
    {u"1P-1,1P♂", 35082, 90100},
};

// The box code belongs to the entry of the list and not to the device alone: 1P-4 carries 91000
// here, but 90100 in the living-room and wet-room lists.
constexpr DeviceItem kSwitchKitchen[] = {
    kBlank,
    {u"1P-1", 35021, 91000},
    {u"1P-2", 35022, 91000},
    {u"1P-3", 35023, 91000},
    {u"1P-4", 35024, 91000},
    {u"3w-1", 35030, 91000},
    {u"3w-2", 35031, 91000},
    {u"1P-1,3w-1", 35041, 91000},
    {u"1P-2,3w-1", 35042, 91000},
    {u"1P-3,3w-1", 35043, 90100},
};

// Plain switches combine with 3w-2 here and those marked PL with 3w-1. The text 1P-1,3w-1 of the
// other rooms is therefore not found in this list, and 1P-1,3w-2 has its own device code, 35045.
constexpr DeviceItem kSwitchHall[] = {
    kBlank,
    {u"1P-1", 35021, 91000},
    {u"1P-2", 35022, 91000},
    {u"1P-3", 35023, 91000},
    {u"1P(PL)-1", 35026, 91000},
    {u"1P(PL)-2", 35027, 91000},
    {u"1P(PL)-3", 35028, 91000},
    {u"3w-2", 35031, 91000},
    {u"1P-1,3w-2", 35045, 91000},
    {u"1P-2,3w-2", 35046, 90100},
    {u"1P(PL)-1,3w-1", 35054, 91000},
    {u"1P(PL)-2,3w-1", 35055, 91000},
    {u"RAS,1P-1", 35062, 90100},
    {u"RAS,1P-2", 35063, 90100},
    {u"RAS,1P(PL)-1", 35072, 90100},
    {u"RAS,1P(PL)-2", 35073, 90100},
    {u"RAS,1P(PL)-2,3w", 35076, 90100},
};

// Holds no 3w entries, alone or combined.
constexpr DeviceItem kSwitchWet[] = {
    kBlank,
    {u"1P-1", 35021, 91000},
    {u"1P-2", 35022, 91000},
    {u"1P-3", 35023, 91000},
    {u"1P-4", 35024, 90100},
    {u"1P(PL)-1", 35026, 91000},
    {u"1P(PL)-2", 35027, 91000},
    {u"1P(PL)-3", 35028, 91000},
};

// Equal to the first five entries of the bedroom-type list kSwitchRoom, so indexes 0 to 4 mean the
// same in both.
constexpr DeviceItem kSwitchOther[] = {
    kBlank,
    {u"1P-1", 35021, 91000},
    {u"1P-2", 35022, 91000},
    {u"1P(PL)-1", 35026, 91000},
    {u"1P(PL)-2", 35027, 91000},
};

// --- Outlets of the apartment rooms ---

// Common rooms: no box code.
constexpr DeviceItem kOutletLivingCommon[] = {
    kBlank,
    {u"2P15A×2", 35172},
    {u"2P15A×2E", 35175},
    {u"2P15A2E,床15A1E", 35175},
    {u"床15A1E,床TEL", 35236},
    {u"床15A1E,床TEL,LAN", 35236},
};

// Begins at two outlets, so index 1 is 2P15_2 here but 2P15_1 in kOutletRoom. The device code
// follows the whole combination: adding TEL to 2P15_2,AC,JC changes 35120 to 35128, and the box
// code changes with it.
constexpr DeviceItem kOutletLiving[] = {
    kBlank,
    {u"2P15_2", 35112, 92000},
    {u"2P15_3", 35113, 93000},
    {u"2P15_4", 35114, 94000},
    {u"2P15_2,AC", 35116, 93000},
    {u"2P15_3,AC", 35117, 94000},
    {u"2P15_4,AC", 35118, 95000},
    {u"2P15_2,AC,JC", 35120, 93010},
    {u"2P15_3,AC,JC", 35121, 94010},
    {u"2P15_2,AC,JC_2", 35123, 93020},
    {u"2P15_3,AC,JC_2", 35124, 94020},
    {u"2P15_2,AC,JC_3", 35125, 93030},
    {u"2P15_3,AC,JC_3", 35126, 94030},
    {u"2P15_2,AC,JC,TEL", 35128, 92110},
    {u"2P15_3,AC,JC,TEL", 35129, 93110},
    {u"2P15_2,AC,JC_2,TEL", 35130, 92120},
    {u"2P15_3,AC,JC_2,TEL", 35131, 93120},
};

// The plain and the E form of the same count share a box code, as 35111 and 35133 both have 91000.
// Only the device code tells them apart.
constexpr DeviceItem kOutletDining[] = {
    kBlank,
    {u"2P15_1", 35111, 91000},
    {u"2P15_2", 35112, 92000},
    {u"2P15_3", 35113, 93000},
    {u"2P15E_1", 35133, 91000},
    {u"2P15E_2", 35134, 92000},
    {u"2P15E_3", 35135, 93000},
};

// Has 2P15_1 and 2P15_4,AC,JC, which the living-room list lacks, and no entry with TEL.
constexpr DeviceItem kOutletRoom[] = {
    kBlank,
    {u"2P15_1", 35111, 91000},
    {u"2P15_2", 35112, 92000},
    {u"2P15_3", 35113, 93000},
    {u"2P15_4", 35114, 94000},
    {u"2P15_2,AC", 35116, 93000},
    {u"2P15_3,AC", 35117, 94000},
    {u"2P15_4,AC", 35118, 95000},
    {u"2P15_2,AC,JC", 35120, 93010},
    {u"2P15_3,AC,JC", 35121, 94010},
    {u"2P15_4,AC,JC", 35122, 95010},
    {u"2P15_3,AC,JC_2", 35124, 94020},
};

// Adding 2P20E changes the device code but keeps the box code: 2P15E_4 is 35136 and 2P15E_4,2P20E
// is 35140, both with 94000. Eight outlets exist only with 2P20E.
constexpr DeviceItem kOutletKitchen[] = {
    kBlank,
    {u"2P15E_3", 35135, 93000},
    {u"2P15E_4", 35136, 94000},
    {u"2P15E_5", 35137, 95000},
    {u"2P15E_6", 35138, 96000},
    {u"2P15E_7", 35139, 97000},
    {u"2P15E_4,2P20E", 35140, 94000},
    {u"2P15E_5,2P20E", 35141, 95000},
    {u"2P15E_6,2P20E", 35142, 96000},
    {u"2P15E_7,2P20E", 35143, 97000},
    {u"2P15E_8,2P20E", 35144, 98000},
};

// The entries equal those of kOutletDining, but the list has its own key, so a change to one does
// not reach the other.
constexpr DeviceItem kOutletHall[] = {
    kBlank,
    {u"2P15_1", 35111, 91000},
    {u"2P15_2", 35112, 92000},
    {u"2P15_3", 35113, 93000},
    {u"2P15E_1", 35133, 91000},
    {u"2P15E_2", 35134, 92000},
    {u"2P15E_3", 35135, 93000},
};

// Common rooms: no box code.
constexpr DeviceItem kOutletWetCommon[] = {kBlank, {u"2P15A×2E", 35175}, {u"2P15A×2EET", 35181}};

// Only E forms are offered, with the codes they have in the dining and hall lists.
constexpr DeviceItem kOutletWet[] = {
    kBlank,
    {u"2P15E_1", 35133, 91000},
    {u"2P15E_2", 35134, 92000},
    {u"2P15E_3", 35135, 93000},
};

// Serves device kinds 43 to 45 through one key.
constexpr DeviceItem kOutletOther[] = {kBlank, {u"2P15Ewp_1", 35145, 91000}, {u"2P15Ewp_2", 35146, 92000}};

// --- Room devices of the elderly-care layout ---

constexpr DeviceItem kCareSwitch[] = {
    kBlank,
    {u"1P×1", 35091, 91000},
    {u"1P×2", 35092, 91000},
    {u"1P(PL)×1", 35096, 91000},
    {u"1P(PL)×2", 35097, 91000},
    {u"ﾘﾓｺﾝSW/2L", 35192, 91000},
    {u"ﾘﾓｺﾝSW/4L", 35194, 91000},
    {u"ﾘﾓｺﾝSW/8L", 35195, 91000},
};

// The codes 35172 and 35175 also occur in kOutletLivingCommon under other texts and without a box
// code, so a code has to be turned into a text within its own list.
constexpr DeviceItem kCareOutlet[] = {
    kBlank,
    {u"2P15×2", 35172, 91000},
    {u"2P15E×2", 35175, 91000},
    {u"2P20E×1", 35182, 91000},
    {u"床2P15E", 35230, 91000},
};

// The telephone, TV and LAN entries all have box code 91000, so the device code alone separates
// wall from floor types.
constexpr DeviceItem kCareTel[] = {
    kBlank,
    {u"壁TEL/2c", 35213, 91000},
    {u"壁TEL/4c", 35214, 91000},
    {u"床TEL/4c", 35237, 91000},
};

constexpr DeviceItem kCareTv[] = {
    kBlank,
    {u"壁TV/1端", 35217, 91000},
    {u"壁TV/2端", 35218, 91000},
    {u"床TV/1端", 35239, 91000},
};

constexpr DeviceItem kCareLan[] = {kBlank, {u"壁LAN", 35222, 91000}, {u"床LAN", 35238, 91000}};

// The trailing blanks belong to the texts and pad them to one width. A trimmed cell text does not
// equal such an entry, so an edit here must keep them.
constexpr DeviceItem kCareSpeaker[] = {
    kBlank,
    {u"天埋3w   ", 38303, 91000},
    {u"天埋3wATT", 38304, 91000},
    {u"壁付3w   ", 38301, 91000},
    {u"壁付3wATT", 38302, 91000},
    {u"ﾎｰﾝ型6w  ", 38305, 91000},
};

// These entries carry box code 90000, a value of its own and not the BlankCode of the empty
// choice.
constexpr DeviceItem kCareNurseCall[] = {
    kBlank,
    {u"壁埋子機", 39751, 90000},
    {u"壁埋子機+握釦", 39752, 90000},
    {u"壁差込+握子機", 39755, 90000},
    {u"壁呼出釦", 39781, 90000},
    {u"壁呼出+ﾏｲｸSP", 39782, 90000},
};

// The index equals the number of beds only up to 4: there is no entry for five beds, so index 5 is
// the six-bed lamp and index 6 the plain one.
constexpr DeviceItem kCareCorridorLamp[] = {
    kBlank,
    {u"1床廊下灯", 39761, 90010},
    {u"2床廊下灯", 39762, 90010},
    {u"3床廊下灯", 39763, 90010},
    {u"4床廊下灯", 39764, 90010},
    {u"6床廊下灯", 39765, 90010},
    {u"廊下灯", 39769, 91000},
};

// The entries are not sorted by code, since 40642 stands before 40634 and the 406 tens run back to
// 40611, so a search by code has to be linear. The blank inside some texts is part of them.
constexpr DeviceItem kCareDetector[] = {
    kBlank,
    {u"差2種/埋", 40621, 91000},
    {u"差2種/露", 40622, 91000},
    {u"差2種/埋/遠隔", 40624, 91000},
    {u"差2種/露/遠隔", 40625, 91000},
    {u"定特 /露", 40632, 91000},
    {u"定特 /露/遠隔", 40642, 91000},
    {u"定1種/露", 40634, 91000},
    {u"定1種/wp", 40637, 91000},
    {u"煙2種/埋", 40611, 91000},
    {u"煙2種/露", 40612, 91000},
    {u"煙2種/埋/遠隔", 40615, 91000},
    {u"煙2種/露/遠隔", 40616, 91000},
};

using enum DeviceListShape;

// Ties each key to its items and their shape: Text has no codes, Coded has a device code without a
// box code, and Boxed has both. The shape must agree with the array: the two common-room outlet
// lists are Coded because their entries leave the box code out. Keys must stay unique, as
// FindDeviceList stops at the first match.
constexpr DeviceList kLists[] = {
    {DevListCapacity, Text, kCapacity},
    {DevListWiring, Text, kWiring},
    {DevListEcoCute, Text, kEcoCute},
    {DevListPower3Phase, Text, kPower3Phase},
    {DevListSwitchLiving, Boxed, kSwitchLiving},
    {DevListSwitchDining, Boxed, kSwitchDining},
    {DevListSwitchRoom, Boxed, kSwitchRoom},
    {DevListSwitchKitchen, Boxed, kSwitchKitchen},
    {DevListSwitchHall, Boxed, kSwitchHall},
    {DevListSwitchWet, Boxed, kSwitchWet},
    {DevListSwitchOther, Boxed, kSwitchOther},
    {DevListOutletLivingCommon, Coded, kOutletLivingCommon},
    {DevListOutletLiving, Boxed, kOutletLiving},
    {DevListOutletDining, Boxed, kOutletDining},
    {DevListOutletRoom, Boxed, kOutletRoom},
    {DevListOutletKitchen, Boxed, kOutletKitchen},
    {DevListOutletHall, Boxed, kOutletHall},
    {DevListOutletWetCommon, Coded, kOutletWetCommon},
    {DevListOutletWet, Boxed, kOutletWet},
    {DevListOutletOther, Boxed, kOutletOther},
    {DevListCareSwitch, Boxed, kCareSwitch},
    {DevListCareOutlet, Boxed, kCareOutlet},
    {DevListCareTel, Boxed, kCareTel},
    {DevListCareTv, Boxed, kCareTv},
    {DevListCareLan, Boxed, kCareLan},
    {DevListCareSpeaker, Boxed, kCareSpeaker},
    {DevListCareNurseCall, Boxed, kCareNurseCall},
    {DevListCareCorridorLamp, Boxed, kCareCorridorLamp},
    {DevListCareDetector, Boxed, kCareDetector},
};

} // namespace

// The span views the constant table and copies nothing, so it stays valid for the whole run of the
// program.
std::span<const DeviceList> DeviceLists() {
    return kLists;
}

// The whole key is compared, alt included: {51, 3} finds the eco-cute list and alt 1 the
// three-phase list, while {51, 7} finds nothing because the elderly-care switches need alt 2.
const DeviceList* FindDeviceList(const ChoiceListKey& key) {
    const auto it = std::find_if(std::begin(kLists), std::end(kLists),
                                 [&key](const DeviceList& list) { return list.key == key; });
    // The pointer leads into the constant table, so the caller must not free it and has to test
    // for nullptr.
    return it == std::end(kLists) ? nullptr : &*it;
}
