/*
 * Captions the rows of the per-dwelling grids and lays out their paired type and count columns.
 * FillJuukoRowCaptions finds its grid by Tag through the data module and sizes the rows to the
 * caption list it picks. SetJuukoTypeColumns takes the grid from the caller and walks the columns
 * it already has, so the column count must be set before the call.
 */
#include "building/JuukoGridLayout.h"

#include "app/TFm1.h"
#include "building/FloorGridLayout.h"
#include "datamodule/BuildingUse.h"
#include "datamodule/TDM1.h"

#include <span>

namespace {

// The blanks inside and after a caption are part of it: the captions line up in the grid's font.
constexpr const char* kFixtureRows[] = {
    "洋風大便器1    ", "洋風大便器2    ", "紙巻器         ", "タオル掛       ", "手洗器         ",
    "洗濯機パン     ", "洗濯機水栓     ", "洗面化粧台     ", "洗面器水栓     ", "ＵＢ水栓       ",
    "台所水栓       ", "スロップシンク ", "その他         ", "その他2        ", "その他         ",
    "【共用】散水栓 ", "【 〃 】散水栓2", "【共用】その他 ", "【 〃 】その他2", "【 〃 】その他3",
};

// SetJuukoKuchoDefaults addresses these rows by number, 1 to 12, so a caption added or moved here
// needs the same change there.
constexpr const char* kHvacRows[] = {
    "実装エアコン１", "実装エアコン２", "先行冷媒配管",   "床暖 居間",    "床暖 台所",     "床暖 各居室",
    "レンジフード",   "同上ﾀﾞｸﾄｻｲﾚﾝｻｰ", "浴室換気ファン", "排気ﾌｧﾝ 洗面", "排気ﾌｧﾝ WC･他", "給排気ファン",
};

constexpr const char* kHvacCommonRows[] = {
    "エアコン１", "エアコン２", "同上室外機 置場", "換気ファン１", "換気ファン２",
};

// The dwelling's electrical rows: three rows of the whole dwelling, then the lighting, switch and
// socket blocks, each a heading followed by the same thirteen rooms.
constexpr const char* kDenkiHeadRows[] = {"住戸電気容量  ", "配管配線方法  ", "深夜電力･その他"};
constexpr const char* kDenkiBlockHeadings[] = {"居間､ 他 (照明)", "居間､他 (ｽｲｯﾁ類)", "居間､他 (差込類)"};
// With its heading a block takes fourteen rows: the blocks start at rows 4, 18 and 32, and the
// private garden closes them at 17, 31 and 45, the rows the apartment device table leaves out.
constexpr const char* kDenkiRoomRows[] = {
    "食堂    〃 ", "主寝室  〃 ", "洋室 〃 (*室数)", "Wｸﾛｾﾞｯﾄ 〃 ", "和室    〃 ",
    "台所    〃 ", "玄関    〃 ", "廊下    〃 ",     "便所    〃 ", "洗面    〃 ",
    "ｱﾙｺｰﾌﾞ  〃 ", "ﾊﾞﾙｺﾆｰ  〃 ", "専用庭  (*戸数)",
};

constexpr const char* kCareRoomRows[] = {
    "分電盤有無 ", "配管配線方法", "照明器具 1 ", "照明器具 2 ", "照明器具 3 ", "非常照明   ", "照明ｽｲｯﾁ 1 ",
    "照明ｽｲｯﾁ 2 ", "ｺﾝｾﾝﾄ 1    ",  "ｺﾝｾﾝﾄ 2    ", "ｺﾝｾﾝﾄ 3    ", "TELｱｳﾄﾚｯﾄ  ", "TVｱｳﾄﾚｯﾄ   ", "LANｱｳﾄﾚｯﾄ  ",
    "放送ｽﾋﾟｰｶ  ", "ﾅｰｽｺｰﾙ子機 ",  "廊下表示灯 ", "火災感知器1", "火災感知器2",
};

void Append(QStringList& list, std::span<const char* const> rows) {
    for (const char* row : rows)
        list << QString::fromUtf8(row);
}

QStringList CaptionsOf(int kind, int tag) {
    QStringList captions;
    if (kind == 2) {
        Append(captions, kCareRoomRows);
    } else if (kind == 0 && tag == 31) {
        Append(captions, kFixtureRows);
    } else if (kind == 0 && tag == 41) {
        Append(captions, kHvacRows);
    } else if (kind == 0 && tag == 412) {
        Append(captions, kHvacCommonRows);
    } else if (kind == 0 && tag == 51) {
        Append(captions, kDenkiHeadRows);
        for (const char* heading : kDenkiBlockHeadings) {
            captions << QString::fromUtf8(heading);
            Append(captions, kDenkiRoomRows);
        }
    }
    return captions;
}

} // namespace

void FillJuukoRowCaptions(TFm1& f, int tag) {
    StringGrid* grid = f.DM1 ? f.DM1->GridByTag(tag) : nullptr;
    if (!grid) return;
    grid->SetColWidth(0, 105);
    // The use is read back from the panel's caption, so the panel must show the new use before
    // this runs.
    const QStringList captions = CaptionsOf(BuildingUse::KindOfCaption(f.Panel_yoto.Caption()), tag);
    grid->SetRowCount(int(captions.size()) + 1);
    for (int k = 1; k <= captions.size(); ++k)
        grid->SetCells(0, k, captions[k - 1]);
}

void SetJuukoTypeColumns(TFm1& f, StringGrid& g, int tag, bool namesReadOnly) {
    QStringList names;
    // The names are indexed by grid column, not by type number: names[4] heads column 4, and even
    // columns past the end of the list get a blank header.
    BuildYotoMeiAry(f, names, tag, g.ColCount());
    for (int c = 2; c < g.ColCount(); ++c) {
        if (c % 2 == 1) {
            // The count of the type to its left.
            g.SetColWidth(c, 30);
            g.SetHeader(c, QString());
            g.SetColumnEditor(c, edPositiveNumeric);
            g.SetColumnEditLength(c, 3);
            g.SetColumnDropDownCount(c, 10);
        } else {
            g.SetColWidth(c, 55);
            g.SetHeader(c, c < names.size() ? names[c] : QString());
            g.SetColumnEditor(c, edNormal);
            g.SetColumnEditLength(c, 0);
            g.SetColumnDropDownCount(c, 16);
            // Set for the type columns alone; a count column keeps the read-only state it had, so
            // a caller reusing the grid resets it first.
            g.SetColumnReadOnly(c, namesReadOnly);
        }
    }
}
