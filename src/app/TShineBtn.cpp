/*
 * Runs the state machine of a speed button and works out its face as plain data: colours, caption
 * text, positions and frame lines, with no drawing done here. Pointer gestures move the visual
 * state and, in a group, the latch; a latch change travels through the parent panel to the other
 * buttons, which release themselves. Setters end in Changed() when something differs, so a caller
 * need not ask for a repaint. Button and panel hold raw pointers to each other, and both
 * destructors cut that link.
 */
#include "app/TShineBtn.h"

#include "platform/Colors.h"
#include "platform/ControlSupport.h"

#include <algorithm>

namespace {
// The system colours of a new button (blue-green-red).
constexpr quint32 kBtnText = 0x000000;
// Read from the high byte down: blue 0xD7, green 0x78, red 0x00, which is RGB (0, 120, 215).
constexpr quint32 kHighlight = 0xD77800;
constexpr quint32 kHighlightText = 0xFFFFFF;
constexpr quint32 kBtnHighlight = 0xFFFFFF;
constexpr quint32 kBtnShadow = 0xA0A0A0;
constexpr quint32 kYellow = 0x00FFFF;
} // namespace

TShineBtn::TShineBtn(QString name, int tag)
    : SpeedButton(std::move(name), tag), m_activeColors(ColorFromBgr(kHighlightText)),
      m_fontColor(ColorFromBgr(kBtnText)), m_activeFontColor(ColorFromBgr(kHighlight)),
      m_disabledHighlight(ColorFromBgr(kBtnHighlight)), m_disabledShadow(ColorFromBgr(kBtnShadow)),
      m_shineColor(ColorFromBgr(kYellow)) {
    // The colour sets can be edited directly through their accessors, past the setters below. This
    // hook makes such an edit signal a change like any other property.
    for (TShineBtnColors* set : {&m_colors, &m_pressedColors, &m_activeColors})
        set->OnChange = [this] { Changed(); };
}

TShineBtn::~TShineBtn() {
    // The panel keeps raw pointers, so a destroyed button must leave its list or the next
    // NotifyGroup would call into freed memory.
    if (m_parent) m_parent->Remove(*this);
}

QString TShineBtn::ClassName() const {
    return QStringLiteral("TShineBtn");
}

// Signals only when StoreIfChanged reports a new value, so writing the same value again causes no
// change notice. The template can live in this source file because it is private and used only
// here.
template <class T> void TShineBtn::Store(T& field, const T& value) {
    if (StoreIfChanged(field, value)) Changed();
}

void TShineBtn::SetActiveColorsEnabled(bool enabled) {
    Store(m_activeColorsEnabled, enabled);
}
void TShineBtn::SetFontColor(const QColor& color) {
    Store(m_fontColor, color);
}
void TShineBtn::SetFontBold(bool bold) {
    Store(m_fontBold, bold);
}
void TShineBtn::SetActiveFontColor(const QColor& color) {
    Store(m_activeFontColor, color);
}
void TShineBtn::SetActiveFontBold(bool bold) {
    Store(m_activeFontBold, bold);
}
void TShineBtn::SetFontHighlight(const QColor& color) {
    Store(m_fontHighlight, color);
}
void TShineBtn::SetFontShadow(const QColor& color) {
    Store(m_fontShadow, color);
}
void TShineBtn::SetDisabledHighlight(const QColor& color) {
    Store(m_disabledHighlight, color);
}
void TShineBtn::SetDisabledShadow(const QColor& color) {
    Store(m_disabledShadow, color);
}
void TShineBtn::SetShineColor(const QColor& color) {
    Store(m_shineColor, color);
}
void TShineBtn::SetFrameType(TFrameType type) {
    Store(m_frameType, type);
}
void TShineBtn::SetUpFrame(bool on) {
    Store(m_upFrame, on);
}
void TShineBtn::SetDownFrame(bool on) {
    Store(m_downFrame, on);
}
void TShineBtn::SetActiveFrame(bool on) {
    Store(m_activeFrame, on);
}
void TShineBtn::SetTransparent(bool on) {
    Store(m_transparent, on);
}
void TShineBtn::SetActiveImage(TActiveImageType type) {
    Store(m_activeImage, type);
}
void TShineBtn::SetUpImage(TDecorationImageType type) {
    Store(m_upImage, type);
}
void TShineBtn::SetDownImage(TDecorationImageType type) {
    Store(m_downImage, type);
}
void TShineBtn::SetDisabledImage(TDecorationImageType type) {
    Store(m_disabledImage, type);
}
void TShineBtn::SetGlyph(const QImage& glyph) {
    // Stored without a comparison, so setting the same image again still signals a change.
    m_glyph = glyph;
    Changed();
}
void TShineBtn::SetLayout(TButtonLayout layout) {
    Store(m_layout, layout);
}
void TShineBtn::SetMargin(int margin) {
    Store(m_margin, margin);
}
void TShineBtn::SetSpacing(int spacing) {
    Store(m_spacing, spacing);
}
void TShineBtn::SetAlignment(TAlignment alignment) {
    Store(m_alignment, alignment);
}
void TShineBtn::SetAlMargin(int margin) {
    Store(m_alMargin, margin);
}
void TShineBtn::SetShowAccelChar(bool on) {
    Store(m_showAccelChar, on);
}
void TShineBtn::SetAccelCharDown(bool on) {
    Store(m_accelCharDown, on);
}
void TShineBtn::SetGroupIndex(int index) {
    Store(m_groupIndex, index);
}
void TShineBtn::SetAllowAllUp(bool on) {
    // Reaches the other buttons of the group only with the next Down change, when ButtonPressed
    // copies it from the sender.
    Store(m_allowAllUp, on);
}
void TShineBtn::SetClickDownHook(bool on) {
    Store(m_clickDownHook, on);
}

void TShineBtn::SetBounds(int width, int height) {
    // Negative sizes become 0. With a zero width or height, Inside is false for every point, so no
    // release counts as a click.
    width = std::max(0, width);
    height = std::max(0, height);
    if (width == m_width && height == m_height) return;
    m_width = width;
    m_height = height;
    Changed();
}

void TShineBtn::SetVisualState(int state) {
    if (state == m_visualState) return;
    m_visualState = state;
    // The new state is stored before the event, so a handler reads the current value. Gestures and
    // latching do not come through here and therefore do not run OnStateChange.
    if (OnStateChange) OnStateChange(*this);
    Changed();
}

void TShineBtn::SetState(int state) {
    // The internal way to change the state: it signals a change but leaves OnStateChange alone.
    if (StoreIfChanged(m_visualState, state)) Changed();
}

// --- Latching ---

void TShineBtn::SetDown(bool down) {
    if (down == m_down || m_groupIndex == 0) return;
    // Without AllowAllUp a latched button cannot release itself; the release comes from
    // ButtonPressed, when another button of the group goes down.
    if (!m_allowAllUp && !down) return;
    // Must be set before NotifyGroup, because the others read sender.m_down. Example: A and B
    // share group 1 and A is down; B.SetDown(true) sets B's flag, then A.ButtonPressed(B) finds
    // both down and releases A.
    m_down = down;
    NotifyGroup();
    SetState(down ? vsDown : vsUp);
    Changed();
}

void TShineBtn::NotifyGroup() {
    if (!m_parent) return;
    // Works on a copy, because Changed() in a notified button may lead to Add or Remove on this
    // panel, which would invalidate the iterators of the live list. The buttons themselves must
    // still exist until the loop ends.
    const std::vector<TShineBtn*> controls = m_parent->Controls();
    for (TShineBtn* other : controls)
        if (other != this) other->ButtonPressed(*this);
}

void TShineBtn::ButtonPressed(const TShineBtn& sender) {
    if (sender.m_groupIndex != m_groupIndex || m_groupIndex == 0) return;
    // Only a sender going down releases this button; one going up changes no other latch. The
    // fields are written directly, not through SetDown, which would refuse the release without
    // AllowAllUp and would notify the group again.
    if (sender.m_down && m_down) {
        m_down = false;
        m_visualState = vsUp;
    }
    // Keeps the flag equal across the group, whichever button it was set on.
    m_allowAllUp = sender.m_allowAllUp;
    Changed();
}

void TShineBtn::EnabledChanged() {
    // The latch is dropped on enabling as well as on disabling, and the group is not told.
    m_down = false;
    m_visualState = Enabled() ? vsUp : vsDisabled;
    // Ends a press in progress: if the button is disabled while held, the later release finds no
    // press in MouseUp and does not click.
    if (!Enabled()) m_mousePressed = false;
}

// --- Painting facts ---

int TShineBtn::PaintState() const {
    // The stored state can be set to anything through SetVisualState, so the enabled flag has the
    // last word on what is painted.
    return Enabled() ? m_visualState : vsDisabled;
}

const TShineBtnColors& TShineBtn::StateColors(int state) const {
    switch (state) {
    case vsHot:
        // Returns a reference to a set inside the button, valid only as long as the button lives.
        // A latched button (vsDown) keeps the pressed set even when active colours are enabled.
        return m_activeColorsEnabled ? m_activeColors : m_colors;
    case vsPressed:
        return m_activeColorsEnabled ? m_activeColors : m_pressedColors;
    case vsDown:
        return m_pressedColors;
    default:
        return m_colors;
    }
}

QColor TShineBtn::StateFontColor(int state) const {
    // Unlike the colour sets, the active font does not depend on m_activeColorsEnabled: a hot
    // caption takes it in either case.
    return state == vsHot || state == vsPressed ? m_activeFontColor : m_fontColor;
}

bool TShineBtn::StateFontBold(int state) const {
    return state == vsHot || state == vsPressed ? m_activeFontBold : m_fontBold;
}

QString TShineBtn::CaptionLines() const {
    QString text = Caption();
    // Only the first semicolon counts: "A;B;C" becomes "A", a line break, then "B;C".
    const int semicolon = text.indexOf(QLatin1Char(';'));
    if (semicolon >= 0) text.replace(semicolon, 1, QStringLiteral("\r\n"));
    return text;
}

QChar TShineBtn::AccelChar() const {
    const QString text = CaptionLines();
    // Stops one short of the end, so a lone "&" as the last character marks nothing. In "A&&B&c"
    // the pair is skipped as a whole and the result is "c".
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&')) continue;
        if (text.at(i + 1) != QLatin1Char('&')) return text.at(i + 1);
        ++i; // "&&" stands for "&"
    }
    return QChar();
}

TShineBtn::FaceLayout TShineBtn::FaceLayoutFor(int state, QSize captionSize) const {
    const int w = m_width;
    const int h = m_height;
    const int gw = m_glyph.isNull() ? 0 : m_glyph.width();
    const int gh = m_glyph.isNull() ? 0 : m_glyph.height();
    const bool hasCaption = !CaptionLines().isEmpty();
    const bool hasGlyph = gw > 0 && gh > 0;
    int tw = captionSize.width();
    const int th = captionSize.height();
    const bool sideways = m_layout == blGlyphLeft || m_layout == blGlyphRight;
    // The fixed width fills what the margins leave. With w = 100, margin 4, a 16-pixel glyph at
    // the left, spacing 4 and AlMargin 6, tw is 100 - 4 - 16 - 6 - 4 = 70, so the block ends at
    // 94, 6 pixels from the right edge. Sideways layouts need a margin above 0 for this; otherwise
    // the measured width stays.
    if (m_alMargin >= 0) {
        if (sideways && m_margin > 0)
            tw = w - m_margin - gw - m_alMargin - (hasGlyph && hasCaption ? m_spacing : 0);
        else if (!sideways)
            tw = w - 2 * m_alMargin;
    }
    int s = hasGlyph && hasCaption ? m_spacing : 0;
    // The top layout keeps the spacing even without a glyph. A centred caption then sits lower by
    // half of it: 2 pixels for a spacing of 4.
    if (m_layout == blGlyphTop) s = hasCaption ? m_spacing : 0;

    // Glyph and caption are first placed relative to a common block, centred against each other
    // across the layout's direction; the block is then placed in the button.
    int bw = 0, bh = 0;
    QPoint glyph, caption;
    switch (m_layout) {
    case blGlyphLeft:
        bw = gw + s + tw;
        bh = std::max(gh, th);
        glyph = QPoint(0, (bh - gh) / 2);
        caption = QPoint(gw + s, (bh - th) / 2);
        break;
    case blGlyphRight:
        bw = tw + s + gw;
        bh = std::max(gh, th);
        caption = QPoint(0, (bh - th) / 2);
        glyph = QPoint(tw + s, (bh - gh) / 2);
        break;
    case blGlyphTop:
        bw = std::max(gw, tw);
        bh = gh + s + th;
        glyph = QPoint((bw - gw) / 2, 0);
        caption = QPoint((bw - tw) / 2, gh + s);
        break;
    case blGlyphBottom:
        bw = std::max(gw, tw);
        bh = th + s + gh;
        caption = QPoint((bw - tw) / 2, 0);
        glyph = QPoint((bw - gw) / 2, th + s);
        break;
    }

    // Centred on both axes first; a margin from 0 on then replaces only the axis of the layout.
    // Example: 100 × 25, glyph 16 × 16 at the left, caption 30 × 13, spacing 4, no margin: the
    // block is 50 × 16 at (25, 4), the glyph at (25, 4) and the caption at (45, 5).
    QPoint block((w - bw) / 2, (h - bh) / 2);
    if (m_margin >= 0) {
        switch (m_layout) {
        case blGlyphLeft:
            block.setX(m_margin);
            break;
        case blGlyphRight:
            block.setX(w - bw - m_margin);
            break;
        case blGlyphTop:
            block.setY(m_margin);
            break;
        case blGlyphBottom:
            block.setY(h - bh - m_margin);
            break;
        }
    }
    if (state == vsPressed || state == vsDown) block += QPoint(1, 1);
    return FaceLayout{block + glyph, QRect(block + caption, QSize(tw, th))};
}

std::vector<TShineBtn::FrameLine> TShineBtn::FrameLines(int state) const {
    const bool sunken = state == vsPressed || state == vsDown;
    // Hot and pressed share one switch; up and disabled both fall to m_upFrame.
    const bool drawn = state == vsPressed ? m_activeFrame
                       : state == vsDown  ? m_downFrame
                       : state == vsHot   ? m_activeFrame
                                          : m_upFrame;
    if (!drawn) return {};
    const TShineBtnColors& set = StateColors(state);
    const int w = m_width;
    const int h = m_height;
    std::vector<FrameLine> lines;
    const auto line = [&lines](int x1, int y1, int x2, int y2, const QColor& c) {
        lines.push_back(FrameLine{QPoint(x1, y1), QPoint(x2, y2), c});
    };
    // Swapping the light and dark edges is what makes the same frame look raised or sunken.
    const QColor topLeft = sunken ? set.Shadow() : set.Highlight();
    const QColor bottomRight = sunken ? set.Highlight() : set.Shadow();
    switch (m_frameType) {
    case ftFlatFrame:
        // End points are not painted: at 25 × 25 this stroke covers x from 0 to 23.
        line(0, 0, w - 1, 0, topLeft);
        line(0, 0, 0, h - 1, topLeft);
        line(w - 1, h - 1, 0, h - 1, bottomRight);
        line(w - 1, h - 1, w - 1, 0, bottomRight);
        break;
    case ftNormalFrame:
        // Two tones on the shaded side and one on the lit side: the shaded side is top-left when
        // sunken and bottom-right when raised.
        if (sunken) {
            line(1, 1, w - 1, 1, set.Shadow());
            line(1, 1, 1, h - 1, set.Shadow());
            line(0, 0, w - 1, 0, set.DarkShadow());
            line(0, 0, 0, h - 1, set.DarkShadow());
            line(w - 1, h - 1, 0, h - 1, set.Highlight());
            line(w - 1, h - 1, w - 1, 0, set.Highlight());
        } else {
            line(w - 2, h - 2, 0, h - 2, set.Shadow());
            line(w - 2, h - 2, w - 2, 0, set.Shadow());
            line(w - 1, h - 1, 0, h - 1, set.DarkShadow());
            line(w - 1, h - 1, w - 1, 0, set.DarkShadow());
            line(0, 0, w - 1, 0, set.Highlight());
            line(0, 0, 0, h - 1, set.Highlight());
        }
        break;
    case ftEnclosedFrame: {
        line(1, 1, w - 2, 1, topLeft);
        line(1, 1, 1, h - 2, topLeft);
        line(w - 2, h - 2, 1, h - 2, bottomRight);
        line(w - 2, h - 2, w - 2, 1, bottomRight);
        // The outer ring takes its colour from the active or the normal set, never from the
        // pressed one, so a latched button keeps the ring it has when up.
        const bool active = (state == vsHot || state == vsPressed) && m_activeColorsEnabled;
        const QColor outer = (active ? m_activeColors : m_colors).DarkShadow();
        // The four strokes run round in one direction, each starting on the point the one before
        // leaves unpainted, so the ring closes at its corners.
        line(0, 0, 0, h - 1, outer);
        line(0, h - 1, w - 1, h - 1, outer);
        line(w - 1, h - 1, w - 1, 0, outer);
        line(w - 1, 0, 0, 0, outer);
        break;
    }
    }
    return lines;
}

// --- Gestures ---

void TShineBtn::Click() {
    if (!m_clickDownHook) {
        SpeedButton::Click();
        return;
    }
    // The button shows pressed while the base class handles the click. The saved state is put back
    // afterwards, whatever the click did to it.
    const int before = m_visualState;
    SetState(vsPressed);
    SpeedButton::Click();
    SetState(before);
}

void TShineBtn::UserClick() {
    if (!UserCanReach(*this)) return;
    // Goes through the same press and release as the mouse, so latching works alike. When a
    // latched button may not go up, SetDown returns early and the state is still pressed after the
    // release; the last line here settles it.
    UserMouseDown(true, m_width / 2, m_height / 2);
    MouseUp(true, m_width / 2, m_height / 2, false);
    // Without the pointer over it, a latched button that stayed down shows as down.
    if (!m_hot && m_visualState == vsPressed) SetState(m_down ? vsDown : vsUp);
}

void TShineBtn::UserMouseEnter() {
    m_pointerInside = true;
    if (OnMouseEnter) OnMouseEnter(*this);
    // The event above runs even for a disabled or held button; only the hot state is withheld.
    // While the button is held, UserMouseMove decides the state instead.
    if (m_hot || !Enabled() || m_mousePressed) return;
    m_hot = true;
    if (m_visualState == vsUp) m_visualState = vsHot;
    // A latched button under the pointer shows as pressed, though m_down alone tells whether it is
    // latched. UserMouseLeave turns it back to down.
    if (m_visualState == vsDown) m_visualState = vsPressed;
    Changed();
}

void TShineBtn::UserMouseLeave() {
    m_pointerInside = false;
    if (OnMouseLeave) OnMouseLeave(*this);
    if (!m_hot || !Enabled() || m_mousePressed) return;
    m_hot = false;
    if (m_visualState == vsHot) m_visualState = vsUp;
    if (m_visualState == vsPressed) m_visualState = vsDown;
    Changed();
}

void TShineBtn::UserMouseDown(bool leftButton, int, int) {
    if (!leftButton || !Enabled()) return;
    // Marks the press as begun here; MouseUp ignores a release without it.
    m_mousePressed = true;
    SetState(vsPressed);
}

void TShineBtn::UserMouseMove(int x, int y) {
    if (m_mousePressed) {
        // Narrower than Inside, which also accepts 0: at x = 0 a held button shows released, yet
        // letting go there still counts as inside.
        const bool strictlyInside = x > 0 && x < m_width && y > 0 && y < m_height;
        SetState(strictlyInside ? vsPressed : m_down ? vsDown : vsUp);
        return;
    }
    // A hot button ignores moves, so the view has to report the pointer's leaving through
    // UserMouseLeave.
    if (m_hot) return;
    // The hot state catches up with the pointer.
    if (Inside(x, y))
        UserMouseEnter();
    else
        UserMouseLeave();
}

void TShineBtn::UserMouseUp(bool leftButton, int x, int y) {
    MouseUp(leftButton, x, y, true);
}

void TShineBtn::MouseUp(bool leftButton, int x, int y, bool followPointer) {
    if (!leftButton || !m_mousePressed) return;
    const bool inside = Inside(x, y);
    // In a group the latch changes before Click, so whatever the click runs already sees the new
    // Down. Released outside, the state is set to pressed or hot, which UserMouseLeave then turns
    // into down or up if the button was hot.
    if (m_groupIndex != 0) {
        if (inside)
            SetDown(!m_down);
        else
            SetState(m_down ? vsPressed : vsHot);
    } else {
        m_visualState = vsUp;
        // Cleared so that UserMouseEnter below can make the button hot again; it returns early
        // while m_hot is set. A click with the pointer staying inside thus goes pressed, up, hot.
        m_hot = false;
        m_down = false;
        if (inside) Changed();
    }
    // Must come before the calls below: UserMouseEnter and UserMouseLeave leave the state alone
    // while a press is marked.
    m_mousePressed = false;
    if (inside) Click();
    if (!followPointer) return;
    // The pointer is where it was released.
    if (inside)
        UserMouseEnter();
    else
        UserMouseLeave();
}

void TShineBtn::UserDblClick() {
    // An ungrouped button is up or hot again after the first release, so the second press must be
    // reported through UserMouseDown before this call.
    if (m_visualState == vsPressed || m_visualState == vsDown) RunEvent(OnDblClick);
}

bool TShineBtn::UserAccelKey(QChar key) {
    // Turning ShowAccelChar off disables the key as well.
    if (!m_showAccelChar || !UserCanReach(*this)) return false;
    const QChar accel = AccelChar();
    if (accel.isNull() || accel.toUpper() != key.toUpper()) return false;
    // The key toggles the latch only with AccelCharDown, and then before the click, as the mouse
    // does. Outside a group SetDown does nothing.
    if (m_accelCharDown) SetDown(!m_down);
    Click();
    return true;
}

// --- Parent ---

ShineBtnPanel::~ShineBtnPanel() {
    // The panel does not own its buttons. Clearing their pointers keeps a button that outlives the
    // panel from calling Remove on it.
    for (TShineBtn* b : m_controls)
        b->m_parent = nullptr;
}

void ShineBtnPanel::Add(TShineBtn& button) {
    if (button.m_parent == this) return;
    // A button belongs to one panel at a time. Leaving the old one first keeps its list free of a
    // button it no longer parents, and the check above prevents a second entry in this list.
    if (button.m_parent) button.m_parent->Remove(button);
    button.m_parent = this;
    m_controls.push_back(&button);
}

void ShineBtnPanel::Remove(TShineBtn& button) {
    // A button that is not in the list leaves it unchanged, and its parent pointer is cleared only
    // if it points here.
    m_controls.erase(std::remove(m_controls.begin(), m_controls.end(), &button), m_controls.end());
    if (button.m_parent == this) button.m_parent = nullptr;
}
