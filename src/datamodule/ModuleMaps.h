#pragma once

#include <QString>

// The fixed maps between the breakdown frames, their radio choices and the work items, and the
// headings and summary rows of the work items. The data module answers its lookups from them.
namespace modulemaps {

// The work item shown by a frame's radio choice; -1 for a pair without one.
int ModuleOfFrame(int frameTag, int radioIndex);
// The frame number that shows a work item's lines, by building-use kind; 0 for none. The breakdown
// grid is the frame's grid except where the second form differs (the lighting fixtures of the
// other building uses are written into the frame of their sockets).
int FrameTagOfModule(int module, int yotoKind);
int GridFrameTagOfModule(int module, int yotoKind);
// The heading text of a work item (without its padding) and its row in the trade's summary grid;
// false for a work item that has none.
bool ModuleHeading(int module, int yotoKind, QString& heading, int& row);
// The number of the specification grid whose choices switch a work item; 0 for none.
int ChoiceGridNumberOfModule(int module);
// Whether tmsC<tag> is a specification grid that cell codes are written into.
bool IsSpecGridTag(int tag);
// The trade (3, 4, 5) of a master-picker frame's Tag; 0 for others.
int TradeOfFrameMgTag(int pickerTag);

} // namespace modulemaps
