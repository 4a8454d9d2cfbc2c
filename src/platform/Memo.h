#pragma once

#include "platform/Component.h"

#include <QString>
#include <QStringList>

// A multi-line text box holding its text as lines.
class Memo : public Component {
public:
    using Component::Component;
    QString ClassName() const override;

    const QStringList& Lines() const { return m_lines; }
    void SetLines(const QStringList& lines);
    void AddLine(const QString& line);
    void Clear();
    // The lines joined by CR LF, without a line break after the last one.
    QString Text() const;
    // Splits at CR LF, a lone CR or a lone LF; a break at the very end starts no further line.
    void SetText(const QString& text);

private:
    QStringList m_lines;
};
