/*
 * Builds the named filter combinations under which the comparison program opens its queries. Every
 * set starts as a copy of one base, which holds the period and a few fixed codes, and a small
 * function then changes only the fields its case needs. The caller walks the sets in the order
 * listed here, applying the company and the key lists first and then opening the queries with the
 * filters.
 */
#include "filter_sets.h"

#include <functional>

std::vector<FilterSet> filterSets(const QDate& from, const QDate& to)
{
    korva::ReportFilters base;
    base.dataInicial = from;
    base.dataFinal = to;
    base.codigoAlmoxarifado = 1;
    base.filtrarMoeda = 1;

    const auto set = [&](const char* name, const std::function<void(FilterSet&)>& change) {
        // Each set owns its copy of base, with company 1 and no key lists, so a change made for
        // one set cannot reach the next. The change runs before set returns, so the lambdas may
        // capture `to` by reference.
        FilterSet s{QString::fromLatin1(name), 1, base, {}};
        change(s);
        return s;
    };
    return {
        set("the real, reasons split", [](FilterSet&) {}),
        set("reasons merged, price tables listed",
            [](FilterSet& s) {
                s.filters.quebraMotivoDevolucao = false;
                s.filters.exibirTabelaPreco = true;
            }),
        set("converted to dollars at the quote of the last day",
            [&](FilterSet& s) {
                s.filters.moeda = 1;
                s.filters.converterPara = 2;
                // Mode 0 is paired with a quote date. The typed-rate set uses mode 1 and fills
                // valorCotacao instead.
                s.filters.converterParaModo = 0;
                s.filters.dataCotacao = to;
            }),
        set("converted to reais at a typed rate, price tables listed",
            [](FilterSet& s) {
                s.filters.moeda = 1;
                s.filters.converterPara = 1;
                s.filters.converterParaModo = 1;
                s.filters.valorCotacao = 5.25;
                s.filters.exibirTabelaPreco = true;
            }),
        set("company 4 (country 5860) in guaranis, converted",
            [&](FilterSet& s) {
                s.currentCompany = 4;
                s.filters.moeda = 1;
                s.filters.converterPara = 3;
                s.filters.converterParaModo = 0;
                s.filters.dataCotacao = to;
            }),
        set("region 3, customer type 12, sales and transfers",
            [](FilterSet& s) {
                s.filters.sequencialRegiaoVenda = 3;
                s.filters.vSequencialTipoCliente = 12;
                s.filters.vendas = 2;
            }),
        set("client 21", [](FilterSet& s) { s.filters.codigoCliente = 21; }),
        set("agent 16, order category 2",
            [](FilterSet& s) {
                s.filters.codigoRepresentante = 16;
                s.filters.categoriaPedido = 2;
            }),
        set("companies 1 and 2, lines 1 and 3, price tables 1 and 2",
            [](FilterSet& s) {
                // Each pair is a key and its values, so {5, {1, 3}} sends 1 and 3 under key 5.
                // Check::prepare sends the lists, while the three flags below travel in the
                // filters, so both must be set together.
                s.lists = {{2, {1, 2}}, {5, {1, 3}}, {4, {1, 2}}};
                s.filters.Empresa = 1;
                s.filters.vFiltraLinhaProduto = 1;
                s.filters.TabelaPreco = 1;
                s.filters.exibirTabelaPreco = true;
            }),
    };
}
