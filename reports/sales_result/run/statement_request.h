#pragma once
// The statement window's filters as a run reads them, without the window:
// codes as integers (0 = all), the three list memos as text, the dates as the
// date fields hold them, the options as item indexes.

#include <QDate>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace korva {

// A date field: nothing typed, a text that is no date, or a date.
struct DateEntry {
    enum class State { Empty, Invalid, Valid };
    State state = State::Empty;
    QDate date;

    static DateEntry empty() { return {}; }
    static DateEntry invalid() { return {State::Invalid, {}}; }
    // An invalid QDate gives an invalid entry.
    static DateEntry of(const QDate& d) { return d.isValid() ? DateEntry{State::Valid, d} : invalid(); }
};

// A code as an edit or a command line holds it: the nearest integer, a
// value beyond any code's range kept at that range's end.
[[nodiscard]] inline std::int64_t codeOf(double value)
{
    constexpr double kLimit = 9.0e18;
    if (std::isnan(value))
        return 0;
    return std::llround(std::clamp(value, -kLimit, kLimit));
}

struct StatementRequest {
    DateEntry dataInicial;                   // cxDataInicial
    DateEntry dataFinal;                     // cxDataFinal
    std::int64_t almoxarifado = 0;           // dbeAlmoxarifado: the cost warehouse
    std::int64_t agente = 0;                 // dbeAgente
    std::int64_t cliente = 0;                // dbeCliente
    std::int64_t pedido = 0;                 // dbePedido
    std::int64_t produto = 0;                // dbeProduto
    std::int64_t regiaoVendas = 0;           // edtRegiaoVendas
    std::int64_t categoriaPedido = 0;        // edtCategoriaPedido
    std::int64_t vSequencialTipoCliente = 0; // the customer type's sequence, not its code
    QString cnpjMatriz;                      // the head office's registration number; empty = all
    QString empresas;                        // dbeEmpresa, one code a line
    QString linhasProduto;                   // dbeMemoLinhaProdutos
    QString tabelasPreco;                    // dbeTabelaPreco
    int tipoRelatorio = 0;                   // rdgTipoRel
    int vendas = 0;                          // rdjVendas: 0 sales, 1 transfers, 2 both
    bool quebraMotivoDevolucao = true;       // ckbQuebraMotivoDevolucao
    bool exibirTabelaPreco = false;          // CkBExibiTabelaPreco
    int moeda = 0;                           // rgMoeda: 0 "Filtrar Moeda", 1 "Converter Para"
    std::int64_t filtrarMoeda = 0;           // edtFiltrarMoeda
    std::int64_t converterPara = 0;          // edtConverterPara
    int converterParaModo = 0;               // rgConverterPara: 0 "Cotação do dia", 1 "Utilizar Cotação no valor"
    DateEntry dataCotacao;                   // edtDataCotacao
    double valorCotacao = 0;                 // edtValorCotacao
    int comparacao = 0;                      // "Comparar com": 0 none, 1 the month before, 2 a year before, 3 typed
    DateEntry compararInicial;               // the typed period compared with
    DateEntry compararFinal;
};

} // namespace korva
