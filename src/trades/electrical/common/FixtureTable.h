#pragma once

// The lighting fixtures whose maintenance factor, lamp flux and utilisation factors are known.
// Utilisation is given per room-index step (0.6, 0.8, 1.0, 1.3, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 7.0,
// 10).
struct FixtureData {
    int code;
    double maintenance;
    int flux;
    double utilisation[12];
};

// The fixture's row; nullptr for a code without data.
const FixtureData* FindFixtureData(int code);
