/*
 * Makes a QPushButton look and act as its model TShineBtn. An event filter takes over the button's
 * paint and mouse events and passes the mouse on to the model as gestures. Paint copies the
 * caption and the down state to the widget and asks for a repaint; the paint event that follows
 * has PaintFace draw the face, glyph, caption and frame for the model's PaintState. Size flows the
 * other way: the widget's size is set on the model, which the drawing then goes by.
 */
#include "app/view/ShineBtnBinding.h"

#include "app/TShineBtn.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {

// A line from its start to the point before its end, as the button's frame is drawn.
void DrawFrameLine(QPainter& painter, const TShineBtn::FrameLine& line) {
    // The step is one pixel back along the line: from (0, 0) to (10, 0) it is (1, 0), and the line
    // is drawn up to (9, 0). A line of no length has a zero step and draws nothing.
    const auto sign = [](int v) { return (v > 0) - (v < 0); };
    const QPoint step(sign(line.to.x() - line.from.x()), sign(line.to.y() - line.from.y()));
    if (step.isNull()) return;
    painter.setPen(QPen(line.color, 0));
    painter.drawLine(line.from, line.to - step);
}

void DrawFace(QPainter& painter, const TShineBtn& button, int state) {
    const TShineBtnColors& set = button.StateColors(state);
    const int w = button.Width();
    const int h = button.Height();
    if (!set.Gradation()) {
        painter.fillRect(0, 0, w, h, set.Color());
        return;
    }
    // The gradient is laid down in strips one pixel wide. A button of 75 x 25 takes 25 rows when
    // it runs vertically and 75 columns when it does not.
    const int n = set.GradVertical() ? h : w;
    for (int i = 0; i < n; ++i) {
        const QColor c = TShineBtnColors::GradientLine(set.Color(), set.GradColor(), i, n);
        if (set.GradVertical())
            painter.fillRect(0, i, w, 1, c);
        else
            painter.fillRect(i, 0, 1, h, c);
    }
}

// A glyph drawn with its bottom-left pixel's colour standing for transparent.
void DrawGlyph(QPainter& painter, const QImage& glyph, QPoint at) {
    if (glyph.isNull()) return;
    // Works on a copy in a format with an alpha channel, so the model's glyph stays as it is.
    QImage image = glyph.convertToFormat(QImage::Format_ARGB32);
    // The alpha byte is masked off, so colours match whatever their alpha is. Pixels of the key
    // colour inside the glyph become transparent as well.
    const QRgb key = image.pixel(0, image.height() - 1) & 0xFFFFFF;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == key) image.setPixel(x, y, 0);
    painter.drawImage(at, image);
}

// The embossing mask of a disabled glyph: the brush colour where the mask is white.
void DrawMask(QPainter& painter, const QImage& mask, QPoint at, const QColor& colour) {
    // Only pure white takes the colour; a mask pixel of 0xFEFEFE stays transparent.
    QImage image(mask.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if ((mask.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) image.setPixel(x, y, colour.rgba());
    painter.drawImage(at, image);
}

// An alignment that is neither left nor right is centred. With ShowAccelChar "&S" is drawn as an
// underlined S; without it the ampersand is drawn as it stands.
int CaptionFlags(const TShineBtn& button) {
    int flags = Qt::AlignVCenter;
    flags |= button.Alignment() == TShineBtn::taLeftJustify    ? Qt::AlignLeft
             : button.Alignment() == TShineBtn::taRightJustify ? Qt::AlignRight
                                                               : Qt::AlignHCenter;
    if (button.ShowAccelChar()) flags |= Qt::TextShowMnemonic;
    return flags;
}

} // namespace

ShineBtnBinding::ShineBtnBinding(TShineBtn& button, QPushButton& view)
    : ComponentBinding(button, view), m_button(button), m_view(view) {
    // A button that is not checkable ignores setChecked, which Paint uses to show the model's down
    // state.
    view.setCheckable(true);
    // With tracking on, mouse moves arrive even while no button is held.
    view.setMouseTracking(true);
    view.setAttribute(Qt::WA_Hover);
    // A click by program (QPushButton::click) is the user's click on the model.
    connect(&view, &QPushButton::clicked, this, [this] { Gesture([this] { m_button.UserClick(); }); });
    view.installEventFilter(this);
    // The model must know its size before the first painting, since PaintFace draws nothing at a
    // width or height of 0.
    button.SetBounds(view.width(), view.height());
    Start();
}

bool ShineBtnBinding::eventFilter(QObject* watched, QEvent* event) {
    // Returning false leaves the event to Qt, so a button whose model is gone falls back to its
    // ordinary handling.
    if (watched != &m_view || !BoundComponent()) return false;
    // The casts in these two helpers hold only for mouse events, so they may be called only in the
    // mouse cases below.
    const auto position = [event] { return static_cast<QMouseEvent*>(event)->position().toPoint(); };
    const auto left = [event] { return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton; };
    switch (event->type()) {
    case QEvent::Paint: {
        QPainter painter(&m_view);
        PaintFace(painter, m_button, m_view.font());
        return true;
    }
    case QEvent::Resize:
        m_button.SetBounds(m_view.width(), m_view.height());
        return false;
    case QEvent::Enter:
        Gesture([this] { m_button.UserMouseEnter(); });
        return false;
    case QEvent::Leave:
        Gesture([this] { m_button.UserMouseLeave(); });
        return false;
    // Returning true keeps Qt from handling the press itself, which would toggle the button and
    // emit clicked on release, and so call UserClick through the connection as well.
    case QEvent::MouseButtonPress: {
        const QPoint p = position();
        const bool l = left();
        Gesture([this, l, p] { m_button.UserMouseDown(l, p.x(), p.y()); });
        return true;
    }
    case QEvent::MouseButtonDblClick: {
        const QPoint p = position();
        const bool l = left();
        // Qt sends this event in place of the second press, so the model is told of the press here
        // too, before the double click. For a button other than the left only the press is sent.
        Gesture([this, l, p] {
            m_button.UserMouseDown(l, p.x(), p.y());
            if (l) m_button.UserDblClick();
        });
        return true;
    }
    case QEvent::MouseMove: {
        const QPoint p = position();
        Gesture([this, p] { m_button.UserMouseMove(p.x(), p.y()); });
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const QPoint p = position();
        const bool l = left();
        Gesture([this, l, p] { m_button.UserMouseUp(l, p.x(), p.y()); });
        return true;
    }
    default:
        return false;
    }
}

void ShineBtnBinding::Paint() {
    PaintControl(m_view, m_button);
    // Qt does not draw this text while the filter takes the paint event, but the button's size
    // hint and its & shortcut still come from it.
    m_view.setText(m_button.Caption());
    const int state = m_button.PaintState();
    // setChecked emits toggled but not clicked, so following the model here does not come back to
    // it as a click.
    m_view.setChecked(state == TShineBtn::vsDown || state == TShineBtn::vsPressed);
    m_view.update();
}

void ShineBtnBinding::PaintFace(QPainter& painter, const TShineBtn& button, const QFont& font) {
    const int state = button.PaintState();
    const int w = button.Width();
    const int h = button.Height();
    if (w <= 0 || h <= 0) return;
    // Everything is drawn off screen first and copied at once, unless the button is transparent.
    QImage buffer;
    // Declared after the buffer so that it is destroyed first: a QPainter must not outlive the
    // image it paints on.
    QPainter offscreen;
    QPainter* p = &painter;
    // A transparent button draws straight onto the widget and skips the face, so what lies behind
    // it stays visible.
    if (!button.Transparent()) {
        buffer = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
        buffer.fill(Qt::transparent);
        offscreen.begin(&buffer);
        p = &offscreen;
        DrawFace(*p, button, state);
    }

    QFont captionFont = font;
    // Bold is set before the text is measured, because bold text is wider and the layout below is
    // worked out from the measured size.
    captionFont.setBold(button.StateFontBold(state));
    p->setFont(captionFont);
    const QString text = button.CaptionLines().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const int flags = CaptionFlags(button);
    // An empty caption passes on QSize(), which is -1 x -1 and so invalid, not a size of 0 x 0.
    const QSize measured =
        text.isEmpty()
            ? QSize()
            : p->fontMetrics().boundingRect(QRect(0, 0, w, h), flags & ~Qt::AlignVertical_Mask, text).size();
    const TShineBtn::FaceLayout layout = button.FaceLayoutFor(state, measured);
    if (button.GlyphIsDisabledMask(state)) {
        const QImage mask = button.GlyphImage(state);
        if (!mask.isNull()) {
            // The light copy goes one pixel down and to the right and the dark one over it, which
            // gives the engraved look. A null mask leaves the button without a glyph.
            DrawMask(*p, mask, layout.glyph + QPoint(1, 1), button.DisabledHighlight());
            DrawMask(*p, mask, layout.glyph, button.DisabledShadow());
        }
    } else {
        DrawGlyph(*p, button.GlyphImage(state), layout.glyph);
    }
    const auto drawCaption = [&](const QColor& colour, QPoint offset) {
        p->setPen(colour);
        p->drawText(layout.caption.translated(offset), flags, text);
    };
    if (!text.isEmpty()) {
        if (state == TShineBtn::vsDisabled) {
            drawCaption(button.DisabledHighlight(), QPoint(1, 1));
            drawCaption(button.DisabledShadow(), QPoint(0, 0));
        } else {
            // An invalid colour switches its effect off. The caption itself comes last, so that it
            // lies over its shadow and highlight.
            if (button.FontShadow().isValid()) drawCaption(button.FontShadow(), QPoint(1, 1));
            if (button.FontHighlight().isValid()) drawCaption(button.FontHighlight(), QPoint(-1, -1));
            drawCaption(button.StateFontColor(state), QPoint(0, 0));
        }
    }
    // The frame comes after the glyph and caption, so its lines stay whole where those reach the
    // edge.
    for (const TShineBtn::FrameLine& line : button.FrameLines(state))
        DrawFrameLine(*p, line);
    if (!button.Transparent()) {
        // Painting on the buffer has to be finished before the buffer is drawn as an image.
        offscreen.end();
        painter.drawImage(0, 0, buffer);
    }
}
