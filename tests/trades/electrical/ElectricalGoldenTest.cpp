// Whole breakdowns of the service entrance (521), the receiving equipment (522), the emergency
// generator (523) and the power wiring (532) on the apartment and office samples, worked out by
// hand from the page inputs stated here, the sample masters and the rules of the line writer: every
// line in order with its code, quantity and amount, and their sum in the work item's summary row.
#include "app/TFrameMu.h"
#include "trades/electrical/ElectricalFixture.h"

#include <QFile>
#include <QTextStream>

#include <array>
#include <tuple>
#include <vector>

namespace {

// One breakdown line: 0 stands for an empty quantity or amount.
struct Line {
    int code;
    int qty;
    long long amount;
};

class ElectricalGolden : public ElectricalFixture {
protected:
    // The lines of a work item in its breakdown grid, in order (the keys N×10 .. N×10+6).
    std::vector<Line> Breakdown(StringGrid& g, int module) {
        g.SetFilterActive(false);
        std::vector<Line> out;
        for (int r = 1; r < g.RowCount() - 1; ++r) {
            const int key = g.Cells(TFrameMu::ColKno, r).trimmed().toInt();
            if (key < module * 10 || key > module * 10 + 6) continue;
            out.push_back({g.Cells(TFrameMu::ColCode, r).trimmed().toInt(),
                           TFm1::NumTextToInt(g.Cells(TFrameMu::ColSu, r)),
                           TFm1::NumTextToInt(g.Cells(TFrameMu::ColKin, r))});
        }
        g.SetFilterActive(true);
        return out;
    }
    // Runs the work item and compares its breakdown with the golden lines, then the summary row of
    // the work item (column 0 its total code N×10+7) with their sum.
    void ExpectBreakdown(StringGrid& g, int module, int summaryRow, const std::vector<Line>& golden) {
        dm1().RunModule(module);
        Dump(g, module);
        const std::vector<Line> lines = Breakdown(g, module);
        long long sum = 0;
        for (size_t i = 0; i < std::max(lines.size(), golden.size()); ++i) {
            const Line want = i < golden.size() ? golden[i] : Line{-1, -1, -1};
            const Line got = i < lines.size() ? lines[i] : Line{-1, -1, -1};
            EXPECT_TRUE(want.code == got.code && want.qty == got.qty && want.amount == got.amount)
                << "line " << i << ": want " << want.code << ' ' << want.qty << ' ' << want.amount << ", got "
                << got.code << ' ' << got.qty << ' ' << got.amount;
            if (i < golden.size()) sum += want.amount;
        }
        EXPECT_EQ(fm1().MOGrid50.Cells(0, summaryRow).trimmed(), QString::number(module * 10 + 7));
        EXPECT_EQ(TFm1::NumTextToInt(fm1().MOGrid50.Cells(7, summaryRow)), sum);
    }
    void Dump(StringGrid& g, int module) {
        const QByteArray dir = qgetenv("VAM_GOLDEN_DUMP");
        if (dir.isEmpty()) return;
        QFile file(QString::fromLocal8Bit(dir) +
                   QStringLiteral("/%1_%2.txt").arg(dm1().GetYotoKind()).arg(module));
        if (!file.open(QIODevice::WriteOnly)) return;
        QTextStream out(&file);
        for (int i = 0; i < fm1().DList.Count(); ++i) {
            const TDataRec& e = fm1().DList.GetItem(i);
            if (e.Serial / 1000 == module)
                out << "S|" << e.Serial << '|' << e.Code << '|' << e.Qty << '|' << e.Name << '\n';
        }
        for (const Line& l : Breakdown(g, module))
            out << "L|" << l.code << '|' << l.qty << '|' << l.amount << '\n';
        out << "V|" << fm1().gEt_TanHen << '|' << fm1().gEt_ChoHen << '|' << fm1().gEt_Noki << '|'
            << fm1().gEt_SikiMen << '|' << fm1().MOGrid1.RowCount() << '\n';
        for (int r = 1; r < fm1().MOGrid1.RowCount() - 1; ++r)
            out << "H|" << r << '|' << dm1().GetKaiHeight(r) << '|' << dm1().GetLightWiringClassRaw(r)
                << '\n';
    }

    // The service-entrance, receiving and generator choices of a project (index of the choice).
    void Entrance(int intake, int cubicle, int place, const QString& buried, const QString& load) {
        Choice(fm1().tmsC511, 9, cubicle);
        Choice(fm1().tmsC511, 5, intake);
        Choice(fm1().tmsC511, 10, place);
        Number(fm1().tmsC511, 4, load);
        Number(fm1().tmsC511, 6, buried);
    }
    // The transformer grid: (row, capacity index, units) of each listed row, the others empty.
    void Transformers(std::initializer_list<std::array<int, 3>> rows) {
        for (int r = 5; r <= 16; ++r)
            fm1().tmsC512.SetCells(2, r, QString()), fm1().tmsC512.SetCells(5, r, QString());
        for (const auto& [row, index, units] : rows) {
            Choice(fm1().tmsC512, row, index);
            fm1().tmsC512.SetCells(5, row, QString::number(units));
        }
    }
    // The power-load list as its page lays it out, with the listed rows (name, units, total kW), and
    // no air-conditioning units on any floor.
    void PowerLoads(std::initializer_list<std::tuple<int, const char*, const char*, const char*>> rows) {
        StringGrid& g = fm1().MOGrid54;
        g.SetRowCount(17);
        g.SetColCount(4);
        for (int r = 1; r <= 15; ++r)
            for (int c = 0; c <= 3; ++c)
                g.SetCells(c, r, QString());
        for (const auto& [row, name, units, total] : rows) {
            g.SetCells(0, row, QString::fromUtf8(name));
            g.SetCells(2, row, QString::fromUtf8(units));
            g.SetCells(3, row, QString::fromUtf8(total));
        }
        for (StringGrid* ac : {&fm1().MOGrid44, &fm1().MOGrid45})
            for (int r = 1; r < ac->RowCount(); ++r)
                for (int c = 1; c < ac->ColCount(); ++c)
                    ac->SetCells(c, r, QString());
    }
};

TEST_F(ElectricalGolden, ApartmentServiceEntrance) {
    Commit(0);
    // Intake ② (low voltage, pole reception), 30 m buried; two feeders from the intake: CVT 38 of
    // 40 m and CVT 22 of 25 m.
    Entrance(1, 0, 0, QStringLiteral("30"), QStringLiteral("120"));
    StringGrid& t = fm1().MOGrid55;
    t.SetRowCount(3);
    t.SetColumnTag(0, 1);
    const char* const feeders[][3] = {{"電灯", "38", "40"}, {"動力", "22", "25"}};
    for (int row = 1; row <= 2; ++row) {
        t.SetCells(0, row, QString::fromUtf8(feeders[row - 1][0]));
        t.SetCells(6, row, QString::fromUtf8(feeders[row - 1][1]));
        t.SetCells(7, row, QString::fromUtf8(feeders[row - 1][2]));
    }
    ExpectBreakdown(fm1().FrameMu506.tmsCGridMu, 521, 3, {});
}

TEST_F(ElectricalGolden, ApartmentReceivingEquipment) {
    Commit(0);
    // An indoor cubicle with oil transformers, fire certified: 1φ 100 kVA, 3φ 200 kVA and one
    // 21.2 kVA capacitor.
    Entrance(4, 1, 1, QStringLiteral("10"), QStringLiteral("120"));
    Choice(fm1().tmsC511, 12, 0);
    Choice(fm1().tmsC511, 13, 0);
    Choice(fm1().tmsC511, 14, 1);
    Transformers({{5, 3, 1}, {9, 5, 1}, {13, 2, 1}});
    ExpectBreakdown(fm1().FrameMu506.tmsCGridMu, 522, 4, {});
}

TEST_F(ElectricalGolden, ApartmentGenerator) {
    Commit(0);
    // A 50 kVA general-type diesel generator, low noise.
    Choice(fm1().tmsC521, 1, 4);
    Choice(fm1().tmsC521, 2, 0);
    Choice(fm1().tmsC521, 3, 1);
    ExpectBreakdown(fm1().FrameMu507.tmsCGridMu, 523, 5, {});
}

TEST_F(ElectricalGolden, ApartmentPowerWiring) {
    Commit(0);
    // Three indoor drain pumps of 2.3 kW together.
    PowerLoads({{2, " 雑排･雨水ﾎﾟﾝﾌﾟ  ", "3", "2.3"}});
    ExpectBreakdown(fm1().FrameMu504.tmsCGridMu, 532, 7, {});
}

TEST_F(ElectricalGolden, OfficeServiceEntrance) {
    Commit(1);
    // A cubicle on the ground outside, underground reception of 500 kW, 20 m buried.
    Entrance(1, 1, 0, QStringLiteral("20"), QStringLiteral("500"));
    ExpectBreakdown(fm1().FrameMu506.tmsCGridMu, 521, 3, {});
}

TEST_F(ElectricalGolden, OfficeReceivingEquipment) {
    Commit(1);
    // An outdoor cubicle with moulded transformers and automatic power-factor control: 3φ 500 kVA,
    // a Scott 20 kVA and two 31.9 kVA capacitors.
    Entrance(1, 1, 0, QStringLiteral("20"), QStringLiteral("500"));
    Choice(fm1().tmsC511, 12, 1);
    Choice(fm1().tmsC511, 13, 1);
    Choice(fm1().tmsC511, 14, 0);
    Transformers({{9, 7, 1}, {13, 3, 2}, {16, 2, 1}});
    ExpectBreakdown(fm1().FrameMu506.tmsCGridMu, 522, 4, {});
}

TEST_F(ElectricalGolden, OfficeGenerator) {
    Commit(1);
    // A 400 kVA long-run diesel generator, extra low noise.
    Choice(fm1().tmsC521, 1, 13);
    Choice(fm1().tmsC521, 2, 1);
    Choice(fm1().tmsC521, 3, 2);
    ExpectBreakdown(fm1().FrameMu507.tmsCGridMu, 523, 5, {});
}

TEST_F(ElectricalGolden, OfficePowerWiring) {
    Commit(1);
    // One fan of 2.2 kW and other power of 5.5 kW.
    PowerLoads({{5, " ファン機器類    ", "1", "2.2"}, {7, " 其の他動力      ", "1", "5.5"}});
    ExpectBreakdown(fm1().FrameMu504.tmsCGridMu, 532, 7, {});
}

} // namespace
