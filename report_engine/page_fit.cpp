#include "report_engine/page_fit.h"

#include "report_engine/text_extent.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>

namespace korva::report {

namespace {

constexpr double kStepPt = 0.5;
constexpr double kSlackMm = 0.05;
constexpr double kGapMm = 0.5;
constexpr double kRuleMm = 0.1; // half a rule's width  // about a space of the statement's 5 pt figures

bool insideBox(const TextExtent& t) { return t.ink.width() <= t.box.width() + kSlackMm; }

// What a text must stay clear of: the other texts' glyphs, check boxes and
// images. An empty stretch of a neighbour's box is free to use.
struct Obstacles {
    std::vector<QRectF> marks; // check boxes and images
    const std::vector<TextExtent>* texts;
};

// Whether `ink` of text `self` may stand where it is: on the printable width,
// where it runs out of its box a space's width away from every other text on
// its line, over no mark.
bool isFree(const QRectF& ink, std::size_t self, const Obstacles& obstacles, const PageSetup& paper)
{
    if (ink.left() < paper.margins.left - kSlackMm || ink.right() > paper.width - paper.margins.right + kSlackMm)
        return false;
    const std::vector<TextExtent>& texts = *obstacles.texts;
    const QRectF& box = texts[self].box;
    const QRectF spaced =
        ink.adjusted(ink.left() < box.left() ? -kGapMm : 0, 0, ink.right() > box.right() ? kGapMm : 0, 0);
    for (std::size_t j = 0; j < texts.size(); ++j)
        if (j != self && inksOverlap(spaced, texts[j].ink))
            return false;
    return std::none_of(obstacles.marks.begin(), obstacles.marks.end(),
                        [&](const QRectF& mark) { return inksOverlap(ink, mark); });
}

// Whether any text of the page is wider than its box: most pages have none,
// and this look costs a sum of advances per text.
bool anyTooWide(const Page& page, const Document& document)
{
    std::unordered_map<std::uint16_t, std::pair<std::shared_ptr<const FontFace>, double>> faces;
    for (const DisplayItem& item : page.items()) {
        if (item.kind != ItemKind::Text)
            continue;
        auto it = faces.find(item.style);
        if (it == faces.end()) {
            const Font& font = document.style(item.style).font;
            auto face = FontFace::of(font);
            const double scale = mmPerUnit(*face, font);
            it = faces.emplace(item.style, std::make_pair(std::move(face), scale)).first;
        }
        const auto& [face, scale] = it->second;
        if (double(TextMeasurer::advance(*face, page.textView(item))) * scale > item.w / 100.0 + kSlackMm)
            return true;
    }
    return false;
}

} // namespace

void fitTexts(Page& page, Document& document, TextMeasurer& measurer)
{
    if (!anyTooWide(page, document))
        return;
    std::vector<TextExtent> texts = textExtents(page, document, measurer, Rows::Line);
    Obstacles obstacles{{}, &texts};
    for (const DisplayItem& item : page.items()) {
        const QRectF r = Page::rectMm(item);
        if (item.kind == ItemKind::CheckBox || item.kind == ItemKind::Image)
            obstacles.marks.push_back(r);
        else if (item.kind == ItemKind::Line && item.w == 0)
            obstacles.marks.push_back(QRectF(r.left() - kRuleMm, r.top(), 2 * kRuleMm, r.height()));
        else if (item.kind == ItemKind::Box && document.style(item.style).hasPen) {
            // A cell's sides: a text stays in its cell.
            obstacles.marks.push_back(QRectF(r.left() - kRuleMm, r.top(), 2 * kRuleMm, r.height()));
            obstacles.marks.push_back(QRectF(r.right() - kRuleMm, r.top(), 2 * kRuleMm, r.height()));
        }
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        TextExtent& t = texts[i];
        if (insideBox(t) || isFree(t.ink, i, obstacles, document.pageSetup()))
            continue;
        const DisplayItem& item = page.item(t.item);
        Style style = document.style(item.style);
        const QStringView text = page.textView(item);
        while (style.font.size - kStepPt >= kSmallestFontPt - 1e-9) {
            style.font.size -= kStepPt;
            t.ink = inkRect(t.box, measurer.width(style.font, text), measurer.inkHeight(style.font), style.align);
            if (insideBox(t) || isFree(t.ink, i, obstacles, document.pageSetup()))
                break;
        }
        page.restyle(t.item, document.styleIndex(style));
    }
}

} // namespace korva::report
