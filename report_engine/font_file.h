#pragma once
// Where the installed face of a layout's font lives, as fontconfig finds it.

#include <QString>

namespace korva::report {

struct Font;

struct FontFile {
    QString path;
    int index = 0; // face within a collection
};

// The file of `font`'s installed family (Arial is Liberation Sans) in its
// weight and slant. Throws MissingFont (font_check.h) when that family,
// weight or slant is not installed: another face would print other widths.
FontFile installedFontFile(const Font& font);

} // namespace korva::report
