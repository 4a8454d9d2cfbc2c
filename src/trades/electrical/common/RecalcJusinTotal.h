#pragma once

class TFm1;

// After the user edits a receiving load of tmsC511: the total, the densities of tmsC512, the
// transformers and the substation again. The receiving load comes with the service-entrance work;
// until then the loads stay as the user typed them.
void RecalcJusinTotal(TFm1& fm1);
