#pragma once
// The statement's layouts, made once for a window and kept for its later
// runs, and what the run writes into every one of them whichever is
// printed: the filter captions and the currency or price-table column.

#include "reports/sales_result/layouts/statement_layout.h"

#include <memory>
#include <vector>

namespace korva {

class StatementLayouts {
public:
    explicit StatementLayouts(const LayoutContext& context);
    ~StatementLayouts();

    // The layout of that name (PPR_ResultadoVenda, ppReportDevAnalitico...);
    // null when there is none.
    [[nodiscard]] StatementLayout* find(const QString& name);
    const std::vector<std::unique_ptr<StatementLayout>>& all() const { return layouts_; }

    // The company, product-line and price-table captions into every layout.
    void writeCaptions(const QString& empresas, const QString& linhasProduto, const QString& tabelasPreco);
    // Every currency column back to the currency (CIFRA_CONVERSAO under
    // "Moeda", "Tabela" hidden), then, with the price-table option, to the
    // price table (NUMERO_TABELA under "Tabela" / "Preço").
    void showCurrencyOrPriceTable(bool exibirTabelaPreco);

private:
    std::vector<std::unique_ptr<StatementLayout>> layouts_;
};

} // namespace korva
