#pragma once

#include <QString>

// The record of one run of a trade module through the breakdown-line writer: the line counter and
// the running sums of the work item. The module clears it (every field before Comment to 0) and
// sets Started and Count before its first line.
//
// The values after MarkFlag are the writer's own working values of the run (the base of the
// transport line, the fire-installation labour, the panel group and the equipment sums, the pump
// count). They belong to one work item: held here, a run never prices its fees or its transport
// from the labour or the consumables of the work item generated before it.
struct TDataWriteRec {
    int Count = 0;
    int Started = 0;
    int OtherSum = 0;
    int MaterialSum = 0;
    int PercentBase1 = 0;
    int PercentBase2 = 0;
    int LastLabour = 0;
    int InsulationSum = 0;
    int Total = 0;
    int MarkFlag = 0;
    double OtherManDays = 0;
    double MaterialManDays = 0;
    // OtherSum + MaterialSum at the run's consumables line.
    int ConsumablesBase = 0;
    // Amount of the fire-installation labour line (code 10790) of a fire-fighting work item.
    int FireInstallLabour = 0;
    // Running equipment price: the last fire-alarm receiver, or the sum of the snow-melting pipes.
    int EquipmentSum = 0;
    // 1 once the run has written its first pump line.
    int SecondPumpFlag = 0;
    // The group of panel parts being added into its panel's line.
    bool GroupActive = false;
    int GroupCount = 0;
    int GroupFirstLine = 0;
    int GroupPrice = 0;
    double GroupFactor = 0;
    QString Comment;
};
