#pragma once

#include "app/TShineBtnColors.h"
#include "platform/SpeedButton.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>
#include <vector>

class ShineBtnPanel;

// The program's own flat speed button: the wizard's step buttons, the command buttons such as
// "明細 生成" and the trunk-line page's buttons. It keeps the state of a speed button (hot under the
// pointer, pressed while held, latched down in a group, disabled) and everything its face is
// painted from: the colour set and font of each state, the frame, the caption on one or two lines
// and the glyph's place. The view paints it from these and passes the pointer's moves and presses.
class TShineBtn : public SpeedButton {
public:
    // The visual state: 0 pressed, 1 down (latched), 2 hot, 3 up, 4 disabled.
    enum VisualStateValue { vsPressed = 0, vsDown = 1, vsHot = 2, vsUp = 3, vsDisabled = 4 };
    enum TFrameType { ftFlatFrame, ftNormalFrame, ftEnclosedFrame };
    enum TActiveImageType {
        aiNoLight,
        aiXorLight,
        aiHalfLight,
        aiQuaterLight,
        aiAddLight,
        aiFrameLight,
        aiFrameLight2,
        aiMaskLight
    };
    enum TDecorationImageType { diDefault, diGrayscale, diAlphaHalfTrans, diAlphaQuaterTrans, diMaskTrans };
    enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
    enum TAlignment { taLeftJustify, taRightJustify, taCenter };

    // One line of the frame, from a start point to an end point that is not itself painted.
    struct FrameLine {
        QPoint from;
        QPoint to;
        QColor color;
    };
    // Where the glyph and the caption stand inside the button.
    struct FaceLayout {
        QPoint glyph;
        QRect caption;
    };

    TShineBtn(QString name = {}, int tag = 0);
    ~TShineBtn() override;
    QString ClassName() const override;

    // --- Colour sets and fonts ---
    TShineBtnColors& Colors() { return m_colors; }
    const TShineBtnColors& Colors() const { return m_colors; }
    TShineBtnColors& PressedColors() { return m_pressedColors; }
    const TShineBtnColors& PressedColors() const { return m_pressedColors; }
    TShineBtnColors& ActiveColors() { return m_activeColors; }
    const TShineBtnColors& ActiveColors() const { return m_activeColors; }
    // The face colour of the up state (Colors) and of the pressed and down states (PressedColors).
    QColor ColorsColor() const { return m_colors.Color(); }
    void SetColorsColor(const QColor& color) { m_colors.SetColor(color); }
    QColor PressedColorsColor() const { return m_pressedColors.Color(); }
    void SetPressedColorsColor(const QColor& color) { m_pressedColors.SetColor(color); }
    // The hot and pressed states take ActiveColors instead of Colors / PressedColors.
    bool ActiveColorsEnabled() const { return m_activeColorsEnabled; }
    void SetActiveColorsEnabled(bool enabled);
    // The caption's colour and weight (Font), and those of the hot and pressed states (ActiveFont).
    QColor FontColor() const { return m_fontColor; }
    void SetFontColor(const QColor& color);
    bool FontBold() const { return m_fontBold; }
    void SetFontBold(bool bold);
    QColor ActiveFontColor() const { return m_activeFontColor; }
    void SetActiveFontColor(const QColor& color);
    bool ActiveFontBold() const { return m_activeFontBold; }
    void SetActiveFontBold(bool bold);
    // Extra copies of the caption at (−1, −1) and (+1, +1); an invalid colour draws none.
    QColor FontHighlight() const { return m_fontHighlight; }
    void SetFontHighlight(const QColor& color);
    QColor FontShadow() const { return m_fontShadow; }
    void SetFontShadow(const QColor& color);
    // The embossed caption of the disabled state.
    QColor DisabledHighlight() const { return m_disabledHighlight; }
    void SetDisabledHighlight(const QColor& color);
    QColor DisabledShadow() const { return m_disabledShadow; }
    void SetDisabledShadow(const QColor& color);
    QColor ShineColor() const { return m_shineColor; }
    void SetShineColor(const QColor& color);

    // --- Look ---
    TFrameType FrameType() const { return m_frameType; }
    void SetFrameType(TFrameType type);
    bool UpFrame() const { return m_upFrame; }
    void SetUpFrame(bool on);
    bool DownFrame() const { return m_downFrame; }
    void SetDownFrame(bool on);
    bool ActiveFrame() const { return m_activeFrame; }
    void SetActiveFrame(bool on);
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool on);
    TActiveImageType ActiveImage() const { return m_activeImage; }
    void SetActiveImage(TActiveImageType type);
    TDecorationImageType UpImage() const { return m_upImage; }
    void SetUpImage(TDecorationImageType type);
    TDecorationImageType DownImage() const { return m_downImage; }
    void SetDownImage(TDecorationImageType type);
    TDecorationImageType DisabledImage() const { return m_disabledImage; }
    void SetDisabledImage(TDecorationImageType type);
    const QImage& Glyph() const { return m_glyph; }
    void SetGlyph(const QImage& glyph);
    TButtonLayout Layout() const { return m_layout; }
    void SetLayout(TButtonLayout layout);
    // Distance of the glyph-and-caption block from the edge; −1 centres it.
    int Margin() const { return m_margin; }
    void SetMargin(int margin);
    int Spacing() const { return m_spacing; }
    void SetSpacing(int spacing);
    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment alignment);
    // From 0 on, the caption rectangle takes a fixed width (see FaceLayoutFor).
    int AlMargin() const { return m_alMargin; }
    void SetAlMargin(int margin);
    bool ShowAccelChar() const { return m_showAccelChar; }
    void SetShowAccelChar(bool on);
    bool AccelCharDown() const { return m_accelCharDown; }
    void SetAccelCharDown(bool on);
    // The size the button has on the window (25 × 25 when new); the view keeps it.
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void SetBounds(int width, int height);

    // --- Latching ---
    int GroupIndex() const { return m_groupIndex; }
    void SetGroupIndex(int index);
    bool AllowAllUp() const { return m_allowAllUp; }
    void SetAllowAllUp(bool on);
    // Nothing for a button outside a group. A latched button of a group without AllowAllUp cannot be
    // set up (another one of the group going down releases it); going down releases the others.
    bool Down() const { return m_down; }
    void SetDown(bool down);
    bool ClickDownHook() const { return m_clickDownHook; }
    void SetClickDownHook(bool on);
    // The buttons of the same parent control, which a change of Down notifies; none until set.
    ShineBtnPanel* Parent() const { return m_parent; }

    // Writing a new state stores it and runs OnStateChange; it does not change Down.
    int VisualState() const { return m_visualState; }
    void SetVisualState(int state);
    bool Hot() const { return m_hot; }
    bool MousePressed() const { return m_mousePressed; }

    std::function<void(TShineBtn&)> OnStateChange;
    std::function<void(TShineBtn&)> OnMouseEnter;
    std::function<void(TShineBtn&)> OnMouseLeave;
    std::function<void()> OnDblClick;

    // --- What the face is painted from ---
    // The state painted: disabled whenever the button is not enabled.
    int PaintState() const;
    const TShineBtnColors& StateColors(int state) const;
    QColor StateFontColor(int state) const;
    bool StateFontBold(int state) const;
    // The caption as drawn: its first ";" becomes a line break.
    QString CaptionLines() const;
    // The accelerator key of the caption ("&" before it; "&&" is a plain "&"); null when none.
    QChar AccelChar() const;
    // The places of glyph and caption for a caption measured as captionSize, within the button's
    // size; pressed and down move both one pixel right and down.
    FaceLayout FaceLayoutFor(int state, QSize captionSize) const;
    // The glyph as a state shows it, 32 bits a pixel (its bottom-left pixel's colour transparent);
    // for the disabled state with diDefault, the black mask that is white at the edges to emboss.
    QImage GlyphImage(int state) const;
    bool GlyphIsDisabledMask(int state) const;
    // The frame of a state, in drawing order; empty when the state draws none.
    std::vector<FrameLine> FrameLines(int state) const;

    // --- Gestures (the view calls these; tests drive the button through them) ---
    void Click() override;
    // A press and release inside the button, as the user's click; the pointer is not taken to stay
    // over it. A disabled or hidden button takes none.
    void UserClick() override;
    void UserMouseEnter();
    void UserMouseLeave();
    // Positions are the button's client coordinates.
    void UserMouseDown(bool leftButton, int x, int y);
    void UserMouseMove(int x, int y);
    void UserMouseUp(bool leftButton, int x, int y);
    // The second press of a double click: OnDblClick, in the pressed and down states only.
    void UserDblClick();
    // The accelerator key of the caption clicks an enabled, shown button; true when it was taken.
    bool UserAccelKey(QChar key);

protected:
    void EnabledChanged() override;

private:
    friend class ShineBtnPanel;
    template <class T> void Store(T& field, const T& value);
    void SetState(int state);
    void MouseUp(bool leftButton, int x, int y, bool followPointer);
    // Told by another button of the parent that its Down changed.
    void ButtonPressed(const TShineBtn& sender);
    void NotifyGroup();
    bool Inside(int x, int y) const { return x >= 0 && x < m_width && y >= 0 && y < m_height; }

    TShineBtnColors m_colors;
    TShineBtnColors m_pressedColors;
    TShineBtnColors m_activeColors;
    bool m_activeColorsEnabled = false;
    QColor m_fontColor;
    bool m_fontBold = false;
    QColor m_activeFontColor;
    bool m_activeFontBold = false;
    QColor m_fontHighlight;
    QColor m_fontShadow;
    QColor m_disabledHighlight;
    QColor m_disabledShadow;
    QColor m_shineColor;
    TFrameType m_frameType = ftFlatFrame;
    bool m_upFrame = true;
    bool m_downFrame = true;
    bool m_activeFrame = true;
    bool m_transparent = false;
    TActiveImageType m_activeImage = aiFrameLight;
    TDecorationImageType m_upImage = diDefault;
    TDecorationImageType m_downImage = diDefault;
    TDecorationImageType m_disabledImage = diDefault;
    QImage m_glyph;
    TButtonLayout m_layout = blGlyphLeft;
    int m_margin = -1;
    int m_spacing = 4;
    TAlignment m_alignment = taCenter;
    int m_alMargin = -1;
    bool m_showAccelChar = true;
    bool m_accelCharDown = false;
    int m_width = 25;
    int m_height = 25;
    int m_groupIndex = 0;
    bool m_allowAllUp = false;
    bool m_down = false;
    bool m_clickDownHook = false;
    ShineBtnPanel* m_parent = nullptr;
    int m_visualState = vsUp;
    bool m_hot = false;
    bool m_mousePressed = false;
    bool m_pointerInside = false;
};

// The parent control of a set of buttons (a panel of the window): a button whose Down changes
// tells the others of its group.
class ShineBtnPanel {
public:
    ShineBtnPanel() = default;
    ShineBtnPanel(const ShineBtnPanel&) = delete;
    ShineBtnPanel& operator=(const ShineBtnPanel&) = delete;
    ~ShineBtnPanel();

    void Add(TShineBtn& button);
    void Remove(TShineBtn& button);
    const std::vector<TShineBtn*>& Controls() const { return m_controls; }

private:
    std::vector<TShineBtn*> m_controls;
};
