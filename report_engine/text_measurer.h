#pragma once
// Text measured with the font's own tables (advances without kerning, the
// ascender, descender and line gap), the same numbers the PDF device writes,
// so that where a text wraps or aligns depends neither on the screen the
// report is generated on nor on the device that draws it.

#include "report_engine/font_face.h"
#include "report_engine/style.h"

#include <QHash>
#include <QStringList>

#include <memory>
#include <utility>

namespace korva::report {

class TextMeasurer {
public:
    double lineHeight(const Font& font);              // mm
    double ascent(const Font& font);                  // mm from the line's top to its baseline
    double width(const Font& font, QStringView text); // mm
    // From the top of the line to the lowest descender (the line without
    // its leading), mm.
    double inkHeight(const Font& font);
    // The rows the glyphs of `text` really cover, from the top of its line:
    // {first, last}, mm.
    std::pair<double, double> glyphRows(const Font& font, QStringView text);
    // Lines of `text` within `widthMm`: breaks at blanks, at line breaks of
    // the text, and inside a word longer than a whole line.
    QStringList wrap(const Font& font, const QString& text, double widthMm);

    // Advance of `text` in font units of `face`.
    static long long advance(const FontFace& face, QStringView text);

private:
    const FontFace& face(const Font& font);
    void wrapParagraph(const FontFace& face, QStringView paragraph, double widthUnits, QStringList& lines);

    QHash<QString, std::shared_ptr<const FontFace>> faces_;
    const FontFace* last_ = nullptr;
    QString lastFamily_;
    QHash<QString, QStringList> wraps_;
};

// Millimetres per font unit of `face` at `font`'s size.
double mmPerUnit(const FontFace& face, const Font& font);

} // namespace korva::report
