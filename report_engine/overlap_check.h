#pragma once
// A debug check of every page a generation makes: two texts whose glyphs
// overlap fail the generation. Tests turn it on (KORVA_CHECK_OVERLAP=1 in
// the environment, or setOverlapCheck); off, it costs one test per page.

#include "report_engine/display_list.h"
#include "report_engine/text_measurer.h"

#include <stdexcept>

namespace korva::report {

class OverlappingText : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

bool overlapCheckOn();
void setOverlapCheck(bool on);

// Throws OverlappingText naming the page and both texts.
void checkOverlap(const Page& page, const Document& document, TextMeasurer& measurer);

} // namespace korva::report
