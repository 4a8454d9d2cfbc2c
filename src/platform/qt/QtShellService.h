#pragma once

#include "platform/Services.h"

#include <QUrl>

// Documents and web pages open in the program the desktop associates with them; programs start
// on their own with their arguments handed over word by word, never through a command line.
class QtShellService : public ShellService {
public:
    bool OpenDocument(const QString& pathOrUrl) override;
    bool StartProgram(const QString& program, const QStringList& arguments) override;

    // What OpenDocument hands to the desktop: a web or mail address as it is, anything else as
    // a local file (relative to the current folder).
    static QUrl DocumentUrl(const QString& pathOrUrl);
};
