#pragma once

#include "platform/Services.h"

class QFileDialog;
class QWidget;

// The open and save dialogs of the program as Qt file dialogs.
class QtFileDialogService : public FileDialogService {
public:
    explicit QtFileDialogService(QWidget* parent = nullptr);

    QString Open(const FileDialogRequest& request) override;
    QString Save(const FileDialogRequest& request) override;

    // The program writes its filters as pairs "description|mask|description|mask", a mask holding
    // patterns separated by ";". Qt reads the patterns from the parentheses at the end of each
    // entry and wants the entries separated by ";;": "QX_vam Files (*.vam);;All Files (*)".
    // "*.*" means every file, so it becomes "*" (Qt would demand a dot in the name).
    static QString QtFilter(const QString& programFilter);
    // Sets a dialog up for a request: title, filter, folder, proposed name, default extension,
    // and for saving the overwrite question only when the request asks for it.
    static void Configure(QFileDialog& dialog, const FileDialogRequest& request, bool save);

private:
    QString run(const FileDialogRequest& request, bool save);

    QWidget* m_parent;
};
