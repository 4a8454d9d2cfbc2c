#include "app/ProjectFile.h"

// Declared for the File menu; the project-file reader and writer give it its effect.
void FileCommand(TFm1&, int, const QString&) {}
