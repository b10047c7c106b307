#pragma once
// The page "Margem por Linha de Produto" after the pages "Comparativo" (or
// the statement's last page) and before "Conciliação", in the statement's
// page frame: per product line, and for the ten agents of the largest net
// sales, a bar of the net sale and one of the result, drawn from a zero
// axis (negative figures to its left) on one scale per section, with the
// figures and the result % beside them.

#include "report_engine/memory_data_source.h"
#include "report_engine/report.h"
#include "reports/sales_result/layouts/comparison/comparison.h"
#include "reports/sales_result/layouts/frame_only_header.h"

#include <functional>
#include <memory>
#include <vector>

namespace korva::comparison {

// How many agents the chart shows.
inline constexpr std::size_t kChartAgents = 10;

// A section of the chart: its title and its lines, in the order they print.
struct ChartSection {
    QString titulo;
    std::vector<Line> lines;
};

// The product lines by net sale, largest first, then the ten agents of the
// largest net sales; ties by key.
[[nodiscard]] std::vector<ChartSection> chartSections(const std::array<std::vector<Line>, 3>& period);

// Where a section's bars stand: a figure's bar spans from the zero axis to
// its value on a scale that fits the section's largest and smallest figures
// into the chart's width.
struct BarScale {
    double left = 0;  // the chart's left edge (mm)
    double width = 0; // the chart's width (mm)
    double axis = 0;  // the zero axis (mm)
    double perUnit = 0;

    static BarScale of(const ChartSection& section, double left, double width);
    // The bar's left edge and width for a figure.
    [[nodiscard]] std::pair<double, double> bar(const Decimal& value) const;
};

class MarginChartPage {
public:
    // `compute` gives the statement's period per grain when the page is
    // about to print. The page header's items from `headerExtrasFrom` on are
    // hidden on it.
    MarginChartPage(report::Report& layout, std::function<std::array<std::vector<Line>, 3>()> compute,
                    std::size_t headerExtrasFrom, double frameHeight);

    void setPrinted(bool printed) { page_->setVisible(printed); }
    // The sections the page last printed, its rows in their order.
    const std::vector<ChartSection>& shown() const { return shown_; }

private:
    void beforePrint();
    void placeBars();

    report::SubReport* page_ = nullptr;
    std::function<std::array<std::vector<Line>, 3>()> compute_;
    report::MemoryDataSource lines_;
    std::vector<BarScale> scales_; // by section
    std::vector<ChartSection> shown_;
    report::BoxItem* netBar_ = nullptr;
    report::BoxItem* marginBar_ = nullptr;
    report::BoxItem* axis_ = nullptr;
    FrameOnlyHeader header_;
};

} // namespace korva::comparison
