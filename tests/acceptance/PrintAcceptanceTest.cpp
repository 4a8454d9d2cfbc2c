// Each trade of each sample, and of the largest apartment house the outline takes, printed with its
// breakdowns through the page's "印刷" button and saved as a PDF, as the preview's PDF button saves
// it: every page carries lines of the estimate, none is left empty, the trade's total stands in it,
// and every text and figure stands whole in its cell, its ink clear of the rules.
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
    // The breakdown print of one trade page ("…明細印刷"), written as a PDF.
    QByteArray PrintTrade(const TradePage& page, PrintDocument& doc) {
        Press(page.step);
        services().messages.QueueAnswer(ModalResult::OK);
        const size_t before = services().printer.Previewed().size();
        Press(page.print);
        EXPECT_EQ(services().printer.Previewed().size(), before + 1);
        if (services().printer.Previewed().size() != before + 1) return {};
        doc = services().printer.Previewed().back();
        const QString path = folder().filePath(QStringLiteral("trade%1.pdf").arg(page.trade));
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
            const QByteArray pdf = PrintTrade(page, doc);
            ASSERT_TRUE(pdf.startsWith("%PDF"));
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

} // namespace
