#pragma once

#include <span>

// For which building uses a row caption is written: every use, the apartment house only, or every
// use but the apartment house.
enum class CaptionUse : unsigned char { Every, Apartment, OtherUses };

// One row caption of a specification grid, written character for character into column 0: the
// blanks place the text in the left-aligned caption column. A separator row's caption is blanks.
struct RowCaption {
    short row;
    CaptionUse use;
    const char* text; // UTF-8
};

// The row captions of a sanitary or air-conditioning specification grid by its Tag (345 to 372,
// 461, 471); nothing for other Tags.
std::span<const RowCaption> MechanicalRowCaptions(int tag);
