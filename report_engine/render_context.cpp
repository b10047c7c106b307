/*
 * Asks the page flow at each call, so the answer follows page breaks.
 */
#include "report_engine/render_context.h"

#include "report_engine/page_flow.h"

namespace korva::report {

Page& RenderContext::page() const { return pass_->flow->page(); }

int RenderContext::pageNumber() const { return pass_->flow->pageNumber(); }

} // namespace korva::report
