#pragma once

#include <QString>

// The program's own version, set once in the build: the version label shows it and project files
// store its number (major*1000 + minor*100 + patch*10).
struct ProgramVersion {
    static int Major();
    static int Minor();
    static int Patch();
    static QString Text(); // "3.1.0"
    static int Number();   // 3100
};
