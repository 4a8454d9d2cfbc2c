#pragma once

#include <QString>

#include <variant>
#include <vector>

class TFm1;
class StringGrid;

// What a project file (.vam) holds besides the grids and the catalogue, in the order of the file:
// the controls of the outline and the pages, the program-wide values and the arrays.
namespace projectfile {

enum class ValueKind { Text, Integer, Double, Boolean, Held };

// Where a value lives in the program; no place when no part of the program holds it yet (it is
// written as its kind's empty value and not taken back).
using ValueRef = std::variant<std::monostate, QString*, int*, double*, bool*>;

struct VariableDef {
    const char* name;
    ValueKind kind;
    ValueRef (*ref)(TFm1&);
};

struct ArrayDef {
    const char* base;
    int count;
    ValueKind kind;
    // Nothing of the program reads the array back: written empty, left empty when read.
    bool restored;
    ValueRef (*ref)(TFm1&, int index);
};

// The controls after the version label and the building-use panel, in file order.
const std::vector<const char*>& ControlNames();
const std::vector<VariableDef>& Variables();
// The index of the first variable of the second progress step (gNoki).
int SecondVariableGroup();
const std::vector<ArrayDef>& Arrays();

// The grids in file order, in the three progress groups (specification grids; outline, areas,
// sanitary and HVAC; electrical and rate tables). Missing grids are left out.
std::vector<std::vector<StringGrid*>> GridGroups(TFm1& fm1);

} // namespace projectfile
