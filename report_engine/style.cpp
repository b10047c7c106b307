/*
 * Maps an item's look to what Qt needs: a hash, and a QFont under the family that is really
 * installed.
 */
#include "report_engine/style.h"

#include <QHashFunctions>

namespace korva::report {

std::size_t qHash(const Style& s, std::size_t seed)
{
    // Equal styles must hash equal. Validity goes in beside the colour, so no fill differs from a
    // fully transparent black fill, whose rgba is also 0.
    return qHashMulti(seed, s.font.family, s.font.size, s.font.bold, s.font.italic, s.font.underline,
                      s.font.color.rgba(), int(s.align), s.pen.color.rgba(), s.pen.width, int(s.pen.style), s.hasPen,
                      s.fill.isValid() ? s.fill.rgba() : 0u, s.fill.isValid());
}

QString installedFamily(const QString& family)
{
    if (family.compare(u"Arial", Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    if (family.compare(u"Times New Roman", Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Serif");
    if (family.compare(u"Courier New", Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Mono");
    return family;
}

QFont toQFont(const Font& font, double pointSize)
{
    QFont f(installedFamily(font.family));
    f.setPointSizeF(pointSize);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setHintingPreference(QFont::PreferNoHinting);
    // TextMeasurer adds up plain advances, so kerned drawing would no longer match the measured
    // widths.
    f.setKerning(false);
    return f;
}

} // namespace korva::report
