#pragma once

class PageControl;
class TFm1;

// The HVAC page (PageControl4): the set-up of the tab that has just become active, and the
// refresh of the work-item summary after a generate pass.
void ShowKuchoPage(TFm1& fm1, PageControl& control);
void ShowKuchoMainTab(TFm1& fm1);
void RefreshKuchoSummary(TFm1& fm1);
// The tabs shown for the building use and the work items switched on, and the summary's switches
// as check boxes.
void SetKuchoTabs(TFm1& fm1);
// The per-dwelling and per-floor equipment grids filled from the committed floor table.
void BuildKuchoGrids(TFm1& fm1);
// The HVAC page after a project file has been laid out for its building use and before its
// values are restored; it has nothing to prepare yet.
void KuchoAfterLoad(TFm1& fm1);
