#include "datamodule/MasterCsv.h"

#include "platform/ByteText.h"
#include "platform/UndecodableLine.h"
#include "platform/ClientDataSet.h"
#include "platform/DataPacket.h"
#include "platform/Errors.h"
#include "platform/GridCsv.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace mastercsv {

const QStringList& FieldNames() {
    static const QStringList names{QStringLiteral("code"), QStringLiteral("cd"),   QStringLiteral("pmei"),
                                   QStringLiteral("mei"),  QStringLiteral("siyo"), QStringLiteral("tai"),
                                   QStringLiteral("tan"),  QStringLiteral("bu"),   QStringLiteral("biko")};
    return names;
}

QStringList RecordTexts(ClientDataSet& dataSet) {
    QStringList texts;
    texts.reserve(kFieldCount);
    for (const QString& name : FieldNames())
        texts << dataSet.FieldByName(name).AsString();
    return texts;
}

QByteArray Build(const std::vector<QStringList>& rows) {
    return gridcsv::Build(rows, 1);
}

namespace {

// One physical or logical line of the file, read from position i on.
class LineReader {
public:
    LineReader(const QString& text, int start) : m_t(text), m_n(int(text.size())), m_start(start) {}

    // The end of the physical line that begins at the start (its line break excluded), and the
    // position after its line break.
    int PhysicalEnd() const {
        const int lf = int(m_t.indexOf(QLatin1Char('\n'), m_start));
        if (lf < 0) return m_n;
        return lf > m_start && m_t[lf - 1] == QLatin1Char('\r') ? lf - 1 : lf;
    }
    int AfterPhysical() const {
        const int lf = int(m_t.indexOf(QLatin1Char('\n'), m_start));
        return lf < 0 ? m_n : lf + 1;
    }

    // The fields by the usual rules (inner quotes doubled, quoted fields may span lines); nothing
    // when the line breaks them. next is set to the start of the following line.
    std::optional<QStringList> Strict(int& next) const {
        QStringList fields;
        int i = m_start;
        for (;;) {
            QString field;
            if (At(i) == QLatin1Char('"')) {
                ++i;
                for (;;) {
                    if (i >= m_n) return std::nullopt;
                    if (m_t[i] == QLatin1Char('"')) {
                        if (At(i + 1) == QLatin1Char('"')) {
                            field += QLatin1Char('"');
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    field += m_t[i++];
                }
                if (!EndsField(i)) return std::nullopt;
            } else {
                while (!EndsField(i)) {
                    if (m_t[i] == QLatin1Char('"')) return std::nullopt;
                    field += m_t[i++];
                }
            }
            fields << field;
            if (At(i) == QLatin1Char(',')) {
                ++i;
                continue;
            }
            next = i >= m_n ? m_n : i + (At(i) == QLatin1Char('\r') ? 2 : 1);
            return fields;
        }
    }

    // The fields of a line written with its inner quotes as they were: the text between the first
    // and the last quote, split at every "," between a closing and an opening quote.
    std::optional<QStringList> Legacy() const {
        const QString line = m_t.mid(m_start, PhysicalEnd() - m_start);
        if (line.size() < 2 || !line.startsWith(QLatin1Char('"')) || !line.endsWith(QLatin1Char('"')))
            return std::nullopt;
        return line.mid(1, line.size() - 2).split(QStringLiteral("\",\""));
    }

    QString Physical() const { return m_t.mid(m_start, PhysicalEnd() - m_start); }

private:
    QChar At(int i) const { return i < m_n ? m_t[i] : QChar(); }
    bool EndsField(int i) const {
        return i >= m_n || m_t[i] == QLatin1Char(',') || m_t[i] == QLatin1Char('\n') ||
               (m_t[i] == QLatin1Char('\r') && At(i + 1) == QLatin1Char('\n'));
    }

    const QString& m_t;
    const int m_n;
    const int m_start;
};

} // namespace

std::vector<Row> Parse(const QByteArray& bytes, const QString& path) {
    bool ok = true;
    const QString text = cp932::Decode(bytes, &ok);
    // The file is refused whole, as one read in another code page would be read wrongly throughout.
    if (!ok)
        throw ConvertError(QStringLiteral("行 %1: 読み込めない文字が有ります｡\r\n( %2 )")
                               .arg(cp932::UndecodableLine(bytes))
                               .arg(path));
    std::vector<Row> rows;
    int pos = 0;
    int lineNumber = 1;
    while (pos < text.size()) {
        const LineReader line(text, pos);
        Row row{lineNumber, {}, true};
        int next = pos;
        const std::optional<QStringList> fields = line.Strict(next);
        if (fields && fields->size() == kFieldCount) {
            row.fields = *fields;
        } else if (std::optional<QStringList> older = line.Legacy(); older && older->size() == kFieldCount) {
            row.fields = *older;
            next = line.AfterPhysical();
        } else {
            // Neither reading gives a record: the line as the grid's reader takes it.
            row.record = false;
            row.quoteAstray = !fields;
            row.fields = QStringList{line.Physical()};
            try {
                const std::vector<QStringList> tolerant =
                    gridcsv::Parse(cp932::Encode(line.Physical()), path);
                if (!tolerant.empty()) row.fields = tolerant.front();
            } catch (const ConvertError&) {
                // A quote the line never closes: the line stays one text.
            }
            next = line.AfterPhysical();
        }
        // A record's quoted field may hold line breaks: the next row's line counts them.
        lineNumber += int(QStringView(text).mid(pos, next - pos).count(QLatin1Char('\n')));
        pos = next;
        const bool blank = std::all_of(row.fields.cbegin(), row.fields.cend(),
                                       [](const QString& f) { return f.trimmed().isEmpty(); });
        if (!blank) rows.push_back(std::move(row));
    }
    return rows;
}

Reading ReadRecord(const Row& row) {
    const QStringList& fields = row.fields;
    Reading reading;
    bool codeRead = false;
    const qint32 code = fields.value(0).trimmed().toInt(&codeRead);
    if (codeRead) reading.code = code;
    if (!row.record || fields.size() != kFieldCount) {
        reading.refusal =
            row.quoteAstray
                ? QStringLiteral("引用符 (\") の位置が正しくありません")
                : QStringLiteral("項目が %1 個で、%2 個ではありません").arg(fields.size()).arg(kFieldCount);
        return reading;
    }
    // The first field that does not read says why; the values go on being built meanwhile.
    const auto refuse = [&reading](int field, const QString& text, const char16_t* what) {
        if (reading.refusal.isEmpty())
            reading.refusal = QStringLiteral("「%1」の「%2」は%3ではありません")
                                  .arg(FieldCaption(field), text.trimmed(), QString::fromUtf16(what));
    };
    const auto integer = [&refuse](int field, const QString& text) {
        bool ok = false;
        const qint32 value = text.trimmed().toInt(&ok);
        if (!ok) refuse(field, text, u"整数");
        return FieldValue(value);
    };
    const auto optional = [&fields](int field, auto read) {
        const QString& text = fields[field];
        return text.trimmed().isEmpty() ? FieldValue() : read(field, text);
    };
    std::vector<FieldValue> values;
    values.reserve(kFieldCount);
    if (fields[0].trimmed().isEmpty())
        reading.refusal = QStringLiteral("「%1」が空です").arg(FieldCaption(0));
    values.push_back(integer(0, fields[0]));
    values.push_back(optional(1, integer));
    for (int i = 2; i <= 5; ++i)
        values.emplace_back(fields[i]);
    values.push_back(optional(6, [&refuse](int field, const QString& text) {
        Currency price;
        if (!Currency::TryFromText(text, &price)) refuse(field, text, u"数値");
        return FieldValue(price);
    }));
    values.push_back(optional(7, [&refuse](int field, const QString& text) {
        bool ok = false;
        const double factor = text.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(factor)) refuse(field, text, u"数値");
        return FieldValue(factor);
    }));
    values.emplace_back(fields[8]);
    if (reading.refusal.isEmpty()) reading.values = std::move(values);
    return reading;
}

QString FieldCaption(int field) {
    static const QStringList captions{
        QStringLiteral("code"),       QStringLiteral("cd"),       QStringLiteral("表示名"),
        QStringLiteral("名称・項目"), QStringLiteral("仕様・他"), QStringLiteral("単位"),
        QStringLiteral("単価"),       QStringLiteral("歩掛"),     QStringLiteral("備考")};
    return field >= 0 && field < captions.size() ? captions[field] : QString();
}

std::optional<ControlCharacter> FirstControlCharacter(const std::vector<FieldValue>& values) {
    for (int i = 0; i < std::min<int>(kFieldCount, int(values.size())); ++i) {
        const FieldValue& value = values[size_t(i)];
        if (value.IsNull() || value.GetKind() != FieldValue::Kind::String) continue;
        if (const int code = DataPacket::FirstControlCharacter(value.AsString()); code >= 0)
            return ControlCharacter{i, code};
    }
    return std::nullopt;
}

std::optional<LongText> FirstLongText(const std::vector<FieldValue>& values,
                                      const std::vector<FieldDef>& masterDefs) {
    for (int i = 0; i < std::min<int>(kFieldCount, int(values.size())); ++i) {
        const FieldValue& value = values[size_t(i)];
        if (value.IsNull() || value.GetKind() != FieldValue::Kind::String) continue;
        const auto def = std::find_if(masterDefs.cbegin(), masterDefs.cend(), [i](const FieldDef& d) {
            return d.name.compare(FieldNames()[i], Qt::CaseInsensitive) == 0;
        });
        // A field the master lacks or that is no text cuts nothing: the merge reports it.
        if (def == masterDefs.cend() || def->type != FieldType::String) continue;
        if (bytetext::Length(value.AsString()) > def->size) return LongText{i, def->size};
    }
    return std::nullopt;
}

} // namespace mastercsv
