// The master picker frames of the equipment grids: which picker serves which grid, binding a
// picker to its master, positioning it on a code and filtering the master to an equipment series.
#include "datamodule/TDM1.h"

#include "app/TFm1.h"
#include "app/TFrameMg.h"
#include "platform/ByteText.h"
#include "platform/Colors.h"
#include "platform/StringListText.h"

#include <array>

namespace {

// An equipment series of a category group: its caption in the picker's label and one or two code
// ranges (0 bounds: no second range).
struct Series {
    const char* caption;
    int lo1, hi1, lo2, hi2;
};

struct SeriesGroup {
    std::array<int, 5> tags; // 0: unused
    std::array<Series, 4> series;
};

constexpr SeriesGroup kSeriesGroups[] = {
    {{41, 42, 43, 942, 943},
     {{{"空調換気扇  ", 25401, 25464, 0, 0},
       {"天井換気扇  ", 25521, 25535, 0, 0},
       {"ｽﾄﾚｰﾄｼﾛｯｺﾌｧﾝ", 25551, 25562, 0, 0},
       {"換気･有圧扇 ", 25491, 25515, 0, 0}}}},
    {{44, 45, 944, 945, 0},
     {{{"ﾋﾞﾙﾏﾙ天ｶｾｯﾄ    ", 22781, 22877, 22881, 22899},
       {"ﾋﾞﾙﾏﾙ天埋ﾀﾞｸﾄ  ", 22931, 22973, 23181, 23221},
       {"ﾊﾟｯｹｰｼﾞｴｱｺﾝ天ｶｾ", 24331, 24455, 24461, 24495},
       {"壁掛ｴｱｺﾝ･他PAC ", 24281, 24320, 0, 0}}}},
    // The room lighting shows its down lights also under "others".
    {{52, 952, 0, 0, 0},
     {{{"埋込器具    ", 36601, 36614, 0, 0},
       {"直付器具    ", 36621, 36634, 0, 0},
       {"ﾀﾞｳﾝﾗｲﾄ     ", 36641, 36645, 0, 0},
       {"その他      ", 36641, 36645, 0, 0}}}},
    {{53, 953, 0, 0, 0},
     {{{"埋込器具    ", 36601, 36614, 0, 0},
       {"直付器具    ", 36621, 36634, 0, 0},
       {"ﾀﾞｳﾝﾗｲﾄ     ", 36641, 36645, 0, 0},
       {"外灯類      ", 36231, 36255, 0, 0}}}},
};

const Series* SeriesOf(int tag, int index) {
    if (index < 0 || index > 3 || tag <= 0) return nullptr;
    for (const SeriesGroup& group : kSeriesGroups)
        for (int t : group.tags)
            if (t == tag) return &group.series[size_t(index)];
    return nullptr;
}

// Trades 3 and 4 pick from the mechanical master, trade 5 from the electrical one.
ClientDataSet* MasterOfTrade(TDM1& dm1, int trade) {
    if (trade == 3 || trade == 4) return &dm1.CDSetNewM;
    if (trade == 5) return &dm1.CDSetNewE;
    return nullptr;
}

std::array<TFrameMg*, 12> Pickers(TFm1& fm1) {
    return {&fm1.FrameMg1,   &fm1.FrameMg2,   &fm1.FrameMg3,   &fm1.FrameMg6,
            &fm1.FrameMg401, &fm1.FrameMg402, &fm1.FrameMg403, &fm1.FrameMg404,
            &fm1.FrameMg405, &fm1.FrameMg501, &fm1.FrameMg502, &fm1.FrameMg503};
}

// The focus goes to the control that shows the master's display names: the list of the picker
// bound to it, when that can take the focus.
void FocusNameControl(TFm1& fm1, const ClientDataSet& master) {
    for (TFrameMg* picker : Pickers(fm1)) {
        const DBGrid& grid = picker->tmsDBGridMg;
        if (grid.DataSet() != &master) continue;
        for (int col = grid.FixedCols(); col < grid.ColCount(); ++col)
            if (grid.ColumnAt(col).fieldName.compare(QLatin1String("pmei"), Qt::CaseInsensitive) == 0) {
                picker->FocusGrid();
                return;
            }
    }
}

// Positions the trade's master on the record whose display name begins with St_kigu, or on the
// first record when the key text is blank or nothing matches; St_kigu and gSdata are used up.
void PositionOnKey(TDM1& dm1, int trade, bool blankKey) {
    TFm1& fm1 = dm1.Fm1();
    ClientDataSet* master = MasterOfTrade(dm1, trade);
    if (master && master->Active()) {
        LocateOptions options;
        options.partialKey = true;
        if (blankKey || !master->Locate(QStringLiteral("pmei"), fm1.St_kigu, options)) master->First();
        FocusNameControl(fm1, *master);
    }
    fm1.St_kigu.clear();
    fm1.gSdata.clear();
}

bool IsBlankKey(const QString& text) {
    return text.isEmpty() || text == QLatin1String(" ");
}

} // namespace

TFrameMg* TDM1::GetFrameMg(int tag) const {
    const struct {
        TFrameMg* frame;
        std::array<int, 3> tags; // 0: unused
    } map[] = {
        {&m_fm1.FrameMg1, {31, 301, 0}},     {&m_fm1.FrameMg2, {32, 302, 0}},
        {&m_fm1.FrameMg3, {33, 303, 933}},   {&m_fm1.FrameMg6, {36, 306, 936}},
        {&m_fm1.FrameMg401, {41, 401, 412}}, {&m_fm1.FrameMg402, {42, 402, 942}},
        {&m_fm1.FrameMg403, {43, 403, 943}}, {&m_fm1.FrameMg404, {44, 404, 944}},
        {&m_fm1.FrameMg405, {45, 405, 945}}, {&m_fm1.FrameMg501, {51, 501, 0}},
        {&m_fm1.FrameMg502, {52, 502, 952}}, {&m_fm1.FrameMg503, {53, 503, 953}},
    };
    if (tag <= 0) return nullptr;
    for (const auto& m : map)
        for (int t : m.tags)
            if (t == tag) return m.frame;
    return nullptr;
}

int TDM1::TradeOfTag(int tag) {
    if (tag > 900) tag -= 900;
    if ((tag >= 30 && tag <= 39) || (tag >= 300 && tag <= 399)) return 3;
    if ((tag >= 40 && tag <= 49) || (tag >= 400 && tag <= 499)) return 4;
    if ((tag >= 50 && tag <= 59) || (tag >= 500 && tag <= 599)) return 5;
    return 0;
}

void TDM1::BindFrameMg(TFrameMg& frame, int trade) {
    DataSource* source = trade == 3 || trade == 4 ? &DSocNewM : trade == 5 ? &DSocNewE : nullptr;
    if (!source || frame.Visible()) return;
    frame.SetDataSource(source);
    SetupFrameMgGrid(frame);
    frame.SetVisible(true);
    frame.FocusGrid();
}

bool TDM1::UnbindFrameMg(int tag) {
    TFrameMg* frame = GetFrameMg(tag);
    if (!frame) return true;
    frame->SetVisible(false);
    frame->SetDataSource(nullptr);
    // A hidden list has no focus; the next showing enters it again.
    frame->tmsDBGridMg.UserLeave();
    return true;
}

void TDM1::ActivateFrameMg(TFrameMg& frame, int trade) {
    UnbindFrameMg(m_fm1.gCalTag);
    BindFrameMg(frame, trade);
    frame.FocusGrid();
}

void TDM1::ActivateFrameMgAt(TFrameMg& frame, int trade, const QString& text) {
    UnbindFrameMg(m_fm1.gCalTag);
    BindFrameMg(frame, trade);
    LocateFrameMgText(trade, text);
    frame.FocusGrid();
}

void TDM1::SetupFrameMgGrid(TFrameMg& frame) {
    DBGrid& grid = frame.tmsDBGridMg;
    grid.BeginUpdate();
    grid.SetColCount(2);
    grid.SetFixedCols(1);
    const QStringList headers = SplitCommaText(QStringLiteral("\" \",\"code 機器名\",\"\""));
    for (int col = 0; col < grid.ColCount() && col < headers.size(); ++col)
        grid.SetHeader(col, headers[col]);
    grid.SetColor(ColorFromBgr(clBtnFace));
    grid.SetScrollBars(DBGrid::ScrollStyle::Vertical);
    grid.SetScrollBarsAlways(true);
    grid.SetScrollBarWidth(12);
    grid.SetColumnField(1, QStringLiteral("pmei"));
    grid.SetColWidth(1, 185);
    grid.SetColumnReadOnly(1, true);
    grid.SetColumnAlignment(1, Qt::AlignLeft);
    grid.EndUpdate();
}

void TDM1::LocateFrameMgRow(int trade, int code) {
    m_fm1.St_kigu = code >= 1 ? QString::number(code) : bytetext::Left(m_fm1.gSdata, 5).trimmed();
    PositionOnKey(*this, trade, IsBlankKey(m_fm1.gSdata));
}

void TDM1::LocateFrameMgText(int trade, const QString& text) {
    m_fm1.St_kigu = bytetext::Left(text, 5).trimmed();
    PositionOnKey(*this, trade, IsBlankKey(m_fm1.St_kigu));
}

int TDM1::FilterZaiCategory(int tag, int index) {
    const int trade = TradeOfTag(tag);
    ClientDataSet& master = trade == 5 ? CDSetNewE : CDSetNewM;
    const Series* series = SeriesOf(tag, index);
    TFrameMg* frame = GetFrameMg(tag);
    const int shortTag = tag > 900 ? tag - 900 : tag;
    if (frame && ((shortTag >= 41 && shortTag <= 45) || shortTag == 52 || shortTag == 53)) frame->FocusGrid();
    if (frame) frame->LabelM1.SetCaption(series ? QString::fromUtf8(series->caption) : QString());
    // Without a series there are no bounds to filter by: the list stays as it is.
    if (!series) return 0;

    const auto range = [](int lo, int hi) {
        return QStringLiteral("([Code]>=%1) and ([Code]<=%2) and ([cd]>1)").arg(lo).arg(hi);
    };
    QString filter = series->lo2 > 0
                         ? QStringLiteral("((%1) OR (%2))")
                               .arg(range(series->lo1, series->hi1), range(series->lo2, series->hi2))
                         : QStringLiteral("(%1)").arg(range(series->lo1, series->hi1));
    // The blank record stays pickable, to empty an equipment cell.
    filter += trade == 5 ? QStringLiteral(" OR ([Code]='30989')") : QStringLiteral(" OR ([Code]='10989')");
    // The dwellings' lighting rows offer their own fixtures besides the series.
    if (trade == 5 && GetYotoKind() == 0 && series->lo2 == 0) {
        if (m_fm1.gRow >= 4 && m_fm1.gRow <= 7)
            filter += QStringLiteral(" OR ([Code]='36110') OR ([Code]='36111') OR ([Code]='36112')");
        else if (m_fm1.gRow == 9)
            filter += QStringLiteral(" OR ([Code]='36109')");
    }
    master.SetFilter(filter);
    master.SetFiltered(true);
    m_fm1.gOk = 1;
    return 1;
}
