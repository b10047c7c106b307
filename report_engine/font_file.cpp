/*
 * Turns a layout font into a font file by asking fontconfig for its nearest match, then refusing
 * that match unless it really is the font asked for. The name from installedFamily serves both the
 * query and the check. A wrong family, weight or slant, or a match without a file, ends in the
 * exception built by notInstalled.
 */
#include "report_engine/font_file.h"

#include "report_engine/font_check.h"
#include "report_engine/style.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace korva::report {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// A face can carry several family names, so the index runs on until fontconfig has no further
// value.
bool hasFamily(FcPattern* match, const QString& family)
{
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (QString::fromUtf8(reinterpret_cast<const char*>(name)).compare(family, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

MissingFont notInstalled(const QString& family, const Font& font)
{
    QString face = family;
    if (font.bold)
        face += QStringLiteral(" Bold");
    if (font.italic)
        face += QStringLiteral(" Italic");
    return MissingFont(face);
}

} // namespace

FontFile installedFontFile(const Font& font)
{
    // Shared by all calls, so only one thread at a time runs the lookup.
    static std::mutex lock;
    const std::lock_guard guard(lock);
    const QString family = installedFamily(font.family);
    const QByteArray name = family.toUtf8();
    Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, font.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, font.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
    // FcFontMatch returns the closest face even when it belongs to another family, so a match
    // alone proves nothing.
    if (!match || !hasFamily(match.get(), family))
        throw notInstalled(family, font);
    // A property the match lacks stays 0, which reads as neither bold nor slanted.
    int weight = 0;
    int slant = 0;
    FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(match.get(), FC_SLANT, 0, &slant);
    // Demibold and heavier count as bold, and any slant but roman counts as italic, oblique
    // included.
    if ((weight >= FC_WEIGHT_DEMIBOLD) != font.bold || (slant != FC_SLANT_ROMAN) != font.italic)
        throw notInstalled(family, font);
    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        throw notInstalled(family, font);
    FontFile found;
    // The string belongs to the match, which is freed on return, so the path is copied.
    found.path = QString::fromUtf8(reinterpret_cast<const char*>(file));
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &found.index);
    return found;
}

} // namespace korva::report
