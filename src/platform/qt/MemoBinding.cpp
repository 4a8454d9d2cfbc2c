#include "platform/qt/MemoBinding.h"

#include "platform/Memo.h"

#include <QPlainTextEdit>

MemoBinding::MemoBinding(Memo& memo, QPlainTextEdit& view)
    : ComponentBinding(memo, view), m_memo(memo), m_view(view) {
    view.setReadOnly(true);
    Start();
}

void MemoBinding::Paint() {
    PaintControl(m_view, m_memo);
    const QString text = m_memo.Lines().join(QLatin1Char('\n'));
    if (m_view.toPlainText() != text) m_view.setPlainText(text);
}
