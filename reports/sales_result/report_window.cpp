/*
 * Sets up the statement window on top of the general print form and supplies its translation
 * table.
 */
#include "reports/sales_result/report_window.h"

namespace korva {

TF_RDemonstrativoResultadoVendaFaturamento* F_RDemonstrativoResultadoVendaFaturamento = nullptr;

TF_RDemonstrativoResultadoVendaFaturamento::TF_RDemonstrativoResultadoVendaFaturamento(QWidget* parent)
    : TF_Print_Form5(parent)
{
    setObjectName(QStringLiteral("F_RDemonstrativoResultadoVendaFaturamento"));
    setWindowTitle(QStringLiteral("Demonstrativo de Resultado de Vendas"));
    resize(682, 648);
}

const TranslationTable& TF_RDemonstrativoResultadoVendaFaturamento::translations() const
{
    // Built on the first call and kept for the program's life, because callers receive a
    // reference. Its rows are those of the base print form.
    static const TranslationTable table = [] {
        TranslationTable t;
        t.add(printForm5TranslationRows());
        return t;
    }();
    return table;
}

} // namespace korva
