// Each trade of each sample, and of the largest apartment house the outline takes, printed with its
// breakdowns through the page's "印刷" button and saved as a PDF, as the preview's PDF button saves
// it: every page carries lines of the estimate, none is left empty, the trade's total stands in it,
// every text and figure stands whole in its cell, its ink clear of the rules, and a reader of the
// PDF gets every text the pages draw; the page's summary print likewise.
#include "AcceptanceWalk.h"
#include "app/view/PrintedInk.h"

#include "platform/ByteText.h"
#include "platform/ClientDataSet.h"
#include "platform/Format.h"
#include "platform/qt/QtPrinterService.h"
#include "support/PdfText.h"
#include "support/PrintedPages.h"

namespace {

QString Printed(const QString& text) {
    return text.normalized(QString::NormalizationForm_KC).replace(QLatin1Char('\t'), QLatin1Char(' '));
}

QString Blankless(QString text) {
    return text.remove(QLatin1Char(' '));
}

class PrintAcceptance : public AcceptanceWalk {
protected:
    // A print of one trade page through its "印刷" button, written as a PDF: the breakdowns
    // ("…明細印刷", OK) or the summary alone ("中項目のみ", Yes).
    QByteArray PrintTrade(const TradePage& page, ModalResult choice, PrintDocument& doc,
                          const QString& path) {
        Press(page.step);
        services().messages.QueueAnswer(choice);
        const size_t before = services().printer.Previewed().size();
        Press(page.print);
        EXPECT_EQ(services().printer.Previewed().size(), before + 1);
        if (services().printer.Previewed().size() != before + 1) return {};
        doc = services().printer.Previewed().back();
        QtPrinterService printer(services().messages);
        EXPECT_TRUE(printer.WritePdf(doc, path));
        return TestFolder::readFile(path);
    }

    void PrintsEveryTrade(int kind) {
        WalkSample(kind);
        PrintsEveryTradeOfTheWalk();
    }

    void PrintsEveryTradeOfTheWalk() {
        GenerateEveryTrade();
        for (const TradePage& page : kTradePages) {
            SCOPED_TRACE(page.print);
            PrintDocument doc(QString{});
            const QString path = folder().filePath(QStringLiteral("trade%1.pdf").arg(page.trade));
            const QByteArray pdf = PrintTrade(page, ModalResult::OK, doc, path);
            ASSERT_TRUE(pdf.startsWith("%PDF"));
            // What a reader copies or finds in the PDF is every text the pages draw, whole: names,
            // specifications and remarks with their figures.
            EXPECT_EQ(pdftext::DrawnButNotRead(doc, path), QStringList());
            const std::vector<QStringList> pages = pdftext::PageTexts(pdf);
            ASSERT_GT(doc.PageCount(), 0);
            ASSERT_EQ(int(pages.size()), doc.PageCount());

            // Each page holds lines of the work records it was drawn from, not the frame alone: an
            // amount where its records have one, else a name (a line in faces of several fonts is
            // drawn in runs, so names are compared without blanks).
            ClientDataSet& work = dm1().cdsWork;
            const int mei = work.FieldByName(QStringLiteral("mei")).Index();
            const int kin = work.FieldByName(QStringLiteral("kin")).Index();
            const int rows = dm1().PrintRowsPerPage;
            for (int p = 0; p < doc.PageCount(); ++p) {
                QString amount, name;
                for (int rec = 1 + p * rows; rec <= std::min(work.RecordCount(), (p + 1) * rows); ++rec) {
                    const FieldValue v = work.ViewValue(rec, kin);
                    if (amount.isEmpty() && !v.IsNull() && v.AsFloat() > 0)
                        amount = FormatFloat(QStringLiteral("#,###"), v.AsCurrency().ToLongDouble());
                    if (name.isEmpty()) name = Blankless(Printed(work.ViewValue(rec, mei).AsString()));
                }
                const QStringList& texts = pages[size_t(p)];
                EXPECT_FALSE(amount.isEmpty() && name.isEmpty())
                    << "page " << p + 1 << " of " << doc.PageCount() << " is empty";
                if (!amount.isEmpty()) {
                    EXPECT_TRUE(texts.contains(amount)) << "page " << p + 1 << ": " << amount.toStdString();
                } else if (!name.isEmpty()) {
                    EXPECT_TRUE(Blankless(texts.join(QString())).contains(name))
                        << "page " << p + 1 << ": " << name.toStdString();
                }
            }

            for (int p = 0; p < doc.PageCount(); ++p) {
                const PrintDocument::Page& printed = doc.Pages()[size_t(p)];
                EXPECT_EQ(TextsBeyondTheirCells(printed), QStringList()) << "page " << p + 1;
                // A heading's bracket closes: no text is cut.
                for (const QString& text : printedpages::Texts(printed))
                    if (text.contains(QString::fromUtf8("【")))
                        EXPECT_TRUE(text.contains(QString::fromUtf8("】"))) << text.toStdString();
            }

            // The trade's total, as its summary shows it.
            const StringGrid& summary = *SummaryGrid(page.trade);
            const qint64 total = Amount(summary.Cells(7, summary.RowCount() - 1));
            const QString totalText = FormatFloat(QStringLiteral("#,###"), total);
            if (total > 0) {
                EXPECT_TRUE(pages[0].contains(totalText)) << totalText.toStdString();
            }

            // The summary print alike.
            PrintDocument summaryDoc(QString{});
            const QString summaryPath = folder().filePath(QStringLiteral("summary%1.pdf").arg(page.trade));
            ASSERT_TRUE(PrintTrade(page, ModalResult::Yes, summaryDoc, summaryPath).startsWith("%PDF"));
            EXPECT_GT(summaryDoc.PageCount(), 0);
            EXPECT_EQ(pdftext::DrawnButNotRead(summaryDoc, summaryPath), QStringList());
        }
    }

    StringGrid* SummaryGrid(int trade) {
        return trade == 3 ? &fm1().MOGrid30 : trade == 4 ? &fm1().MOGrid40 : &fm1().MOGrid50;
    }
};

TEST_F(PrintAcceptance, ApartmentSamplePrintsEveryTrade) {
    PrintsEveryTrade(0);
}

TEST_F(PrintAcceptance, OfficeSamplePrintsEveryTrade) {
    PrintsEveryTrade(1);
}

TEST_F(PrintAcceptance, ElderlyCareSamplePrintsEveryTrade) {
    PrintsEveryTrade(2);
}

// 99,998 m² on 9 storeys: amounts of eleven digits and more in the amount cells.
TEST_F(PrintAcceptance, LargeApartmentPrintsEveryTrade) {
    ShowWindow();
    StringGrid& outline = fm1().tmsCGrid0;
    for (const auto& [row, value] : {std::pair{7, "9"}, std::pair{6, "99998"}}) {
        ASSERT_TRUE(outline.SetCurrentCell(1, row));
        outline.UserEditCell(1, row, QString::fromLatin1(value));
    }
    for (const char* step : {"shBtn2", "shBtn3"})
        Press(step);
    ASSERT_EQ(fm1().Label_ko.Caption(), QStringLiteral("1,255"));
    PrintsEveryTradeOfTheWalk();
}

// "簡易 Gridの印刷" from the menu of a grid, opened with the right button as in the window, on the
// apartment sample as the estimator meets the grids: the outline, the floor table with its plan,
// the electrical page's grid after 明細 生成. A reader of each PDF gets every text drawn.
TEST_F(PrintAcceptance, AGridPrintKeepsEveryTextInThePdf) {
    ShowWindow();
    const auto printGrid = [this](StringGrid& grid, int col) {
        SCOPED_TRACE(grid.Name().toStdString());
        grid.SetTopLeft(grid.FixedCols(), grid.TopRow());
        const QPoint at = grid.CellRect(col, grid.FixedRows()).center();
        grid.UserMouseDown(StringGrid::MouseButton::Right, 0, at.x(), at.y());
        ASSERT_EQ(fm1().gGrdTag, grid.Tag());
        const size_t before = services().printer.Previewed().size();
        fm1().pp04Print.Click();
        ASSERT_EQ(services().printer.Previewed().size(), before + 1);
        const PrintDocument& doc = services().printer.Previewed().back();
        ASSERT_GT(doc.PageCount(), 0);
        const QString path = folder().filePath(grid.Name() + QStringLiteral(".pdf"));
        QtPrinterService printer(services().messages);
        ASSERT_TRUE(printer.WritePdf(doc, path));
        EXPECT_EQ(pdftext::DrawnButNotRead(doc, path), QStringList());
    };
    printGrid(fm1().tmsCGrid0, 1);
    Press("shBtn2");
    printGrid(fm1().MOGrid1, 2);
    Press("shBtn3");
    GenerateTrade(kTradePages[2]);
    printGrid(fm1().MOGrid54, 1);
}

} // namespace
