/*
 * Runs a modal open or save dialog and returns the chosen path. Open and Save differ only in the
 * flag they pass to run, which builds a fresh dialog for each call, lets Configure fill it from
 * the request and then executes it. Configure gets its name filter from QtFilter, which rewrites
 * the program's filter text pair by pair. An empty result means that nothing was chosen.
 */
#include "platform/qt/QtFileDialogService.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>

namespace {

// Patterns of one mask, ready for Qt: blanks would split a pattern, "*.*" must match names
// without a dot as well.
QStringList QtPatterns(const QString& mask) {
    QStringList patterns;
    for (QString pattern : mask.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        pattern = pattern.trimmed();
        if (pattern.isEmpty()) continue;
        if (pattern == QLatin1String("*.*")) pattern = QStringLiteral("*");
        pattern.remove(QLatin1Char(' '));
        // Compared after the rewriting above, so "*.*;*" gives a single "*".
        if (!patterns.contains(pattern)) patterns.append(pattern);
    }
    // An empty mask, or one of separators only such as ";", shows every file.
    if (patterns.isEmpty()) patterns.append(QStringLiteral("*"));
    return patterns;
}

// A description that already ends in its patterns, "(*.vam)", loses them: the entry gets the
// real ones back. A remark in parentheses without a wildcard stays part of the description.
QString WithoutPatternGroup(const QString& description) {
    // The leading \s* takes the blanks before the group too, so "QX_vam Files (*.vam)" is cut to
    // "QX_vam Files" with no blank left at its end.
    static const QRegularExpression trailingGroup(QStringLiteral("\\s*\\(([^()]*)\\)\\s*$"));
    const QRegularExpressionMatch match = trailingGroup.match(description);
    if (match.hasMatch() &&
        (match.captured(1).contains(QLatin1Char('*')) || match.captured(1).contains(QLatin1Char('?'))))
        return description.left(match.capturedStart());
    return description.trimmed();
}

} // namespace

QtFileDialogService::QtFileDialogService(QWidget* parent) : m_parent(parent) {}

QString QtFileDialogService::QtFilter(const QString& programFilter) {
    const QStringList parts = programFilter.split(QLatin1Char('|'));
    QStringList entries;
    // Even parts are descriptions, odd parts their masks: "Text|*.txt;*.csv" becomes "Text (*.txt
    // *.csv)". A last description without a mask gets "*", and the empty part after a closing "|"
    // is skipped.
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString description = parts.at(i).trimmed();
        const QString mask = i + 1 < parts.size() ? parts.at(i + 1) : QString();
        if (description.isEmpty() && mask.trimmed().isEmpty()) continue;
        const QString patterns = QtPatterns(mask).join(QLatin1Char(' '));
        const QString shown = WithoutPatternGroup(description);
        entries.append(shown.isEmpty() ? QStringLiteral("(%1)").arg(patterns)
                                       : QStringLiteral("%1 (%2)").arg(shown, patterns));
    }
    return entries.join(QStringLiteral(";;"));
}

void QtFileDialogService::Configure(QFileDialog& dialog, const FileDialogRequest& request, bool save) {
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QString title = !request.title.isEmpty() ? request.title
                          : save                   ? QStringLiteral("名前を付けて保存")
                                                   : QStringLiteral("開く");
    dialog.setWindowTitle(title);
    const QString filter = QtFilter(request.filter);
    if (!filter.isEmpty()) dialog.setNameFilter(filter);
    // A folder that no longer exists is passed over, and the dialog keeps its own starting folder.
    if (!request.initialDir.isEmpty() && QDir(request.initialDir).exists())
        dialog.setDirectory(request.initialDir);
    // Qt adds the default extension to a name typed without one, before it asks about replacing.
    dialog.setDefaultSuffix(request.defaultExt.startsWith(QLatin1Char('.')) ? request.defaultExt.mid(1)
                                                                            : request.defaultExt);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(save && request.overwritePrompt));
    // Stays after setDirectory: a name with a full path moves the dialog to that path's folder,
    // which setting the folder later would undo.
    if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
}

QString QtFileDialogService::run(const FileDialogRequest& request, bool save) {
    QFileDialog dialog(m_parent ? m_parent : QApplication::activeWindow());
    Configure(dialog, request, save);
    // Cancelling gives the empty string, which callers must check before using the path.
    if (dialog.exec() != QDialog::Accepted) return QString();
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

QString QtFileDialogService::Open(const FileDialogRequest& request) {
    return run(request, false);
}

QString QtFileDialogService::Save(const FileDialogRequest& request) {
    return run(request, true);
}
