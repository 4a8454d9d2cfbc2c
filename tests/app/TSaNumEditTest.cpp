// The numeric edit as the user types, pastes, leaves and sees it.
#include "app/TSaNumEdit.h"
#include "support/ServiceDoubles.h"

#include <Qt>

#include <gtest/gtest.h>

namespace {

class NumericEdit : public ::testing::Test {
protected:
    NumericEdit() {
        edit.Clipboard = &clipboard;
        edit.OnBeep = [this] { ++beeps; };
        edit.OnChange = [this] { ++changes; };
        // A plain measure: 6 pixels a character.
        edit.MeasureText = [](const QString& text) { return 6 * int(text.size()); };
    }
    void Type(const QString& keys) {
        for (const QChar c : keys)
            edit.UserKeyPress(c);
    }
    TSaNumEdit edit{QStringLiteral("SaNumTest")};
    FakeClipboard clipboard;
    int beeps = 0;
    int changes = 0;
};

TEST_F(NumericEdit, KeystrokesKeepTheDigitsItAllows) {
    const struct {
        int integerLength, decimalLength;
        const char* keys;
        const char* value;
        int beeps;
    } cases[] = {
        {5, 3, "123456", "12345", 1}, // the sixth digit is refused
        {9, 3, "007", "7", 0},        // leading zeros go
        {9, 3, ".5", "0.5", 0},       // a point first gives "0."
        {9, 2, "1.234", "1.23", 1},   // the third decimal is refused
        {9, 0, "1.2", "12", 1},       // no decimals: no point
        {9, 3, "1..2", "1.2", 1},     // a second point is refused
        {9, 3, "12a", "12", 1},       // any other character is refused
        {9, 3, "5-", "-5", 0},        // the sign goes in front
        {9, 3, "5--", "5", 0},        // and comes off again
    };
    for (const auto& c : cases) {
        TSaNumEdit e;
        int refused = 0;
        e.OnBeep = [&refused] { ++refused; };
        e.SetIntegerLength(c.integerLength);
        e.SetDecimalLength(c.decimalLength);
        for (const QChar k : QString::fromLatin1(c.keys))
            e.UserKeyPress(k);
        EXPECT_EQ(e.Text(), QString::fromLatin1(c.value)) << c.keys;
        EXPECT_EQ(refused, c.beeps) << c.keys;
    }
}

TEST_F(NumericEdit, EveryAcceptedKeyRunsOnChangeButSettingTheTextNever) {
    Type(QStringLiteral("12.5"));
    EXPECT_EQ(changes, 4);
    edit.UserKeyDown(Qt::Key_Backspace, 0); // "12." loses its point too
    EXPECT_EQ(edit.Text(), QStringLiteral("12"));
    EXPECT_EQ(changes, 5);
    edit.SetText(QStringLiteral("99"));
    EXPECT_EQ(changes, 5);
    edit.SetErrorBeep(false);
    Type(QStringLiteral("x"));
    EXPECT_EQ(beeps, 0);
}

TEST_F(NumericEdit, SettingTheTextKeepsItsNumberPart) {
    const struct {
        const char* text;
        int decimalLength;
        const char* value;
    } cases[] = {
        {"１，２３４．５６７", 2, "1234.56"}, // full-width digits, separators dropped, decimals cut
        {"12a3", 3, "12"},
        {"1234567890", 3, ""}, // more integer digits than allowed
        {"-0012.50", 3, "-12.50"},
        {"3-4", 3, "3"}, // a sign after the start ends the number
        {"－７", 3, "-7"},
        {"7.5", 0, "7"},
        {"abc", 3, ""},
    };
    for (const auto& c : cases) {
        TSaNumEdit e;
        e.SetDecimalLength(c.decimalLength);
        e.SetText(QString::fromUtf8(c.text));
        EXPECT_EQ(e.Text(), QString::fromUtf8(c.value)) << c.text;
    }
}

TEST_F(NumericEdit, FormatsSeparatorsFixedPartsAndMarks) {
    const struct {
        const char* value;
        bool integerFixed, decimalFixed;
        const char* shown;
    } cases[] = {
        {"1234567.5", false, false, "1,234,567.5"},
        {"-1234", false, false, "-1,234"},
        {"", true, false, "0"},       // an empty control with a fixed integer part
        {"1.5", false, true, "1.50"}, // decimals padded
        {"", false, true, "0.00"},
        {"", false, false, ""},
    };
    for (const auto& c : cases) {
        TSaNumEdit e;
        e.SetDecimalLength(2);
        e.SetIntegerFixed(c.integerFixed);
        e.SetDecimalFixed(c.decimalFixed);
        EXPECT_EQ(e.FormatNumber(QString::fromLatin1(c.value)), QString::fromLatin1(c.shown)) << c.value;
    }
    edit.SetLeftMark(QStringLiteral("約"));
    edit.SetRightMark(QStringLiteral("台"));
    EXPECT_EQ(edit.DisplayText(), QString());
    edit.SetText(QStringLiteral("1200"));
    EXPECT_EQ(edit.DisplayText(), QStringLiteral("約1,200台"));
}

TEST_F(NumericEdit, TheCaretStandsAfterTheTypedPartOfAFixedNumber) {
    edit.SetDecimalLength(2);
    edit.SetDecimalFixed(true);
    edit.SetText(QStringLiteral("1.5"));
    EXPECT_EQ(edit.FormatNumber(edit.Text()), QStringLiteral("1.50"));
    EXPECT_EQ(edit.CaretOffset(), 6 * 3 + 1); // "1.5", not "1.50"
    // Right-aligned: the number area ends at the client width less the right margin, less one.
    const QRect text = edit.TextRect();
    EXPECT_EQ(text.x() + text.width(), edit.ClientWidth() - edit.RightMargin() - 1);
    EXPECT_EQ(edit.CaretPoint().x(), text.x() + 6 * 3 + 1 - 1);
}

TEST_F(NumericEdit, SelectionClipboardAndTheirChanges) {
    Type(QStringLiteral("1234"));
    edit.UserKeyDown(Qt::Key_A, TSaNumEdit::kCtrl);
    ASSERT_TRUE(edit.Selected());
    edit.UserKeyDown(Qt::Key_C, TSaNumEdit::kCtrl);
    EXPECT_EQ(clipboard.Text(), QStringLiteral("1234"));
    const int before = changes;
    edit.UserKeyDown(Qt::Key_Backspace, 0); // the selected text goes without OnChange
    EXPECT_EQ(edit.Text(), QString());
    EXPECT_EQ(changes, before);

    Type(QStringLiteral("56"));
    edit.UserKeyDown(Qt::Key_Right, TSaNumEdit::kShift);
    edit.UserKeyDown(Qt::Key_X, TSaNumEdit::kCtrl); // a cut does run it
    EXPECT_EQ(edit.Text(), QString());
    EXPECT_EQ(clipboard.Text(), QStringLiteral("56"));
    EXPECT_EQ(changes, before + 3);

    clipboard.SetText(QString::fromUtf8("２５"));
    Type(QStringLiteral("1"));
    edit.UserKeyDown(Qt::Key_V, TSaNumEdit::kCtrl); // pasted after the value
    EXPECT_EQ(edit.Text(), QStringLiteral("125"));
    edit.SetImageCopy(true);
    edit.SetText(QStringLiteral("12345"));
    edit.UserKeyDown(Qt::Key_A, TSaNumEdit::kCtrl);
    edit.UserKeyDown(Qt::Key_C, TSaNumEdit::kCtrl);
    EXPECT_EQ(clipboard.Text(), QStringLiteral("12,345"));
    edit.UserKeyDown(Qt::Key_Home, 0);
    EXPECT_FALSE(edit.Selected());
}

TEST_F(NumericEdit, EnteringSelectsAndLeavingClearsALoneMinus) {
    edit.UserEnter();
    EXPECT_TRUE(edit.Selected());
    Type(QStringLiteral("-"));
    edit.UserExit();
    EXPECT_EQ(edit.Text(), QString());
    EXPECT_FALSE(edit.Selected());

    edit.SetOptions(edit.Options() | TSaNumEdit::eoMinusOnly);
    edit.UserEnter();
    Type(QStringLiteral("-"));
    edit.UserExit();
    EXPECT_EQ(edit.Text(), QStringLiteral("-"));

    // A click drops the selection of the entry; a double click selects everything again.
    edit.UserMouseDown(true, false);
    EXPECT_FALSE(edit.Selected());
    edit.UserMouseDown(true, true);
    EXPECT_TRUE(edit.Selected());
}

TEST_F(NumericEdit, EnterAndArrowsMoveTheFocusOnlyWhenAsked) {
    std::vector<bool> moves;
    edit.OnFocusMove = [&moves](bool next) { moves.push_back(next); };
    Type(QStringLiteral("\r"));
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(beeps, 1);
    edit.SetEnterFocusMove(true);
    Type(QStringLiteral("\r"));
    edit.UserKeyDown(Qt::Key_Up, 0); // ArrowFocusMove is off
    edit.SetArrowFocusMove(true);
    edit.UserKeyDown(Qt::Key_Up, 0);
    edit.UserKeyDown(Qt::Key_Down, 0);
    edit.SetOptions(TSaNumEdit::eoArrowDown);
    edit.UserKeyDown(Qt::Key_Up, 0);
    EXPECT_EQ(moves, (std::vector<bool>{true, false, true}));
}

TEST_F(NumericEdit, ReadOnlySwallowsEveryKeySilently) {
    edit.SetText(QStringLiteral("5"));
    edit.SetReadOnly(true);
    Type(QStringLiteral("12x\r"));
    edit.UserKeyDown(Qt::Key_Backspace, 0);
    clipboard.SetText(QStringLiteral("9"));
    edit.UserKeyDown(Qt::Key_V, TSaNumEdit::kCtrl);
    EXPECT_EQ(edit.Text(), QStringLiteral("5"));
    EXPECT_EQ(beeps, 0);
    EXPECT_EQ(changes, 0);
}

TEST_F(NumericEdit, WithInputStopAKeyThatWouldOverflowTheWidthIsRefused) {
    edit.SetOptions(TSaNumEdit::eoORInputStop);
    edit.SetClientSize(50, 16); // room for 50 − 4 − 4 = 42 pixels
    Type(QStringLiteral("123456"));
    // "12,345" takes 37 pixels; "123,456" would take 43.
    EXPECT_EQ(edit.Text(), QStringLiteral("12345"));
    EXPECT_EQ(beeps, 1);
}

} // namespace
