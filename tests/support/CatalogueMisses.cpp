/*
 * Installs a message handler that keeps the texts of one logging category in a file-wide list and
 * passes other messages to the handler before it; the destructor puts that handler back. One
 * collector may live at a time, because the list and the saved handler are shared.
 */
#include "support/CatalogueMisses.h"

#include <QLoggingCategory>
#include <QRegularExpression>

namespace {

QStringList g_reports;
QtMessageHandler g_previous = nullptr;

void Collect(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // A message without a category has a null pointer here, which must be tested before the
    // comparison.
    if (context.category && QLatin1String(context.category) == QLatin1String("vam.catalogue.miss")) {
        g_reports << text;
        return;
    }
    if (g_previous) g_previous(type, context, text);
}

} // namespace

CatalogueMisses::CatalogueMisses() {
    g_reports.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("vam.catalogue.miss.warning=true"));
    g_previous = qInstallMessageHandler(Collect);
}

CatalogueMisses::~CatalogueMisses() {
    qInstallMessageHandler(g_previous);
    QLoggingCategory::setFilterRules(QString());
}

const QStringList& CatalogueMisses::Reports() const {
    return g_reports;
}

QList<int> CatalogueMisses::Codes(int module) const {
    static const QRegularExpression re(QStringLiteral("項目ID=(\\d+) code=(\\d+)"));
    QList<int> codes;
    for (const QString& text : g_reports)
        if (const auto m = re.match(text); m.hasMatch() && m.captured(1).toInt() == module)
            codes << m.captured(2).toInt();
    return codes;
}
