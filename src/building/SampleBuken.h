#pragma once

// The sample property of each building use that has one (0 apartment house, 1 office, 2
// elderly-care home): the outline texts of rows 1 to 19 and the window settings that go with it.
struct SampleBuken {
    const char* rows[20];     // column-1 text of outline rows 1..19 (index 0 unused; nullptr: none)
    const char* panelCaption; // building-use panel
    unsigned panelFontColor;  // blue-green-red
    const char* countUnit;    // unit of the dwelling/room/bed count
    bool countVisible;
    int maxKw;
    int maxKw2; // -1: unchanged
    bool keitoEnabled;
    int outlineRows;
    bool shapesVisible;
};

// The sample of a building use; nullptr for uses without one.
const SampleBuken* SampleBukenOf(int yotoKind);
// Column-0 captions of outline rows 1..19 (index 0 unused).
const char* OutlineCaption(int row);
