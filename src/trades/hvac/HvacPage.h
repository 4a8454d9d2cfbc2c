#pragma once

class PageControl;
class TFm1;

// The HVAC page (PageControl4): the set-up of the tab that has just become active, and the
// refresh of the work-item summary after a generate pass.
void ShowKuchoPage(TFm1& fm1, PageControl& control);
void ShowKuchoMainTab(TFm1& fm1);
// The per-dwelling equipment tab: model cells take no typing, the choice columns get their colours.
void ShowKuchoJuukoTab(TFm1& fm1);
// The office per-floor tabs: the grid and its strip stand on their first equipment column.
void ShowKuchoFloorKankiTab(TFm1& fm1);
void ShowKuchoCommonKankiTab(TFm1& fm1);
void ShowKuchoFloorAcTab(TFm1& fm1);
void ShowKuchoCommonAcTab(TFm1& fm1);
// The automatic-control tab has nothing to prepare.
void ShowKuchoKeisoTab(TFm1& fm1);
void RefreshKuchoSummary(TFm1& fm1);
// The tabs shown for the building use and the work items switched on, and the summary's switches
// as check boxes.
void SetKuchoTabs(TFm1& fm1);
// The per-dwelling and per-floor equipment grids filled from the committed floor table.
void BuildKuchoGrids(TFm1& fm1);
// The dwellings of the room type of a building variable (101 .. 111: the pairs of MOGrid41).
int GetJuukoTypeCount(TFm1& fm1, int code);
// Shows the MOGrid41 pair col, col + 1 under the next pair number when the project has rooms of
// the type of the code, else hides it; pairs are set from the left after the Tags were cleared.
void SetJuukoColumnPair(TFm1& fm1, int code, int col);
// The HVAC page after a project file has been laid out for its building use and before its
// values are restored; it has nothing to prepare yet.
void KuchoAfterLoad(TFm1& fm1);
