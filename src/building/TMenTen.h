#pragma once

#include "building/TRootMen.h"

// Shop: one area per floor above ground, the first floor taking what the upper floors leave of the
// total. The hotel, clinic and other uses share the distribution with heights of their own.
class TMenTen : public TRootMen {
public:
    using TRootMen::TRootMen;
    void CalcMenseki() override;

protected:
    struct Heights {
        double first[2];  // storey, ceiling of the first floor with more than one floor above ground
        double single[2]; // the same with one floor above ground
        double basement[2];
        double upper[2];
        bool formatNumbers; // zeros show as empty cells
    };
    virtual Heights FloorHeights() const;
};

class TMenHot : public TMenTen {
public:
    using TMenTen::TMenTen;

protected:
    Heights FloorHeights() const override;
};

class TMenMed : public TMenTen {
public:
    using TMenTen::TMenTen;

protected:
    Heights FloorHeights() const override;
};

class TMenOth : public TMenMed {
public:
    using TMenMed::TMenMed;
};
