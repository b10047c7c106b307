#pragma once
// The Qt page layout of a page set-up: the paper size in the right
// orientation, no margins (the engine places everything itself).

#include "report_engine/page_setup.h"

#include <QPageLayout>

namespace korva::report {

QPageLayout pageLayoutFor(const PageSetup& setup);

} // namespace korva::report
