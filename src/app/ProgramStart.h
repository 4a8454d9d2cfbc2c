#pragma once

#include <QString>

#include <functional>

class TDM1;
class TFm1;

// Starts the program as a user starts it, in the program's order: the main window is created and
// shown (its show handler runs before the data module exists), then the data module is created and
// opens the project named on the command line, and the window is activated. Each step that fails
// goes to the application-wide handler, as at the program's start. showWindow may be empty (no
// display); createDataModule makes the data module. main() and the tests start the program
// through this one routine.
void StartProgram(TFm1& fm1, const std::function<void()>& showWindow,
                  const std::function<TDM1&()>& createDataModule, const QString& commandLineProject);
