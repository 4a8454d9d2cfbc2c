#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

#include "platform/PrintDocument.h"

// What the program asks of its surroundings: dialogs, the shell, the printer, the clipboard and the
// keyboard. Each service is an interface with a Qt implementation (platform/qt) and a test double
// that answers from a queue given in advance and records what was shown.

enum class MsgIcon { Warning, Error, Information, Confirmation, Custom };

// Buttons of a message box; their order in a set is the order shown.
enum class MsgButton { Yes, No, OK, Cancel, Abort, Retry, Ignore, All, NoToAll, YesToAll, Help };

// The modal result of a dialog.
enum class ModalResult { None, OK, Cancel, Abort, Retry, Ignore, Yes, No, All, NoToAll, YesToAll };

ModalResult ResultOfButton(MsgButton button);

struct MessageRequest {
    QString text;
    QString title; // empty: the application title
    MsgIcon icon = MsgIcon::Information;
    QList<MsgButton> buttons{MsgButton::OK};
    QStringList captions;    // own captions of the buttons, in button order; empty: the standard ones
    int defaultButton = 0;   // index into buttons
    bool positioned = false; // shown with its top-left corner at position
    QPoint position;
};

class MessageService {
public:
    virtual ~MessageService() = default;
    virtual ModalResult Show(const MessageRequest& request) = 0;
};

struct FileDialogRequest {
    QString title;
    QString filter;     // "QX_vam Files (*.vam)|*.vam|All Files (*.*)|*.*"
    QString defaultExt; // without the dot
    QString initialDir;
    QString fileName;             // proposed name
    bool overwritePrompt = false; // save dialogs: ask before replacing an existing file
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    // The chosen file's path, or an empty text when the user cancelled.
    virtual QString Open(const FileDialogRequest& request) = 0;
    virtual QString Save(const FileDialogRequest& request) = 0;
};

class ShellService {
public:
    virtual ~ShellService() = default;
    // Opens a document or web address with the program the system associates with it.
    virtual bool OpenDocument(const QString& pathOrUrl) = 0;
    // Starts a program with its arguments as separate words (never through a command line).
    virtual bool StartProgram(const QString& program, const QStringList& arguments) = 0;
};

// Long operations: the wait cursor, and letting the window repaint in the middle of work.
class WaitService {
public:
    virtual ~WaitService() = default;
    virtual void BeginWait() = 0;
    virtual void EndWait() = 0;
    virtual void ProcessEvents() = 0;
    // Waits the given time on the GUI thread (the window keeps painting).
    virtual void Sleep(int milliseconds) = 0;
};

class PrinterService {
public:
    virtual ~PrinterService() = default;
    // Shows the document in the print-preview window, from which the user prints it.
    virtual void Preview(const PrintDocument& document) = 0;
    // Writes the document as a PDF file; false when the file cannot be written.
    virtual bool WritePdf(const PrintDocument& document, const QString& path) = 0;
    // How the faces this printer draws with measure a text, so that a document fits its texts
    // into their cells; empty: the fixed-pitch width.
    virtual PrintDocument::TextMeasure Measure() const { return {}; }
};

class ClipboardService {
public:
    virtual ~ClipboardService() = default;
    virtual QString Text() const = 0;
    virtual void SetText(const QString& text) = 0;
};

enum class KeyModifier { Shift, Control, Alt };

class KeyboardService {
public:
    virtual ~KeyboardService() = default;
    virtual bool IsDown(KeyModifier key) const = 0;
};

// The running program itself: its executable, and ending the process at once.
class ApplicationService {
public:
    virtual ~ApplicationService() = default;
    virtual QString ExecutablePath() const = 0;
    // Ends the process with the exit code without asking anything (after a restart was started).
    virtual void Terminate(int exitCode) = 0;
    // Ends the program in order, as closing the window does (without the close question); also
    // before the event loop has started. The process then ends with that exit code.
    virtual void Quit(int exitCode) = 0;
    virtual bool QuitRequested() const = 0;
    virtual int ExitCode() const = 0;
};

// The services of one program instance, handed to TFm1 and TDM1 by main() or by a test fixture.
struct Services {
    MessageService* messages = nullptr;
    FileDialogService* files = nullptr;
    ShellService* shell = nullptr;
    WaitService* waits = nullptr;
    PrinterService* printer = nullptr;
    ClipboardService* clipboard = nullptr;
    KeyboardService* keyboard = nullptr;
    ApplicationService* application = nullptr;
};
