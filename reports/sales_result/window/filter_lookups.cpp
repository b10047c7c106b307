// The lookups of the filter fields, from their buttons and from F3: each
// focuses its field, opens its dialog and, when a record is picked, fills
// the field and runs its exit check at once.
#include "reports/sales_result/window/report_window.h"

#include "controls/numedit.h"
#include "data/helpers.h"
#include "lookup/pesquisa_global5.h"
#include "lookup/pesquisa_global5_report.h"
#include "reports/sales_result/window/panel_statements.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>

namespace korva {

bool TF_RDemonstrativoResultadoVendaFaturamento::focusField(QWidget* field)
{
    field->setFocus(Qt::OtherFocusReason);
    return focusWidget() == field; // the field that had the focus may refuse to let it go
}

void TF_RDemonstrativoResultadoVendaFaturamento::afterPick(QWidget* field)
{
    field->setFocus(Qt::OtherFocusReason);
    exitCheckOf(field)->run();
}

void TF_RDemonstrativoResultadoVendaFaturamento::lookupCode(TNumEdit* edit, const LookupStatement& s,
                                                            const std::function<void()>& onPick)
{
    if (!focusField(edit))
        return;
    const Variant picked = F_PesquisaGlobal5->Open(s.sql, s.resultField, s.defaultField, s.defaultOperator,
                                                   pgWordSearch, QString(), s.params);
    if (picked.isNull())
        return;
    if (onPick)
        onPick();
    edit->setValue(picked.toDouble());
    afterPick(edit);
}

void TF_RDemonstrativoResultadoVendaFaturamento::lookupIntoList(QPlainTextEdit* box, int key, const LookupStatement& s)
{
    if (!focusField(box))
        return;
    if (key != 0) {
        // What the box lists is left out of the lookup, through key list `key`.
        ExcluiClausulaIn(key);
        if (box->toPlainText().trimmed() == QLatin1String("0"))
            box->clear();
        for (const QString& line : box->toPlainText().split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty())
                InsereClausulaIn(key, Variant::fromString(line.trimmed()));
    }
    const Variant picked = F_PesquisaGlobal5->Open(s.sql, s.resultField, s.defaultField, s.defaultOperator,
                                                   pgWordSearch, QString(), s.params);
    if (picked.isNull())
        return;
    box->appendPlainText(picked.toString());
    afterPick(box);
}

void TF_RDemonstrativoResultadoVendaFaturamento::B_EmpresaClick() { lookupIntoList(dbeEmpresa, 0, companyLookup()); }

void TF_RDemonstrativoResultadoVendaFaturamento::B_AgenteClick() { lookupCode(dbeAgente, agentLookup()); }

void TF_RDemonstrativoResultadoVendaFaturamento::btnMatrizClick()
{
    // Only a picked head office clears the client: it may be none of its
    // branches. Cancelling leaves the client as it was.
    lookupCode(edtMatriz, headOfficeLookup(nomenclaturaRegistroExterior), [this] {
        dbeCliente->clear();
        lblCliente->setText(QStringLiteral("< Todos >"));
    });
}

void TF_RDemonstrativoResultadoVendaFaturamento::B_ClienteClick()
{
    lookupCode(dbeCliente, clientLookup(nomenclaturaRegistroExterior, edtMatriz->value() != 0, cnpjMatriz));
}

void TF_RDemonstrativoResultadoVendaFaturamento::B_PedidoClick()
{
    lookupCode(dbePedido, orderLookup(dbeAgente->value(), dbeCliente->value()));
}

void TF_RDemonstrativoResultadoVendaFaturamento::B_LinhaClick()
{
    lookupIntoList(dbeMemoLinhaProdutos, 5, productLineLookup());
}

void TF_RDemonstrativoResultadoVendaFaturamento::B_ProdutoClick()
{
    lookupCode(dbeProduto, productLookup(dbePedido->value(), vLinhaProdutos));
}

void TF_RDemonstrativoResultadoVendaFaturamento::B_AlmoxarifadoClick()
{
    if (!focusField(dbeAlmoxarifado))
        return;
    F_PesquisaGlobal5Report->parametrosPesquisa.Sql = warehouseLookupSql();
    const std::optional<QStringList> picked = F_PesquisaGlobal5Report->Open();
    if (!picked || picked->isEmpty())
        return;
    dbeAlmoxarifado->setText(picked->first());
    afterPick(dbeAlmoxarifado);
}

void TF_RDemonstrativoResultadoVendaFaturamento::B_RegiaoVendasClick() { lookupCode(edtRegiaoVendas, regionLookup()); }

void TF_RDemonstrativoResultadoVendaFaturamento::b_CategoriaPedidoClick()
{
    lookupCode(edtCategoriaPedido, orderCategoryLookup());
}

void TF_RDemonstrativoResultadoVendaFaturamento::b_TipoPedidoClick()
{
    lookupCode(edtTipoCliente, customerTypeLookup());
}

void TF_RDemonstrativoResultadoVendaFaturamento::Btn_TabelaPrecoClick()
{
    lookupIntoList(dbeTabelaPreco, 3, priceTableLookup());
}

} // namespace korva
