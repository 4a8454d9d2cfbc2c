#pragma once

#include "platform/Services.h"

// The running program: its executable's path, and ending the process at once.
class QtApplicationService : public ApplicationService {
public:
    QString ExecutablePath() const override;
    void Terminate(int exitCode) override;
    void Quit() override;
    bool QuitRequested() const override { return m_quit; }

private:
    bool m_quit = false;
};
