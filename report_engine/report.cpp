/*
 * Puts the page header and footer around the bands of a section, and holds the settings and
 * variables that a generation reads. generate runs a whole generation and returns its document.
 */
#include "report_engine/report.h"

#include "report_engine/generation.h"

#include <stdexcept>

namespace korva::report {

Report::Report(const PageSetup& setup) : setup_(setup), pageHeader_(this, nullptr), pageFooter_(this, nullptr) {}

void Report::setPasses(int passes)
{
    if (passes != 1 && passes != 2)
        throw std::invalid_argument("Um relatório é gerado em uma ou duas passadas");
    passes_ = passes;
}

// Lower-cased here and in variable(), so "Total" and "TOTAL" are one entry and the last value set
// wins.
void Report::setVariable(const QString& name, const Value& value) { variables_.insert(name.toLower(), value); }

Value Report::variable(QStringView name) const { return variables_.value(name.toString().toLower()); }

std::shared_ptr<Document> Report::generate()
{
    Generation generation(*this);
    generation.runToEnd();
    return generation.document();
}

std::vector<Band*> Report::bands()
{
    std::vector<Band*> out{&pageHeader_};
    // The qualified call matters: a plain bands() would call this override again without end.
    for (Band* band : Section::bands())
        out.push_back(band);
    out.push_back(&pageFooter_);
    return out;
}

} // namespace korva::report
