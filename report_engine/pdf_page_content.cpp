/*
 * Translates display items into PDF drawing operators, one page at a time, in a reused buffer.
 * Making a page resets the remembered graphics state, then sends each item to the method for its
 * kind. Colours and fonts are written when they differ from the ones last set. Consecutive texts
 * share one text object, which must be closed before a path or image is drawn. Places arrive in
 * millimetres from the top and leave in points from the bottom.
 */
#include "report_engine/pdf_page_content.h"

#include "report_engine/pdf_syntax.h"
#include "report_engine/text_measurer.h"

#include <algorithm>

namespace korva::report::pdf {

namespace {

// An inch is 72 points or 25.4 mm, so 297 mm comes to about 841.89 points.
constexpr double kPointsPerMm = 72.0 / 25.4;

void appendColor(std::string& out, QRgb rgb, const char* op)
{
    // Channels go from 0-255 to 0-1: 128 is written as 0.502.
    appendNumber(out, qRed(rgb) / 255.0, 3);
    out += ' ';
    appendNumber(out, qGreen(rgb) / 255.0, 3);
    out += ' ';
    appendNumber(out, qBlue(rgb) / 255.0, 3);
    out += op;
}

// Qt's dash patterns, in pen widths.
const char* dashPattern(Qt::PenStyle style)
{
    // Keep each figure to a single digit, as stroke scales the pattern character by character.
    switch (style) {
    case Qt::DashLine: return "[4 2]";
    case Qt::DotLine: return "[1 2]";
    case Qt::DashDotLine: return "[4 2 1 2]";
    case Qt::DashDotDotLine: return "[4 2 1 2 1 2]";
    default: return "[]";
    }
}

} // namespace

PageContent::PageContent(const Document& document, FontResources& fonts, ImageResources& images)
    : document_(document), fonts_(fonts), images_(images), pageHeightMm_(document.pageSetup().height)
{
}

const std::string& PageContent::make(const Page& page)
{
    // Each content stream starts from PDF's defaults, so nothing may be remembered from the page
    // before. Black is the default colour and needs no operator; -1 matches no real font, width or
    // dash, so the first of each is written. The fonts found for styles are kept, their indexes
    // being good for the whole file.
    out_.clear();
    inText_ = false;
    font_ = -1;
    fill_ = qRgb(0, 0, 0);
    strokeColor_ = qRgb(0, 0, 0);
    lineWidth_ = -1;
    dash_ = -1;
    // Butt caps and mitred joins; checkBox changes the join for its tick and sets it back.
    out_ += "0 J 0 j\n";
    for (const DisplayItem& item : page.items()) {
        switch (item.kind) {
        case ItemKind::Text: text(page, item); break;
        case ItemKind::Line: line(item); break;
        case ItemKind::Box: box(item); break;
        case ItemKind::Image: image(item); break;
        case ItemKind::CheckBox: checkBox(item); break;
        }
    }
    endText();
    return out_;
}

void PageContent::point(double xMm, double yMm)
{
    appendNumber(out_, xMm * kPointsPerMm);
    out_ += ' ';
    // 20 mm down a page 210 high is 190 mm from the bottom, about 538.58 points.
    appendNumber(out_, (pageHeightMm_ - yMm) * kPointsPerMm);
    out_ += ' ';
}

void PageContent::rect(double xMm, double yMm, double wMm, double hMm)
{
    // PDF rectangles grow upwards from the lower left corner, hence the bottom edge.
    point(xMm, yMm + hMm);
    appendNumber(out_, wMm * kPointsPerMm);
    out_ += ' ';
    appendNumber(out_, hMm * kPointsPerMm);
    out_ += " re ";
}

void PageContent::endText()
{
    if (inText_)
        out_ += "ET\n";
    inText_ = false;
}

void PageContent::fillColor(const QColor& color)
{
    const QRgb rgb = color.rgb();
    // QColor::rgb and qRgb both set alpha to 255, so this compares the colour alone.
    if (rgb == fill_)
        return;
    fill_ = rgb;
    appendColor(out_, rgb, " rg\n");
}

bool PageContent::stroke(const Style& style)
{
    if (!style.hasPen || style.pen.style == Qt::NoPen)
        return false;
    const QRgb rgb = style.pen.color.rgb();
    if (rgb != strokeColor_) {
        strokeColor_ = rgb;
        appendColor(out_, rgb, " RG\n");
    }
    if (style.pen.width != lineWidth_) {
        lineWidth_ = style.pen.width;
        appendNumber(out_, lineWidth_, 3);
        out_ += " w\n";
    }
    if (int(style.pen.style) != dash_) {
        dash_ = int(style.pen.style);
        std::string pattern = dashPattern(style.pen.style);
        // With a pen of 0.5 the figures 4 and 2 become 2 and 1. A width of 0 keeps them unscaled,
        // as a dash array of zeros is not valid.
        if (pattern != "[]" && lineWidth_ > 0) {
            // Scaled by the pen width, as Qt does.
            std::string scaled = "[";
            for (char c : pattern)
                if (c >= '0' && c <= '9') {
                    appendNumber(scaled, (c - '0') * lineWidth_, 3);
                    scaled += ' ';
                }
            pattern = scaled + "]";
        }
        out_ += pattern;
        out_ += " 0 d\n";
    }
    return true;
}

int PageContent::fontOf(std::uint16_t style)
{
    if (style >= fontOfStyle_.size())
        fontOfStyle_.resize(std::size_t(style) + 1, -1);
    // Taken after the resize, which may move the elements and leave an earlier reference dangling.
    int& font = fontOfStyle_[style];
    if (font < 0)
        font = fonts_.use(document_.style(style).font);
    return font;
}

void PageContent::text(const Page& page, const DisplayItem& item)
{
    const Style& style = document_.style(item.style);
    const int font = fontOf(item.style);
    const FontFace& face = fonts_.face(font);
    encoded_.clear();
    const QString content = page.text(item);
    const double unit = mmPerUnit(face, style.font);
    // Encoded before it is placed, since right and centred texts need the width first.
    const double width = double(fonts_.appendText(font, content, encoded_)) * unit;
    const QRectF r = Page::rectMm(item);
    // Text wider than its box sticks out: centred, 50 mm in a box of 40 starts 5 mm left of it.
    const double x = style.align == Align::Right    ? r.right() - width
                     : style.align == Align::Center ? r.left() + (r.width() - width) / 2
                                                    : r.left();
    // PDF places text by its baseline, one ascender below the top of the box.
    const double baseline = r.top() + face.ascender() * unit;

    if (!inText_) {
        out_ += "BT\n";
        inText_ = true;
    }
    fillColor(style.font.color);
    // With font_ at -1 the first text of a page writes its font, even if the size equals the last
    // one used.
    if (font != font_ || style.font.size != fontSize_) {
        font_ = font;
        fontSize_ = style.font.size;
        out_ += "/F";
        appendInteger(out_, font);
        out_ += ' ';
        appendNumber(out_, fontSize_, 3);
        out_ += " Tf\n";
    }
    // Tm sets an absolute place, so a text does not depend on where the one before it ended.
    out_ += "1 0 0 1 ";
    point(x, baseline);
    out_ += "Tm ";
    out_ += encoded_;
    out_ += " Tj\n";
    if (style.font.underline) {
        // Paths are not allowed inside a text object. The bar takes the text's colour, which is
        // still the current fill.
        endText();
        const double thickness = face.underlineThickness() * unit;
        // y grows downwards here, so a negative underline position puts the bar below the
        // baseline; half the thickness centres it there.
        rect(x, baseline - face.underlinePosition() * unit - thickness / 2, width, thickness);
        out_ += "f\n";
    }
}

void PageContent::line(const DisplayItem& item)
{
    if (!stroke(document_.style(item.style)))
        return;
    endText();
    const QRectF r = Page::rectMm(item);
    point(r.left(), r.top());
    out_ += "m ";
    point(r.right(), r.bottom());
    out_ += "l S\n";
}

void PageContent::box(const DisplayItem& item)
{
    const Style& style = document_.style(item.style);
    const bool filled = style.fill.isValid() && style.fill.alpha() > 0;
    endText();
    // Colours and pen come before the rectangle, as PDF allows no such operators between a path
    // and its painting.
    if (filled)
        fillColor(style.fill);
    const bool stroked = stroke(style);
    if (!filled && !stroked)
        return;
    const QRectF r = Page::rectMm(item);
    rect(r.left(), r.top(), r.width(), r.height());
    // B fills first and strokes after, so the outline stays whole.
    out_ += filled && stroked ? "B\n" : filled ? "f\n" : "S\n";
}

void PageContent::checkBox(const DisplayItem& item)
{
    if (!stroke(document_.style(item.style)))
        return;
    endText();
    const QRectF r = Page::rectMm(item);
    // The largest square that fits, at the left and centred in height: a box 4 wide and 10 high
    // gives a side of 4, 3 mm below its top.
    const double side = std::min(r.width(), r.height());
    const double left = r.left();
    const double top = r.top() + (r.height() - side) / 2;
    rect(left, top, side, side);
    out_ += "S\n";
    if (item.checked) {
        // Bevelled joins for the tick's corner, then back to the mitred ones set at the page's
        // start.
        out_ += "2 j ";
        point(left + side * 0.2, top + side * 0.55);
        out_ += "m ";
        point(left + side * 0.42, top + side * 0.78);
        out_ += "l ";
        point(left + side * 0.82, top + side * 0.22);
        out_ += "l S 0 j\n";
    }
}

void PageContent::image(const DisplayItem& item)
{
    endText();
    const int resource = images_.use(item.payload, document_.image(item.payload));
    const QRectF r = Page::rectMm(item);
    // An image fills a unit square, so the matrix scales it to the box in points and moves its
    // lower left corner into place. q and Q keep that matrix from later items.
    out_ += "q ";
    appendNumber(out_, r.width() * kPointsPerMm);
    out_ += " 0 0 ";
    appendNumber(out_, r.height() * kPointsPerMm);
    out_ += ' ';
    point(r.left(), r.bottom());
    out_ += "cm /Im";
    appendInteger(out_, resource);
    out_ += " Do Q\n";
}

} // namespace korva::report::pdf
