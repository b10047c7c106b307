#pragma once
// The fonts of a PDF being written: each face the pages use is a simple
// TrueType font with WinAnsiEncoding, a ToUnicode map (so that text can be
// searched and copied) and /Widths from the face's own advances, embedded at
// the end as a subset of the characters the pages used.

#include "report_engine/font_face.h"
#include "report_engine/pdf_objects.h"

#include <QStringView>

#include <bitset>
#include <memory>
#include <string>
#include <vector>

namespace korva::report {
struct Font;
}

namespace korva::report::pdf {

class FontResources {
public:
    explicit FontResources(ObjectWriter& writer) : writer_(writer) {}

    // The index of `font`'s face, its objects reserved on first use; throws
    // what FontFace::of throws.
    int use(const Font& font);
    const FontFace& face(int index) const { return *fonts_[std::size_t(index)].face; }

    // Appends `text` as a string of the font's codes, and returns its advance
    // in font units. A character WinAnsiEncoding lacks prints as '?'.
    long long appendText(int index, QStringView text, std::string& out);

    // /F0 n 0 R ... for a resource dictionary.
    void appendResources(std::string& out) const;
    // Every font's dictionary, descriptor, subset and ToUnicode map.
    void writeAll();

private:
    struct Used {
        std::shared_ptr<const FontFace> face;
        int object = 0;
        std::bitset<256> codes;
    };
    void write(const Used& font);

    ObjectWriter& writer_;
    std::vector<Used> fonts_;
    std::string encoded_;
};

} // namespace korva::report::pdf
