// The gradient button's states as the pointer moves, presses and releases, its latching in a
// group, and the facts its face is painted from.
#include "app/TShineBtn.h"

#include <gtest/gtest.h>

namespace {

using B = TShineBtn;

TEST(ShineButton, ThePointerLightsPressesAndClicks) {
    TShineBtn b(QStringLiteral("b"));
    b.SetBounds(80, 24);
    int clicks = 0;
    b.OnClick = [&clicks] { ++clicks; };
    EXPECT_EQ(b.VisualState(), B::vsUp);
    b.UserMouseEnter();
    EXPECT_EQ(b.VisualState(), B::vsHot);
    b.UserMouseDown(true, 10, 10);
    EXPECT_EQ(b.VisualState(), B::vsPressed);
    b.UserMouseMove(90, 10); // dragged off: up again, not clicked
    EXPECT_EQ(b.VisualState(), B::vsUp);
    b.UserMouseMove(10, 10);
    EXPECT_EQ(b.VisualState(), B::vsPressed);
    b.UserMouseUp(true, 10, 10);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(b.VisualState(), B::vsHot); // the pointer is still over it
    b.UserMouseLeave();
    EXPECT_EQ(b.VisualState(), B::vsUp);

    b.UserMouseEnter();
    b.UserMouseDown(true, 10, 10);
    b.UserMouseUp(true, 90, 10); // released outside
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(b.VisualState(), B::vsUp);
    EXPECT_FALSE(b.Hot());
}

TEST(ShineButton, GroupedButtonsLatchOneAtATime) {
    ShineBtnPanel panel;
    TShineBtn first(QStringLiteral("first")), second(QStringLiteral("second"));
    for (TShineBtn* b : {&first, &second}) {
        b->SetGroupIndex(1);
        panel.Add(*b);
    }
    first.UserClick();
    EXPECT_TRUE(first.Down());
    EXPECT_EQ(first.VisualState(), B::vsDown);
    second.UserClick();
    EXPECT_TRUE(second.Down());
    EXPECT_FALSE(first.Down());
    EXPECT_EQ(first.VisualState(), B::vsUp);
    second.UserClick(); // a latched button stays down without AllowAllUp
    EXPECT_TRUE(second.Down());
    EXPECT_EQ(second.VisualState(), B::vsDown);

    // Released outside, a grouped button keeps its Down.
    first.UserMouseDown(true, 5, 5);
    first.UserMouseUp(true, -5, 5);
    EXPECT_FALSE(first.Down());

    // Hot and latched shows pressed; leaving shows down again.
    second.UserMouseEnter();
    EXPECT_EQ(second.VisualState(), B::vsPressed);
    second.UserMouseLeave();
    EXPECT_EQ(second.VisualState(), B::vsDown);

    // A button going down releases the others and gives them its AllowAllUp; with it a click
    // releases a latched button.
    first.SetAllowAllUp(true);
    first.SetDown(true);
    EXPECT_FALSE(second.Down());
    EXPECT_TRUE(second.AllowAllUp());
    first.UserClick();
    EXPECT_FALSE(first.Down());
}

TEST(ShineButton, ADisabledButtonIsDisabledUpAndTakesNoClick) {
    TShineBtn b(QStringLiteral("b"));
    int clicks = 0;
    b.OnClick = [&clicks] { ++clicks; };
    b.SetGroupIndex(2);
    b.SetDown(true);
    b.SetEnabled(false);
    EXPECT_FALSE(b.Down());
    EXPECT_EQ(b.PaintState(), B::vsDisabled);
    b.UserClick();
    b.UserMouseEnter();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(b.Hot());
    b.SetEnabled(true);
    EXPECT_EQ(b.VisualState(), B::vsUp);
    // The program's own click runs also on a button the user cannot reach.
    b.SetEnabled(false);
    b.Click();
    EXPECT_EQ(clicks, 1);
}

TEST(ShineButton, ClickDownHookShowsPressedWhileTheClickRuns) {
    TShineBtn b(QStringLiteral("b"));
    b.SetClickDownHook(true);
    int during = -1;
    b.OnClick = [&] { during = b.VisualState(); };
    b.Click();
    EXPECT_EQ(during, B::vsPressed);
    EXPECT_EQ(b.VisualState(), B::vsUp);
}

TEST(ShineButton, DoubleClickAndAcceleratorKey) {
    TShineBtn b(QStringLiteral("b"));
    b.SetCaption(QStringLiteral("&Test"));
    int clicks = 0, doubles = 0;
    b.OnClick = [&clicks] { ++clicks; };
    b.OnDblClick = [&doubles] { ++doubles; };
    b.UserDblClick(); // up: no double click
    b.UserMouseDown(true, 3, 3);
    b.UserDblClick();
    EXPECT_EQ(doubles, 1);
    EXPECT_EQ(b.AccelChar(), QLatin1Char('T'));
    EXPECT_TRUE(b.UserAccelKey(QLatin1Char('t')));
    EXPECT_FALSE(b.UserAccelKey(QLatin1Char('x')));
    EXPECT_EQ(clicks, 1);
    b.SetShowAccelChar(false);
    EXPECT_FALSE(b.UserAccelKey(QLatin1Char('t')));
}

TEST(ShineButton, StatesTakeTheirColourSetsAndFonts) {
    TShineBtn b(QStringLiteral("b"));
    b.SetColorsColor(QColor(1, 1, 1));
    b.SetPressedColorsColor(QColor(2, 2, 2));
    b.ActiveColors().SetColor(QColor(3, 3, 3));
    b.SetFontColor(QColor(10, 10, 10));
    b.SetActiveFontColor(QColor(20, 20, 20));
    const struct {
        bool activeEnabled;
        int state;
        int face;
        int font;
    } cases[] = {
        {false, B::vsUp, 1, 10},     {false, B::vsHot, 1, 20},      {false, B::vsPressed, 2, 20},
        {false, B::vsDown, 2, 10},   {false, B::vsDisabled, 1, 10}, {true, B::vsHot, 3, 20},
        {true, B::vsPressed, 3, 20}, {true, B::vsDown, 2, 10},
    };
    for (const auto& c : cases) {
        b.SetActiveColorsEnabled(c.activeEnabled);
        EXPECT_EQ(b.StateColors(c.state).Color().red(), c.face) << c.state;
        EXPECT_EQ(b.StateFontColor(c.state).red(), c.font) << c.state;
    }
}

TEST(ShineButton, FaceGradientCaptionLinesAndLayout) {
    // A gradient of four lines from black to white stops short of white.
    EXPECT_EQ(TShineBtnColors::GradientLine(Qt::black, Qt::white, 0, 4), QColor(0, 0, 0));
    EXPECT_EQ(TShineBtnColors::GradientLine(Qt::black, Qt::white, 3, 4), QColor(191, 191, 191));

    TShineBtn b(QStringLiteral("b"));
    b.SetCaption(QStringLiteral("明細;生成;再"));
    EXPECT_EQ(b.CaptionLines(), QStringLiteral("明細\r\n生成;再"));

    // A 16 × 16 glyph and a 40 × 13 caption centred together, 4 pixels apart.
    b.SetBounds(100, 30);
    b.SetGlyph(QImage(16, 16, QImage::Format_RGB32));
    const B::FaceLayout up = b.FaceLayoutFor(B::vsUp, QSize(40, 13));
    EXPECT_EQ(up.glyph, QPoint(20, 7));
    EXPECT_EQ(up.caption, QRect(40, 8, 40, 13));
    const B::FaceLayout pressed = b.FaceLayoutFor(B::vsPressed, QSize(40, 13));
    EXPECT_EQ(pressed.glyph, QPoint(21, 8));
    EXPECT_EQ(b.FaceLayoutFor(B::vsHot, QSize(40, 13)).glyph, up.glyph);
    b.SetMargin(3);
    EXPECT_EQ(b.FaceLayoutFor(B::vsUp, QSize(40, 13)).glyph, QPoint(3, 7));
}

TEST(ShineButton, FramesFollowTheState) {
    TShineBtn b(QStringLiteral("b"));
    b.SetBounds(10, 8);
    const std::vector<B::FrameLine> up = b.FrameLines(B::vsUp);
    ASSERT_EQ(up.size(), 4u);
    EXPECT_EQ(up[0].from, QPoint(0, 0));
    EXPECT_EQ(up[0].to, QPoint(9, 0));
    EXPECT_EQ(up[0].color, b.Colors().Highlight());
    EXPECT_EQ(up[2].color, b.Colors().Shadow());
    const std::vector<B::FrameLine> down = b.FrameLines(B::vsDown);
    EXPECT_EQ(down[0].color, b.PressedColors().Shadow()); // sunken: dark on top
    b.SetDownFrame(false);
    EXPECT_TRUE(b.FrameLines(B::vsDown).empty());
    b.SetFrameType(B::ftEnclosedFrame);
    EXPECT_EQ(b.FrameLines(B::vsUp).size(), 8u);
    EXPECT_EQ(b.FrameLines(B::vsUp).back().color, b.Colors().DarkShadow());
}

} // namespace

namespace {

// A glyph of one colour on a white key, 16 pixels wide.
QImage Glyph(int height) {
    QImage g(16, height, QImage::Format_RGB32);
    g.fill(Qt::white);
    for (int y = 2; y < height - 2; ++y)
        for (int x = 2; x < 14; ++x)
            g.setPixel(x, y, qRgb(200, 0, 0));
    return g;
}

TEST(ShineButton, GlyphLightsAndFades) {
    TShineBtn b(QStringLiteral("b"));
    b.SetShineColor(QColor(255, 255, 0));
    b.SetActiveImage(B::aiMaskLight);
    // A 16 × 16 glyph shows a checkerboard of the light, a 16 × 15 one vertical stripes.
    b.SetGlyph(Glyph(16));
    QImage lit = b.GlyphImage(B::vsHot);
    EXPECT_EQ(QColor(lit.pixel(4, 4)), QColor(200, 0, 0)); // even counter
    EXPECT_EQ(QColor(lit.pixel(5, 4)), QColor(255, 255, 0));
    EXPECT_EQ(QColor(lit.pixel(4, 5)), QColor(255, 255, 0));
    EXPECT_EQ(QColor(lit.pixel(0, 0)), QColor(Qt::white)); // the key stays
    b.SetGlyph(Glyph(15));
    lit = b.GlyphImage(B::vsHot);
    EXPECT_EQ(QColor(lit.pixel(5, 4)), QColor(255, 255, 0));
    EXPECT_EQ(QColor(lit.pixel(5, 5)), QColor(255, 255, 0));
    EXPECT_EQ(QColor(lit.pixel(4, 5)), QColor(200, 0, 0));

    // The frame light outlines the picture on the key.
    b.SetActiveImage(B::aiFrameLight);
    lit = b.GlyphImage(B::vsPressed);
    EXPECT_EQ(QColor(lit.pixel(1, 5)), QColor(255, 255, 0));
    EXPECT_EQ(QColor(lit.pixel(0, 5)), QColor(Qt::white));
    EXPECT_EQ(QColor(lit.pixel(5, 5)), QColor(200, 0, 0));

    // Grey when up with diGrayscale; the disabled default is the embossing mask of the edges.
    b.SetUpImage(B::diGrayscale);
    EXPECT_EQ(QColor(b.GlyphImage(B::vsUp).pixel(5, 5)), QColor(66, 66, 66));
    EXPECT_EQ(QColor(b.GlyphImage(B::vsDown).pixel(5, 5)), QColor(200, 0, 0));
    ASSERT_TRUE(b.GlyphIsDisabledMask(B::vsDisabled));
    const QImage mask = b.GlyphImage(B::vsDisabled);
    EXPECT_EQ(QColor(mask.pixel(1, 1)), QColor(Qt::white)); // the key meets the picture below right
    EXPECT_EQ(QColor(mask.pixel(5, 5)), QColor(Qt::black));
}

} // namespace
