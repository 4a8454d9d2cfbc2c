#pragma once

#include "building/BuildingModel.h"
#include "support/ProgramFixture.h"

#include <QStringList>

// A program whose outline is set field by field, as the outline page's commit leaves it, and whose
// floor table the tests then build.
class BuildingFixture : public ProgramFixture {
protected:
    // Captions of the building-use panel by kind.
    static QString UseCaption(int kind) {
        static const char* const captions[] = {"【集合住宅】",       "【事務所】", "【老人福祉施設】",
                                               "【ビジネスホテル】", "【店舗】",   "【クリニック】",
                                               "【その他】"};
        return QString::fromUtf8(captions[kind]);
    }
    void UseKind(int kind) { fm1().Panel_yoto.SetCaption(UseCaption(kind)); }
    void Outline(int area, int above, int below, int eave = 0, int longSide = 0, int shortSide = 0,
                 int elevators = 1) {
        TFm1& f = fm1();
        f.gEt_HoMen = area;
        f.gEt_Ukai = above;
        f.gEt_Gkai = below;
        f.gEt_kaiSo = above + below;
        f.gEt_Noki = eave;
        f.gEt_ChoHen = longSide;
        f.gEt_TanHen = shortSide;
        f.gEt_EVsu = elevators;
    }
    // Lays the table out and builds it from the outline, as leaving the outline page does.
    bool Commit() {
        BuildFloorGrid(fm1());
        return BuildFloorTableFromOutline(fm1());
    }
    // The sample property of the use, committed.
    void CommitSample(int kind) {
        SetSampleBuken(fm1(), kind);
        BuildFloorGrid(fm1());
        ASSERT_TRUE(BuildFloorTableFromOutline(fm1()));
    }
    // The cells of a floor-table row, from column 0 up to (not including) toCol.
    QStringList Row(int row, int toCol) const {
        QStringList cells;
        for (int c = 0; c < toCol; ++c)
            cells << m_fm1Ref().MOGrid1.Cells(c, row);
        return cells;
    }
    QString Cell(int col, int row) { return fm1().MOGrid1.Cells(col, row); }

private:
    const TFm1& m_fm1Ref() const { return const_cast<BuildingFixture*>(this)->fm1(); }
};
