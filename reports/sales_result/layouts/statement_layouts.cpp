/*
 * Builds the seven statement layouts from one context and keeps them for as long as this object
 * lives. A run picks one through find, while the two writers go through the whole list, so a
 * layout's captions and currency column are up to date whichever is printed. Items are reached by
 * the names each layout reports through captionNames and currencyColumns, so those names must
 * match the ones given to its items.
 */
#include "reports/sales_result/layouts/statement_layouts.h"

#include "reports/sales_result/layouts/detailed_layout.h"
#include "reports/sales_result/layouts/returns_only_layouts.h"
#include "reports/sales_result/layouts/summarised_layout.h"
#include "reports/sales_result/layouts/summary_only_layout.h"

namespace korva {

using namespace report;

StatementLayouts::StatementLayouts(const LayoutContext& context)
{
    layouts_.push_back(std::make_unique<DetailedLayout>(context));
    layouts_.push_back(std::make_unique<SummarisedLayout>(context, summarised::Statement::ByProduct));
    layouts_.push_back(std::make_unique<SummarisedLayout>(context, summarised::Statement::ByClient));
    layouts_.push_back(std::make_unique<SummaryOnlyLayout>(context));
    layouts_.push_back(std::make_unique<ReturnsOnlyLayout>(context, ReturnsOnly::Analitico));
    layouts_.push_back(std::make_unique<ReturnsOnlyLayout>(context, ReturnsOnly::Sintetico));
    layouts_.push_back(std::make_unique<ReturnsOnlyLayout>(context, ReturnsOnly::SinteticoCliente));
}

StatementLayouts::~StatementLayouts() = default;

// The name is compared exactly, case included. The pointer stays owned by layouts_, so the caller
// must not delete it or keep it beyond this object.
StatementLayout* StatementLayouts::find(const QString& name)
{
    for (const auto& layout : layouts_)
        if (layout->name() == name)
            return layout.get();
    return nullptr;
}

void StatementLayouts::writeCaptions(const QString& empresas, const QString& linhasProduto, const QString& tabelasPreco)
{
    for (const auto& layout : layouts_) {
        Report& report = layout->report();
        const CaptionNames& names = layout->captionNames();
        report.item<Label>(names.company).setText(empresas);
        report.item<Label>(names.productLine).setText(linhasProduto);
        report.item<Label>(names.priceTable).setText(tabelasPreco);
    }
}

void StatementLayouts::showCurrencyOrPriceTable(bool exibirTabelaPreco)
{
    for (const auto& layout : layouts_) {
        Report& report = layout->report();
        // Both values of the flag write all three settings, so a run without the price table
        // undoes what an earlier one left: true gives a visible "Tabela" heading, "Preço" and
        // NUMERO_TABELA, false a hidden one, "Moeda" and CIFRA_CONVERSAO.
        for (const CurrencyColumnNames& column : layout->currencyColumns()) {
            report.item<Label>(column.tabelaHeading).setVisible(exibirTabelaPreco);
            report.item<Label>(column.heading)
                .setText(exibirTabelaPreco ? QStringLiteral("Preço") : QStringLiteral("Moeda"));
            report.item<FieldText>(column.field)
                .setField(exibirTabelaPreco ? QStringLiteral("NUMERO_TABELA") : QStringLiteral("CIFRA_CONVERSAO"));
        }
    }
}

} // namespace korva
