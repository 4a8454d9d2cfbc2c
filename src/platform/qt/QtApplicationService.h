#pragma once

#include "platform/Services.h"

// The running program: its executable's path, and ending the process at once.
class QtApplicationService : public ApplicationService {
public:
    QString ExecutablePath() const override;
    void Terminate(int exitCode) override;
    void Quit(int exitCode) override;
    bool QuitRequested() const override { return m_quit; }
    int ExitCode() const override { return m_exitCode; }

private:
    bool m_quit = false;
    int m_exitCode = 0;
};
