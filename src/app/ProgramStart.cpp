#include "app/ProgramStart.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/ExceptionSink.h"

void StartProgram(TFm1& fm1, const std::function<void()>& showWindow,
                  const std::function<TDM1&()>& createDataModule, const QString& commandLineProject) {
    exceptionsink::Guarded([&] { fm1.FormCreate(); });
    if (showWindow) showWindow();
    exceptionsink::Guarded([&] { fm1.FormShow(); });
    exceptionsink::Guarded([&] {
        TDM1& dm1 = createDataModule();
        fm1.DM1 = &dm1;
        // The project named on the command line opens once the masters and rate grids are there.
        dm1.DataModuleCreate(commandLineProject);
    });
    const bool quitting = fm1.Svc().application && fm1.Svc().application->QuitRequested();
    if (!quitting) fm1.FormActivate();
}
