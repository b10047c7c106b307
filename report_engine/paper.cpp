/*
 * Splits a set-up into the two things Qt keeps apart, an upright paper size and an orientation.
 */
#include "report_engine/paper.h"

#include <QPageSize>
#include <QSizeF>

#include <algorithm>

namespace korva::report {

QPageLayout pageLayoutFor(const PageSetup& setup)
{
    // Qt turns the size itself: 297 x 210 goes in as 210 x 297 plus Landscape, as the lying size
    // would be turned twice.
    const QSizeF portrait(std::min(setup.width, setup.height), std::max(setup.width, setup.height));
    const QPageSize size(portrait, QPageSize::Millimeter);
    const auto orientation =
        setup.orientation() == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    return QPageLayout(size, orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

} // namespace korva::report
