/*
 * Answers page questions by asking the page flow of the running pass.
 */
#include "report/render_context.h"

#include "report/page_flow.h"

namespace korva::report {

Page& RenderContext::page() const { return pass_->flow->page(); }

int RenderContext::pageNumber() const { return pass_->flow->pageNumber(); }

} // namespace korva::report
