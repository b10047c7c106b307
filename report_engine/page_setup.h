/*
 * Plain value types for a sheet and its margins, usable at compile time. Orientation and printable
 * area are worked out from the stored sizes at each call, so they follow later changes to the
 * fields.
 */
#pragma once
// Paper and margins in millimetres.

namespace korva::report {

enum class Orientation { Portrait, Landscape };

struct Margins {
    double left = 6.35;
    double top = 6.35;
    double right = 6.35;
    double bottom = 6.35;
};

struct PageSetup {
    // Paper as it lies: a landscape A4 is 297 wide and 210 high.
    double width = 297.0;
    double height = 210.0;
    Margins margins;

    static constexpr PageSetup a4(Orientation orientation, Margins margins = {});
    constexpr Orientation orientation() const
    {
        // A square sheet counts as portrait.
        return width > height ? Orientation::Landscape : Orientation::Portrait;
    }
    // 297 less 6.35 on both sides leaves 284.3; margins wider than the paper give a negative
    // width.
    constexpr double printableWidth() const { return width - margins.left - margins.right; }
    constexpr double printableHeight() const { return height - margins.top - margins.bottom; }
};

constexpr PageSetup PageSetup::a4(Orientation orientation, Margins margins)
{
    PageSetup p;
    p.width = orientation == Orientation::Landscape ? 297.0 : 210.0;
    p.height = orientation == Orientation::Landscape ? 210.0 : 297.0;
    p.margins = margins;
    return p;
}

} // namespace korva::report
