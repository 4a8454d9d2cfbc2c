#pragma once

#include "platform/Services.h"

// The running program: its executable's path, and ending the process at once.
class QtApplicationService : public ApplicationService {
public:
    QString ExecutablePath() const override;
    void Terminate(int exitCode) override;
};
