#pragma once

class TFm1;

// Chooses the emergency generator's capacity class in the generator specification grid from the
// generator load list. The electrical trade builds it with the generator work item's page; until
// then the class stays as the user or the defaults set it.
void SelectGeneratorSize(TFm1& fm1);
