#pragma once

#include <QString>
#include <QtGlobal>

// The record of one run of a trade module through the breakdown-line writer: the line counter and
// the running sums of the work item. The module clears it (every field before Comment to 0) and
// sets Started and Count before its first line.
//
// The values after MarkFlag are the writer's own working values of the run (the base of the
// transport line, the fire-installation labour, the panel group and the equipment sums, the pump
// count). They belong to one work item: held here, a run never prices its fees or its transport
// from the labour or the consumables of the work item generated before it.
//
// The sums and amounts are yen and held in 64 bits: a large building's work item passes 2^31 yen.
struct TDataWriteRec {
    int Count = 0;
    int Started = 0;
    qint64 OtherSum = 0;
    qint64 MaterialSum = 0;
    qint64 PercentBase1 = 0;
    qint64 PercentBase2 = 0;
    qint64 LastLabour = 0;
    qint64 InsulationSum = 0;
    qint64 Total = 0;
    int MarkFlag = 0;
    double OtherManDays = 0;
    double MaterialManDays = 0;
    // OtherSum + MaterialSum at the run's consumables line.
    qint64 ConsumablesBase = 0;
    // Amount of the fire-installation labour line (code 10790) of a fire-fighting work item.
    qint64 FireInstallLabour = 0;
    // Running equipment price: the last fire-alarm receiver, or the sum of the snow-melting pipes.
    qint64 EquipmentSum = 0;
    // 1 once the run has written its first pump line.
    int SecondPumpFlag = 0;
    // The group of panel parts being added into its panel's line.
    bool GroupActive = false;
    int GroupCount = 0;
    int GroupFirstLine = 0;
    qint64 GroupPrice = 0;
    double GroupFactor = 0;
    QString Comment;
};
