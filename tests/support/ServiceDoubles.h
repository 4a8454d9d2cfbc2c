#pragma once

#include "platform/PrintDocument.h"
#include "platform/Services.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <set>
#include <vector>

// Test doubles of the services: each records what the program asked of it, and the dialogs answer
// from queues filled by the test in advance.

// Message boxes: records every request; answers with the next queued result, or with the result of
// the request's default button when the queue is empty.
class FakeMessages : public MessageService {
public:
    ModalResult Show(const MessageRequest& request) override;

    void QueueAnswer(ModalResult answer) { m_answers.push_back(answer); }
    int PendingAnswers() const { return static_cast<int>(m_answers.size()); }
    const std::vector<MessageRequest>& Shown() const { return m_shown; }
    // The texts shown, in order.
    QStringList Texts() const;
    void Clear() { m_shown.clear(); }

private:
    std::deque<ModalResult> m_answers;
    std::vector<MessageRequest> m_shown;
};

// File dialogs: Open and Save take their answers from one queue, in the order the dialogs are shown;
// "" or an empty queue is a cancelled dialog.
class FakeFileDialogs : public FileDialogService {
public:
    enum class Kind { Open, Save };
    struct Shown {
        Kind kind;
        FileDialogRequest request;
    };

    QString Open(const FileDialogRequest& request) override;
    QString Save(const FileDialogRequest& request) override;

    void QueuePath(const QString& path) { m_paths.push_back(path); }
    int PendingPaths() const { return static_cast<int>(m_paths.size()); }
    const std::vector<Shown>& Requests() const { return m_requests; }

private:
    QString Answer(Kind kind, const FileDialogRequest& request);

    std::deque<QString> m_paths;
    std::vector<Shown> m_requests;
};

// The shell: records what was opened and started, and reports success (or, for documents, what
// opensDocuments says: false as on a desktop without a program for the file).
class FakeShell : public ShellService {
public:
    struct Started {
        QString program;
        QStringList arguments;
    };

    bool OpenDocument(const QString& pathOrUrl) override;
    bool StartProgram(const QString& program, const QStringList& arguments) override;

    const QStringList& Opened() const { return m_opened; }
    const std::vector<Started>& StartedPrograms() const { return m_started; }
    // Runs as a program is started, so a test can look at the files at that moment.
    std::function<void(const Started&)> onStart;
    bool opensDocuments = true;

private:
    QStringList m_opened;
    std::vector<Started> m_started;
};

// The program itself: records a termination instead of ending the test.
class FakeApplication : public ApplicationService {
public:
    QString ExecutablePath() const override { return executablePath; }
    void Terminate(int exitCode) override { terminated.push_back(exitCode); }
    void Quit(int code) override {
        quit = true;
        exitCode = code;
    }
    bool QuitRequested() const override { return quit; }
    int ExitCode() const override { return exitCode; }

    bool quit = false;
    int exitCode = 0;

    QString executablePath = QStringLiteral("/opt/QX_vam/QX_vam");
    std::vector<int> terminated;
};

// Waits: counts the calls.
class FakeWaits : public WaitService {
public:
    void BeginWait() override { ++begun; }
    void EndWait() override { ++ended; }
    void ProcessEvents() override { ++eventsProcessed; }
    void Sleep(int milliseconds) override { slept.push_back(milliseconds); }

    std::vector<int> slept;
    int begun = 0;
    int ended = 0;
    int eventsProcessed = 0;
};

// The printer: keeps a copy of every document previewed and of every document "written" as a PDF
// with its path; writes no file and reports success.
class FakePrinter : public PrinterService {
public:
    struct Pdf {
        QString path;
        PrintDocument document;
    };

    void Preview(const PrintDocument& document) override;
    bool WritePdf(const PrintDocument& document, const QString& path) override;
    // The fixed-pitch width unless a test gives the faces of a real printer.
    PrintDocument::TextMeasure Measure() const override { return measure; }
    PrintDocument::TextMeasure measure;

    const std::vector<PrintDocument>& Previewed() const { return m_previewed; }
    const std::vector<Pdf>& Pdfs() const { return m_pdfs; }

private:
    std::vector<PrintDocument> m_previewed;
    std::vector<Pdf> m_pdfs;
};

// The clipboard: holds one text.
class FakeClipboard : public ClipboardService {
public:
    QString Text() const override { return m_text; }
    void SetText(const QString& text) override { m_text = text; }

private:
    QString m_text;
};

// The keyboard: the modifier keys the test holds down.
class FakeKeyboard : public KeyboardService {
public:
    bool IsDown(KeyModifier key) const override { return m_down.count(key) > 0; }
    void SetDown(KeyModifier key, bool down);
    void ReleaseAll() { m_down.clear(); }

private:
    std::set<KeyModifier> m_down;
};

// One double of each service, handed to the program as its Services.
class FakeServices {
public:
    FakeMessages messages;
    FakeFileDialogs files;
    FakeShell shell;
    FakeWaits waits;
    FakePrinter printer;
    FakeClipboard clipboard;
    FakeKeyboard keyboard;
    FakeApplication application;

    Services services();
};
