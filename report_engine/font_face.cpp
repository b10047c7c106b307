/*
 * Loads TrueType faces through HarfBuzz, measures them and cuts subsets for embedding.
 * FontFace::of() resolves a font to an installed file and shares one FontFace per family, weight
 * and slant. The constructor reads the metrics and fills advance and presence tables for the first
 * 65536 code points; characters beyond these are looked up in HarfBuzz on demand. Measurements are
 * in font units, to be scaled by unitsPerEm_.
 */
#include "report_engine/font_face.h"

#include "report_engine/font_file.h"
#include "report_engine/style.h"

#include <hb-ot.h>
#include <hb-subset.h>
#include <hb.h>

#include <QFile>
#include <QHash>

#include <algorithm>
#include <mutex>
#include <stdexcept>

namespace korva::report {

namespace {

constexpr std::size_t kPlane = 0x10000;

// Font tables are big-endian: the bytes FF 38 make 65336, which as a signed 16-bit number is -200.
int readInt16(const char* at) { return std::int16_t((std::uint8_t(at[0]) << 8) | std::uint8_t(at[1])); }

std::runtime_error unreadable(const QString& path)
{
    return std::runtime_error("A fonte " + path.toStdString() + " não pôde ser lida como TrueType");
}

} // namespace

std::shared_ptr<const FontFace> FontFace::of(const Font& font)
{
    static std::mutex lock;
    static QHash<QString, std::shared_ptr<const FontFace>> faces;
    // Built from the installed family, so names that resolve to the same one share a face; bold
    // upright Liberation Sans becomes "liberation sans|b-".
    const QString key =
        installedFamily(font.family).toLower() + u'|' + QChar(font.bold ? 'b' : '-') + QChar(font.italic ? 'i' : '-');
    // Held while the file loads, so two threads asking for a new face do not both load it. When
    // loading throws, nothing is cached and the next call tries again.
    const std::lock_guard guard(lock);
    if (auto it = faces.constFind(key); it != faces.constEnd())
        return *it;
    const FontFile file = installedFontFile(font);
    auto face = std::make_shared<const FontFace>(file.path, file.index, font.bold, font.italic);
    faces.insert(key, face);
    return face;
}

FontFace::FontFace(const QString& path, int index, bool bold, bool italic) : bold_(bold), italic_(italic)
{
    blob_ = hb_blob_create_from_file_or_fail(QFile::encodeName(path).constData());
    if (!blob_)
        throw unreadable(path);
    face_ = hb_face_create(blob_, unsigned(index));
    hb_blob_t* glyf = hb_face_reference_table(face_, HB_TAG('g', 'l', 'y', 'f'));
    hb_blob_t* head = hb_face_reference_table(face_, HB_TAG('h', 'e', 'a', 'd'));
    unsigned headLength = 0;
    const char* headData = hb_blob_get_data(head, &headLength);
    // An empty glyf table means there are no TrueType outlines. The head table must reach byte 44
    // because the bounding box takes four 16-bit values from offset 36.
    const bool trueType = hb_blob_get_length(glyf) > 0 && headLength >= 44;
    if (trueType)
        bbox_ = {readInt16(headData + 36), readInt16(headData + 38), readInt16(headData + 40),
                 readInt16(headData + 42)};
    hb_blob_destroy(glyf);
    hb_blob_destroy(head);
    // A constructor that throws does not run the destructor, so the handles are released here.
    if (!trueType) {
        hb_face_destroy(face_);
        hb_blob_destroy(blob_);
        throw unreadable(path);
    }
    hb_face_make_immutable(face_);
    // A new HarfBuzz font is scaled to the face's units per em, so the values read from it are
    // font units.
    font_ = hb_font_create(face_);
    hb_font_make_immutable(font_);
    unitsPerEm_ = int(hb_face_get_upem(face_));

    hb_font_extents_t extents{};
    hb_font_get_h_extents(font_, &extents);
    ascender_ = extents.ascender;
    descender_ = extents.descender;
    lineGap_ = extents.line_gap;
    hb_position_t value = 0;
    // Metrics a font lacks get estimates: with 2048 units per em the underline lies at -204 and is
    // 102 thick, and the capital height falls back to the ascender.
    capHeight_ = hb_ot_metrics_get_position(font_, HB_OT_METRICS_TAG_CAP_HEIGHT, &value) ? value : ascender_;
    underlinePosition_ =
        hb_ot_metrics_get_position(font_, HB_OT_METRICS_TAG_UNDERLINE_OFFSET, &value) ? value : -unitsPerEm_ / 10;
    underlineThickness_ =
        hb_ot_metrics_get_position(font_, HB_OT_METRICS_TAG_UNDERLINE_SIZE, &value) ? value : unitsPerEm_ / 20;
    italicAngle_ = hb_style_get_value(font_, HB_STYLE_TAG_SLANT_ANGLE);

    char name[128] = {};
    unsigned size = sizeof name;
    hb_ot_name_get_utf8(face_, HB_OT_NAME_ID_POSTSCRIPT_NAME, HB_LANGUAGE_INVALID, &size, name);
    postScriptName_ = QByteArray(name).replace(' ', "");
    if (postScriptName_.isEmpty())
        postScriptName_ = "Font";

    // Glyph 0 is the one shown for missing characters; its width fills the table first, so absent
    // characters still take up space.
    missingAdvance_ = hb_font_get_glyph_h_advance(font_, 0);
    advances_.assign(kPlane, std::uint16_t(missingAdvance_));
    present_.assign(kPlane, false);
    hb_set_t* unicodes = hb_set_create();
    hb_face_collect_unicodes(face_, unicodes);
    // The invalid value starts the walk at the first member. The set is ascending, so the loop can
    // stop at the first code point past the table.
    for (hb_codepoint_t c = HB_SET_VALUE_INVALID; hb_set_next(unicodes, &c) && c < kPlane;) {
        hb_codepoint_t glyph = 0;
        if (hb_font_get_nominal_glyph(font_, c, &glyph)) {
            advances_[c] = std::uint16_t(hb_font_get_glyph_h_advance(font_, glyph));
            present_[c] = true;
        }
    }
    hb_set_destroy(unicodes);
}

FontFace::~FontFace()
{
    hb_font_destroy(font_);
    hb_face_destroy(face_);
    hb_blob_destroy(blob_);
}

int FontFace::farAdvance(char32_t c) const
{
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(font_, c, &glyph) ? hb_font_get_glyph_h_advance(font_, glyph) : missingAdvance_;
}

bool FontFace::hasGlyph(char32_t c) const
{
    if (c < present_.size())
        return present_[c];
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(font_, c, &glyph);
}

// Finds the highest and lowest ink of the characters, relative to the baseline. A text with no
// ink, such as spaces, gives 0 and 0.
std::pair<int, int> FontFace::verticalExtent(QStringView text) const
{
    int top = 0;
    int bottom = 0;
    bool any = false;
    for (const char32_t c : text.toUcs4()) {
        hb_codepoint_t glyph = 0;
        hb_glyph_extents_t extents{};
        if (!hb_font_get_nominal_glyph(font_, c, &glyph) || !hb_font_get_glyph_extents(font_, glyph, &extents) ||
            extents.height == 0)
            continue;
        const int high = extents.y_bearing;
        // A glyph with bearing 1400 and height -1800 reaches down to -400.
        const int low = extents.y_bearing + extents.height; // height is negative, down
        // The first glyph replaces the initial zeros, since a text such as a dash may lie wholly
        // above the baseline.
        top = any ? std::max(top, high) : high;
        bottom = any ? std::min(bottom, low) : low;
        any = true;
    }
    return {top, bottom};
}

QByteArray FontFace::subset(const std::vector<char32_t>& characters) const
{
    hb_subset_input_t* input = hb_subset_input_create_or_fail();
    if (!input)
        throw std::runtime_error("Sem memória para o subconjunto da fonte");
    // This set belongs to the input and goes away with it, so it is not destroyed separately.
    hb_set_t* unicodes = hb_subset_input_unicode_set(input);
    for (char32_t c : characters)
        hb_set_add(unicodes, c);
    hb_subset_input_set_flags(input, HB_SUBSET_FLAGS_NO_HINTING);
    // Shaping tables are of no use to a PDF reader, which places glyphs by the widths.
    hb_set_t* dropped = hb_subset_input_set(input, HB_SUBSET_SETS_DROP_TABLE_TAG);
    for (hb_tag_t tag : {HB_TAG('G', 'S', 'U', 'B'), HB_TAG('G', 'P', 'O', 'S'), HB_TAG('G', 'D', 'E', 'F'),
                         HB_TAG('k', 'e', 'r', 'n'), HB_TAG('D', 'S', 'I', 'G')})
        hb_set_add(dropped, tag);
    // Glyph numbers are not retained, so those of face_ do not apply to the subset.
    hb_face_t* sub = hb_subset_or_fail(face_, input);
    hb_subset_input_destroy(input);
    if (!sub)
        throw std::runtime_error("Falha ao embutir a fonte " + postScriptName_.toStdString());
    hb_blob_t* blob = hb_face_reference_blob(sub);
    unsigned length = 0;
    const char* data = hb_blob_get_data(blob, &length);
    // Copies the bytes, because data points into the blob destroyed next.
    QByteArray bytes(data, qsizetype(length));
    hb_blob_destroy(blob);
    hb_face_destroy(sub);
    return bytes;
}

} // namespace korva::report
