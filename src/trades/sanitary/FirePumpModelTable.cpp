// The fire-pump models in the order they are tried; their flow windows, minimum heads and head
// curves come from the pump table in Vam_Data. The exact-flow tables of apartment sprinklers,
// hydrants and standpipe boosters are complete here.
#include "trades/sanitary/FirePumpModelTable.h"

#include <iterator>
#include <utility>

namespace {

// Pump sets on the lowest floor: the limit rows, then the band rows.
constexpr int kLowest[] = {
    18511, 18512, 18513, 18514, 18515, 18516, 18517, 18518, 18519, 18520, 18530, 18531, 18522, 18523, 18525,
    18526, 18527, 18528, 18529, 18537, 18532, 18533, 18536, 18539, 18540, 18541, 18534, 18542, 18543, 18535,
    18544, 18538, 18545, 18546, 18547, 18556, 18548, 18549, 18557, 18563, 18550, 18551, 18558, 18564, 18565,
    18552, 18553, 18566, 18567, 18568, 18559, 18560, 18569, 18570, 18571, 18554, 18555, 18561, 18562, 18572,
    18573, 18582, 18583, 18584, 18588, 18589, 18590, 18585, 18586, 18587, 18591, 18592, 18593, 18594, 18595,
    18574, 18575, 18576, 18577, 18578, 18579, 18580, 18581, 18596, 18597, 18598,
};

// Pump sets on the roof floor; 21491 stands twice, with two flow windows.
constexpr int kRoof[] = {
    17974, 18000, 17975, 18001, 17976, 18002, 18006, 18007, 18003, 18004, 18005, 21471, 21480,
    21472, 21473, 21481, 21474, 21475, 21482, 21487, 21476, 21477, 21488, 21489, 21490, 21483,
    21484, 21478, 21479, 21491, 21491, 21492, 21493, 21485, 21486, 21494, 21495, 21496, 21497,
};

// A code dropped from or added to either list stops the build here; a swapped or mistyped code
// does not, since only the lengths are compared. The 39 counts 21491 twice, so the roof list holds
// 38 different codes.
static_assert(std::size(kLowest) == 86 && std::size(kRoof) == 39);

// Place numbers for the apartment sprinkler bands below. SelectJuukoSpPumpModel turns any place
// other than 0 into 1 before comparing, so rows need just these two values. The booster table
// numbers its places differently: there 0 is the roof floor, so these names must not be used in
// it.
constexpr quint8 kLowestFloor = 0, kRoofFloor = 1;

// Each row reads place, flow class, lowest head, highest head, code, with both heads inclusive.
// Within one place and flow the bands start at 10 m and each next one begins 1 m above the last,
// so no whole head matches two rows and none is left out up to the top band. An edited bound
// therefore has to move its neighbour's as well. Example: 900 L/min at 80 m gives 21476 on the
// roof floor (77 to 81) and 18545 on the lowest floor (79 to 90). The classes 390, 450 and 540
// exist for the lowest floor alone.
constexpr FirePumpHeadBand kJuukoSp[] = {
    {kRoofFloor, 240, 10, 52, 18000},      {kRoofFloor, 240, 53, 73, 18001},
    {kRoofFloor, 240, 74, 89, 18002},      {kRoofFloor, 480, 10, 60, 18003},
    {kRoofFloor, 480, 61, 77, 18004},      {kRoofFloor, 480, 78, 91, 18005},
    {kRoofFloor, 720, 10, 54, 18003},      {kRoofFloor, 720, 55, 69, 18004},
    {kRoofFloor, 720, 70, 83, 18005},      {kRoofFloor, 900, 10, 49, 18003},
    {kRoofFloor, 900, 50, 62, 18004},      {kRoofFloor, 900, 63, 76, 18005},
    {kRoofFloor, 900, 77, 81, 21476},      {kRoofFloor, 900, 82, 88, 21477},
    {kRoofFloor, 900, 89, 107, 21478},     {kRoofFloor, 900, 108, 111, 21479},
    {kRoofFloor, 900, 112, 120, 21485},    {kRoofFloor, 1080, 10, 44, 21471},
    {kRoofFloor, 1080, 45, 49, 21472},     {kRoofFloor, 1080, 50, 54, 21473},
    {kRoofFloor, 1080, 55, 63, 21474},     {kRoofFloor, 1080, 64, 67, 21475},
    {kRoofFloor, 1080, 68, 73, 21476},     {kRoofFloor, 1080, 74, 85, 21477},
    {kRoofFloor, 1080, 86, 101, 21478},    {kRoofFloor, 1080, 102, 107, 21479},
    {kRoofFloor, 1080, 108, 118, 21485},   {kRoofFloor, 1350, 10, 51, 21473},
    {kRoofFloor, 1350, 52, 62, 21475},     {kRoofFloor, 1350, 63, 64, 21476},
    {kRoofFloor, 1350, 65, 80, 21477},     {kRoofFloor, 1350, 81, 89, 21478},
    {kRoofFloor, 1350, 90, 101, 21479},    {kRoofFloor, 1350, 102, 107, 21485},
    {kRoofFloor, 1350, 108, 114, 21486},   {kRoofFloor, 1800, 10, 42, 21480},
    {kRoofFloor, 1800, 43, 49, 21481},     {kRoofFloor, 1800, 50, 64, 21482},
    {kRoofFloor, 1800, 65, 85, 21484},     {kRoofFloor, 1800, 86, 88, 21485},
    {kRoofFloor, 1800, 89, 105, 21486},    {kRoofFloor, 1800, 106, 109, 21496},
    {kRoofFloor, 1800, 110, 117, 21497},   {kRoofFloor, 2700, 10, 52, 21487},
    {kRoofFloor, 2700, 53, 55, 21488},     {kRoofFloor, 2700, 56, 62, 21489},
    {kRoofFloor, 2700, 63, 79, 21492},     {kRoofFloor, 2700, 80, 86, 21494},
    {kRoofFloor, 2700, 87, 93, 21495},     {kRoofFloor, 2700, 94, 102, 21497},
    {kLowestFloor, 240, 10, 52, 18009},    {kLowestFloor, 240, 53, 73, 18010},
    {kLowestFloor, 240, 74, 89, 18011},    {kLowestFloor, 240, 90, 103, 18012},
    {kLowestFloor, 240, 104, 120, 18026},  {kLowestFloor, 240, 121, 134, 18027},
    {kLowestFloor, 240, 135, 164, 18028},  {kLowestFloor, 240, 165, 199, 18029},
    {kLowestFloor, 390, 10, 49, 18013},    {kLowestFloor, 390, 50, 63, 18014},
    {kLowestFloor, 390, 64, 84, 18015},    {kLowestFloor, 390, 85, 93, 18018},
    {kLowestFloor, 390, 94, 98, 18021},    {kLowestFloor, 390, 99, 115, 18030},
    {kLowestFloor, 390, 116, 121, 18031},  {kLowestFloor, 390, 122, 163, 18033},
    {kLowestFloor, 450, 10, 47, 18013},    {kLowestFloor, 450, 48, 60, 18014},
    {kLowestFloor, 450, 61, 81, 18015},    {kLowestFloor, 450, 82, 97, 18021},
    {kLowestFloor, 450, 98, 105, 18030},   {kLowestFloor, 450, 106, 117, 18031},
    {kLowestFloor, 450, 118, 158, 18033},  {kLowestFloor, 480, 10, 60, 18016},
    {kLowestFloor, 480, 61, 77, 18017},    {kLowestFloor, 480, 78, 91, 18018},
    {kLowestFloor, 480, 92, 97, 18021},    {kLowestFloor, 480, 98, 132, 18034},
    {kLowestFloor, 480, 133, 152, 18035},  {kLowestFloor, 540, 10, 58, 18016},
    {kLowestFloor, 540, 59, 61, 18019},    {kLowestFloor, 540, 62, 75, 18017},
    {kLowestFloor, 540, 76, 82, 18020},    {kLowestFloor, 540, 83, 91, 18018},
    {kLowestFloor, 540, 92, 96, 18021},    {kLowestFloor, 540, 97, 125, 18034},
    {kLowestFloor, 540, 126, 156, 18035},  {kLowestFloor, 720, 10, 54, 18016},
    {kLowestFloor, 720, 55, 69, 18017},    {kLowestFloor, 720, 70, 90, 18018},
    {kLowestFloor, 720, 91, 132, 18035},   {kLowestFloor, 720, 133, 153, 18036},
    {kLowestFloor, 900, 10, 49, 18016},    {kLowestFloor, 900, 50, 62, 18017},
    {kLowestFloor, 900, 63, 76, 18018},    {kLowestFloor, 900, 77, 78, 18544},
    {kLowestFloor, 900, 79, 90, 18545},    {kLowestFloor, 900, 91, 99, 18546},
    {kLowestFloor, 900, 100, 107, 18554},  {kLowestFloor, 900, 108, 111, 18555},
    {kLowestFloor, 900, 112, 120, 18561},  {kLowestFloor, 900, 121, 147, 18036},
    {kLowestFloor, 900, 148, 162, 18585},  {kLowestFloor, 900, 163, 178, 18586},
    {kLowestFloor, 1080, 10, 44, 18547},   {kLowestFloor, 1080, 45, 49, 18548},
    {kLowestFloor, 1080, 50, 54, 18549},   {kLowestFloor, 1080, 55, 63, 18550},
    {kLowestFloor, 1080, 64, 67, 18551},   {kLowestFloor, 1080, 68, 73, 18552},
    {kLowestFloor, 1080, 74, 85, 18553},   {kLowestFloor, 1080, 86, 101, 18554},
    {kLowestFloor, 1080, 102, 107, 18555}, {kLowestFloor, 1080, 108, 118, 18561},
    {kLowestFloor, 1080, 119, 120, 18582}, {kLowestFloor, 1080, 121, 137, 18583},
    {kLowestFloor, 1080, 138, 144, 18584}, {kLowestFloor, 1080, 145, 147, 18585},
    {kLowestFloor, 1080, 148, 173, 18586}, {kLowestFloor, 1350, 10, 51, 18549},
    {kLowestFloor, 1350, 52, 62, 18551},   {kLowestFloor, 1350, 63, 64, 18552},
    {kLowestFloor, 1350, 65, 80, 18553},   {kLowestFloor, 1350, 81, 89, 18554},
    {kLowestFloor, 1350, 90, 101, 18555},  {kLowestFloor, 1350, 102, 107, 18561},
    {kLowestFloor, 1350, 108, 114, 18562}, {kLowestFloor, 1350, 115, 121, 18583},
    {kLowestFloor, 1350, 122, 135, 18584}, {kLowestFloor, 1350, 136, 151, 18586},
    {kLowestFloor, 1350, 152, 162, 18587}, {kLowestFloor, 1350, 163, 171, 18591},
    {kLowestFloor, 1350, 172, 180, 18592}, {kLowestFloor, 1350, 181, 205, 18594},
    {kLowestFloor, 1800, 10, 42, 18556},   {kLowestFloor, 1800, 43, 49, 18557},
    {kLowestFloor, 1800, 50, 64, 18558},   {kLowestFloor, 1800, 65, 85, 18560},
    {kLowestFloor, 1800, 86, 88, 18561},   {kLowestFloor, 1800, 89, 105, 18562},
    {kLowestFloor, 1800, 106, 109, 18572}, {kLowestFloor, 1800, 110, 117, 18573},
    {kLowestFloor, 1800, 118, 140, 18589}, {kLowestFloor, 1800, 141, 148, 18591},
    {kLowestFloor, 1800, 149, 173, 18592}, {kLowestFloor, 1800, 174, 197, 18594},
    {kLowestFloor, 2700, 10, 52, 18563},   {kLowestFloor, 2700, 53, 55, 18564},
    {kLowestFloor, 2700, 56, 62, 18565},   {kLowestFloor, 2700, 63, 79, 18568},
    {kLowestFloor, 2700, 80, 86, 18570},   {kLowestFloor, 2700, 87, 93, 18571},
    {kLowestFloor, 2700, 94, 102, 18573},  {kLowestFloor, 2700, 103, 123, 18580},
    {kLowestFloor, 2700, 124, 126, 18590}, {kLowestFloor, 2700, 127, 153, 18593},
    {kLowestFloor, 2700, 154, 176, 18595}, {kLowestFloor, 2700, 177, 178, 18598},
};

// Every row has place 0, the value SelectHydrantPumpModel passes; a row with another place would
// not be found. The bands join without gaps from 10 m up, and the classes 140 and 150 differ by a
// metre or so at many bounds, so they cannot be merged: at 97 m, 140 L/min gives 17985 while 150
// gives 17989. A flow between classes, such as 200, matches no row.
constexpr FirePumpHeadBand kHydrant[] = {
    {0, 70, 10, 55, 17983},    {0, 70, 56, 76, 17984},    {0, 70, 77, 103, 17985},
    {0, 140, 10, 49, 17983},   {0, 140, 50, 70, 17984},   {0, 140, 71, 97, 17985},
    {0, 140, 98, 110, 17989},  {0, 140, 111, 120, 17993}, {0, 140, 121, 140, 17994},
    {0, 140, 141, 175, 17996}, {0, 140, 176, 211, 17997}, {0, 150, 10, 48, 17983},
    {0, 150, 49, 69, 17984},   {0, 150, 70, 96, 17985},   {0, 150, 97, 109, 17989},
    {0, 150, 110, 117, 17993}, {0, 150, 118, 140, 17994}, {0, 150, 141, 173, 17996},
    {0, 150, 174, 210, 17997}, {0, 300, 10, 47, 17986},   {0, 300, 48, 67, 17987},
    {0, 300, 68, 82, 17988},   {0, 300, 83, 98, 17989},   {0, 300, 99, 126, 17995},
    {0, 300, 127, 153, 17996}, {0, 300, 154, 187, 17997},
};

// Place 1: a booster set on an intermediate floor; 0: on the roof floor.
constexpr FirePumpHeadBand kBooster[] = {
    {1, 1600, 0, 44, 18433},    {1, 1600, 45, 52, 18434},   {1, 1600, 53, 66, 18435},
    {1, 1600, 67, 69, 18441},   {1, 1600, 70, 73, 18443},   {1, 1600, 74, 78, 18436},
    {1, 1600, 79, 88, 18437},   {1, 1600, 89, 95, 18438},   {1, 1600, 96, 110, 18439},
    {1, 1600, 111, 120, 18451}, {1, 1600, 121, 143, 18452}, {1, 1600, 144, 157, 18454},
    {1, 1600, 158, 178, 18455}, {1, 1600, 179, 210, 18457}, {0, 1600, 0, 36, 18461},
    {0, 1600, 37, 44, 18490},   {0, 1600, 45, 52, 18491},   {0, 1600, 53, 66, 18492},
    {0, 1600, 67, 75, 18487},   {0, 1600, 76, 78, 18493},   {0, 1600, 79, 88, 18494},
    {0, 1600, 89, 95, 18495},   {0, 1600, 96, 110, 18496},  {0, 1600, 111, 115, 18506},
    {0, 1600, 116, 120, 18507}, {1, 2400, 0, 56, 18440},    {1, 2400, 57, 60, 18441},
    {1, 2400, 61, 64, 18442},   {1, 2400, 65, 78, 18444},   {1, 2400, 79, 85, 18445},
    {1, 2400, 86, 94, 18447},   {1, 2400, 95, 97, 18448},   {1, 2400, 98, 108, 18450},
    {1, 2400, 109, 119, 18452}, {1, 2400, 120, 131, 18453}, {1, 2400, 132, 146, 18455},
    {1, 2400, 147, 163, 18456}, {1, 2400, 164, 176, 18457}, {1, 2400, 177, 183, 18458},
    {0, 2400, 0, 28, 18461},    {0, 2400, 29, 33, 18434},   {0, 2400, 34, 56, 18497},
    {0, 2400, 57, 60, 18498},   {0, 2400, 61, 65, 18499},   {0, 2400, 66, 78, 18501},
    {0, 2400, 79, 85, 18502},   {0, 2400, 86, 94, 18504},   {0, 2400, 95, 97, 18505},
    {0, 2400, 98, 108, 18507},
};

} // namespace

// The span points into a constant array that lives for the whole run, so a caller may keep it
// without copying. The fallback to the roof list for any place but 0 matches the group choice in
// SelectFirePumpModel. The roof span yields 21491 at two neighbouring positions, so a code alone
// does not identify a position in it.
std::span<const int> FirePumpOrder(int place) {
    if (place == 0) return kLowest;
    return kRoof;
}

// Passed to SelectFirePumpModel, this table never yields a model: for a head of 20 m or more,
// every code of the chosen group lands in the skipped list, 86 for the lowest floor and 38 for the
// roof floor, where 21491 is noted once. The groups are filled rather than left empty so that
// those codes can be named.
FirePumpModelTable FirePumpModelsWithoutData() {
    FirePumpModelTable table;
    // The two arrays have different lengths and so different types; the explicit spans give both
    // pairs one type, which the braced list needs. The list's elements are constant, so each pair
    // carries a pointer to its vector: the pointer is fixed, but the vector behind it can still be
    // filled.
    for (const auto& [order, group] : {std::pair{std::span<const int>(kLowest), &table.lowest},
                                       std::pair{std::span<const int>(kRoof), &table.roof}})
        for (const int code : order) {
            // A fresh record on each pass keeps the defaults: hasData false, and qMax 0, which the
            // selection reads as an unknown flow window.
            FirePumpModel m;
            m.code = code;
            // Appending keeps the order of the code list, and that order decides the result,
            // because the selection takes the first model that admits the duty point. Both entries
            // of 21491 are kept as separate records, so each can hold a flow window of its own.
            group->push_back(m);
        }
    return table;
}

// The rows cover both places in one span, so a reader has to compare place as well as flow and
// head; 480 L/min at 30 m stands in it twice, as 18003 for the roof floor and 18016 for the lowest
// floor.
std::span<const FirePumpHeadBand> JuukoSpPumpBands() {
    return kJuukoSp;
}

// The highest head depends on the flow class: 103 m at 70 L/min, 211 at 140, 210 at 150 and 187 at
// 300. Above it, or below 10 m, the lookup finds no row and answers kNoPumpFits.
std::span<const FirePumpHeadBand> HydrantPumpBands() {
    return kHydrant;
}

// These bands start at 0 m, unlike the other two tables, so a small head still gets a model. The
// reach depends on the place: at 2400 L/min and 115 m an intermediate floor gives 18452 (109 to
// 119), while the roof floor, whose bands end at 108, gives none.
std::span<const FirePumpHeadBand> StandpipeBoosterPumpBands() {
    return kBooster;
}
