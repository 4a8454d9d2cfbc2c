#pragma once

#include <QColor>
#include <QString>

#include <functional>
#include <vector>

// A document drawn page by page the way the program's print routines draw: coordinates in 0.1 mm
// on an A4 portrait page (2100 x 2970). The document only records; the printer service renders it
// in the preview window, on a printer or into a PDF, and tests read the recorded operations.
class PrintDocument {
public:
    static constexpr int PageWidth = 2100;
    static constexpr int PageHeight = 2970;

    enum class Align { Left, Center, Right };

    struct Font {
        QString name = QStringLiteral("ＭＳ 明朝");
        double heightMm = 3.0; // the height of a line of text
        bool bold = false;
        double stretch = 1.0; // the width of the characters against their natural width
        bool operator==(const Font&) const = default;
    };

    // The natural width of a text in a font, in 0.1 mm (the font's stretch left out).
    using TextMeasure = std::function<double(const Font&, const QString&)>;
    // The width the program's fixed-pitch faces give a text: half the character height per byte
    // of code page 932. Used where no printer measures the faces it draws with.
    static double FixedPitchWidth(const Font& font, const QString& text);

    enum class OpKind { FillRect, Line, Text };

    struct Op {
        OpKind kind = OpKind::Text;
        int x1 = 0, y1 = 0, x2 = 0,
            y2 = 0;       // FillRect/Line: the corners or ends; Text: x1..x2 the cell, y1 the base line
        QColor color;     // FillRect: the fill; Line and Text: the pen
        int penWidth = 1; // Line
        Font font;        // Text
        Align align = Align::Left; // Text
        QString text;              // Text
    };

    struct Page {
        std::vector<Op> ops;
    };

    explicit PrintDocument(QString title = {}) : m_title(std::move(title)) {}

    const QString& Title() const { return m_title; }
    void SetTitle(const QString& title) { m_title = title; }

    // Starts a new page; drawing before the first NewPage starts the first page.
    void NewPage() { m_pages.emplace_back(); }

    void SetFont(const QString& name, double heightMm, bool bold = false) {
        m_font = Font{name, heightMm, bold};
    }
    void SetFont(const Font& font) { m_font = font; }
    // Point sizes as the program gives them for headers and page numbers (1 pt = 0.3528 mm).
    void SetFontPt(const QString& name, double points, bool bold = false) {
        m_font = Font{name, points * 0.35278, bold};
    }
    // How texts are measured for fitting them into their cells: by the faces of the printer that
    // will draw the document; the fixed-pitch width when none is set.
    void SetTextMeasure(TextMeasure measure) { m_measure = std::move(measure); }
    // The natural width of a text in a font, by the document's measure.
    double TextWidth(const Font& font, const QString& text) const {
        return m_measure ? m_measure(font, text) : FixedPitchWidth(font, text);
    }
    void SetPenColor(const QColor& color) { m_pen = color; }
    const Font& CurrentFont() const { return m_font; }

    void FillRect(int x1, int y1, int x2, int y2, const QColor& color) {
        Op op;
        op.kind = OpKind::FillRect;
        op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
        op.color = color;
        current().ops.push_back(op);
    }
    void Line(int x1, int y1, int x2, int y2, int penWidth = 1) {
        Op op;
        op.kind = OpKind::Line;
        op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
        op.color = m_pen;
        op.penWidth = penWidth;
        current().ops.push_back(op);
    }
    // Text between the x positions left and right (inset already applied by the caller), standing
    // on the base line y. A text wider than a cell (right > left) is drawn narrower to fit it.
    void Text(int left, int right, int y, const QString& text, Align align = Align::Left) {
        Op op;
        op.kind = OpKind::Text;
        op.x1 = left, op.x2 = right, op.y1 = y, op.y2 = y;
        op.color = m_pen;
        op.font = m_font;
        op.align = align;
        op.text = text;
        current().ops.push_back(op);
    }
    // Text whose left edge stands at x.
    void TextAt(int x, int y, const QString& text) { Text(x, x, y, text, Align::Left); }

    int PageCount() const { return int(m_pages.size()); }
    const std::vector<Page>& Pages() const { return m_pages; }

private:
    Page& current() {
        if (m_pages.empty()) m_pages.emplace_back();
        return m_pages.back();
    }

    QString m_title;
    std::vector<Page> m_pages;
    Font m_font;
    QColor m_pen = Qt::black;
    TextMeasure m_measure;
};
