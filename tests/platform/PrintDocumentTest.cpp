/*
 * Checks that drawing calls are kept as operations on the current page.
 */
#include "platform/PrintDocument.h"

#include <gtest/gtest.h>

TEST(PrintDocument, RecordsDrawingPageByPage) {
    PrintDocument doc(QStringLiteral("印刷"));
    doc.FillRect(70, 150, 2030, 205, QColor(0xD9, 0xFF, 0xD9)); // starts page 1
    doc.SetFontPt(QStringLiteral("ＭＳ 明朝"), 9);
    doc.TextAt(50, 110, QStringLiteral(" 物件"));
    doc.NewPage();
    doc.Line(70, 150, 2030, 150, 3);
    ASSERT_EQ(doc.PageCount(), 2);
    // Setting the font adds no operation; the text carries it.
    ASSERT_EQ(doc.Pages()[0].ops.size(), 2u);
    EXPECT_EQ(doc.Pages()[0].ops[1].text, QStringLiteral(" 物件"));
    // 9 points are 9 * 25.4 / 72 = 3.175 mm.
    EXPECT_NEAR(doc.Pages()[0].ops[1].font.heightMm, 3.175, 0.001);
    EXPECT_EQ(doc.Pages()[1].ops[0].penWidth, 3);
}
