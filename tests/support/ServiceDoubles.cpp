/*
 * Stands in for the program's services by recording each request and answering from queues or
 * preset values. Nothing reaches the screen, the shell or the disk, so a test queues its answers
 * before the action and looks at the records afterwards.
 */
#include "support/ServiceDoubles.h"

ModalResult FakeMessages::Show(const MessageRequest& request) {
    m_shown.push_back(request);
    if (!m_answers.empty()) {
        const ModalResult answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    // With no answer queued the default button is taken as pressed; an index outside the buttons,
    // as with an empty list, gives None.
    if (request.defaultButton < 0 || request.defaultButton >= request.buttons.size())
        return ModalResult::None;
    return ResultOfButton(request.buttons.at(request.defaultButton));
}

QStringList FakeMessages::Texts() const {
    QStringList texts;
    for (const MessageRequest& request : m_shown)
        texts.append(request.text);
    return texts;
}

QString FakeFileDialogs::Answer(Kind kind, const FileDialogRequest& request) {
    m_requests.push_back(Shown{kind, request});
    // The request is recorded even when no path is queued, and the caller then gets an empty path.
    if (m_paths.empty()) return QString();
    const QString path = m_paths.front();
    m_paths.pop_front();
    return path;
}

QString FakeFileDialogs::Open(const FileDialogRequest& request) {
    return Answer(Kind::Open, request);
}

QString FakeFileDialogs::Save(const FileDialogRequest& request) {
    return Answer(Kind::Save, request);
}

bool FakeShell::OpenDocument(const QString& pathOrUrl) {
    m_opened.append(pathOrUrl);
    return opensDocuments;
}

bool FakeShell::StartProgram(const QString& program, const QStringList& arguments) {
    m_started.push_back(Started{program, arguments});
    // The callback runs after the start is recorded and receives the stored entry.
    if (onStart) onStart(m_started.back());
    return true;
}

void FakePrinter::Preview(const PrintDocument& document) {
    m_previewed.push_back(document);
}

// Reports success without creating a file at path.
bool FakePrinter::WritePdf(const PrintDocument& document, const QString& path) {
    m_pdfs.push_back(Pdf{path, document});
    return true;
}

void FakeKeyboard::SetDown(KeyModifier key, bool down) {
    if (down)
        m_down.insert(key);
    else
        m_down.erase(key);
}

// The result holds pointers to this object's members, so it must not be used after the
// FakeServices is gone.
Services FakeServices::services() {
    return Services{&messages, &files, &shell, &waits, &printer, &clipboard, &keyboard, &application};
}
