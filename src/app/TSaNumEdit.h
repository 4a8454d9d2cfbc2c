#pragma once

#include "platform/Edit.h"

#include <QChar>
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

class ClipboardService;

// The program's numeric edit: the number is typed at its end only and shown right-aligned in a
// number area reserved for its widest value, with thousands separators, optional fixed decimals
// and text marks on either side. Every keystroke is checked against the allowed integer and
// decimal digits. Text is the value text ("-1234.5"); setting it takes what is a number from the
// start of the text (full-width digits too) and runs no OnChange, which only the user's edits run.
class TSaNumEdit : public Edit {
public:
    enum TSaNumEditOption : unsigned {
        eoMinusOnly = 1,
        eoArrowUp = 2,
        eoArrowDown = 4,
        eoAutoWidthSize = 8,
        eoORInputStop = 16
    };
    using TSaNumEditOptions = unsigned;
    enum TAlignment { taLeftJustify, taRightJustify, taCenter };
    enum TVertAlignment { taTopJustify, taBottomJustify, taVCenter };
    enum TBorderStyle { bsNone, bsSingle };
    // The parts of a value text: "-", the integer digits, ".", the decimals (each may be empty).
    struct NumberParts {
        QString sign;
        QString integer;
        QString point;
        QString decimals;
    };

    explicit TSaNumEdit(QString name = {}, int tag = 0);
    QString ClassName() const override;

    // --- Properties ---
    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment alignment);
    TVertAlignment VertAlignment() const { return m_vertAlignment; }
    void SetVertAlignment(TVertAlignment alignment);
    // Margins in pixels; a negative value is ignored.
    int TopMargin() const { return m_topMargin; }
    void SetTopMargin(int margin);
    int BottomMargin() const { return m_bottomMargin; }
    void SetBottomMargin(int margin);
    int LeftMargin() const { return m_leftMargin; }
    void SetLeftMargin(int margin);
    int RightMargin() const { return m_rightMargin; }
    void SetRightMargin(int margin);
    // Integer digits at most (a negative value is ignored) and decimals at most (0: no point).
    int IntegerLength() const { return m_integerLength; }
    void SetIntegerLength(int length);
    int DecimalLength() const { return m_decimalLength; }
    void SetDecimalLength(int length);
    bool Minus() const { return m_minus; }
    void SetMinus(bool on);
    bool Comma() const { return m_comma; }
    void SetComma(bool on);
    bool IntegerFixed() const { return m_integerFixed; }
    void SetIntegerFixed(bool on);
    bool DecimalFixed() const { return m_decimalFixed; }
    void SetDecimalFixed(bool on);
    const QString& LeftMark() const { return m_leftMark; }
    void SetLeftMark(const QString& mark);
    const QString& RightMark() const { return m_rightMark; }
    void SetRightMark(const QString& mark);
    bool ErrorBeep() const { return m_errorBeep; }
    void SetErrorBeep(bool on) { m_errorBeep = on; }
    bool EnterFocusMove() const { return m_enterFocusMove; }
    void SetEnterFocusMove(bool on) { m_enterFocusMove = on; }
    bool ArrowFocusMove() const { return m_arrowFocusMove; }
    void SetArrowFocusMove(bool on) { m_arrowFocusMove = on; }
    bool AutoSelect() const { return m_autoSelect; }
    void SetAutoSelect(bool on) { m_autoSelect = on; }
    bool HideSelection() const { return m_hideSelection; }
    void SetHideSelection(bool on) { m_hideSelection = on; }
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool on);
    bool ImageCopy() const { return m_imageCopy; }
    void SetImageCopy(bool on) { m_imageCopy = on; }
    TBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TBorderStyle style);
    bool Ctl3D() const { return m_ctl3D; }
    void SetCtl3D(bool on);
    QColor Color() const { return m_color; }
    void SetColor(const QColor& color);
    QColor FontColor() const { return m_fontColor; }
    void SetFontColor(const QColor& color);
    QColor DisabledColor() const { return m_disabledColor; }
    void SetDisabledColor(const QColor& color);
    TSaNumEditOptions Options() const { return m_options; }
    void SetOptions(TSaNumEditOptions options);
    bool HasOption(TSaNumEditOption option) const { return (m_options & option) != 0; }

    // The value text, as typed or set: kept only as its number part (see FilterInput).
    void SetText(const QString& text) override;
    // The value text formatted with the marks, as the control shows it.
    QString DisplayText() const { return FormatDisplay(Text()); }
    bool Selected() const { return m_selected; }
    bool Focused() const { return m_focused; }

    // --- Formatting ---
    NumberParts SplitNumber(const QString& value) const;
    static QString JoinNumber(const NumberParts& parts);
    static QString InsertCommas(const QString& digits);
    QString FormatNumber(const QString& value) const;
    QString FormatDisplay(const QString& value) const;
    // What is a number from the start of a text: full-width digits, "－" and "．" read as their
    // ASCII forms, separators dropped; a second point, a "-" not at the very start (or with Minus
    // off), or a point with DecimalLength 0 ends it; decimals are cut to DecimalLength; more
    // integer digits than IntegerLength give "".
    QString FilterInput(const QString& text) const;
    static QString StripLeadingZeros(const QString& value);
    // The widest text the value could take, which reserves the number area.
    QString TemplateText(const QString& value) const;

    // --- Measures and places (pixels, client coordinates) ---
    // The view measures texts in the control's font; without it a text is 7 pixels a byte.
    std::function<int(const QString&)> MeasureText;
    int TextWidth(const QString& text) const;
    int TemplateWidth() const { return TextWidth(TemplateText(Text())); }
    int CaretOffset() const;
    int DisplayWidth(const QString& value) const;
    int AvailableWidth() const;
    bool TextFits(const QString& value) const { return DisplayWidth(value) <= AvailableWidth(); }
    int LineHeight() const { return m_lineHeight; }
    // The height of the letter "M" in the control's font (the view tells it).
    void SetLineHeight(int height);
    int ClientWidth() const { return m_clientWidth; }
    int ClientHeight() const { return m_clientHeight; }
    void SetClientSize(int width, int height);
    QRect LeftMarkRect() const;
    QRect NumberAreaRect() const;
    QRect TextRect() const;
    QRect RightMarkRect() const;
    QPoint CaretPoint() const;
    // The part that is filled with the background: the text, widened over the marks that exist.
    QRect FillRect() const;

    // --- Services and events ---
    ClipboardService* Clipboard = nullptr;
    // A refused keystroke, when ErrorBeep is on.
    std::function<void()> OnBeep;
    // Enter or an arrow key moves the focus: to the next control (true) or the previous one.
    std::function<void(bool next)> OnFocusMove;
    // OnKeyPress (the edit's own) runs first for every character and key; setting the character to 0
    // swallows it.
    std::function<void(int& key, unsigned shift)> OnKeyDown;
    std::function<void()> OnEnter;
    std::function<void()> OnExit;
    std::function<void()> OnDblClick;

    // --- Gestures (the view calls these; tests drive the control through them) ---
    // Modifier bits of the keys: Shift 1, Ctrl 2, Alt 4. Keys are Qt::Key values.
    static constexpr unsigned kShift = 1, kCtrl = 2, kAlt = 4;
    void UserKeyPress(QChar key);
    void UserKeyDown(int key, unsigned shift);
    // Typing a whole text, as the edits of the window take it: the number part of it replaces the
    // value, and OnChange runs when it changed. A read-only, disabled or hidden control takes none.
    void UserEditText(const QString& text) override;
    void UserEnter();
    void UserExit();
    // Any button focuses the control; a left press drops the selection, unless it is the second
    // press of a double click, which selects everything.
    void UserMouseDown(bool leftButton, bool doubleClick);
    // The pointer moved with the left button held: over the number, everything is selected.
    void UserMouseMove(bool leftHeld, int x);

    // The value before the last accepted change comes back.
    void Undo();

private:
    template <class T> void Store(T& field, const T& value);
    void Refuse();
    // Takes an accepted value: the undo copy first, then the value, the selection dropped, the
    // views told and OnChange run.
    void Accept(const QString& value);
    void InputDigit(QChar digit);
    void InputPoint();
    void InputMinus();
    void DeleteLast();
    void Paste();
    void CopySelection();
    void AdjustHeight();
    void SetSelected(bool selected);
    int BorderWidth() const { return m_borderStyle == bsSingle && m_ctl3D ? 2 : 1; }
    // Left edge of the marks-and-number group and the top of the text line.
    int GroupLeft() const;
    int LineTop() const;
    bool MarksShown() const;

    TAlignment m_alignment = taRightJustify;
    TVertAlignment m_vertAlignment = taVCenter;
    int m_topMargin = 2, m_bottomMargin = 2, m_leftMargin = 2, m_rightMargin = 2;
    int m_integerLength = 9;
    int m_decimalLength = 3;
    bool m_minus = true;
    bool m_comma = true;
    bool m_integerFixed = false;
    bool m_decimalFixed = false;
    QString m_leftMark, m_rightMark;
    bool m_errorBeep = true;
    bool m_enterFocusMove = false;
    bool m_arrowFocusMove = false;
    bool m_autoSelect = true;
    bool m_hideSelection = true;
    bool m_autoSize = true;
    bool m_imageCopy = false;
    TBorderStyle m_borderStyle = bsSingle;
    bool m_ctl3D = true;
    QColor m_color;
    QColor m_fontColor;
    QColor m_disabledColor;
    TSaNumEditOptions m_options = eoArrowUp | eoArrowDown;
    bool m_selected = false;
    bool m_focused = false;
    int m_lineHeight = 12;
    int m_clientWidth = 117;
    int m_clientHeight = 16;
    QString m_undo;
};
