#include "platform/XlsFile.h"

#include "platform/Errors.h"

#include <QFile>
#include <QFileInfo>

#include <freexl.h>

namespace xlsfile {

WorkbookReadSheet ReadFirstSheet(const QString& path) {
    if (!QFileInfo(path).isFile())
        throw FileError(QStringLiteral("ファイルを開けません｡\r\n( %1 )").arg(path));
    const ConvertError damaged(QStringLiteral("ﾜｰｸﾌﾞｯｸを読み込めません｡\r\n( %1 )").arg(path));
    const void* handle = nullptr;
    if (freexl_open(QFile::encodeName(path).constData(), &handle) != FREEXL_OK) {
        if (handle) freexl_close(handle);
        throw damaged;
    }
    struct Closer {
        const void* h;
        ~Closer() { freexl_close(h); }
    } closer{handle};

    WorkbookReadSheet sheet;
    const char* name = nullptr;
    unsigned int rows = 0;
    unsigned short cols = 0;
    if (freexl_select_active_worksheet(handle, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(handle, &rows, &cols) != FREEXL_OK)
        throw damaged;
    if (freexl_get_worksheet_name(handle, 0, &name) == FREEXL_OK && name)
        sheet.name = QString::fromUtf8(name);
    if (rows > 1048576u || cols > 16384u) throw damaged;
    sheet.colCount = cols;
    sheet.rows.resize(rows);
    for (unsigned int r = 0; r < rows; ++r) {
        auto& cells = sheet.rows[r];
        cells.resize(cols);
        for (unsigned short c = 0; c < cols; ++c) {
            FreeXL_CellValue v{};
            if (freexl_get_cell_value(handle, r, c, &v) != FREEXL_OK) throw damaged;
            switch (v.type) {
            case FREEXL_CELL_INT:
                cells[c].value = QString::number(v.value.int_value);
                break;
            case FREEXL_CELL_DOUBLE:
                cells[c].value = WorkbookReadSheet::NumberText(v.value.double_value);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                cells[c].value = v.value.text_value ? QString::fromUtf8(v.value.text_value) : QString();
                break;
            default:
                break;
            }
        }
    }
    return sheet;
}

} // namespace xlsfile
