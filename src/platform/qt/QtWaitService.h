#pragma once

#include "platform/Services.h"

// The wait cursor over the whole application while the program works, and repainting in the
// middle of long work. Waits nest: the cursor comes back when the outermost wait ends.
class QtWaitService : public WaitService {
public:
    ~QtWaitService() override;

    void BeginWait() override;
    void EndWait() override;
    void ProcessEvents() override;
    void Sleep(int milliseconds) override;

    int Depth() const { return m_depth; }

private:
    int m_depth = 0;
};
