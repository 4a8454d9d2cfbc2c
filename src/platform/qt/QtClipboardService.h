#pragma once

#include "platform/Services.h"

// The desktop's clipboard, as plain text.
class QtClipboardService : public ClipboardService {
public:
    QString Text() const override;
    void SetText(const QString& text) override;
};
