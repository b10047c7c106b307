#pragma once
// The page "Conciliação" after a statement's last page, in the statement's
// page frame: a sub-report at the end of the layout's summary that starts a
// page of its own and prints the reconciliation as lines. The layout's
// column headings in its page header are left off that page.

#include "report_engine/memory_data_source.h"
#include "report_engine/report.h"
#include "reports/sales_result/layouts/frame_only_header.h"
#include "reports/sales_result/layouts/reconciliation/reconciliation.h"

#include <functional>
#include <memory>
#include <vector>

namespace korva::reconciliation {

// The reconciliation as the page's lines (one row each): the fields
// TEXTO, COMPONENTE, CONTAGEM, VALOR, DETALHE, ORIGEM and ESTILO ("secao",
// "titulo", "linha", "componente", "residuo", "diferenca" in bold).
void writeLines(const Reconciliation& r, report::MemoryDataSource& lines);
// The same into lines of their own.
[[nodiscard]] std::unique_ptr<report::MemoryDataSource> linesOf(const Reconciliation& r);

class ReconciliationPage {
public:
    // `compute` gives the reconciliation when the page is about to print.
    // The page header's items from `headerExtrasFrom` on are hidden on it.
    ReconciliationPage(report::Report& layout, std::function<Reconciliation()> compute, std::size_t headerExtrasFrom,
                       double frameHeight);

    // At each pass's start: the page header as the statement's pages have it.
    void restoreHeader() { header_.restore(); }
    // Whether the page prints with the layout (the statement's sheet takes it
    // as rows of its own instead).
    void setPrinted(bool printed);

    const report::MemoryDataSource& lines() const { return lines_; }

private:
    void beforePrint();
    void styleLine();

    report::SubReport* page_ = nullptr;
    std::function<Reconciliation()> compute_;
    report::MemoryDataSource lines_;
    FrameOnlyHeader header_;
    std::vector<report::TextItem*> styled_;
};

// Adds the page at the end of `layout`'s summary.
[[nodiscard]] std::unique_ptr<ReconciliationPage> addReconciliationPage(report::Report& layout,
                                                                        std::function<Reconciliation()> compute,
                                                                        std::size_t headerExtrasFrom,
                                                                        double frameHeight = 50.3);

} // namespace korva::reconciliation
