#pragma once
// The pages "Comparativo" after a statement's last page and before its
// reconciliation, in the statement's page frame: a sub-report at the end of
// the layout's summary, printed when the run compares the period with
// another. Per grain (product line, agent, client) each line's figures in
// both periods, their difference and the difference in percent, then the
// grain's total. The layout's column headings in its page header are left
// off these pages.

#include "report_engine/memory_data_source.h"
#include "report_engine/report.h"
#include "reports/sales_result/layouts/comparison/comparison.h"
#include "reports/sales_result/layouts/frame_only_header.h"

#include <QDate>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace korva::comparison {

// Both periods' texts ("01/01/2026 a 31/01/2026").
struct Periods {
    QString atual;
    QString anterior;
};
QString periodText(const QDate& from, const QDate& to);

// The comparison as the page's rows: fields GRAO, TITULO, LINHA, DESCRICAO,
// ROTULO, the seven figures (QUANTIDADE, PESO, VENDA_BRUTA, VENDA_LIQUIDA,
// CUSTO, MARGEM, MARGEM_PERC) and ESTILO ("periodo", "diferenca",
// "percentual", and "total..." for a grain's total).
void writeLines(const Comparison& c, const Periods& periods, report::MemoryDataSource& lines);
// The same into lines of their own.
[[nodiscard]] std::unique_ptr<report::MemoryDataSource> linesOf(const Comparison& c, const Periods& periods);
// The figures' fields and headings, and the display format a figure
// (0 to 6) of a row of that style prints with.
const QStringList& figureFields();
const QStringList& figureHeadings();
QString figureFormat(const QString& style, int figure);

class ComparisonPage {
public:
    // `compute` gives the comparison and its periods when the page is about
    // to print, or nothing when the run compares with no other period. The
    // page header's items from `headerExtrasFrom` on are hidden on it.
    ComparisonPage(report::Report& layout, std::function<std::optional<std::pair<Comparison, Periods>>()> compute,
                   std::size_t headerExtrasFrom, double frameHeight);

    // Whether the pages print with the layout (the statement's sheet takes
    // the comparison as a sheet of its own instead).
    void setPrinted(bool printed) { page_->setVisible(printed); }
    const report::MemoryDataSource& lines() const { return lines_; }
    // The comparison the pages last printed, nothing before or without one.
    const std::optional<std::pair<Comparison, Periods>>& shown() const { return shown_; }

private:
    void beforePrint();
    void styleLine();

    report::SubReport* page_ = nullptr;
    std::function<std::optional<std::pair<Comparison, Periods>>()> compute_;
    report::MemoryDataSource lines_;
    std::optional<std::pair<Comparison, Periods>> shown_;
    report::Label* periodsLabel_ = nullptr;
    FrameOnlyHeader header_;
    std::vector<report::FieldText*> figures_;
    std::vector<report::TextItem*> styled_;
};

} // namespace korva::comparison
