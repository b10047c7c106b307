/*
 * Measures text with font metrics taken on a tiny in-memory image of fixed resolution, and
 * converts the results to millimetres. Each call first looks up the metrics for its font, which
 * are created once and kept. Wrapped texts are kept too, keyed by font, width and text.
 */
#include "report/text_measurer.h"

namespace korva::report {

namespace {

constexpr int kResolution = 1200;  // dots per inch of the reference device
constexpr qsizetype kMaxCachedWraps = 20000;

QString faceKey(const Font& font)
{
    return QStringLiteral("%1|%2|%3%4%5").arg(font.family).arg(font.size).arg(font.bold).arg(font.italic).arg(font.underline);
}

} // namespace

TextMeasurer::TextMeasurer() : device_(1, 1, QImage::Format_RGB32)
{
    const int dotsPerMeter = qRound(kResolution / 0.0254);
    device_.setDotsPerMeterX(dotsPerMeter);
    device_.setDotsPerMeterY(dotsPerMeter);
}

// The hash holds shared pointers, so a returned reference stays valid when later fonts make the
// hash grow. One unit is 25.4 / 1200, about 0.0212 mm.
TextMeasurer::Face& TextMeasurer::face(const Font& font)
{
    const QString key = faceKey(font);
    auto it = faces_.find(key);
    if (it == faces_.end())
        it = faces_.insert(key, std::make_shared<Face>(Face{QFontMetricsF(toQFont(font, font.size), &device_),
                                                            25.4 / kResolution}));
    return **it;
}

double TextMeasurer::lineHeight(const Font& font)
{
    Face& f = face(font);
    return f.metrics.lineSpacing() * f.mmPerUnit;
}

double TextMeasurer::inkHeight(const Font& font)
{
    Face& f = face(font);
    return (f.metrics.ascent() + f.metrics.descent()) * f.mmPerUnit;
}

std::pair<double, double> TextMeasurer::glyphRows(const Font& font, const QString& text)
{
    Face& f = face(font);
    const QRectF glyphs = f.metrics.tightBoundingRect(text);  // from the baseline
    // Glyph rows above the baseline are negative: with an ascent of 40 units and a glyph top of
    // -30, the first row is 10 units, about 0.21 mm, below the line's top.
    return {(f.metrics.ascent() + glyphs.top()) * f.mmPerUnit, (f.metrics.ascent() + glyphs.bottom()) * f.mmPerUnit};
}

double TextMeasurer::width(const Font& font, const QString& text)
{
    Face& f = face(font);
    return f.metrics.horizontalAdvance(text) * f.mmPerUnit;
}

QStringList TextMeasurer::wrap(const Font& font, const QString& text, double widthMm)
{
    const QString key = faceKey(font) + u'|' + QString::number(widthMm, 'f', 2) + u'|' + text;
    if (auto it = wraps_.constFind(key); it != wraps_.constEnd())
        return *it;
    Face& f = face(font);
    QStringList lines;
    const double widthUnits = widthMm / f.mmPerUnit;
    // A carriage return before the line break is dropped, so "a\r\nb" gives "a" and "b".
    for (QStringView paragraph : QStringView(text).split(u'\n'))
        wrapParagraph(f, paragraph.endsWith(u'\r') ? paragraph.chopped(1) : paragraph, widthUnits, lines);
    // Emptied as a whole once full, before the insert, so the cache stays within its limit.
    if (wraps_.size() >= kMaxCachedWraps)
        wraps_.clear();
    wraps_.insert(key, lines);
    return lines;
}

// Fills lines greedily; runs of blanks shrink to one. If four equally wide characters fit,
// "abcdefghij k" gives "abcd", "efgh" and "ij k": the tail of a cut word stays open for the next
// word.
void TextMeasurer::wrapParagraph(Face& f, QStringView paragraph, double widthUnits, QStringList& lines)
{
    QString line;
    auto fits = [&](const QString& candidate) { return f.metrics.horizontalAdvance(candidate) <= widthUnits; };
    for (QStringView word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
        const QString candidate = line.isEmpty() ? word.toString() : line + u' ' + word.toString();
        if (fits(candidate)) {
            line = candidate;
            continue;
        }
        if (!line.isEmpty())
            lines << line;
        line.clear();
        // A word wider than the whole line is cut where it overflows.
        QString piece;
        for (QChar c : word) {
            // The first character is taken even when it is too wide, so no empty piece is written.
            if (!piece.isEmpty() && !fits(piece + c)) {
                lines << piece;
                piece.clear();
            }
            piece += c;
        }
        line = piece;
    }
    // Runs for a blank paragraph too, which therefore keeps its place as one empty line.
    lines << line;
}

} // namespace korva::report
