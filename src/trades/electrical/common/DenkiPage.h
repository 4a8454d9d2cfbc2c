#pragma once

class PageControl;
class StringGrid;
class TFm1;

// The electrical page (PageControl5): the set-up of the tab that has just become active, and the
// refresh of the work-item summary after a generate pass.
void ShowDenkiPage(TFm1& fm1, PageControl& control);
void ShowDenkiMainTab(TFm1& fm1);
// The set-ups of the input tabs: the device grid's editors, the lumen calculator beside a fixture
// column, the zero loads greyed, the substation's rows and the entrance pictures, the trunk-line
// grid's floor columns, the lightning-protection and rescue rows.
void ShowJuukoDeviceTab(TFm1& fm1);
void ShowLightTab(TFm1& fm1);
void ShowLoadListTab(TFm1& fm1, StringGrid& grid, bool focus);
void ShowHendenTab(TFm1& fm1);
void ShowKansenTab(TFm1& fm1);
void ShowHeRaiTab(TFm1& fm1);
void RefreshDenkiSummary(TFm1& fm1);
// The tabs shown for the work items switched on in the summary.
void SetDenkiTabs(TFm1& fm1);
// The electrical page after a project file has been laid out for its building use and before its
// values are restored; the page has nothing to prepare there.
void DenkiAfterLoad(TFm1& fm1);
