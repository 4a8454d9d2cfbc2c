// The summary texts of the hot-water supply (325): the heaters by type, and the hot-water pipes with
// the dwelling piping method.
#include "trades/sanitary/Kyuto325.h"

#include "app/TFm1.h"
#include "app/TFrameMu.h"
#include "datamodule/TDM1.h"
#include "platform/ByteText.h"

#include <array>
#include <iterator>

namespace {

// The heater types of the summary in the order it lists them, each with its text and group.
struct HeaterText {
    int type;
    const char16_t* text;
    // Index into kGroupLabels.
    int group;
};

constexpr const char16_t* kGroupLabels[] = {u"GAS給湯機:", u"GAS給湯(ｴｺ):", u"ｴｺｷｭｰﾄ給湯:", u"電気温水器:",
                                            u"貯湯式湯沸:"};

// The row order is the order of the summary. Rows of one group must stay together, because
// WriteKyutoSummary writes a group label whenever the group differs from that of the heater
// written before.
constexpr HeaterText kHeaterTexts[] = {
    {1, u"5号", 0},           {2, u"16号", 0},          {3, u"20号", 0},          {4, u"24号", 0},
    {5, u"32号", 0},          {6, u"50号", 0},          {11, u"16号ｵｰﾄ", 1},      {12, u"16号ﾌﾙｵｰﾄ", 1},
    {13, u"20号ﾌﾙｵｰﾄ", 1},    {14, u"24号ﾌﾙｵｰﾄ", 1},    {16, u"16号(暖)", 1},     {17, u"24号(暖)", 1},
    {18, u"24号(暖)ｴﾈﾙ", 1},  {20, u"177L(ﾌﾙｵｰﾄ)", 2},  {21, u"370L(ﾌﾙｵｰﾄ)", 2},  {22, u"460L(ﾌﾙｵｰﾄ)", 2},
    {23, u"550L(ﾌﾙｵｰﾄ)", 2},  {31, u"370L(追焚ﾌﾙ)", 3}, {32, u"460L(追焚ﾌﾙ)", 3}, {33, u"560L(追焚ﾌﾙ)", 3},
    {41, u"370L(追焚無)", 3}, {42, u"460L(追焚無)", 3}, {43, u"560L(追焚無)", 3}, {51, u"20L(置台)", 4},
    {52, u"30L(置台)", 4},    {53, u"45L(置台)", 4},    {54, u"65L(置台)", 4},    {61, u"20L(壁掛)", 4},
    {62, u"30L(壁掛)", 4},    {63, u"45L(壁掛)", 4},    {64, u"65L(壁掛)", 4},
};
constexpr int kHeaterEntries = int(std::size(kHeaterTexts));

// Indexed directly by the choice in tmsC345 row 12, so the order of the texts must match that of
// the choices.
constexpr const char16_t* kMethodTexts[] = {u"床上配管/分岐式", u"床上配管/ｻﾔ管ﾍｯﾀﾞ式", u"天井配管/分岐式",
                                            u"天井配管/ｻﾔ管ﾍｯﾀﾞ式", u"天井配管/ﾍｯﾀﾞ式(ｻﾔ管無)"};

bool ContainsAny(const QString& text, std::initializer_list<const char16_t*> words) {
    for (const char16_t* w : words)
        if (text.contains(QString::fromUtf16(w))) return true;
    return false;
}

struct HeaterEntry {
    int qty = 0;
    int code = 0;
};

} // namespace

// The entry is the position in kHeaterTexts, not the type: type 11 gives entry 6. When the type is
// not found, entry and text keep the values the caller gave them.
bool GetKyutoHeaterText(int type, int& entry, QString& text) {
    for (int i = 0; i < kHeaterEntries; ++i)
        if (kHeaterTexts[i].type == type) {
            entry = i;
            text = QString::fromUtf16(kHeaterTexts[i].text);
            return true;
        }
    return false;
}

// The ranges cover the main-run codes that the dwelling quantities book: 11003, 11043 and 12132
// give the first, second and third text. A code in a gap between the ranges clears the text.
void GetKyutoPipeKindText(int code, QString& text) {
    if (code >= 11001 && code <= 11009)
        text = QStringLiteral("架橋ﾎﾟﾘｴﾁﾚﾝ管");
    else if (code >= 11041 && code <= 11049)
        text = QStringLiteral("ﾎﾟﾘﾌﾞﾃﾞﾝ管");
    else if (code >= 12131 && code <= 12184)
        text = QStringLiteral("SUS管");
    else
        text.clear();
}

void GetKyutoPipingMethodText(int index, QString& text) {
    text = index >= 0 && index < int(std::size(kMethodTexts)) ? QString::fromUtf16(kMethodTexts[index])
                                                              : QString();
}

void WriteKyutoSummary(TFm1& fm1, int summaryRow) {
    const TDM1& dm = *fm1.DM1;
    StringGrid& grid = fm1.FrameMu306.tmsCGridMu;
    grid.SetFilterCondition(TFrameMu::ColKno, TDM1::KnoFilterText(325, false));
    grid.SetFilterActive(true);

    std::array<HeaterEntry, kHeaterEntries> heaters{};
    qint64 metres = 0;
    bool pipesEnded = false, kindTaken = false;
    QString kind;
    for (int r = 3; r <= grid.RowCount() - 1; ++r) {
        bool ok = false;
        const int code = TrimText(grid.Cells(TFrameMu::ColCode, r)).toInt(&ok);
        const QString name = grid.Cells(TFrameMu::ColMei, r);
        // This overwrites the ok of the code above, so only the quantity decides it; a code that
        // is no number has already become 0.
        const int read = TrimText(grid.Cells(TFrameMu::ColSu, r)).toInt(&ok);
        const int qty = ok ? read : 0;
        // A heater line is a heater, whatever its name says of reheating: an electric heater with
        // reheating ("追焚") stands before the pipes and must not end them.
        if (ContainsAny(name, {u"ｽ給湯", u"ｴｺｷｭ", u"気温", u"貯湯"})) {
            // Code 19311 gives type 11, the text 16号ｵｰﾄ. Type 0 stands in no table row, so a line
            // with a code outside the range is skipped as a heater and still never counted as
            // pipe.
            const int type = code >= 19001 && code <= 19699 ? code % 100 : 0;
            int entry = 0;
            QString text;
            if (GetKyutoHeaterText(type, entry, text)) heaters[size_t(entry)] = {qty, code};
            continue;
        }
        // The flag stays set from the first reheating line on, so no later pipe adds to the
        // hot-water metres, while heaters further down are still collected.
        pipesEnded = pipesEnded || name.contains(QStringLiteral("追焚"));
        // The unit must be exactly the full-width ｍ; this keeps lines counted in other units out
        // of the metres.
        if (pipesEnded || grid.Cells(TFrameMu::ColTai, r) != QStringLiteral("ｍ") ||
            !ContainsAny(grid.Cells(TFrameMu::ColSiyo, r), {u"XPE", u"PB", u"SU"}))
            continue;
        metres += qty;
        // The first counted pipe line names the kind for the whole sum. Later lines add their
        // metres without changing it, even when the first code gave an empty text.
        if (!kindTaken) GetKyutoPipeKindText(code, kind);
        kindTaken = true;
    }

    QString heaterText;
    int lastGroup = -1;
    for (int i = 0; i < kHeaterEntries; ++i) {
        // Types without a positive quantity are passed over before lastGroup changes, so they
        // cause neither a separator nor a label.
        if (heaters[size_t(i)].qty < 1) continue;
        if (!heaterText.isEmpty()) heaterText += QStringLiteral(" /");
        // Two heaters of type 2, one of type 3 and three of type 14 give GAS給湯機:16号×2台 /20号×1台
        // /GAS給湯(ｴｺ):24号ﾌﾙｵｰﾄ×3台.
        if (kHeaterTexts[i].group != lastGroup)
            heaterText += QString::fromUtf16(kGroupLabels[kHeaterTexts[i].group]);
        lastGroup = kHeaterTexts[i].group;
        heaterText += QString::fromUtf16(kHeaterTexts[i].text) + u'×' +
                      QString::number(heaters[size_t(i)].qty) + QStringLiteral("台");
    }

    // If no pipe line was counted the kind is empty and the text reads ×0m.
    const QString pipes = kind + u'×' + QString::number(metres) + u'm';
    QString pipeText;
    // Only building use 0 has a dwelling piping method to name; a choice outside the list leaves
    // the text ending in the slash.
    if (dm.GetYotoKind() == 0) {
        QString method;
        GetKyutoPipingMethodText(dm.GetCellInt(fm1.tmsC345, 12, 2), method);
        pipeText = QStringLiteral("住戸/") + pipes + u'/' + method;
    } else {
        pipeText = QStringLiteral("給湯管 /") + pipes;
    }
    fm1.MOGrid30.SetCells(8, summaryRow, heaterText);
    fm1.MOGrid30.SetCells(9, summaryRow, pipeText);
}
