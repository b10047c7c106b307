/*
 * Turns a request into the filters the queries use, or into the first message that refuses it. The
 * checks run from warehouse to period, compared period and currency, and each one returns early,
 * so later lookups are not made after a refusal. Only when all have passed are the filters
 * written. The comparison check can also be called by itself.
 */
#include "reports/sales_result/run/filter_checks.h"

#include "data/helpers.h"
#include "reports/sales_result/run/comparison_period.h"

namespace korva {

namespace {

RunNotice information(const QString& text) { return {NoticeKind::Information, text}; }

// Code 0 is looked up like any other, so the warehouse has no "all" value here: it must be on
// file.
bool warehouseExists(double code)
{
    return !BuscaCampo(QStringLiteral("korva_mat.almoxarifado"), QStringLiteral("nome"),
                       QStringLiteral("codigo_almoxarifado"), QString(), Variant::fromDouble(code))
                .isNull();
}

bool currencyExists(double code)
{
    // Codes of 0 or less are refused without a lookup, so a currency left at 0 fails the check.
    return code > 0 && !BuscaCampo(QStringLiteral("KORVA_FIN.INDICE"), QStringLiteral("DESCRICAO"),
                                   QStringLiteral("CODIGO_INDICE"), QString(), Variant::fromDouble(code))
                            .isNull();
}

// The period: both dates given, both real days (checked before they are
// compared), in order.
std::optional<RunNotice> checkPeriod(const DateEntry& inicial, const DateEntry& final)
{
    using State = DateEntry::State;
    // Emptiness is tested first, so one empty and one malformed date give the "necessário
    // informar" message.
    if (inicial.state == State::Empty || final.state == State::Empty)
        return information(QStringLiteral("É necessário informar um período válido!"));
    if (inicial.state != State::Valid || final.state != State::Valid)
        return information(QStringLiteral("Período não informado corretamente!"));
    // Equal dates pass: a period may be a single day.
    if (final.date < inicial.date)
        return information(QStringLiteral("Data Inicial não pode ser maior que Data Final!"));
    return std::nullopt;
}

// The currency of the mode in force must be on file; a conversion also
// needs the quote it uses: the day's date or a typed rate above 0.
std::optional<RunNotice> checkCurrency(const StatementRequest& r)
{
    const bool converte = r.moeda == 1;
    // Only the currency of the chosen mode is checked; a wrong code in the other field does not
    // stop the run.
    if (!currencyExists(double(converte ? r.converterPara : r.filtrarMoeda)))
        return information(QStringLiteral("ATENÇÃO! Moeda não informado corretamente!"));
    if (converte && r.converterParaModo == 0 && r.dataCotacao.state != DateEntry::State::Valid)
        return information(QStringLiteral("ATENÇÃO! Data da cotação não informada corretamente!"));
    // Written as a negated comparison so that NaN is refused along with 0 and negative rates.
    if (converte && r.converterParaModo == 1 && !(r.valorCotacao > 0))
        return information(QStringLiteral("ATENÇÃO! Valor da cotação não informado corretamente!"));
    return std::nullopt;
}

} // namespace

std::optional<RunNotice> checkComparison(const StatementRequest& r)
{
    // For the other choices the typed dates are ignored, even when they are malformed.
    if (Comparacao(r.comparacao) != Comparacao::OutroPeriodo)
        return std::nullopt;
    return checkPeriod(r.compararInicial, r.compararFinal);
}

std::optional<RunNotice> checkFilters(const StatementRequest& r, ReportFilters& f)
{
    if (!warehouseExists(double(r.almoxarifado)))
        return RunNotice{NoticeKind::Warning, QStringLiteral("Almoxarifado de Custo Inválido!"),
                         QStringLiteral("Atenção")};
    if (auto refusal = checkPeriod(r.dataInicial, r.dataFinal))
        return refusal;
    if (auto refusal = checkComparison(r))
        return refusal;
    if (auto refusal = checkCurrency(r))
        return refusal;

    // Starts from defaults so nothing from an earlier run stays behind. Up to this point the
    // caller's filters are untouched, so a refusal leaves them as they were.
    f = ReportFilters{};
    f.dataInicial = r.dataInicial.date;
    f.dataFinal = r.dataFinal.date;
    // The queries bind codes as they always have: as numbers.
    f.codigoAlmoxarifado = double(r.almoxarifado);
    f.codigoRepresentante = double(r.agente);
    f.codigoCliente = double(r.cliente);
    f.sequencialPedido = double(r.pedido);
    f.codigoProduto = double(r.produto);
    f.sequencialRegiaoVenda = double(r.regiaoVendas);
    f.categoriaPedido = double(r.categoriaPedido);
    f.vSequencialTipoCliente = double(r.vSequencialTipoCliente);
    f.cnpjMatriz = r.cnpjMatriz;
    f.vendas = r.vendas;
    f.quebraMotivoDevolucao = r.quebraMotivoDevolucao;
    f.exibirTabelaPreco = r.exibirTabelaPreco;
    f.moeda = r.moeda;
    // At most one of the two currencies is nonzero: with moeda 1, filtrarMoeda 5 and converterPara
    // 3, the filters get 0 and 3.
    f.filtrarMoeda = r.moeda == 0 ? double(r.filtrarMoeda) : 0;
    f.converterPara = r.moeda == 1 ? double(r.converterPara) : 0;
    f.converterParaModo = r.converterParaModo;
    // May be a null date when converterParaModo is 1, since the quote's date is checked only for
    // mode 0.
    f.dataCotacao = r.dataCotacao.date;
    f.valorCotacao = r.valorCotacao;
    return std::nullopt;
}

} // namespace korva
