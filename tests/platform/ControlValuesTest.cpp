/*
 * Checks what the platform controls hold after being set: bounded numbers, linked index and text,
 * split lines, gauge positions, pictures and coordinates. Each test builds its own control, drives
 * it through setters or simulated user gestures and reads the result back. Nothing is shared
 * between tests, but within a test many steps start from the state the previous one left, so their
 * order matters.
 */
#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "platform/Image.h"
#include "platform/Memo.h"
#include "platform/RadioGroup.h"
#include "platform/Shape.h"
#include "platform/SpinEdit.h"
#include "platform/StatusBar.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <limits>
#include <utility>

TEST(SpinEdit, ValuesAreHeldWithinTheBounds) {
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        int min, max, increment, start;
        enum { Set, Up, Down } gesture;
        // Only Set uses input; Up and Down step from start by increment. From 148 a step of 5
        // would reach 153 and is held at 150.
        int input, expected;
    } const cases[] = {
        {5, 150, 5, 30, Case::Set, 200, 150},    {5, 150, 5, 30, Case::Set, -3, 5},
        {5, 150, 5, 30, Case::Set, 75, 75},      {5, 150, 5, 150, Case::Up, 0, 150},
        {5, 150, 5, 5, Case::Down, 0, 5},        {5, 150, 5, 148, Case::Up, 0, 150},
        {0, 0, 1, 0, Case::Set, -40, -40},       // equal bounds hold nothing back
        {10, 5, 1, 0, Case::Set, 7, 7},          // nor do crossed bounds
        {0, 0, 10, kMax - 5, Case::Up, 0, kMax}, // no wrap past the largest whole number
    };
    for (const Case& c : cases) {
        SpinEdit spin("SpinEdit_kw");
        spin.SetValue(c.start);
        spin.SetMinValue(c.min);
        spin.SetMaxValue(c.max);
        spin.SetIncrement(c.increment);
        // Set means a value entered by the user, not a SetValue by program.
        if (c.gesture == Case::Set) spin.UserEnterValue(c.input);
        if (c.gesture == Case::Up) spin.UserStepUp();
        if (c.gesture == Case::Down) spin.UserStepDown();
        EXPECT_EQ(spin.Value(), c.expected) << c.min << ".." << c.max << " from " << c.start;
    }
}

TEST(ComboBox, ItemIndexAndTextFollowEachOther) {
    ComboBox combo("sComb94_way");
    combo.SetItems({"天井ｺﾛｶﾞｼ", "配線保護", "露出配管", "ﾚｰｽｳｪｲ"});
    combo.SetItemIndex(2);
    EXPECT_EQ(combo.Text(), "露出配管");
    combo.SetItemIndex(4); // outside the items: none
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_EQ(combo.Text(), "");

    // A text equal to an item chooses that item, while a typed text found in no item stays but
    // drops the index to -1.
    combo.SetText("配線保護");
    EXPECT_EQ(combo.ItemIndex(), 1);
    combo.UserEditText("手入力");
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_EQ(combo.Text(), "手入力");

    // A drop-down list takes only its items' texts, and no typing.
    combo.SetStyle(ComboBox::ComboStyle::DropDownList);
    // Makes a known choice under the new style, which the two refused texts below must leave
    // alone.
    combo.SetItemIndex(0);
    combo.SetText("手入力");
    combo.UserEditText("手入力");
    EXPECT_EQ(combo.ItemIndex(), 0);
    EXPECT_EQ(combo.Text(), "天井ｺﾛｶﾞｼ");

    // New items drop the choice and its text, even though an item stood at index 0 before and
    // after. A radio group keeps a choice instead.
    combo.SetItems({"m2単価", "坪単価"});
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_EQ(combo.Text(), "");
}

TEST(RadioGroup, IndexIsHeldWithinTheItems) {
    RadioGroup group("RBtn_zai");
    int clicks = 0;
    group.OnClick = [&] { ++clicks; };
    group.SetItemIndex(0); // no items yet: stays -1
    EXPECT_EQ(group.ItemIndex(), -1);
    group.SetItems({"鋼板", "SUS", "  "});
    group.SetItemIndex(7); // a stored index beyond the items chooses the last one
    EXPECT_EQ(group.ItemIndex(), 2);
    group.SetItemIndex(-5);
    EXPECT_EQ(group.ItemIndex(), -1);
    group.SetItemIndex(2);
    group.SetButtonEnabled(1, false);
    group.SetItems({"埋込", "直付"}); // fewer items: the last one, no click; button 1 stays disabled
    EXPECT_EQ(group.ItemIndex(), 1);
    EXPECT_FALSE(group.ButtonEnabled(1));
    // An index beyond the items reads as disabled and is no error.
    EXPECT_FALSE(group.ButtonEnabled(5));
    group.AddItem("DL");
    EXPECT_TRUE(group.ButtonEnabled(2));
    group.ClearItems();
    EXPECT_EQ(group.ItemIndex(), -1);
    // The two clicks come from the moves to index 2, first by way of 7 and then from -1. Changing
    // the items counts none, even where it moves the index.
    EXPECT_EQ(clicks, 2);
}

TEST(Edit, TypingIsCutToMaxLengthInBytes) {
    Edit edit("Edit1");
    edit.SetMaxLength(5);
    edit.UserEditText("ｺｰﾄﾞ物件"); // 4 half-width bytes, then a 2-byte character that does not fit
    // 4 + 2 bytes exceed the limit of 5, so the whole character goes and the fifth byte stays
    // unused.
    EXPECT_EQ(edit.Text(), "ｺｰﾄﾞ");
    edit.SetText("物件コード物件コード"); // the program's text is not cut
    EXPECT_EQ(edit.Text(), "物件コード物件コード");
}

TEST(Memo, TextSplitsAtEveryKindOfLineBreak) {
    Memo memo("Memo1");
    memo.SetText("a\r\nb\rc\n\nd\r\n");
    // "\r\n" is one break, and so is a lone "\r" or "\n". The empty line between two breaks is
    // kept, but the break after "d" opens no further line.
    EXPECT_EQ(memo.Lines(), (QStringList{"a", "b", "c", "", "d"}));
    // Text joins the lines with "\r\n" and adds none at the end, so it need not equal what SetText
    // was given.
    EXPECT_EQ(memo.Text(), "a\r\nb\r\nc\r\n\r\nd");
    memo.Clear();
    memo.AddLine("tmpB=6");
    EXPECT_EQ(memo.Text(), "tmpB=6");
}

TEST(StatusBar, GaugeShowsFromZeroAndHoldsItsPosition) {
    StatusBar bar("StatusBar");
    bar.ShowGauge(5, 5, 130, 8, QColor(0x4A, 0x6B, 0xC4));
    EXPECT_TRUE(bar.GetGauge().visible);
    EXPECT_EQ(bar.GetGauge().position, 0);
    // Positions are held to 0..100: 250 becomes 100 and -1 becomes 0.
    bar.SetGaugePosition(250);
    EXPECT_EQ(bar.GetGauge().position, 100);
    bar.SetGaugePosition(-1);
    EXPECT_EQ(bar.GetGauge().position, 0);
    bar.HideGauge();
    EXPECT_FALSE(bar.GetGauge().visible);
    EXPECT_EQ(bar.PanelText(3), "");
    // The bar has no panels, so the write is dropped and does not create one.
    bar.SetPanelText(3, "ignored");
    EXPECT_EQ(bar.PanelCount(), 0);
}

TEST(Image, LoadsPictureBytesAndKeepsThePictureOnBadBytes) {
    // Encoded in memory, so the test needs no picture file. Width and height differ, so swapped
    // sides would show.
    QImage red(4, 3, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(red.save(&buffer, "PNG"));

    Image image("DBImage2");
    ASSERT_TRUE(image.LoadFromBytes(png));
    EXPECT_EQ(image.Picture().size(), QSize(4, 3));
    EXPECT_FALSE(image.LoadFromBytes(QByteArray("not a picture")));
    EXPECT_FALSE(image.LoadFromBytes(QByteArray()));
    EXPECT_EQ(image.Picture().size(), QSize(4, 3));
}

TEST(Shape, MovesAndTellsItsViewsOfARealMoveOnly) {
    Shape marker("shap11");
    int told = 0;
    marker.AddListener([&told] { ++told; });
    marker.SetLeft(88);
    marker.SetTop(90);
    EXPECT_EQ(std::pair(marker.Left(), marker.Top()), std::pair(88, 90));
    EXPECT_EQ(told, 2);
    marker.SetLeft(88);
    marker.SetTop(90);
    EXPECT_EQ(told, 2);
    // Both moves inside the update pair are told as one, so the count goes from 2 to 3 and not to
    // 4.
    marker.BeginUpdate();
    marker.SetLeft(53);
    marker.SetTop(98);
    marker.EndUpdate();
    EXPECT_EQ(std::pair(marker.Left(), marker.Top()), std::pair(53, 98));
    EXPECT_EQ(told, 3);
}
