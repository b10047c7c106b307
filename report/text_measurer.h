#pragma once
// Text measurement at a fixed resolution, so that where a text wraps does not
// depend on the screen the report happens to be generated on.

#include "report/style.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QStringList>

#include <memory>
#include <utility>

namespace korva::report {

class TextMeasurer {
public:
    TextMeasurer();

    double lineHeight(const Font& font);                 // mm
    double width(const Font& font, const QString& text);  // mm
    // From the top of the line to the lowest descender (the line without
    // its leading), mm.
    double inkHeight(const Font& font);
    // The rows the glyphs of `text` really cover, from the top of its line:
    // {first, last}, mm.
    std::pair<double, double> glyphRows(const Font& font, const QString& text);
    // Lines of `text` within `widthMm`: breaks at blanks, at line breaks of
    // the text, and inside a word longer than a whole line.
    QStringList wrap(const Font& font, const QString& text, double widthMm);

private:
    struct Face {
        QFontMetricsF metrics;
        double mmPerUnit;
    };
    Face& face(const Font& font);
    void wrapParagraph(Face& f, QStringView paragraph, double widthUnits, QStringList& lines);

    QImage device_;
    QHash<QString, std::shared_ptr<Face>> faces_;
    QHash<QString, QStringList> wraps_;
};

} // namespace korva::report
