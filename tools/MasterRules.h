#pragma once

#include <QString>

// How the generator of the sample masters prices a catalogue line: a category (unit, class,
// list price and labour factor growing with the size in the name, a specification text) chosen
// by the first keyword of the rule tables that the name contains.
namespace masterrules {

// How a category reads the size its price grows with from a name.
enum class SizeBy {
    FirstNumber, // the kW of the name, else its first number (a bore, a length, a capacity)
    Kilowatts,   // the kW of the name only: a fan's "330□" or a pump's bore is no rating
    CubicMetres, // a tank's volume: litres ("150L") count as thousandths
    AirVolume,   // a fan's kW, else its air volume in m³/h ("280CMH", "350m3") by twenty
};

struct Category {
    const char16_t* unit;
    int cd;
    double basePrice;    // yen
    double pricePerSize; // yen per unit of the size read from the name
    double labour;       // man-days per unit
    double labourPerSize;
    const char16_t* spec;
    SizeBy sizeBy = SizeBy::FirstNumber;
};

// The category of a material line of the mechanical (code < 30000) or electrical master.
const Category& CategoryOf(int code, const QString& name);

// The size a name states: the kW of an equipment name, else its first number (a voltage such as
// "6kv" is passed over); 0 without one. Held within 0..600 so that no price runs away.
double SizeOf(const QString& name);

// The size the category's price and labour grow with, read from the name as the category says.
double SizeOf(const Category& category, const QString& name);

} // namespace masterrules
