/*
 * Turns Qt events into calls on a TSaNumEdit and paints what that model holds; the view stores no
 * text of its own. An input handler copies what it needs from the event, then calls the model
 * through SaNumEditBinding::Run, asking Model() again inside so that a missing model is skipped.
 * In the other direction the model calls the view through MeasureText, OnBeep and OnFocusMove.
 * TellMeasures must run after every change of size or font, as it is how the model learns them.
 */
#include "app/view/SaNumEditView.h"

#include "app/TSaNumEdit.h"
#include "platform/qt/ComponentBinding.h"

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

namespace {
constexpr int kFrame = 2; // the sunken single border

// Ctrl+Shift gives kCtrl | kShift. Other modifiers, such as the keypad flag, are dropped.
unsigned ShiftOf(Qt::KeyboardModifiers modifiers) {
    unsigned shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= TSaNumEdit::kShift;
    if (modifiers & Qt::ControlModifier) shift |= TSaNumEdit::kCtrl;
    if (modifiers & Qt::AltModifier) shift |= TSaNumEdit::kAlt;
    return shift;
}

// A character from the input method: full-width digits, "－" and "．" as their ASCII forms.
QChar FromInputMethod(QChar c) {
    // The full-width digits are U+FF10 to U+FF19 in order, so U+FF15 becomes '0' + 5 = '5'. A
    // character without a rule here goes on unchanged, for the model to judge.
    if (c.unicode() >= 0xFF10 && c.unicode() <= 0xFF19) return QChar(u'0' + (c.unicode() - 0xFF10));
    if (c == QChar(0xFF0D)) return QLatin1Char('-');
    if (c == QChar(0xFF0E)) return QLatin1Char('.');
    return c;
}
} // namespace

class SaNumEditBinding : public ComponentBinding {
public:
    SaNumEditBinding(TSaNumEdit& edit, SaNumEditView& view)
        : ComponentBinding(edit, view), m_edit(edit), m_view(view) {
        // Start is called here and not by the base constructor, which runs before m_edit and
        // m_view are set and cannot reach this class's Paint.
        Start();
    }
    // The reference m_edit cannot show that its component is gone, so callers must go through this
    // pointer and check it for null.
    TSaNumEdit* Model() const { return BoundComponent() ? &m_edit : nullptr; }
    void Run(const std::function<void()>& gesture) { Gesture(gesture); }

protected:
    void Paint() override {
        PaintControl(m_view, m_edit);
        m_view.update();
    }

private:
    TSaNumEdit& m_edit;
    SaNumEditView& m_view;
};

SaNumEditView::SaNumEditView(TSaNumEdit& edit, QWidget* parent) : QWidget(parent) {
    setObjectName(edit.Name());
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::IBeamCursor);
    setAttribute(Qt::WA_InputMethodEnabled);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    resize(121, 20);
    edit.OnBeep = [] { QApplication::beep(); };
    edit.OnFocusMove = [this](bool next) { focusNextPrevChild(next); };
    // The binding has to exist before TellMeasures runs: Model() finds the edit through it, and
    // without it the first measures would be skipped.
    m_binding = new SaNumEditBinding(edit, *this);
    TellMeasures();
}

// The callbacks capture this view. Left on a model that outlives it, they would call into a
// destroyed widget.
SaNumEditView::~SaNumEditView() {
    if (TSaNumEdit* edit = Model()) {
        edit->MeasureText = nullptr;
        edit->OnBeep = nullptr;
        edit->OnFocusMove = nullptr;
    }
}

TSaNumEdit* SaNumEditView::Model() const {
    // Null as well while the constructor has not made the binding yet, so an early call of a
    // handler does nothing.
    return m_binding ? m_binding->Model() : nullptr;
}

QSize SaNumEditView::sizeHint() const {
    const TSaNumEdit* edit = Model();
    // The frame is added at the top and the bottom: a client height of 16 gives 20.
    return QSize(121, edit ? edit->ClientHeight() + 2 * kFrame : 20);
}

void SaNumEditView::TellMeasures() {
    TSaNumEdit* edit = Model();
    if (!edit) return;
    const QFontMetrics metrics(font());
    // The metrics are captured by value, so the function keeps measuring in the font of this
    // moment. A change of font therefore needs a new call of TellMeasures.
    edit->MeasureText = [metrics](const QString& text) { return metrics.horizontalAdvance(text); };
    // Set before ClientHeight is read below, so that an automatic height is taken with the new
    // line height.
    edit->SetLineHeight(metrics.height());
    // With AutoSize the model decides the height, which the view's size hint then gives.
    edit->SetClientSize(width() - 2 * kFrame,
                        edit->AutoSize() ? edit->ClientHeight() : height() - 2 * kFrame);
    // Tells the layout that the size hint may have changed; it would otherwise keep the old
    // height.
    updateGeometry();
}

void SaNumEditView::paintEvent(QPaintEvent*) {
    const TSaNumEdit* edit = Model();
    if (!edit) return;
    QPainter painter(this);
    const QPalette& pal = palette();
    // The sunken border, then the client area in the control's colour.
    painter.setPen(pal.color(QPalette::Dark));
    painter.drawLine(0, 0, width() - 1, 0);
    painter.drawLine(0, 0, 0, height() - 1);
    painter.setPen(pal.color(QPalette::Light));
    painter.drawLine(width() - 1, 1, width() - 1, height() - 1);
    painter.drawLine(1, height() - 1, width() - 1, height() - 1);
    const QRect client(kFrame, kFrame, width() - 2 * kFrame, height() - 2 * kFrame);
    painter.fillRect(client, edit->Color());
    // From here on positions are the model's client coordinates: its x = 0 is the widget's x = 2.
    painter.translate(kFrame, kFrame);

    // An empty text is never drawn as selected, and a disabled edit shows its disabled colour
    // without a highlight even if it is selected.
    const bool selected = edit->Selected() && !edit->Text().isEmpty();
    QColor text = edit->FontColor();
    if (!edit->Enabled())
        text = edit->DisabledColor();
    else if (selected) {
        painter.fillRect(edit->FillRect(), pal.color(QPalette::Highlight));
        text = pal.color(QPalette::HighlightedText);
    }
    painter.setPen(text);
    const QString number = edit->FormatNumber(edit->Text());
    const int flags = Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine;
    // The marks depend on the formatted number and not on the raw text: where nothing is shown as
    // a number, no mark stands alone.
    if (!number.isEmpty()) painter.drawText(edit->LeftMarkRect(), flags, edit->LeftMark());
    painter.drawText(edit->TextRect(), flags, number);
    if (!number.isEmpty()) painter.drawText(edit->RightMarkRect(), flags, edit->RightMark());
    if (hasFocus()) {
        const QPoint caret = edit->CaretPoint();
        painter.fillRect(QRect(caret.x(), caret.y(), font().bold() ? 2 : 1, edit->LineHeight()),
                         pal.color(QPalette::Text));
    }
}

void SaNumEditView::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const unsigned shift = ShiftOf(event->modifiers());
    const QString text = event->text();
    // Tab and Backtab move the focus as the window's other controls do.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return QWidget::keyPressEvent(event);
    // The key goes first and its characters after it, in one gesture. Typing 5 gives a key down
    // and a key press; an arrow key has no text and gives only the key down.
    m_binding->Run([this, key, shift, text] {
        if (TSaNumEdit* edit = Model()) {
            edit->UserKeyDown(key, shift);
            for (const QChar c : text)
                edit->UserKeyPress(c);
        }
    });
    // Accepted whatever the model did with the key, so that it does not go on to the parent
    // widget.
    event->accept();
}

void SaNumEditView::inputMethodEvent(QInputMethodEvent* event) {
    // Only committed text counts; what is still being composed is not passed to the model.
    const QString text = event->commitString();
    m_binding->Run([this, text] {
        if (TSaNumEdit* edit = Model())
            for (const QChar c : text)
                edit->UserKeyPress(FromInputMethod(c));
    });
    event->accept();
}

void SaNumEditView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    m_binding->Run([this] {
        if (TSaNumEdit* edit = Model()) edit->UserEnter();
    });
}

void SaNumEditView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    m_binding->Run([this] {
        if (TSaNumEdit* edit = Model()) edit->UserExit();
    });
}

void SaNumEditView::mousePressEvent(QMouseEvent* event) {
    const bool left = event->button() == Qt::LeftButton;
    // In an active window this sends UserEnter through focusInEvent before the model hears of the
    // mouse button.
    if (!hasFocus()) setFocus(Qt::MouseFocusReason);
    m_binding->Run([this, left] {
        if (TSaNumEdit* edit = Model()) edit->UserMouseDown(left, false);
    });
}

// Qt sends an ordinary press before this event, so the model gets UserMouseDown with false first
// and then with true.
void SaNumEditView::mouseDoubleClickEvent(QMouseEvent* event) {
    const bool left = event->button() == Qt::LeftButton;
    m_binding->Run([this, left] {
        if (TSaNumEdit* edit = Model()) edit->UserMouseDown(left, true);
    });
}

void SaNumEditView::mouseMoveEvent(QMouseEvent* event) {
    const bool held = event->buttons() & Qt::LeftButton;
    // The frame is taken off to give a client coordinate, which becomes negative when the mouse is
    // dragged past the left edge.
    const int x = int(event->position().x()) - kFrame;
    m_binding->Run([this, held, x] {
        if (TSaNumEdit* edit = Model()) edit->UserMouseMove(held, x);
    });
}

void SaNumEditView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    TellMeasures();
}

void SaNumEditView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) TellMeasures();
}

// OnFocusMove ends up here; next = false moves to the previous control.
bool SaNumEditView::focusNextPrevChild(bool next) {
    return QWidget::focusNextPrevChild(next);
}
