// The garden taps of the outdoor water supply (321) and the yard piping that feeds them.
#include "trades/sanitary/Kyusui321.h"

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "platform/Numbers.h"

#include <cmath>

namespace {

constexpr int kYardHeading = 10931;
constexpr int kBlank = 10989;
constexpr int kStopValve = 15342;
constexpr int kValveBox = 15361;
constexpr int kEarthwork = 10780;
// The joints line that the catalogue puts after every yard pipe.
constexpr int kYardJoints = 11621;

struct YardPipe {
    int pipe;
    // The joints code of the pipe's family; 0: the joints line that follows the pipe.
    int joints;
};

// By the yard-pipe material: VLP-VD, SUS, PP, HIVP. The catalogue has no SUS or PP joints of their
// own (12091, 12601), so those get none from here.
constexpr YardPipe kYardPipes[] = {{11602, kYardJoints}, {12082, 12091}, {12582, 12601}, {12492, 0}};

// The garden taps of the common parts: the model text and the count. The elderly-care layout keeps
// its garden taps in the last pair of columns, where the other uses have their janitor sinks.
void ReadGardenTaps(TFm1& fm1, QString& model, int& count) {
    const TDM1& dm = *fm1.DM1;
    const int kind = dm.GetYotoKind();
    if (kind == 0) {
        model = dm.GetCellText(fm1.MOGrid31, 16, 24);
        count = dm.GetCellNum(fm1.MOGrid31, 16, 25);
        return;
    }
    const int col = kind == 2 ? 17 : 13;
    const int row = fm1.gEt_Gkai + 1;
    model = dm.GetCellText(fm1.MOGrid33, row, col);
    count = dm.GetCellNum(fm1.MOGrid33, row, col + 1);
}

} // namespace

int SansuiPipeLength(int n, int longSide, int shortSide, int siteArea) {
    const qint64 K = longSide, T = shortSide;
    qint64 L = 0;
    if (n <= 0)
        L = 0;
    else if (n == 1)
        L = T;
    else if (n == 2)
        L = K;
    else if (n == 3)
        L = K + T + 3;
    else // four taps and more, however many, go round the site
        L = K + 2 * T + Ceil(std::sqrt(0.5L * std::max(siteArea, 0))) + n;
    return CheckedInt32(L);
}

void CalcSansuiQty(TFm1& fm1) {
    TDM1& dm = *fm1.DM1;
    QString model;
    int n = 0;
    ReadGardenTaps(fm1, model, n);
    if (const int code = TDM1::GetCodeOfText(model); code > 0) fm1.AddDListQty(321, code, n, 0, 0);

    int material = dm.GetCellInt(fm1.tmsC345, 14, 2);
    if (material < 0 || material > 3) material = 0;
    const YardPipe& yard = kYardPipes[material];
    const int L = SansuiPipeLength(n, fm1.gEt_ChoHen, fm1.gEt_TanHen, fm1.gEt_SikiMen);
    if (n <= 0) return;

    fm1.SetDListQty(321, kYardHeading, 1, 0, 0, QString());
    // The yard group's lines are the ones after its sub-heading (the service group has its own
    // stop valve and valve box); the blank line before the sub-heading separates the groups.
    const int s = fm1.GetDListSerial(321, kYardHeading, 0);
    if (s < 0) return;
    fm1.SetDListQty(321, kBlank, 1, s - 2, 0, QString());
    fm1.AddDListQty(321, yard.pipe, L, s, 0);
    if (yard.joints != 0)
        fm1.AddDListQty(321, yard.joints, 1, s, 0);
    else if (const int pipe = fm1.GetDListSerial(321, yard.pipe, s); pipe > 0)
        fm1.AddDListQty(321, kYardJoints, 1, pipe, 0);
    fm1.AddDListQty(321, kStopValve, n, s, 0);
    fm1.AddDListQty(321, kValveBox, n, s, 0);
    fm1.AddDListQty(321, kEarthwork, L, 0, 0);
}
