// The catalogue viewer comes with the debug mode's pages; until then its page stays empty.
#include "app/CatalogueViewer.h"

void ShowDListPage(TFm1&) {}
