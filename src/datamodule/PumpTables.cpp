/*
 * Parses the pump selection tables from CSV text into the model lists, one file for each kind of
 * table. ReadPumpTable decodes the bytes, checks the heading line and hands each data line to the
 * reader of its kind, which finds the model through OrderedFill and fills it from the fields. A
 * refused line throws LineError, which ReadPumpTable turns into the error text. The work is done
 * on a copy, so the caller's tables change only when the whole file was accepted.
 */
#include "datamodule/PumpTables.h"

#include "platform/ByteText.h"
#include "platform/FileBytes.h"

#include <QStringList>

#include <cmath>
#include <exception>
#include <functional>
#include <new>
#include <span>

namespace {

struct Layout {
    const char* fileName;
    // Must be lower case without spaces, since the file's column names are trimmed and lowered
    // before they are compared with it. Its commas also give the number of fields a full line
    // needs.
    const char* header;
};

// Fire leaves the switch for the return at the end, so a kind without a case of its own would get
// the fire layout.
Layout LayoutOf(PumpTableKind kind) {
    switch (kind) {
    case PumpTableKind::Booster:
        return {"PumpBooster.csv", "code,hmin,hmax,qmin,qmax,h2min,h2max,q2min,q2max,a,b,c"};
    case PumpTableKind::Parallel:
        return {"PumpParallel.csv", "code,hmin,hmax,qmin,qmax,h2min,h2max,q2min,q2max,a,b,c"};
    case PumpTableKind::UnitCtrl:
        return {"PumpUnitCtrl.csv", "code,hmin,hmax,qmin,qmax,h2min,h2max,q2min,q2max,a,b,c"};
    case PumpTableKind::Lift:
        return {"PumpLift.csv", "code,hmin,hmax,qmax,slope,intercept"};
    case PumpTableKind::Fire:
        break;
    }
    return {"PumpFire.csv", "place,code,qmin,qmax,hmin,ua,ub,uc,la,lb,ea,eb"};
}

// A refused line: the reason the user reads, with the line number.
struct LineError {
    QString text;
};

// Reads the fields of one line by position. It keeps a reference to the list, which has to outlive
// it, and does not check positions: ReadPumpTable tests the field count first.
class LineReader {
public:
    LineReader(int lineNo, const QStringList& fields) : m_lineNo(lineNo), m_fields(fields) {}

    // Never returns, which lets OrderedFill::Next end in a call to it without a return value.
    [[noreturn]] void Fail(const QString& why) const {
        throw LineError{QString::number(m_lineNo) + QStringLiteral(" 行目: ") + why};
    }
    bool Empty(int i) const { return m_fields[i].trimmed().isEmpty(); }
    // A whole number 0..65535 (heads in m, flows in L/min).
    quint16 Word(int i, const char* name) const {
        bool ok = false;
        const uint value = m_fields[i].trimmed().toUInt(&ok);
        // Tested before the narrowing below, which would turn 65536 into 0. An empty or negative
        // field fails the conversion itself.
        if (!ok || value > 65535)
            Fail(QString::fromLatin1(name) + QStringLiteral(" が 0～65535 の整数ではありません｡"));
        return quint16(value);
    }
    double Real(int i, const char* name) const {
        bool ok = false;
        const double value = m_fields[i].trimmed().toDouble(&ok);
        // The conversion also accepts "inf" and "nan", which would spoil the later arithmetic, so
        // finite values are demanded separately.
        if (!ok || !std::isfinite(value))
            Fail(QString::fromLatin1(name) + QStringLiteral(" が数値ではありません｡"));
        return value;
    }
    // Equal limits pass, which gives a window of a single value.
    void Range(quint16 lo, quint16 hi, const char* loName, const char* hiName) const {
        if (lo > hi)
            Fail(QString::fromLatin1(loName) + QStringLiteral(" が ") + QString::fromLatin1(hiName) +
                 QStringLiteral(" より大きくなっています｡"));
    }

private:
    int m_lineNo;
    const QStringList& m_fields;
};

// Places each line's model in its list: the codes must come in the order the selection tries them,
// each at most once (a code that stands twice in the order, twice at most).
template <typename Model> class OrderedFill {
public:
    explicit OrderedFill(std::vector<Model>& models) : m_models(models) {}
    Model& Next(int code, const LineReader& line) {
        for (std::size_t i = m_next; i < m_models.size(); ++i)
            if (m_models[i].code == code) {
                m_next = i + 1;
                return m_models[i];
            }
        // Reached when no place is left for the code; this only chooses the message, a known code
        // out of turn or one foreign to the table.
        for (const Model& m : m_models)
            if (m.code == code)
                line.Fail(QStringLiteral("機種 ") + QString::number(code) +
                          QStringLiteral(" が重複しているか､選定の順に並んでいません｡"));
        line.Fail(QStringLiteral("機種 ") + QString::number(code) +
                  QStringLiteral(" はこの表の機種ではありません｡"));
    }

private:
    std::vector<Model>& m_models;
    // Grows with each hit and is not reset, so one OrderedFill serves one reading of one list.
    std::size_t m_next = 0;
};

int Code(const LineReader& line, int i) {
    const quint16 code = line.Word(i, "code");
    if (code == 0) line.Fail(QStringLiteral("code がありません｡"));
    return code;
}

void ReadWindowed(const LineReader& line, int fieldCount, OrderedFill<WaterPumpModel>& fill) {
    WaterPumpModel& m = fill.Next(Code(line, 0), line);
    // Keeps the code and puts the other members back to their defaults, so a line with the code
    // alone leaves a model without data.
    m = WaterPumpModel{m.code};
    if (fieldCount == 1) return;
    m.hMin = line.Word(1, "hmin");
    m.hMax = line.Word(2, "hmax");
    m.qMin = line.Word(3, "qmin");
    m.qMax = line.Word(4, "qmax");
    m.h2Min = line.Word(5, "h2min");
    m.h2Max = line.Word(6, "h2max");
    m.q2Min = line.Word(7, "q2min");
    m.q2Max = line.Word(8, "q2max");
    line.Range(m.hMin, m.hMax, "hmin", "hmax");
    line.Range(m.qMin, m.qMax, "qmin", "qmax");
    line.Range(m.h2Min, m.h2Max, "h2min", "h2max");
    line.Range(m.q2Min, m.q2Max, "q2min", "q2max");
    m.a = line.Real(9, "a");
    m.b = line.Real(10, "b");
    m.c = line.Real(11, "c");
    // Set last, after all fields have passed.
    m.hasData = true;
}

void ReadLift(const LineReader& line, int fieldCount, OrderedFill<LiftPumpModel>& fill) {
    LiftPumpModel& m = fill.Next(Code(line, 0), line);
    m = LiftPumpModel{m.code};
    if (fieldCount == 1) return;
    m.hMin = line.Word(1, "hmin");
    m.hMax = line.Word(2, "hmax");
    line.Range(m.hMin, m.hMax, "hmin", "hmax");
    m.qMax = line.Real(3, "qmax");
    // Unlike the windowed pumps, the flow limit here is a real number, and it must be above zero.
    if (m.qMax <= 0) line.Fail(QStringLiteral("qmax が 0 以下です｡"));
    m.slope = line.Real(4, "slope");
    m.intercept = line.Real(5, "intercept");
    m.hasData = true;
}

// A fire-pump line: the window and minimum head, and the curves; without the upper curve's ub and
// uc the model has no data. ua, and each lower line as a pair, may be left empty.
void ReadFire(const LineReader& line, int fieldCount, OrderedFill<FirePumpModel>& lowest,
              OrderedFill<FirePumpModel>& roof) {
    const quint16 place = line.Word(0, "place");
    if (place > 1) line.Fail(QStringLiteral("place は 0 (最下階) か 1 (屋上階) です｡"));
    // Each place has its own list and position, so lines of both places may be mixed as long as
    // each keeps its own order.
    FirePumpModel& m = (place == 0 ? lowest : roof).Next(Code(line, 1), line);
    m = FirePumpModel{m.code};
    if (fieldCount == 2) return;
    m.qMin = line.Word(2, "qmin");
    m.qMax = line.Word(3, "qmax");
    line.Range(m.qMin, m.qMax, "qmin", "qmax");
    m.hMin = line.Empty(4) ? 0 : line.Word(4, "hmin");
    // Both must be empty to end here, and the remaining fields are then not looked at. If only one
    // is empty, reading it below refuses the line.
    if (line.Empty(6) && line.Empty(7)) return;
    m.ua = line.Empty(5) ? 0 : line.Real(5, "ua");
    m.ub = line.Real(6, "ub");
    m.uc = line.Real(7, "uc");
    // One filled field is enough to demand the pair: the empty partner then fails as not being a
    // number.
    if (!line.Empty(8) || !line.Empty(9)) {
        m.hasLower = true;
        m.la = line.Real(8, "la");
        m.lb = line.Real(9, "lb");
    }
    if (!line.Empty(10) || !line.Empty(11)) {
        m.hasExtra = true;
        m.ea = line.Real(10, "ea");
        m.eb = line.Real(11, "eb");
    }
    m.hasData = true;
}

} // namespace

QString PumpTableFileName(PumpTableKind kind) {
    return QString::fromLatin1(LayoutOf(kind).fileName);
}

// Returns false with the reason in error and leaves tables as it was. Only LineError is caught
// here; other exceptions, such as lack of memory, pass to the caller, for which
// GuardedPumpTableRead exists.
bool ReadPumpTable(PumpTableKind kind, const QByteArray& bytes, PumpModelTables& tables, QString& error) {
    error.clear();
    bool decoded = true;
    const QString text = cp932::Decode(bytes, &decoded);
    const QString header = QString::fromLatin1(LayoutOf(kind).header);
    const int columns = int(header.count(QLatin1Char(',')) + 1);
    // Starts from the current tables so that the lists of the other kinds survive the final
    // assignment.
    PumpModelTables read = tables;
    // Each file starts its own lists afresh: a model it leaves out has no data.
    const PumpModelTables empty;
    // These refer to the vectors themselves and not to their elements, so replacing the contents
    // in the switch below leaves them valid. The default tables must already carry the codes in
    // order, because Next fills existing entries and adds none.
    OrderedFill<WaterPumpModel> booster(read.water.booster), parallel(read.water.parallel),
        unitCtrl(read.water.unitCtrl);
    OrderedFill<LiftPumpModel> lift(read.water.lift);
    OrderedFill<FirePumpModel> lowest(read.fire.lowest), roof(read.fire.roof);
    std::function<void(const LineReader&, int)> readLine;
    // A new kind needs a case here as well: without one readLine stays empty, and calling it
    // throws std::bad_function_call.
    switch (kind) {
    case PumpTableKind::Booster:
        read.water.booster = empty.water.booster;
        readLine = [&](const LineReader& line, int n) { ReadWindowed(line, n, booster); };
        break;
    case PumpTableKind::Parallel:
        read.water.parallel = empty.water.parallel;
        readLine = [&](const LineReader& line, int n) { ReadWindowed(line, n, parallel); };
        break;
    case PumpTableKind::UnitCtrl:
        read.water.unitCtrl = empty.water.unitCtrl;
        readLine = [&](const LineReader& line, int n) { ReadWindowed(line, n, unitCtrl); };
        break;
    case PumpTableKind::Lift:
        read.water.lift = empty.water.lift;
        readLine = [&](const LineReader& line, int n) { ReadLift(line, n, lift); };
        break;
    case PumpTableKind::Fire:
        read.fire = empty.fire;
        readLine = [&](const LineReader& line, int n) { ReadFire(line, n, lowest, roof); };
        break;
    }

    try {
        if (!decoded) throw LineError{QStringLiteral("文字ｺｰﾄﾞ (Shift_JIS) として読めない文字があります｡")};
        const QStringList lines = text.split(QLatin1Char('\n'));
        bool headerSeen = false;
        for (int i = 0; i < lines.size(); ++i) {
            // Trimming also removes the carriage return that a Windows line end leaves after the
            // split.
            const QString lineText = lines[i].trimmed();
            if (lineText.isEmpty() || lineText.startsWith(QLatin1Char('#'))) continue;
            const QStringList fields = lineText.split(QLatin1Char(','));
            // Blank and comment lines are counted too, so the number matches what a text editor
            // shows.
            const LineReader line(i + 1, fields);
            if (!headerSeen) {
                QStringList names;
                for (const QString& f : fields)
                    names << f.trimmed().toLower();
                if (names.join(QLatin1Char(',')) != header)
                    line.Fail(QStringLiteral("見出し行が ") + header + QStringLiteral(" ではありません｡"));
                headerSeen = true;
                continue;
            }
            // A fire line names its model by place and code, so its short form has two fields.
            const int codeOnly = kind == PumpTableKind::Fire ? 2 : 1;
            if (fields.size() != columns && fields.size() != codeOnly)
                line.Fail(QStringLiteral("項目数が ") + QString::number(fields.size()) +
                          QStringLiteral(" です (") + QString::number(columns) +
                          QStringLiteral(" 項目か､機種ｺｰﾄﾞのみ)｡"));
            readLine(line, int(fields.size()));
        }
        // Also catches an empty file or one with nothing but comments.
        if (!headerSeen) throw LineError{QStringLiteral("見出し行がありません｡")};
    } catch (const LineError& e) {
        error = e.text;
        return false;
    }
    tables = std::move(read);
    return true;
}

bool ReadPumpTableFile(PumpTableKind kind, const QString& path, PumpModelTables& tables, QString& error,
                       qint64 maxBytes) {
    // A table of any size would be decoded and split in memory whole: the reading stops at the
    // limit, and refuses a path that is no plain file before it opens it.
    QByteArray bytes;
    error = filebytes::TryRead(path, bytes, maxBytes);
    // An empty error means the bytes were read; otherwise the parsing, which would clear the
    // message, is skipped.
    return error.isEmpty() && ReadPumpTable(kind, bytes, tables, error);
}

// Runs a reading and turns any exception into a message, passing on the text the reading itself
// returns. std::bad_alloc derives from std::exception and therefore has to be caught before it.
QString GuardedPumpTableRead(const std::function<QString()>& read) {
    try {
        return read();
    } catch (const std::bad_alloc&) {
        return QStringLiteral("読込み中にﾒﾓﾘが足りなくなりました｡");
    } catch (const std::exception& e) {
        return QStringLiteral("読込み中にｴﾗｰが発生しました: ") + QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("読込み中にｴﾗｰが発生しました｡");
    }
}
