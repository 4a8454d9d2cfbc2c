#pragma once

#include "catalogue/DListFamilies.h"

// The sections of the breakdown-line catalogue: one per work item, in the order their lines stand
// in the catalogue, and the three trade header blocks. Their content lives in the DListSections*.cpp
// tables; the builder walks them.
namespace dlist {

enum class Step : unsigned char {
    Line,       // the literal text: five code digits, one blank and the name
    Repeat,     // the literal text `count` times (slot lines)
    Blanks,     // `count` blank lines of the block's trade
    Family,     // the family, with `count` as its MaxSize (0: whole)
    EndMark,    // the end mark (the trade header blocks place their own)
    KindZero,   // the steps up to the next kind step are for building-use kind 0 only
    OtherKinds, // ... for every kind but 0
    AllKinds,   // ... for every kind again
};

struct SectionStep {
    Step step;
    int count = 0;
    const char16_t* text = nullptr;
    const Family* family = nullptr;
};

struct Section {
    int block;
    // The title line ("10105 【屋外給水設備工事】"); nullptr for a trade header block.
    const char16_t* title;
    // The title line for kinds other than 0 where it differs, else nullptr.
    const char16_t* otherKindsTitle;
    const SectionStep* steps;
    int stepCount;
};

extern const Section kSection300;
extern const Section kSection321;
extern const Section kSection322;
extern const Section kSection325;
extern const Section kSection327;
extern const Section kSection331;
extern const Section kSection332;
extern const Section kSection335;
extern const Section kSection341;
extern const Section kSection342;
extern const Section kSection343;
extern const Section kSection344;
extern const Section kSection346;
extern const Section kSection349;
extern const Section kSection354;
extern const Section kSection400;
extern const Section kSection462;
extern const Section kSection463;
extern const Section kSection471;
extern const Section kSection472;
extern const Section kSection477;
extern const Section kSection481;
extern const Section kSection483;
extern const Section kSection485;
extern const Section kSection500;
extern const Section kSection521;
extern const Section kSection522;
extern const Section kSection523;
extern const Section kSection531;
extern const Section kSection532;
extern const Section kSection541;
extern const Section kSection547;
extern const Section kSection551;
extern const Section kSection555;
extern const Section kSection558;
extern const Section kSection561;
extern const Section kSection562;
extern const Section kSection563;
extern const Section kSection565;
extern const Section kSection568;
extern const Section kSection571;
extern const Section kSection575;
extern const Section kSection581;
extern const Section kSection583;
extern const Section kSection585;
extern const Section kSection591;
extern const Section kSection593;
extern const Section kSection594;
extern const Section kSection595;
extern const Section kSection596;

// The sections of a building-use kind in build order, after the building variables of block 100:
// kinds 0 to 3 have their own lists (kinds 2 and 3 share one), kinds 4 to 6 have none.
struct SectionList {
    const Section* const* sections;
    int count;
};
SectionList SectionsOfKind(int yotoKind);

// The fixed building variables of block 100 after the room-type counts and areas: the literal
// lines of codes 00501 to 00539 (the spare codes have empty names).
struct FixedVarLines {
    const char16_t* const* lines;
    int count;
};
FixedVarLines BukenVarLines();

} // namespace dlist
