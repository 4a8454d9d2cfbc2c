#pragma once

#include <QString>

class TFm1;

// The project-file command: 0 opens a project through the open dialog, 1 saves through the save
// dialog, 3 opens the named file. True when a project file was read or written; false when the
// user cancelled the dialog or the file was refused, could not be read or written (the open
// project is then left as it was).
bool FileCommand(TFm1& fm1, int mode, const QString& fileName = {});
