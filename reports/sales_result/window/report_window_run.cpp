// "&Visualiza" and "&Imprime": the window's filters handed to the run, its
// messages shown, its statements waited for behind a progress window.
#include "reports/sales_result/window/report_window.h"

#include "controls/date_edit.h"
#include "controls/numedit.h"
#include "controls/radio_group.h"
#include "messages/messages.h"
#include "forms/progress_dialog.h"
#include "messages/silent_abort.h"

#include <QCheckBox>
#include <QPlainTextEdit>

namespace korva {

namespace {

// An emptied field and an impossible date such as 31/02/2026 both give an invalid date(), so the
// mask is tested first: the former becomes DateEntry::empty(), the latter goes on as an entry
// holding an invalid QDate.
DateEntry dateEntry(const DateEdit* edit)
{
    if (edit->isEmptyMask())
        return DateEntry::empty();
    return DateEntry::of(edit->date()); // the editor's own validation
}

MessageKind messageKind(NoticeKind kind)
{
    switch (kind) {
    case NoticeKind::Information: return MessageKind::Information;
    case NoticeKind::Warning: return MessageKind::Warning;
    case NoticeKind::Error: return MessageKind::Error;
    }
    // Reached only by a value outside the three enumerators; the switch has no default, so a
    // compiler can still point out a NoticeKind added later.
    return MessageKind::Information;
}

} // namespace

// Takes a snapshot of the controls and changes nothing in the window; an edit made afterwards does
// not reach a request already built.
StatementRequest TF_RDemonstrativoResultadoVendaFaturamento::readFilters() const
{
    StatementRequest r;
    r.dataInicial = dateEntry(cxDataInicial);
    r.dataFinal = dateEntry(cxDataFinal);
    r.almoxarifado = codeOf(dbeAlmoxarifado->value());
    r.agente = codeOf(dbeAgente->value());
    r.cliente = codeOf(dbeCliente->value());
    r.pedido = codeOf(dbePedido->value());
    r.produto = codeOf(dbeProduto->value());
    r.regiaoVendas = codeOf(edtRegiaoVendas->value());
    r.categoriaPedido = codeOf(edtCategoriaPedido->value());
    // Two filters come from members beside the controls: the customer type's sequence here, not
    // the code typed in edtTipoCliente, and the head office's registration below, where empty
    // means none. Whatever changes those fields must keep the members in step.
    r.vSequencialTipoCliente = codeOf(vSequencialTipoCliente);
    r.cnpjMatriz = cnpjMatriz;
    r.empresas = dbeEmpresa->toPlainText();
    r.linhasProduto = dbeMemoLinhaProdutos->toPlainText();
    r.tabelasPreco = dbeTabelaPreco->toPlainText();
    // The option groups go over as bare item indexes, so reordering a group's items changes what
    // the run is asked for.
    r.tipoRelatorio = rdgTipoRel->itemIndex();
    r.vendas = rdjVendas->itemIndex();
    r.quebraMotivoDevolucao = ckbQuebraMotivoDevolucao->isChecked();
    r.exibirTabelaPreco = CkBExibiTabelaPreco->isChecked();
    r.moeda = rgMoeda->itemIndex();
    r.filtrarMoeda = codeOf(edtFiltrarMoeda->value());
    r.converterPara = codeOf(edtConverterPara->value());
    r.converterParaModo = rgConverterPara->itemIndex();
    r.dataCotacao = dateEntry(edtDataCotacao);
    r.valorCotacao = edtValorCotacao->value();
    r.comparacao = rgComparar->itemIndex();
    r.compararInicial = dateEntry(cxCompararInicial);
    r.compararFinal = dateEntry(cxCompararFinal);
    return r;
}

// The focus moves only after mensagem has returned; a notice that names neither field leaves it
// where it was.
void TF_RDemonstrativoResultadoVendaFaturamento::showNotice(const RunNotice& notice)
{
    mensagem(messageKind(notice.kind), notice.text, notice.title);
    if (notice.focus == NoticeField::Empresa)
        dbeEmpresa->setFocus(Qt::OtherFocusReason);
    else if (notice.focus == NoticeField::TabelaPreco)
        dbeTabelaPreco->setFocus(Qt::OtherFocusReason);
}

// Reads the filters once, runs the statement behind the progress window, and prints or previews
// only when rows were found. The run leaves its results in run_, which printOrPreview then reads.
void TF_RDemonstrativoResultadoVendaFaturamento::B_VisualizaClick(QObject* sender)
{
    TF_Print_Form5::B_VisualizaClick(sender);
    const StatementRequest request = readFilters();
    ProgressDialog progress(this);
    // Both callbacks hold progress by reference, so feedback must not outlive this call. Notices
    // are shown with the progress window hidden, so that it does not cover them.
    const RunFeedback feedback{
        [this, &progress](const RunNotice& notice) { progress.whileHidden([&] { showNotice(notice); }); },
        [&progress](const QString& step) { progress.setStep(step); },
    };
    bool found = false;
    progress.run([&] { found = runStatement(queries_, request, run_, feedback); });
    // The exception leaves the handler here, so printOrPreview is never entered with a run that
    // found nothing.
    if (!found)
        throw SilentAbort();
    printOrPreview(sender);
}

void TF_RDemonstrativoResultadoVendaFaturamento::B_ImprimeClick(QObject* sender)
{
    // One handler for both buttons; the sender tells printer from preview.
    B_VisualizaClick(sender);
}

} // namespace korva
