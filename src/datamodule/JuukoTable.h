#pragma once

// The dwelling-type table JuA of an apartment house: per room type of the per-dwelling device grid
// (5LDK .. 1K･1R, then the management, meeting, office, shop and machine rooms) how many dwellings
// the selected floors hold, how large one is and how large its rooms are. The data module rebuilds
// it on demand (TDM1::BuildJuukoTable); it is never saved with a project.

// One room of a dwelling: its area [m²] and its long and short sides [m].
struct TJuukoRoom {
    double area = 0;
    double xm = 0;
    double ym = 0;
};

// One record of JuA. A record whose SUU is 0 counts as absent.
struct TJuukoRec {
    int MEN = 0;    // total area of the type in the selected floors [m²]
    int SUU = 0;    // dwellings of the type in the selected floors
    double AVR = 0; // area of one dwelling, rounded up to a whole m²
    double xmT = 0; // long side of one dwelling [m]
    double ymT = 0; // short side of one dwelling [m]
    TJuukoRoom MBR; // master bedroom
    TJuukoRoom WIC; // walk-in closet
    TJuukoRoom BR2; // further bedrooms
    TJuukoRoom BR3;
    TJuukoRoom BR4;
    TJuukoRoom BR5;
    TJuukoRoom BR6;
    TJuukoRoom waR;   // Japanese-style room
    TJuukoRoom LD;    // living and dining
    TJuukoRoom KT;    // kitchen
    TJuukoRoom UT;    // utility and washroom
    TJuukoRoom WC;    // toilet
    TJuukoRoom Spare; // the slot without a name (fixed sides only)
    TJuukoRoom RK;    // corridor
};

// The records the table holds (the eleven room types fill 0 .. 10).
inline constexpr int kJuukoRecords = 15;
inline constexpr int kJuukoTypes = 11;
// The row of the per-dwelling device grid that holds the walk-in closet and the Japanese room.
inline constexpr int kJuukoWicRow = 8;
inline constexpr int kJuukoWashitsuRow = 9;
