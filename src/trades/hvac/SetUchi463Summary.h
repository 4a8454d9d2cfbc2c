#pragma once

#include <QString>

#include <vector>

class TFm1;

// One record of the piping summary's work tables: its text, the group it belongs to (apartment
// house), the metres counted (other uses), its length in bytes and whether it was moved on already.
struct PipeSummaryRec {
    QString text;
    int key = 0;
    int count = 0;
    int length = 0;
    int used = 0;
};

// The two work tables of the piping summary: the records as the breakdown gives them, and in the
// order they are written.
struct PipeSummaryTables {
    std::vector<PipeSummaryRec> found;
    std::vector<PipeSummaryRec> ordered;
};

// The summary texts of work item 463 in columns 8 and 9 of its MOGrid40 row: the apartment house
// lists its liquid, gas and pair pipes by size with their metres and the share of pre-piped
// dwellings; the other uses total the metres of each pipe, drain, duct and cover group.
void SetUchi463Summary(TFm1& fm1, int summaryRow);

// Moves the first record of the key not yet moved to position target of the ordered table
// (growing it as needed) and marks it; false when there is none.
bool MoveSumRec(PipeSummaryTables& tables, int key, int target);

// Adds qty metres to the record of the group of a material code (liquid, gas and pair pipes, VP,
// FDP and SGP drains, lined humidifier pipes, spiral and flexible ducts, PVC and walkway covers);
// other codes count nowhere.
void AddPipeGroupCount(PipeSummaryTables& tables, int code, int qty);
