/*
 * Measures and wraps text from font tables, working in font units and turning them into
 * millimetres at the end. Faces are cached by family, weight and slant, and finished wraps by
 * face, size, width and text. wrap splits the text at line breaks and hands each paragraph to
 * wrapParagraph, which fills lines greedily.
 */
#include "report_engine/text_measurer.h"

namespace korva::report {

namespace {

constexpr qsizetype kMaxCachedWraps = 20000;
constexpr double kMmPerPoint = 25.4 / 72.0;

QString faceKey(const Font& font)
{
    return font.family + u'|' + QChar(font.bold ? 'b' : '-') + QChar(font.italic ? 'i' : '-');
}

} // namespace

// At 10 points and 1000 units per em, a unit is 10 * 0.3528 / 1000 = 0.003528 mm, so an advance of
// 500 units is about 1.76 mm.
double mmPerUnit(const FontFace& face, const Font& font) { return font.size * kMmPerPoint / face.unitsPerEm(); }

const FontFace& TextMeasurer::face(const Font& font)
{
    // Texts come in runs of one look: the last face found answers most asks
    // without building its key.
    if (last_ && last_->bold() == font.bold && last_->italic() == font.italic && lastFamily_ == font.family)
        return *last_;
    const QString key = faceKey(font);
    auto it = faces_.find(key);
    if (it == faces_.end())
        it = faces_.insert(key, FontFace::of(font));
    // The plain pointer stays valid because faces_ shares ownership of the face and its entries
    // are not removed; growing the hash moves only the shared pointers.
    last_ = it->get();
    lastFamily_ = font.family;
    return **it;
}

long long TextMeasurer::advance(const FontFace& face, QStringView text)
{
    long long total = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // A surrogate pair is one character with one advance, so both halves are consumed
        // together.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
            ++i;
        }
        total += face.advance(c);
    }
    return total;
}

double TextMeasurer::lineHeight(const Font& font)
{
    const FontFace& f = face(font);
    return (f.ascender() - f.descender() + f.lineGap()) * mmPerUnit(f, font);
}

double TextMeasurer::inkHeight(const Font& font)
{
    const FontFace& f = face(font);
    return (f.ascender() - f.descender()) * mmPerUnit(f, font);
}

std::pair<double, double> TextMeasurer::glyphRows(const Font& font, QStringView text)
{
    const FontFace& f = face(font);
    const auto [top, bottom] = f.verticalExtent(text); // up from the baseline
    const double scale = mmPerUnit(f, font);
    // Heights above the baseline become distances below the line's top: with an ascender of 900, a
    // glyph top at 700 lies 200 units down.
    return {(f.ascender() - top) * scale, (f.ascender() - bottom) * scale};
}

double TextMeasurer::ascent(const Font& font)
{
    const FontFace& f = face(font);
    return f.ascender() * mmPerUnit(f, font);
}

double TextMeasurer::width(const Font& font, QStringView text)
{
    const FontFace& f = face(font);
    return double(advance(f, text)) * mmPerUnit(f, font);
}

QStringList TextMeasurer::wrap(const Font& font, const QString& text, double widthMm)
{
    // Colour and underline are left out because they do not change the breaks. Widths that agree
    // to two decimals share an entry.
    const QString key =
        faceKey(font) + u'|' + QString::number(font.size) + u'|' + QString::number(widthMm, 'f', 2) + u'|' + text;
    if (auto it = wraps_.constFind(key); it != wraps_.constEnd())
        return *it;
    const FontFace& f = face(font);
    QStringList lines;
    const double widthUnits = widthMm / mmPerUnit(f, font);
    // The carriage return of a "\r\n" break is dropped so that it is not measured or printed.
    for (QStringView paragraph : QStringView(text).split(u'\n'))
        wrapParagraph(f, paragraph.endsWith(u'\r') ? paragraph.chopped(1) : paragraph, widthUnits, lines);
    // The whole cache is emptied when full, which bounds its memory without tracking use.
    if (wraps_.size() >= kMaxCachedWraps)
        wraps_.clear();
    wraps_.insert(key, lines);
    return lines;
}

// Advances add up (no kerning), so a line's width grows word by word.
void TextMeasurer::wrapParagraph(const FontFace& f, QStringView paragraph, double widthUnits, QStringList& lines)
{
    QString line;
    long long lineWidth = 0;
    const long long space = f.advance(U' ');
    // Skipping empty parts reduces a run of blanks to one and drops leading and trailing blanks.
    for (QStringView word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
        const long long wordWidth = advance(f, word);
        const long long joined = line.isEmpty() ? wordWidth : lineWidth + space + wordWidth;
        if (double(joined) <= widthUnits) {
            if (!line.isEmpty())
                line += u' ';
            line += word;
            lineWidth = joined;
            continue;
        }
        if (!line.isEmpty())
            lines << line;
        line.clear();
        lineWidth = 0;
        // A word wider than the whole line is cut where it overflows.
        for (qsizetype i = 0; i < word.size(); ++i) {
            const long long c = advance(f, word.mid(i, 1));
            // Each line takes at least one character, however narrow the box. With 10 units of
            // width and characters of 4, "abcde" becomes "ab", "cd" and "e".
            if (!line.isEmpty() && double(lineWidth + c) > widthUnits) {
                lines << line;
                line.clear();
                lineWidth = 0;
            }
            line += word[i];
            lineWidth += c;
        }
    }
    // The remainder is added even when empty, so a blank paragraph still counts as one line.
    lines << line;
}

} // namespace korva::report
