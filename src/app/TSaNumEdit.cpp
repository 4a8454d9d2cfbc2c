/*
 * Keeps a number as plain value text, filters what may enter it, and derives the shown text and
 * its pixel places from that value. UserKeyDown handles selecting, copying and deleting,
 * UserKeyPress handles digits, point and minus, and whole texts pass through FilterInput and then
 * StripLeadingZeros. Accept stores an edited value, keeps one undo copy and runs OnChange, while
 * SetText stores without running it. The places are computed on demand, from the left mark to the
 * number area to the right mark, so they follow the current text, margins, line height and client
 * size.
 */
#include "app/TSaNumEdit.h"

#include "platform/ByteText.h"
#include "platform/Colors.h"
#include "platform/ControlSupport.h"
#include "platform/Services.h"

#include <Qt>

#include <algorithm>

namespace {
constexpr quint32 kGrayText = 0x6D6D6D;
constexpr int kPixelsPerByte = 7;

bool IsDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Counts digits only, so the sign takes up no place: "-123.45" has 3.
int IntegerDigits(const QString& value) {
    const int point = value.indexOf(QLatin1Char('.'));
    const QString integer = point < 0 ? value : value.left(point);
    return int(std::count_if(integer.begin(), integer.end(), IsDigit));
}

// A point with nothing behind it counts as no decimals: "1." gives 0 and "1.25" gives 2.
int DecimalDigits(const QString& value) {
    const int point = value.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : int(value.size()) - point - 1;
}
} // namespace

TSaNumEdit::TSaNumEdit(QString name, int tag)
    : Edit(std::move(name), tag), m_color(ColorFromBgr(clWindow)), m_fontColor(ColorFromBgr(clWindowText)),
      m_disabledColor(ColorFromBgr(kGrayText)) {}

QString TSaNumEdit::ClassName() const {
    return QStringLiteral("TSaNumEdit");
}

// Calls Changed only when the value differs, so setting the same value again notifies nobody.
template <class T> void TSaNumEdit::Store(T& field, const T& value) {
    if (StoreIfChanged(field, value)) Changed();
}

void TSaNumEdit::SetAlignment(TAlignment alignment) {
    Store(m_alignment, alignment);
}
void TSaNumEdit::SetVertAlignment(TVertAlignment alignment) {
    Store(m_vertAlignment, alignment);
}
// The margin is stored before AdjustHeight runs, because the height is added up from the stored
// margins.
void TSaNumEdit::SetTopMargin(int margin) {
    if (margin < 0) return;
    Store(m_topMargin, margin);
    AdjustHeight();
}
void TSaNumEdit::SetBottomMargin(int margin) {
    if (margin < 0) return;
    Store(m_bottomMargin, margin);
    AdjustHeight();
}
void TSaNumEdit::SetLeftMargin(int margin) {
    if (margin >= 0) Store(m_leftMargin, margin);
}
void TSaNumEdit::SetRightMargin(int margin) {
    if (margin >= 0) Store(m_rightMargin, margin);
}
// The limit applies from the next input on; a text already held is not checked again here.
void TSaNumEdit::SetIntegerLength(int length) {
    if (length >= 0) Store(m_integerLength, length);
}
void TSaNumEdit::SetDecimalLength(int length) {
    Store(m_decimalLength, std::max(0, length));
}
void TSaNumEdit::SetMinus(bool on) {
    Store(m_minus, on);
}
void TSaNumEdit::SetComma(bool on) {
    Store(m_comma, on);
}
void TSaNumEdit::SetIntegerFixed(bool on) {
    Store(m_integerFixed, on);
}
void TSaNumEdit::SetDecimalFixed(bool on) {
    Store(m_decimalFixed, on);
}
void TSaNumEdit::SetLeftMark(const QString& mark) {
    Store(m_leftMark, mark);
}
void TSaNumEdit::SetRightMark(const QString& mark) {
    Store(m_rightMark, mark);
}
void TSaNumEdit::SetAutoSize(bool on) {
    Store(m_autoSize, on);
    AdjustHeight();
}
void TSaNumEdit::SetBorderStyle(TBorderStyle style) {
    Store(m_borderStyle, style);
}
void TSaNumEdit::SetCtl3D(bool on) {
    Store(m_ctl3D, on);
}
void TSaNumEdit::SetColor(const QColor& color) {
    Store(m_color, color);
}
void TSaNumEdit::SetFontColor(const QColor& color) {
    Store(m_fontColor, color);
}
void TSaNumEdit::SetDisabledColor(const QColor& color) {
    Store(m_disabledColor, color);
}
void TSaNumEdit::SetOptions(TSaNumEditOptions options) {
    Store(m_options, options);
}

void TSaNumEdit::SetLineHeight(int height) {
    Store(m_lineHeight, std::max(0, height));
    AdjustHeight();
}

void TSaNumEdit::SetClientSize(int width, int height) {
    Store(m_clientWidth, std::max(0, width));
    Store(m_clientHeight, std::max(0, height));
}

void TSaNumEdit::AdjustHeight() {
    // The defaults give 12 + 2 + 2 = 16 pixels. With auto size off the last height stays.
    if (m_autoSize) Store(m_clientHeight, m_lineHeight + m_topMargin + m_bottomMargin);
}

void TSaNumEdit::SetSelected(bool selected) {
    Store(m_selected, selected);
}

void TSaNumEdit::SetText(const QString& text) {
    if (text == Text()) return;
    // Filtering comes before stripping: "007.5kg" becomes "007.5" and then "7.5". Accept is not
    // used, so the undo copy stays as it was.
    StoreText(StripLeadingZeros(FilterInput(text)));
}

// --- Formatting ---

TSaNumEdit::NumberParts TSaNumEdit::SplitNumber(const QString& value) const {
    // Cuts at the first point: "-1234.5" gives "-", "1234", "." and "5". JoinNumber puts the parts
    // back in the same order.
    NumberParts parts;
    QString rest = value;
    if (rest.startsWith(QLatin1Char('-'))) {
        parts.sign = QStringLiteral("-");
        rest.remove(0, 1);
    }
    const int point = rest.indexOf(QLatin1Char('.'));
    if (point < 0) {
        parts.integer = rest;
        return parts;
    }
    parts.integer = rest.left(point);
    parts.point = QStringLiteral(".");
    parts.decimals = rest.mid(point + 1);
    return parts;
}

QString TSaNumEdit::JoinNumber(const NumberParts& parts) {
    return parts.sign + parts.integer + parts.point + parts.decimals;
}

QString TSaNumEdit::InsertCommas(const QString& digits) {
    QString result = digits;
    // Works from the right so that the positions still to come do not shift: 1234567 becomes
    // 1234,567 and then 1,234,567. The sign must be split off beforehand, or "-123" would become
    // "-,123".
    for (int i = int(result.size()) - 3; i > 0; i -= 3)
        result.insert(i, QLatin1Char(','));
    return result;
}

QString TSaNumEdit::FormatNumber(const QString& value) const {
    NumberParts parts = SplitNumber(value);
    if (m_comma) parts.integer = InsertCommas(parts.integer);
    if (m_decimalFixed) {
        // Pads with zeros or cuts to exactly DecimalLength: with 3 decimals "5" becomes "500".
        parts.decimals = parts.decimals.leftJustified(m_decimalLength, QLatin1Char('0'), true);
        if (m_decimalLength > 0) parts.point = QStringLiteral(".");
    }
    // With three fixed decimals an empty value therefore shows as "0.000".
    if ((m_integerFixed || m_decimalFixed) && parts.integer.isEmpty()) parts.integer = QStringLiteral("0");
    return JoinNumber(parts);
}

QString TSaNumEdit::FormatDisplay(const QString& value) const {
    const QString number = FormatNumber(value);
    // An empty number gets no marks, so that a mark does not stand alone in an empty field.
    return number.isEmpty() ? number : m_leftMark + number + m_rightMark;
}

QString TSaNumEdit::FilterInput(const QString& text) const {
    // Full-width digits and signs read as their ASCII forms; any other double-byte character ends
    // the text.
    QString scanned;
    for (const QChar c : text) {
        if (bytetext::CharBytes(c) == 1)
            scanned += c;
        else if (c.unicode() >= 0xFF10 && c.unicode() <= 0xFF19)
            scanned += QChar(u'0' + (c.unicode() - 0xFF10));
        else if (c == QChar(0xFF0D)) // －
            scanned += QLatin1Char('-');
        else if (c == QChar(0xFF0E)) // ．
            scanned += QLatin1Char('.');
        else if (c == QChar(0xFF0C)) // ，
            continue;
        else
            break;
    }
    QString number;
    for (int i = 0; i < scanned.size(); ++i) {
        const QChar c = scanned.at(i);
        if (c == QLatin1Char(',')) continue;
        if (c == QLatin1Char('.')) {
            if (m_decimalLength == 0 || number.contains(QLatin1Char('.'))) break;
        } else if (c == QLatin1Char('-')) {
            if (!m_minus || i != 0) break;
        } else if (!IsDigit(c)) {
            break;
        }
        number += c;
    }
    const int point = number.indexOf(QLatin1Char('.'));
    // With DecimalLength 3, "12.34567" has its point at index 2 and is cut to 2 + 1 + 3 = 6
    // characters, "12.345".
    if (point >= 0) number.truncate(point + 1 + m_decimalLength);
    return IntegerDigits(number) > m_integerLength ? QString() : number;
}

// Leaves one zero where no other digit stands before the point: "-007.50" gives "-7.50", "000"
// gives "0" and ".5" gives "0.5". A lone "-" stays, so that a negative number can be begun.
QString TSaNumEdit::StripLeadingZeros(const QString& value) {
    QString sign;
    QString rest = value;
    if (rest.startsWith(QLatin1Char('-'))) {
        sign = QStringLiteral("-");
        rest.remove(0, 1);
    }
    const int point = rest.indexOf(QLatin1Char('.'));
    QString integer = point < 0 ? rest : rest.left(point);
    const QString tail = point < 0 ? QString() : rest.mid(point);
    if (!integer.isEmpty()) {
        int first = 0;
        while (first < integer.size() && integer.at(first) == QLatin1Char('0'))
            ++first;
        integer = first == integer.size() ? QStringLiteral("0") : integer.mid(first);
    }
    if (integer.isEmpty() && tail.startsWith(QLatin1Char('.'))) integer = QStringLiteral("0");
    return sign + integer + tail;
}

QString TSaNumEdit::TemplateText(const QString& value) const {
    NumberParts parts = SplitNumber(value);
    if (m_integerFixed) {
        // With 9 integer digits, 3 fixed decimals, minus and commas the result is
        // "-000,000,000.000" whatever the value. Without the fixed settings the value's own parts
        // are kept, so the area grows with the typing.
        parts.integer = QString(m_integerLength, QLatin1Char('0'));
        if (m_minus) parts.sign = QStringLiteral("-");
    }
    if (m_decimalFixed && m_decimalLength > 0) {
        parts.point = QStringLiteral(".");
        parts.decimals = QString(m_decimalLength, QLatin1Char('0'));
    }
    if ((m_integerFixed || m_decimalFixed) && parts.integer.isEmpty()) parts.integer = QStringLiteral("0");
    if (m_comma) parts.integer = InsertCommas(parts.integer);
    return JoinNumber(parts);
}

// --- Measures and places ---

int TSaNumEdit::TextWidth(const QString& text) const {
    if (text.isEmpty()) return 0;
    // One extra pixel is added to a text that is not empty: without MeasureText "1,234" is 5 * 7 +
    // 1 = 36 wide. CaretPoint takes that pixel off again.
    return (MeasureText ? MeasureText(text) : kPixelsPerByte * bytetext::Length(text)) + 1;
}

int TSaNumEdit::CaretOffset() const {
    // Unlike in FormatNumber, fixed decimals are not padded: for "1.5" shown as "1.500" the caret
    // stands behind the typed 5, where the next digit goes.
    NumberParts parts = SplitNumber(Text());
    if ((m_integerFixed || m_decimalFixed) && parts.integer.isEmpty()) parts.integer = QStringLiteral("0");
    if (m_comma) parts.integer = InsertCommas(parts.integer);
    return TextWidth(JoinNumber(parts));
}

bool TSaNumEdit::MarksShown() const {
    return !Text().isEmpty() || m_integerFixed || m_decimalFixed;
}

int TSaNumEdit::DisplayWidth(const QString& value) const {
    const bool marks = !value.isEmpty() || m_integerFixed || m_decimalFixed;
    const int l = marks ? TextWidth(m_leftMark) : 0;
    const int r = marks ? TextWidth(m_rightMark) : 0;
    return l + TextWidth(TemplateText(value)) + r;
}

int TSaNumEdit::AvailableWidth() const {
    // With the default size, margins and border this is 117 - 2 - 2 - 2 * 2 = 109 pixels.
    return m_clientWidth - m_leftMargin - m_rightMargin - 2 * BorderWidth();
}

int TSaNumEdit::GroupLeft() const {
    const int group = DisplayWidth(Text());
    switch (m_alignment) {
    case taLeftJustify:
        return m_leftMargin;
    case taRightJustify:
        // A group of 36 pixels in the default client width starts at 117 - 2 - 1 - 36 = 78.
        return m_clientWidth - m_rightMargin - 1 - group;
    case taCenter:
        return m_leftMargin + (m_clientWidth - m_leftMargin - m_rightMargin) / 2 - group / 2;
    }
    return m_leftMargin;
}

int TSaNumEdit::LineTop() const {
    switch (m_vertAlignment) {
    case taTopJustify:
        return m_topMargin;
    case taBottomJustify:
        return m_clientHeight - m_lineHeight - m_bottomMargin;
    case taVCenter:
        return m_topMargin + (m_clientHeight - m_lineHeight - m_topMargin - m_bottomMargin) / 2;
    }
    return m_topMargin;
}

QRect TSaNumEdit::LeftMarkRect() const {
    return QRect(GroupLeft(), LineTop(), MarksShown() ? TextWidth(m_leftMark) : 0, m_lineHeight);
}

QRect TSaNumEdit::NumberAreaRect() const {
    const QRect mark = LeftMarkRect();
    return QRect(mark.x() + mark.width(), mark.y(), TemplateWidth(), m_lineHeight);
}

QRect TSaNumEdit::TextRect() const {
    const QRect area = NumberAreaRect();
    const int t = TextWidth(FormatNumber(Text()));
    // The number sits at the right end of its area: a text of 36 pixels in an area of 85 starts 49
    // pixels in.
    return QRect(area.x() + area.width() - t, area.y(), t, m_lineHeight);
}

QRect TSaNumEdit::RightMarkRect() const {
    const QRect area = NumberAreaRect();
    return QRect(area.x() + area.width(), area.y(), MarksShown() ? TextWidth(m_rightMark) : 0, m_lineHeight);
}

QPoint TSaNumEdit::CaretPoint() const {
    const QRect text = TextRect();
    return QPoint(text.x() + CaretOffset() - 1, text.y());
}

QRect TSaNumEdit::FillRect() const {
    QRect fill = TextRect();
    if (!m_leftMark.isEmpty()) fill.setLeft(LeftMarkRect().x());
    if (!m_rightMark.isEmpty()) {
        const QRect right = RightMarkRect();
        // QRect counts its right edge as x + width - 1. setLeft and setRight move one edge and
        // keep the other, so the rectangle widens instead of shifting.
        fill.setRight(right.x() + right.width() - 1);
    }
    return fill;
}

// --- Editing ---

void TSaNumEdit::Refuse() {
    if (m_errorBeep && OnBeep) OnBeep();
}

void TSaNumEdit::Accept(const QString& value) {
    // Has to be taken before StoreText replaces the value. OnChange runs last, so its handler
    // reads the new value.
    m_undo = Text();
    m_selected = false;
    StoreText(value);
    Changed();
    RunEvent(OnChange);
}

void TSaNumEdit::InputDigit(QChar digit) {
    QString value = m_selected ? QString() : Text();
    // A selection is replaced, so counting then starts from an empty value. Digits behind a point
    // count against DecimalLength, others against IntegerLength: with 3 decimals "12.345" takes no
    // further digit.
    const bool room = value.contains(QLatin1Char('.')) ? DecimalDigits(value) < m_decimalLength
                                                       : IntegerDigits(value) < m_integerLength;
    if (!room) return Refuse();
    // Typing 5 after "0" gives "05", which is stripped to "5".
    value = StripLeadingZeros(value + digit);
    if (HasOption(eoORInputStop) && !TextFits(value)) return Refuse();
    Accept(value);
}

void TSaNumEdit::InputPoint() {
    if (m_decimalLength == 0 || Text().contains(QLatin1Char('.'))) return Refuse();
    const QString value = (m_selected ? QString() : Text()) + QLatin1Char('.');
    if (HasOption(eoORInputStop) && !TextFits(value)) return Refuse();
    Accept(StripLeadingZeros(value));
}

void TSaNumEdit::InputMinus() {
    if (!m_minus) return Refuse();
    QString value = m_selected ? QString() : Text();
    // The key toggles the sign at the front, although other typing happens at the end: "12"
    // becomes "-12" and then "12" again.
    if (value.startsWith(QLatin1Char('-')))
        value.remove(0, 1);
    else
        value.prepend(QLatin1Char('-'));
    if (HasOption(eoORInputStop) && !TextFits(value)) return Refuse();
    Accept(value);
}

void TSaNumEdit::DeleteLast() {
    if (m_selected) {
        m_selected = false;
        m_undo = Text();
        StoreText(QString());
        Changed();
        return;
    }
    QString value = Text();
    if (value.isEmpty()) return;
    value.chop(1);
    // The point goes together with the last decimal: "1.5" becomes "1", not "1.".
    if (value.endsWith(QLatin1Char('.'))) value.chop(1);
    Accept(value);
}

void TSaNumEdit::Paste() {
    if (!Clipboard) return;
    const QString pasted = Clipboard->Text();
    // The pasted text is joined to the end and the whole is filtered, so the limits cover the
    // result: "12" and "3,4" give "1234".
    Accept(StripLeadingZeros(FilterInput(m_selected ? pasted : Text() + pasted)));
}

void TSaNumEdit::CopySelection() {
    if (m_selected && Clipboard) Clipboard->SetText(m_imageCopy ? DisplayText() : Text());
}

void TSaNumEdit::Undo() {
    // The two values change places, so a second Undo brings back what the first one took away.
    const QString previous = m_undo;
    m_undo = Text();
    StoreText(previous);
}

// --- Gestures ---

void TSaNumEdit::UserKeyPress(QChar key) {
    if (OnKeyPress) OnKeyPress(key);
    if (key.isNull()) return;
    if (ReadOnly()) return;
    if (IsDigit(key)) return InputDigit(key);
    if (key == QLatin1Char('.')) return InputPoint();
    if (key == QLatin1Char('-')) return InputMinus();
    if (key == QLatin1Char('\r')) {
        if (m_enterFocusMove && OnFocusMove) return OnFocusMove(true);
        if (!m_enterFocusMove) Refuse();
        return;
    }
    // Ctrl+A, Ctrl+C, Backspace, Ctrl+V and Ctrl+X act as keys.
    switch (key.unicode()) {
    case 0x01:
    case 0x03:
    case 0x08:
    case 0x16:
    case 0x18:
        // Reaching Refuse with these would beep although UserKeyDown carries them out.
        return;
    default:
        Refuse();
    }
}

void TSaNumEdit::UserKeyDown(int key, unsigned shift) {
    if (OnKeyDown) OnKeyDown(key, shift);
    if (key == 0) return;
    // The modifiers are compared as a whole, so Ctrl+Shift+C is not taken as Ctrl+C.
    const bool ctrl = shift == kCtrl;
    if ((shift == kShift && (key == Qt::Key_Left || key == Qt::Key_Right)) || (ctrl && key == Qt::Key_A)) {
        SetSelected(true);
        return;
    }
    if (ctrl && key == Qt::Key_C) return CopySelection();
    if (shift == 0) {
        switch (key) {
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_End:
        case Qt::Key_Home:
        case Qt::Key_Left:
        case Qt::Key_Right:
            return SetSelected(false);
        case Qt::Key_Up:
        case Qt::Key_Down:
            SetSelected(false);
            if (!m_arrowFocusMove || !OnFocusMove) return;
            if (key == Qt::Key_Up && HasOption(eoArrowUp)) OnFocusMove(false);
            if (key == Qt::Key_Down && HasOption(eoArrowDown)) OnFocusMove(true);
            return;
        default:
            break;
        }
    }
    // Stands after selecting, copying and the arrow keys, which therefore work in a read-only
    // control too; what follows changes the value.
    if (ReadOnly()) return;
    if (ctrl && key == Qt::Key_V) return Paste();
    if (ctrl && key == Qt::Key_X && m_selected) {
        // Copying comes first, because CopySelection needs the selection and the value that Accept
        // clears.
        CopySelection();
        Accept(QString());
        return;
    }
    // Delete acts like Backspace, since there is no caret position inside the number and editing
    // happens at its end.
    if (shift == 0 && (key == Qt::Key_Backspace || key == Qt::Key_Delete)) DeleteLast();
}

void TSaNumEdit::UserEditText(const QString& text) {
    if (ReadOnly() || !UserCanReach(*this)) return;
    const QString value = StripLeadingZeros(FilterInput(text));
    if (value != Text()) Accept(value);
}

void TSaNumEdit::UserEnter() {
    if (m_focused) return;
    m_focused = true;
    // With everything selected, the first digit typed replaces the old value.
    if (m_autoSelect) m_selected = true;
    Changed();
    RunEvent(OnEnter);
}

void TSaNumEdit::UserExit() {
    if (!m_focused) return;
    m_focused = false;
    // A lone minus is no number and is cleared on leaving unless eoMinusOnly allows it. This does
    // not touch the undo copy, and it precedes OnExit, whose handler then sees the empty value.
    if (Text() == QLatin1String("-") && !HasOption(eoMinusOnly)) StoreText(QString());
    if (m_hideSelection) m_selected = false;
    Changed();
    RunEvent(OnExit);
}

void TSaNumEdit::UserMouseDown(bool leftButton, bool doubleClick) {
    if (!UserCanReach(*this)) return;
    // Entering comes first because it may select everything; a single left click then drops that
    // selection, while another button leaves it.
    if (!m_focused) UserEnter();
    if (!leftButton) return;
    if (!doubleClick) return SetSelected(false);
    SetSelected(true);
    RunEvent(OnDblClick);
}

void TSaNumEdit::UserMouseMove(bool leftHeld, int x) {
    if (!leftHeld) return;
    const QRect text = TextRect();
    // Only x is compared and the right end is excluded: a text at 78 with a width of 36 covers 78
    // to 113.
    if (x >= text.x() && x < text.x() + text.width()) SetSelected(true);
}
