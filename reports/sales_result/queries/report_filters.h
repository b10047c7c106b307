#pragma once
// The filter values of a statement run, as the report window holds them,
// without the window: what AbrirConsulta binds into the report queries.

#include <QDate>
#include <QString>
#include <QStringList>

namespace korva {

// The values of key lists 2, 5 and 4 as exact numbers, in memo order: the
// arrays the queries read in place of korva.clausula_in on a session that
// writes no rows (KeyListSource::BoundArrays).
struct KeyListValues {
    QStringList empresas;      // key 2: company codes
    QStringList linhasProduto; // key 5: product-line sequences
    QStringList tabelasPreco;  // key 4: price-table sequences
};

struct ReportFilters {
    QDate dataInicial;                 // cxDataInicial
    QDate dataFinal;                   // cxDataFinal
    double codigoAlmoxarifado = 0;     // dbeAlmoxarifado: the cost warehouse
    double codigoRepresentante = 0;    // dbeAgente; 0 = all
    double codigoCliente = 0;          // dbeCliente; 0 = all
    double sequencialPedido = 0;       // dbePedido; 0 = all
    double codigoProduto = 0;          // dbeProduto; 0 = all
    double sequencialRegiaoVenda = 0;  // edtRegiaoVendas; 0 = all
    double categoriaPedido = 0;        // edtCategoriaPedido; 0 = all
    double vSequencialTipoCliente = 0; // the customer type's sequence; 0 = all
    QString cnpjMatriz;                // head office's registration number; empty = all
    int vendas = 0;                    // rdjVendas: 0 sales, 1 transfers, 2 both
    bool quebraMotivoDevolucao = true; // ckbQuebraMotivoDevolucao
    bool exibirTabelaPreco = false;    // CkBExibiTabelaPreco

    // Flags of the key lists in force (2 companies, 5 product lines, 4 price
    // tables), as the run's list step leaves them (key_lists.h).
    int Empresa = 0;
    int vFiltraLinhaProduto = 0;
    int TabelaPreco = 0;
    KeyListValues keyLists;

    int moeda = 0;             // rgMoeda: 0 "Filtrar Moeda", 1 "Converter Para"
    double filtrarMoeda = 0;   // edtFiltrarMoeda
    double converterPara = 0;  // edtConverterPara
    int converterParaModo = 0; // rgConverterPara: 0 "Cotação do dia", 1 "Utilizar Cotação no valor"
    QDate dataCotacao;         // edtDataCotacao
    double valorCotacao = 0;   // edtValorCotacao
};

} // namespace korva
