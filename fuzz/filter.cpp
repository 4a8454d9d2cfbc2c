// The dataset filter expression: any text parses or is refused with DatabaseError; a parsed
// expression binds to the master's fields or is refused, and a bound one decides on every row.
#include "FuzzProgram.h"

#include "platform/Currency.h"
#include "platform/Errors.h"
#include "platform/FilterExpression.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<FieldDef> fields{
        {QStringLiteral("code"), FieldType::Integer},   {QStringLiteral("cd"), FieldType::Integer},
        {QStringLiteral("mei"), FieldType::String, 40}, {QStringLiteral("Tan Ka"), FieldType::Currency},
        {QStringLiteral("bu"), FieldType::Float},       {QStringLiteral("pic"), FieldType::Blob}};
    static const std::vector<std::vector<FieldValue>> rows{
        {FieldValue(qint32(36111)), FieldValue(qint32(2)), FieldValue(QStringLiteral("ＶＰ管 ２０")),
         FieldValue(Currency::FromInteger(1200)), FieldValue(0.05), FieldValue(QByteArray("\x89PNG"))},
        {FieldValue(), FieldValue(), FieldValue(), FieldValue(), FieldValue(), FieldValue()}};
    FilterExpression expression;
    try {
        expression =
            FilterExpression::Parse(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
        expression.Bind(fields);
    } catch (const VamError&) {
        return 0;
    }
    for (const std::vector<FieldValue>& row : rows)
        expression.Matches(row);
    return 0;
}
