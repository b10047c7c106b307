#pragma once
// A TrueType face read with HarfBuzz: the metrics the engine measures text
// with are those the PDF device embeds, so that a text fits, wraps and
// aligns in the file exactly where the layout put it. Faces are loaded once
// per process and never change afterwards, so threads may share them.

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

struct hb_blob_t;
struct hb_face_t;
struct hb_font_t;

namespace korva::report {

struct Font;

class FontFace {
public:
    // The face of `font`'s family, weight and slant (size and colour do not
    // matter). Throws std::runtime_error when it is not installed or has no
    // TrueType outlines.
    static std::shared_ptr<const FontFace> of(const Font& font);

    FontFace(const QString& path, int index, bool bold, bool italic);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Font units (unitsPerEm to the em); vertical values up from the baseline.
    int unitsPerEm() const { return unitsPerEm_; }
    int ascender() const { return ascender_; }
    int descender() const { return descender_; } // below the baseline, negative
    int lineGap() const { return lineGap_; }
    int capHeight() const { return capHeight_; }
    int underlinePosition() const { return underlinePosition_; }
    int underlineThickness() const { return underlineThickness_; }
    double italicAngle() const { return italicAngle_; }
    const std::array<int, 4>& boundingBox() const { return bbox_; } // xMin, yMin, xMax, yMax
    bool bold() const { return bold_; }
    bool italic() const { return italic_; }
    const QByteArray& postScriptName() const { return postScriptName_; }

    // Advance of `c` without kerning; a character the face lacks measures as
    // its missing-glyph box.
    int advance(char32_t c) const { return c < advances_.size() ? advances_[c] : farAdvance(c); }
    bool hasGlyph(char32_t c) const;
    // The highest and lowest points of the glyphs of `text`, up from the
    // baseline ({0, 0} for blanks only).
    std::pair<int, int> verticalExtent(QStringView text) const;

    // A TrueType font with only the glyphs of `characters` (and .notdef),
    // their cmap entries, no hinting. Throws std::runtime_error on failure.
    QByteArray subset(const std::vector<char32_t>& characters) const;

private:
    int farAdvance(char32_t c) const;

    hb_blob_t* blob_ = nullptr;
    hb_face_t* face_ = nullptr;
    hb_font_t* font_ = nullptr;
    int unitsPerEm_ = 1000;
    int ascender_ = 0;
    int descender_ = 0;
    int lineGap_ = 0;
    int capHeight_ = 0;
    int underlinePosition_ = 0;
    int underlineThickness_ = 0;
    double italicAngle_ = 0;
    std::array<int, 4> bbox_{};
    bool bold_;
    bool italic_;
    QByteArray postScriptName_;
    int missingAdvance_ = 0;
    std::vector<std::uint16_t> advances_; // the Basic Multilingual Plane
    std::vector<bool> present_;
};

} // namespace korva::report
