// The size tables of the cable and conduit families.
#include "catalogue/CableCodes.h"

#include <cstddef>

namespace {

constexpr int kBlankCode = 30989;

// The tsuri codes also stand in the cv column of kFeeder for sizes 14 to 325, so a changed code
// has to be changed in both tables.
struct CvtRow {
    int size;
    int tsuri;
    int rack;
};
constexpr CvtRow kCvt[] = {{14, 32321, 32341},  {22, 32322, 32342},  {38, 32323, 32343},
                           {60, 32324, 32344},  {100, 32325, 32345}, {150, 32326, 32346},
                           {200, 32327, 32347}, {250, 32328, 32348}, {325, 32329, 32349}};

// Size 55 stands for 5.5 mm², which is why it shares the conduits of size 8. The lookup matches
// sizes exactly, so the row order carries no meaning. At 250 and 325 both fire-resistant columns
// hold the blank code, although the conduits are filled.
struct FeederRow {
    int size;
    ConduitCodes conduits;
    int cv;
    int fp2;
    int fp3;
};
// E conduit ends at 75 (31087): from 250 mm² on, its column gives the GP conduit.
constexpr FeederRow kFeeder[] = {{8, {31083, 31003, 31283, 31323, 31241}, 32184, 32507, 32557},
                                 {55, {31083, 31003, 31283, 31323, 31241}, 32183, 32506, 32556},
                                 {14, {31083, 31003, 31283, 31323, 31242}, 32321, 32508, 32558},
                                 {22, {31084, 31004, 31284, 31324, 31243}, 32322, 32509, 32559},
                                 {38, {31084, 31004, 31284, 31324, 31243}, 32323, 32510, 32560},
                                 {60, {31085, 31005, 31285, 31325, 31244}, 32324, 32511, 32561},
                                 {100, {31086, 31006, 31286, 31326, 31244}, 32325, 32512, 32562},
                                 {150, {31086, 31006, 31286, 31326, 31244}, 32326, 32513, 32563},
                                 {200, {31087, 31007, 31287, 31327, 31245}, 32327, 32514, 32564},
                                 {250, {31008, 31008, 31288, 31328, 31246}, 32328, kBlankCode, kBlankCode},
                                 {325, {31009, 31009, 31289, 31329, 31246}, 32329, kBlankCode, kBlankCode}};

// At 150 and 200 the e column repeats the gp code, as kFeeder does for its largest sizes.
struct HvRow {
    int size;
    ConduitCodes conduits;
    int first;
    int second;
};
constexpr HvRow kHv[] = {{22, {31087, 31008, 31288, 31968, 31245}, 32401, 32421},
                         {38, {31087, 31008, 31288, 31968, 31245}, 32402, 32422},
                         {60, {31087, 31008, 31288, 31968, 31245}, 32403, 32423},
                         {100, {31087, 31008, 31288, 31968, 31245}, 32404, 32424},
                         {150, {31008, 31008, 31288, 31968, 31246}, 32405, 32425},
                         {200, {31009, 31009, 31289, 31969, 31246}, 32406, 32426}};

// Takes no nearest size: 30 gives nullptr rather than the row for 38. The pointer refers to a
// constant table and stays valid.
template <class Row, std::size_t N> const Row* rowOf(const Row (&table)[N], int size) {
    for (const Row& row : table)
        if (row.size == size) return &row;
    return nullptr;
}

// Writes all five outputs, so an unlisted size sets them to 0 and the caller keeps no codes from
// an earlier size.
void unpack(const ConduitCodes& codes, int& e, int& gp, int& pe, int& fourth, int& fep) {
    e = codes.e;
    gp = codes.gp;
    pe = codes.pe;
    fourth = codes.fourth;
    fep = codes.fep;
}

} // namespace

// Size 38 gives 32323; 8 and 55 give the blank code, since kCvt starts at 14.
int CvtTsuriCableCode(int size) {
    const CvtRow* row = rowOf(kCvt, size);
    return row ? row->tsuri : kBlankCode;
}

int CvtCrCableCode(int size) {
    const CvtRow* row = rowOf(kCvt, size);
    return row ? row->rack : kBlankCode;
}

ConduitCodes FeederConduitCodes(int size) {
    const FeederRow* row = rowOf(kFeeder, size);
    return row ? row->conduits : ConduitCodes{};
}

int FeederCableCode(int size, int& e, int& gp, int& pe, int& peExposed, int& fep, int kind) {
    // Runs before the row check so that the conduits are set even when the cable code is blank.
    // Size 250 with kind 2 returns 30989, yet e and gp both become 31008.
    unpack(FeederConduitCodes(size), e, gp, pe, peExposed, fep);
    const FeederRow* row = rowOf(kFeeder, size);
    if (!row) return kBlankCode;
    return kind == 0 ? row->cv : kind == 2 ? row->fp2 : row->fp3;
}

ConduitCodes HvConduitCodes(int size) {
    const HvRow* row = rowOf(kHv, size);
    return row ? row->conduits : ConduitCodes{};
}

// Size 150 with flag 1 returns 32425 and sets e and gp both to 31008.
int HvCableCode(int size, int& e, int& gp, int& pe, int& gpZn, int& fep, int flag) {
    unpack(HvConduitCodes(size), e, gp, pe, gpZn, fep);
    const HvRow* row = rowOf(kHv, size);
    if (!row) return kBlankCode;
    return flag == 0 ? row->first : row->second;
}
