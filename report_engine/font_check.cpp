/*
 * Walks a report's bands and nested sub-reports, gathers the distinct faces their text items use,
 * and tests them against Qt's font database. The set makes a face shared by many items cost one
 * check. requireFonts() throws at the first face that installed() rejects, so it belongs before
 * any drawing, and it needs a running QGuiApplication.
 */
#include "report_engine/font_check.h"

#include "report_engine/report.h"
#include "report_engine/text_items.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QSet>

#include <algorithm>

namespace korva::report {

namespace {

struct Face {
    QString family;
    bool bold = false;
    bool italic = false;
    bool operator==(const Face&) const = default;

    QString name() const
    {
        QString n = family;
        if (bold)
            n += QStringLiteral(" Bold");
        if (italic)
            n += QStringLiteral(" Italic");
        return n;
    }
};

// QSet needs this hash, which must use the same fields as the equality operator.
std::size_t qHash(const Face& f, std::size_t seed = 0) { return qHashMulti(seed, f.family, f.bold, f.italic); }

void collect(Section& section, QSet<Face>& faces)
{
    for (Band* band : section.bands()) {
        // The cast also matches classes derived from TextItem, such as CalcText.
        for (const auto& item : band->items())
            if (const auto* text = dynamic_cast<const TextItem*>(item.get()))
                faces.insert({installedFamily(text->font().family), text->font().bold, text->font().italic});
        for (SubReport* sub : band->subReports())
            collect(*sub, faces);
    }
}

// A face of that family with that weight and slant is installed, and is
// what a font asking for them gets (no substitute, no made-up bold).
bool installed(const Face& face)
{
    if (!QFontDatabase::hasFamily(face.family))
        return false;
    // Two tests are combined: the style list shows whether the family offers this weight and
    // slant, and QFontInfo shows what Qt would really choose for the request.
    bool hasStyle = false;
    for (const QString& style : QFontDatabase::styles(face.family))
        hasStyle = hasStyle || (QFontDatabase::bold(face.family, style) == face.bold &&
                                QFontDatabase::italic(face.family, style) == face.italic);
    QFont font(face.family);
    font.setBold(face.bold);
    font.setItalic(face.italic);
    const QFontInfo given(font);
    return hasStyle && given.family().compare(face.family, Qt::CaseInsensitive) == 0 && given.bold() == face.bold &&
           given.italic() == face.italic;
}

QString missingText(const QString& face)
{
    QString text = QStringLiteral("Fonte não instalada: %1").arg(face);
    if (face.startsWith(QStringLiteral("Liberation ")))
        text += QStringLiteral(" (pacote fonts-liberation2)");
    return text + QStringLiteral("; o relatório não pode ser impresso sem ela");
}

} // namespace

MissingFont::MissingFont(const QString& face) : std::runtime_error(missingText(face).toStdString()), face_(face) {}

void requireFonts(Report& report)
{
    QSet<Face> faces;
    collect(report, faces);
    QList<Face> sorted(faces.begin(), faces.end());
    // A QSet has no fixed order; sorting makes the same face be named on every run when several
    // are missing.
    std::sort(sorted.begin(), sorted.end(), [](const Face& a, const Face& b) { return a.name() < b.name(); });
    for (const Face& face : sorted)
        if (!installed(face))
            throw MissingFont(face.name());
}

} // namespace korva::report
