#pragma once

class PageControl;
class TFm1;

// The sanitary page (PageControl3): the set-up of the tab that has just become active, and the
// refresh of the work-item summary after a generate pass.
void ShowEiseiPage(TFm1& fm1, PageControl& control);
void RefreshEiseiSummary(TFm1& fm1);
// The tabs shown for the building use and the work items switched on, and the summary's switches
// as check boxes.
void SetEiseiTabs(TFm1& fm1);
// The model and count column pairs of the dwelling-fixture grid, one pair per room type present.
void RefreshJuukoKiguGrid(TFm1& fm1);
// The sanitary page after a project file has been laid out for its building use and before its
// values are restored; it has nothing to prepare yet.
void EiseiAfterLoad(TFm1& fm1);
