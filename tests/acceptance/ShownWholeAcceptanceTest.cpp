// The pages as the estimator reads them in the real window, offscreen: the areas page with its
// footer of totals, then every tab of the three trade pages with its breakdown shown after
// "明細 生成". Every header, row caption and figure of their grids is read whole in the fonts the
// view draws them in, for each sample and for the largest apartment house the outline takes, while
// the grids keep the widths of their layouts, which a project saves.
#include "app/TFm1.h"
#include "platform/qt/WholeTexts.h"

#include "AcceptanceWalk.h"

namespace {

constexpr int kLargeApartment = -1;

class ShownWhole : public AcceptanceWalk, public testing::WithParamInterface<int> {
protected:
    // The sample of the building use, or the apartment house of 99,998 m² on 9 storeys; its areas
    // committed: the window shows the areas page.
    void CommitOutline(int kind) {
        if (kind == kLargeApartment) {
            ShowWindow();
            StringGrid& outline = fm1().tmsCGrid0;
            for (const auto& [row, value] : {std::pair{7, "9"}, std::pair{6, "99998"}}) {
                ASSERT_TRUE(outline.SetCurrentCell(1, row));
                outline.UserEditCell(1, row, QString::fromLatin1(value));
            }
        } else {
            if (kind != 0) WriteIniUse(kind);
            ShowWindow();
        }
        Press("shBtn2");
    }
    // Every grid the window shows now.
    void ExpectWholeTexts(const std::string& where) {
        QApplication::processEvents();
        int grids = 0;
        for (GridView* view : window->findChildren<GridView*>()) {
            if (!view->isVisible()) continue;
            ++grids;
            EXPECT_EQ(CutTexts(*view), QStringList()) << where;
        }
        EXPECT_GT(grids, 0) << where;
    }
};

TEST_P(ShownWhole, EveryHeaderCaptionAndFigureOfThePages) {
    CommitOutline(GetParam());
    ExpectWholeTexts("areas page");
    Press("shBtn3");
    for (const TradePage& page : kTradePages) {
        GenerateTrade(page);
        PageControl& tabs = page.trade == 3   ? fm1().PageControl3
                            : page.trade == 4 ? fm1().PageControl4
                                              : fm1().PageControl5;
        for (int tab = 1; tab < tabs.PageCount(); ++tab) {
            if (!tabs.Pages(tab)->TabVisible()) continue;
            ASSERT_TRUE(tabs.UserSelectTab(tab));
            QApplication::processEvents();
            TFrameMu* frame = fm1().FrameByTag(page.trade * 100 + tab);
            if (frame && !frame->tmsCGridMu.Visible()) frame->ShBtnMu.Click();
            ExpectWholeTexts("trade " + std::to_string(page.trade) + " tab " + std::to_string(tab));
        }
    }
    // The view widened the apartment house's fire-protection and common-lighting columns for their
    // headers; the grids keep their layout's widths.
    if (GetParam() == 0 || GetParam() == kLargeApartment) {
        EXPECT_EQ(fm1().MOGridBou.ColWidth(1), 36);
        EXPECT_EQ(fm1().MOGrid53.ColWidth(2), 38);
    }
}

INSTANTIATE_TEST_SUITE_P(SamplesAndLargeApartment, ShownWhole, testing::Values(0, 1, 2, kLargeApartment),
                         [](const auto& info) {
                             return info.param == kLargeApartment ? std::string("LargeApartment")
                                                                  : std::to_string(info.param);
                         });

} // namespace
