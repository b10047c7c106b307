// The exit checks of the filter fields: a code is looked up and its
// description shown beside it, or its message shown and the focus kept.
#include "reports/sales_result/window/report_window.h"

#include "controls/numedit.h"
#include "data/helpers.h"
#include "messages/messages.h"
#include "reports/sales_result/run/filter_records.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace korva {

namespace {

// The text beside a field whose code is 0, meaning no restriction; the two forms follow the gender
// of the Portuguese noun.
constexpr QLatin1String kTodos("<Todos>");
constexpr QLatin1String kTodas("<Todas>");

// Lenient: the code stays and the focus comes back to it. Strict: the code
// becomes 0 ("all") and the focus stays. Either way the focus does not move
// on, so no report starts on a code just reported missing.
enum class Strictness { Lenient, Strict };

// One row of settings per field, so checkCode can serve them all: where to look the code up, what
// the label shows for 0, and what to say and do when the code is missing. The members only point
// to string literals, which is what lets the rows below be constexpr.
struct CodeCheck {
    const char* table;
    const char* column;
    const char* key;
    QLatin1String zeroText;
    QStringView message;
    Strictness strictness;
};

constexpr CodeCheck kAgente{"korva_fin.representante",
                            "razao_social",
                            "codigo_representante",
                            kTodos,
                            u"O agente informado não foi encontrado!",
                            Strictness::Lenient};
constexpr CodeCheck kCliente{
    "korva_fin.cliente", "nome_fantazia", "codigo_cliente", kTodos, u"O cliente informado não foi encontrado!",
    Strictness::Lenient};
// The column read is the key itself, so this only proves that the order exists and the label
// repeats its number.
constexpr CodeCheck kPedido{
    "korva_ven.pedido", "sequencial_pedido", "sequencial_pedido", kTodos, u"O pedido informado não foi encontrado!",
    Strictness::Lenient};
constexpr CodeCheck kProduto{
    "korva_ven.produto", "descricao", "codigo_produto", kTodos, u"O produto informado não foi encontrado!",
    Strictness::Lenient};
// The zero text is empty because a warehouse is required: dbeAlmoxarifadoExit refuses 0 before
// checkCode could show it.
constexpr CodeCheck kAlmoxarifado{"korva_mat.almoxarifado",
                                  "nome",
                                  "codigo_almoxarifado",
                                  QLatin1String(),
                                  u"O almoxarifrado de custo informado não foi encontrado!",
                                  Strictness::Lenient};
// Strict: an unknown region falls back to 0 and the label returns to "<Todas>".
constexpr CodeCheck kRegiao{"KORVA_FIN.REGIAO_VENDA",           "NOME",
                            "SEQUENCIAL_REGIAO_VENDA",          kTodas,
                            u"Região de Venda não Encontrada!", Strictness::Strict};
constexpr CodeCheck kCategoria{"KORVA_VEN.CATEGORIA_PEDIDO",        "DESCRICAO",
                               "SEQUENCIAL_CATEGORIA_PEDIDO",       kTodas,
                               u"Categoria Pedido não Encontrada!", Strictness::Strict};
// Looks up by the code the user types; edtTipoClienteExit then fetches the sequence separately.
constexpr CodeCheck kTipoCliente{"KORVA_FIN.TIPO_CLIENTE",           "DESCRICAO",       "CODIGO_TIPO_CLIENTE", kTodos,
                                 u"Tipo de Cliente não Encontrado!", Strictness::Strict};

// Zero and Found both let the focus go, but they are kept apart because edtTipoClienteExit looks
// for a sequence only after Found.
enum class CodeFound { Zero, Found, Missing };

// The description of the edit's code into its label; the check's message
// when no record has it. `title` is the window's caption (lenient messages).
CodeFound checkCode(TNumEdit* edit, QLabel* label, const CodeCheck& check, const QString& title)
{
    // Code 0 is answered without a database query.
    if (edit->value() == 0) {
        label->setText(check.zeroText);
        return CodeFound::Zero;
    }
    // A null answer is taken as "not found".
    const Variant descricao = BuscaCampo(QLatin1String(check.table), QLatin1String(check.column),
                                         QLatin1String(check.key), QString(), Variant::fromDouble(edit->value()));
    if (!descricao.isNull()) {
        label->setText(descricao.toString());
        return CodeFound::Found;
    }
    // The lenient branch leaves the wrong code in place, so the next exit checks it again and the
    // user must correct it or enter 0.
    if (check.strictness == Strictness::Lenient) {
        mensagem(MessageKind::Information, check.message.toString(), title);
        label->clear();
    } else {
        mensagem(MessageKind::Warning, check.message.toString());
        // Code and label are reset together. If region 99 is missing, the edit becomes 0 and the
        // label "<Todas>"; focus stays this time, and the next exit finds 0 and lets it go.
        edit->setValue(0);
        label->setText(check.zeroText);
    }
    return CodeFound::Missing;
}

// Only a missing code holds the focus.
ExitVerdict verdict(CodeFound found) { return found == CodeFound::Missing ? ExitVerdict::Stay : ExitVerdict::Leave; }

// The lines of a list box, trimmed, blank ones left out.
QStringList listedValues(const QPlainTextEdit* box)
{
    // For example, the lines "3", an empty one and " 7 " give the list 3, 7.
    QStringList values;
    for (const QString& line : box->toPlainText().split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            values << line.trimmed();
    }
    return values;
}

// Product lines and price tables: an empty box means "all" and holds "0".
void listBoxExit(QPlainTextEdit* box, QLabel* label)
{
    const QString text = box->toPlainText().trimmed();
    // Compares the whole trimmed text, so only a lone "0" means all; "0" followed by another line
    // counts as a list. The codes themselves are not looked up here.
    if (!text.isEmpty() && text != QLatin1String("0")) {
        label->clear();
        return;
    }
    // Written only when the box is empty, so a "0" already there is not replaced.
    if (text.isEmpty())
        box->setPlainText(QStringLiteral("0"));
    label->setText(kTodas);
}

} // namespace

// Only tells empty from filled and never holds the focus. Company codes are not checked here;
// prepareRun reports an unknown one when the key lists are built.
ExitVerdict TF_RDemonstrativoResultadoVendaFaturamento::dbeEmpresaExit()
{
    lblEmpresa->setText(dbeEmpresa->toPlainText().trimmed().isEmpty() ? kTodos : QString());
    return ExitVerdict::Leave;
}

// Despite its name, this is the check of dbeAgente.
ExitVerdict TF_RDemonstrativoResultadoVendaFaturamento::NumEdit3Exit()
{
    return verdict(checkCode(dbeAgente, lblAgente, kAgente, windowTitle()));
}

// Checks dbeCliente. An unknown client keeps its code and the focus.
ExitVerdict TF_RDemonstrativoResultadoVendaFaturamento::NumEdit4Exit()
{
    return verdict(checkCode(dbeCliente, lblCliente, kCliente, windowTitle()));
}

// Label13 is the label beside the order field and receives the order number once found.
ExitVerdict TF_RDemonstrativoResultadoVendaFaturamento::dbePedidoExit()
{
    return verdict(checkCode(dbePedido, Label13, kPedido, windowTitle()));
}

// Checks dbeProduto alone; whether the product belongs to the chosen order or product lines is not
// tested here.
ExitVerdict TF_RDemonstrativoResultadoVendaFaturamento::NumEdit8Exit()
{
    return verdict(checkCode(dbeProduto, lblProduto, kProduto, windowTitle()));
}

ExitVerdict TF_RDemonstrativoResultadoVendaFaturamento::dbeAlmoxarifadoExit()
{
    // Must come before checkCode, which would accept 0 and let the focus leave.
    if (dbeAlmoxarifado->value() == 0) { // required
        mensagem(MessageKind::Warning, QStringLiteral("Informe o Almoxarifado de Custo!"), QStringLiteral("Atenção"));
        lblAlmoxarifado->clear();
        return ExitVerdict::Stay;
    }
    return verdict(checkCode(dbeAlmoxarifado, lblAlmoxarifado, kAlmoxarifado, windowTitle()));
}

// The window title is passed as for the other fields, but a strict check does not use it in its
// message.
ExitVerdict TF_RDemonstrativoResultadoVendaFaturamento::edtRegiaoVendasExit()
{
    return verdict(checkCode(edtRegiaoVendas, lblRegiaoVendas, kRegiao, windowTitle()));
}

// Strict like the region: an unknown category ends as 0 with "<Todas>" and the focus stays.
ExitVerdict TF_RDemonstrativoResultadoVendaFaturamento::edtCategoriaPedidoExit()
{
    return verdict(checkCode(edtCategoriaPedido, lblCategoriaPedido, kCategoria, windowTitle()));
}

ExitVerdict TF_RDemonstrativoResultadoVendaFaturamento::edtTipoClienteExit()
{
    // The user types the type's code; the report filters by its sequence.
    const CodeFound found = checkCode(edtTipoCliente, lblTipoCliente, kTipoCliente, windowTitle());
    // Set on every outcome, so the sequence of an earlier type never survives a zero or missing
    // code. It is also 0 when no sequence is found for the code.
    vSequencialTipoCliente = found == CodeFound::Found ? customerTypeSequence(edtTipoCliente->value()).value_or(0) : 0;
    return verdict(found);
}

// Keeps cnpjMatriz in step with the edit on each path, because B_ClienteClick passes it to the
// client lookup; a stale value would search by the previous head office.
ExitVerdict TF_RDemonstrativoResultadoVendaFaturamento::edtMatrizExit()
{
    if (edtMatriz->value() == 0) {
        txtMatriz->setText(kTodos);
        cnpjMatriz.clear();
        return ExitVerdict::Leave;
    }
    if (const std::optional<HeadOffice> matriz = findHeadOffice(edtMatriz->value())) {
        cnpjMatriz = matriz->cnpj;
        txtMatriz->setText(matriz->nome);
        return ExitVerdict::Leave;
    }
    mensagem(MessageKind::Warning, notAHeadOfficeMessage(nomenclaturaRegistroExterior));
    // Code, stored cnpj and name are all emptied, and the focus stays so another head office can
    // be entered.
    edtMatriz->clear();
    cnpjMatriz.clear();
    txtMatriz->clear();
    return ExitVerdict::Stay;
}

ExitVerdict TF_RDemonstrativoResultadoVendaFaturamento::dbeMemoLinhaProdutosExit()
{
    listBoxExit(dbeMemoLinhaProdutos, lblLinha);
    vLinhaProdutos = listedValues(dbeMemoLinhaProdutos).join(QStringLiteral(", "));
    return ExitVerdict::Leave;
}

// Unlike product lines, no joined copy is kept; the box itself holds the list.
ExitVerdict TF_RDemonstrativoResultadoVendaFaturamento::dbeTabelaPrecoExit()
{
    listBoxExit(dbeTabelaPreco, Lbl_TabelaPreco);
    return ExitVerdict::Leave;
}

} // namespace korva
