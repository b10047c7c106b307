#pragma once
// The columns of a returns and bonus-sales list, written once: the detailed
// statement's returns block of each date and the three returns-only layouts
// print the same columns, each at its own places and in its own wording.

#include "reports/sales_result/layouts/column_headings.h"

#include <array>

namespace korva {

enum class ReturnsWording {
    Block,     // the detailed statement's block: "Despesas"/"Acessórias", "Valor Total"/"Líquida"/"Venda"
    Analytic,  // ppReportDevAnalitico
    ByProduct, // ppReportDevSintetico: "Bruta" alone, "Custo" above "Unitário" and "Total"
    ByClient,  // ppReportDevSinteticoCliente: "Custo" above "Unitário" and "Total"
    // The summarised statements' blocks: "Despesas"/"Acessórias", "Custo"
    // above "Unitário" and "Total".
    SummarisedByProduct,
    SummarisedByClient,
};

constexpr int kReturnsColumns = 17;

// Where and how one layout prints the columns.
struct ReturnsLook {
    ReturnsWording wording;
    // Left edges: product code, description, quantity, weight, average
    // weight, currency, price, gross sale, freight, commission, ICMS,
    // PIS/COFINS, ST/IPI, accessory expenses, net sale, unit cost, total cost.
    std::array<double, kReturnsColumns> lefts;
    QString quantityFormat;      // detail lines and group sums
    QString totalQuantityFormat; // the sums over the whole list
    report::Font headingFont;
    bool smallTaxHeadings;                                 // "PIS/COFINS", "ST/IPI", "Acréscimo" in Arial 6 bold
    report::Font codeFont = report::Font::arial(5);        // the detail's product code
    report::Font descriptionFont = report::Font::arial(5); // and description
};

[[nodiscard]] const ReturnsLook& returnsLook(ReturnsWording wording);

// The run's names of the currency column's items in one layout.
struct CurrencyColumnNames {
    QString tabelaHeading; // "Tabela", shown with the price-table option
    QString heading;       // "Moeda" or "Preço"
    QString field;         // CIFRA_CONVERSAO or NUMERO_TABELA
};

class ReturnsColumns {
public:
    explicit ReturnsColumns(const ReturnsLook& look);

    void addHeadings(report::Band& band, const HeadingRows& rows, const CurrencyColumnNames& names) const;
    void addDetail(report::Band& detail, const CurrencyColumnNames& names) const;
    // The sums of the lines of the band's group (or of the whole list in a
    // summary): quantity, weight, the mean of the average weights, the
    // amounts, the net sale (VENDA_LIQUIDA), the total cost.
    enum class SumFormats { Detail, Totals };
    void addSums(report::Band& band, double top, const report::Font& font, SumFormats formats) const;
    // The source's own period totals (QUANTIDADE_GERAL ...) under the columns.
    void addPeriodTotals(report::Band& band, double top, const report::Font& font) const;

    // The quantity column's left edge: total captions end before it.
    [[nodiscard]] double quantityLeft() const { return spots_[2].left; }

private:
    struct Spot {
        double left;
        double width;
    };
    const ReturnsLook& look_;
    std::array<Spot, kReturnsColumns> spots_;
};

} // namespace korva
