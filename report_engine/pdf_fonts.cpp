/*
 * Gathers the WinAnsi codes each face prints while pages are made, then writes one subset font per
 * face. A face gets its index and object number on first use, so resource dictionaries can refer
 * to a font that is not written yet. Encoding text marks its codes, and the subset, widths and
 * Unicode map are all built from those marks. The final writing must therefore come after the last
 * text, or later characters would be missing from the file.
 */
#include "report_engine/pdf_fonts.h"

#include "report_engine/pdf_syntax.h"
#include "report_engine/style.h"
#include "report_engine/win_ansi.h"

#include <QCryptographicHash>

namespace korva::report::pdf {

namespace {

// The PDF format counts flag bits from 1, so these are bits 6 and 7.
constexpr int kNonSymbolic = 1 << 5;
constexpr int kItalic = 1 << 6;

// Six capitals that tell this subset from others of the same face.
std::string subsetTag(const FontFace& face, const std::bitset<256>& codes)
{
    // Hashing the face name with the codes makes the tag repeatable: the same face with the same
    // codes gets the same six letters.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(face.postScriptName());
    hash.addData(QByteArray::fromStdString(codes.to_string()));
    const QByteArray digest = hash.result();
    std::string tag;
    // The cast keeps bytes above 127 positive where char is signed: 200 % 26 is 18, an 'S', while
    // a negative remainder would fall before 'A'.
    for (int i = 0; i < 6; ++i)
        tag += char('A' + std::uint8_t(digest[i]) % 26);
    return tag;
}

// Highest digit first, so 0x20AC becomes <20AC>; bits above the sixteenth are dropped.
void appendHex4(std::string& out, unsigned value)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += '<';
    for (int shift : {12, 8, 4, 0})
        out += kHex[(value >> shift) & 0xF];
    out += '>';
}

std::string toUnicodeMap(const std::bitset<256>& codes)
{
    std::string map = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                      "1 begincodespacerange\n<00> <FF>\nendcodespacerange\n";
    std::vector<int> used;
    for (int code = 0; code < 256; ++code)
        if (codes[std::size_t(code)])
            used.push_back(code);
    static constexpr char kHex[] = "0123456789ABCDEF";
    // A bfchar block may hold at most 100 entries, so 150 codes go out as blocks of 100 and 50.
    for (std::size_t from = 0; from < used.size(); from += 100) {
        const std::size_t to = std::min(used.size(), from + 100);
        appendInteger(map, (long long)(to - from));
        map += " beginbfchar\n";
        for (std::size_t i = from; i < to; ++i) {
            map += '<';
            map += kHex[used[i] >> 4];
            map += kHex[used[i] & 0xF];
            map += "> ";
            appendHex4(map, unsigned(winAnsiCharacter(std::uint8_t(used[i]))));
            map += '\n';
        }
        map += "endbfchar\n";
    }
    map += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    return map;
}

} // namespace

int FontResources::use(const Font& font)
{
    // Faces are compared by pointer, so two fonts share an entry when FontFace::of returns the
    // same object for both.
    auto face = FontFace::of(font);
    for (std::size_t i = 0; i < fonts_.size(); ++i)
        if (fonts_[i].face == face)
            return int(i);
    fonts_.push_back({std::move(face), writer_.reserve(), {}});
    return int(fonts_.size() - 1);
}

long long FontResources::appendText(int index, QStringView text, std::string& out)
{
    Used& font = fonts_[std::size_t(index)];
    encoded_.clear();
    long long advance = 0;
    for (QChar c : text) {
        // 0 means no WinAnsi code. The loop goes by UTF-16 unit, so a character stored as a
        // surrogate pair prints as two question marks.
        std::uint8_t code = winAnsiCode(c.unicode());
        if (code == 0)
            code = c == u'\t' ? ' ' : '?';
        font.codes.set(code);
        encoded_ += char(code);
        // Measured from the code, not from `c`, so a replaced character counts with the width it
        // prints with, the one /Widths gives.
        advance += font.face->advance(winAnsiCharacter(code));
    }
    appendLiteral(out, encoded_);
    return advance;
}

void FontResources::appendResources(std::string& out) const
{
    for (std::size_t i = 0; i < fonts_.size(); ++i) {
        out += "/F";
        appendInteger(out, (long long)i);
        out += ' ';
        appendInteger(out, fonts_[i].object);
        out += " 0 R ";
    }
}

void FontResources::writeAll()
{
    for (const Used& font : fonts_)
        write(font);
}

void FontResources::write(const Used& font)
{
    const FontFace& face = *font.face;
    std::vector<char32_t> characters;
    // Inverted limits, so that the first code found sets both.
    int first = 255;
    int last = 0;
    for (int code = 0; code < 256; ++code) {
        if (!font.codes[std::size_t(code)])
            continue;
        first = std::min(first, code);
        last = std::max(last, code);
        characters.push_back(winAnsiCharacter(std::uint8_t(code)));
    }
    // A face may have been used with nothing but empty strings; a lone space keeps the subset and
    // the /Widths range from being empty.
    if (characters.empty()) {
        first = last = ' ';
        characters.push_back(U' ');
    }
    // Readers look no-break space and soft hyphen up by their glyph names,
    // "space" and "hyphen".
    if (font.codes[0xA0])
        characters.push_back(U' ');
    if (font.codes[0xAD])
        characters.push_back(U'-');

    const QByteArray file = face.subset(characters);
    const int fileObject = writer_.reserve();
    // /Length1 is the font file's size before compression; the writer adds the compressed /Length
    // itself.
    std::string entries = "/Length1 ";
    appendInteger(entries, file.size());
    writer_.stream(fileObject, entries, std::string_view(file.constData(), std::size_t(file.size())));

    const int mapObject = writer_.reserve();
    writer_.stream(mapObject, {}, toUnicodeMap(font.codes));

    // PDF font metrics are in thousandths of an em: at 2048 units per em, an advance of 1024 is
    // written as 500.
    const double scale = 1000.0 / face.unitsPerEm();
    // One name for both /FontName and /BaseFont, which have to agree.
    const std::string name = subsetTag(face, font.codes) + '+' + face.postScriptName().toStdString();
    const int descriptorObject = writer_.reserve();
    std::string d = "<< /Type /FontDescriptor /FontName /" + name;
    d += " /Flags ";
    appendInteger(d, kNonSymbolic | (face.italic() ? kItalic : 0));
    d += " /FontBBox [";
    for (int v : face.boundingBox()) {
        d += ' ';
        appendNumber(d, v * scale, 0);
    }
    d += " ] /ItalicAngle ";
    appendNumber(d, face.italicAngle(), 1);
    d += " /Ascent ";
    appendNumber(d, face.ascender() * scale, 0);
    d += " /Descent ";
    appendNumber(d, face.descender() * scale, 0);
    d += " /CapHeight ";
    appendNumber(d, face.capHeight() * scale, 0);
    // Stem width is a fixed figure for each weight, not read from the face.
    d += face.bold() ? " /StemV 120 /FontWeight 700" : " /StemV 80 /FontWeight 400";
    d += " /FontFile2 ";
    appendInteger(d, fileObject);
    d += " 0 R >>";
    writer_.object(descriptorObject, d);

    std::string f = "<< /Type /Font /Subtype /TrueType /BaseFont /" + name;
    f += " /FirstChar ";
    appendInteger(f, first);
    f += " /LastChar ";
    appendInteger(f, last);
    f += " /Widths [";
    // Readers index this array by code minus /FirstChar, so unused codes in between need an entry
    // too: codes 65 and 67 give three widths, the middle one 0.
    for (int code = first; code <= last; ++code) {
        f += ' ';
        if (font.codes[std::size_t(code)])
            appendNumber(f, face.advance(winAnsiCharacter(std::uint8_t(code))) * scale, 3);
        else
            f += '0';
    }
    f += " ] /Encoding /WinAnsiEncoding /FontDescriptor ";
    appendInteger(f, descriptorObject);
    f += " 0 R /ToUnicode ";
    appendInteger(f, mapObject);
    f += " 0 R >>";
    // Fills the number reserved on first use, the one the resource dictionaries already name.
    writer_.object(font.object, f);
}

} // namespace korva::report::pdf
