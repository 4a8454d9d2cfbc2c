/*
 * Classifies a text as an address or a local file and hands it to the desktop, or launches a
 * program detached from this one. DocumentUrl makes the decision; OpenDocument checks its result
 * before any program is involved, and an empty or invalid text ends there as false.
 */
#include "platform/qt/QtShellService.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>

QUrl QtShellService::DocumentUrl(const QString& pathOrUrl) {
    const QString text = pathOrUrl.trimmed();
    if (text.isEmpty()) return QUrl();
    // Only these schemes are addresses; "C:\..." or a name with a colon is a file.
    for (const char* scheme : {"http://", "https://", "mailto:", "file://"}) {
        if (text.startsWith(QLatin1String(scheme), Qt::CaseInsensitive)) {
            const QUrl url(text, QUrl::StrictMode);
            return url.isValid() ? url : QUrl();
        }
    }
    return QUrl::fromLocalFile(QFileInfo(text).absoluteFilePath());
}

bool QtShellService::OpenDocument(const QString& pathOrUrl) {
    const QUrl url = DocumentUrl(pathOrUrl);
    if (!url.isValid()) return false;
    // Existence can be checked on disk for local files alone; web and mail addresses go straight
    // to the desktop.
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) return false;
    return QDesktopServices::openUrl(url);
}

bool QtShellService::StartProgram(const QString& program, const QStringList& arguments) {
    if (program.trimmed().isEmpty()) return false;
    return QProcess::startDetached(program, arguments);
}
