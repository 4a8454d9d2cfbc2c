#pragma once

#include "platform/qt/ComponentBinding.h"

class Memo;
class QPlainTextEdit;

// Shows a memo's lines in a QPlainTextEdit. The program alone writes into a memo, so the box takes
// no typing.
class MemoBinding : public ComponentBinding {
public:
    MemoBinding(Memo& memo, QPlainTextEdit& view);

protected:
    void Paint() override;

private:
    Memo& m_memo;
    QPlainTextEdit& m_view;
};
