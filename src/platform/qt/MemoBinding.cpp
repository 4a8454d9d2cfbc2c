/*
 * Keeps a text box and a memo's lines in step, with the lines joined by line feeds both for
 * showing and for comparing. Only the data-aware constructor sets m_dbMemo and installs the event
 * filter, so a plain memo never gets text back.
 */
#include "platform/qt/MemoBinding.h"

#include "platform/DBMemo.h"
#include "platform/Memo.h"

#include <QEvent>
#include <QPlainTextEdit>

MemoBinding::MemoBinding(Memo& memo, QPlainTextEdit& view)
    : ComponentBinding(memo, view), m_memo(memo), m_view(view) {
    view.setReadOnly(true);
    Start();
}

MemoBinding::MemoBinding(DBMemo& memo, QPlainTextEdit& view)
    : ComponentBinding(memo, view), m_memo(memo), m_view(view), m_dbMemo(&memo) {
    view.installEventFilter(this);
    Start();
}

bool MemoBinding::eventFilter(QObject* watched, QEvent* event) {
    if (m_dbMemo && watched == &m_view && event->type() == QEvent::FocusOut) {
        const QString text = m_view.toPlainText();
        // Leaving the box with its text unchanged is no edit and starts no gesture.
        if (text != m_memo.Lines().join(QLatin1Char('\n')))
            Gesture([this, text] { m_dbMemo->UserEditText(text); });
    }
    return false;
}

void MemoBinding::Paint() {
    PaintControl(m_view, m_memo);
    if (m_dbMemo) m_view.setReadOnly(m_dbMemo->ReadOnly());
    const QString text = m_memo.Lines().join(QLatin1Char('\n'));
    // Setting the text resets the cursor and the undo history, so equal text is left alone.
    if (m_view.toPlainText() != text) m_view.setPlainText(text);
}
