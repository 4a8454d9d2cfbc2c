#pragma once

class PageControl;
class TFm1;

// The sanitary page (PageControl3): the set-up of the tab that has just become active, and the
// refresh of the work-item summary after a generate pass.
void ShowEiseiPage(TFm1& fm1, PageControl& control);
void RefreshEiseiSummary(TFm1& fm1);
