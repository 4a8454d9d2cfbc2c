#pragma once

#include "platform/qt/ComponentBinding.h"

class DBMemo;
class Memo;
class QPlainTextEdit;

// Shows a memo's lines in a QPlainTextEdit. The program alone writes into a plain memo, so its box
// takes no typing; the box of a data-aware memo does (unless the memo is read-only), and what the
// user leaves in it reaches the memo when the box loses the focus.
class MemoBinding : public ComponentBinding {
public:
    MemoBinding(Memo& memo, QPlainTextEdit& view);
    MemoBinding(DBMemo& memo, QPlainTextEdit& view);

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void Paint() override;

private:
    Memo& m_memo;
    QPlainTextEdit& m_view;
    DBMemo* m_dbMemo = nullptr;
};
