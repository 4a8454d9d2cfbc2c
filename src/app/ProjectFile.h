#pragma once

#include <QString>

class TFm1;

// The project-file command: 0 opens a project through the open dialog, 1 saves through the save
// dialog, 3 opens the named file. Reading and writing .vam files gives it its effect.
void FileCommand(TFm1& fm1, int mode, const QString& fileName = {});
