#pragma once
// Command line of korva_query: which report query to run and the filters of
// the statement run, as options.

#include <QDate>
#include <QString>

#include <optional>

struct QueryToolOptions {
    QString query;                 // Q_Relatorio, ...
    QString conninfo;              // --db; empty: the private server's demo database
    double empresaAtual = 1;       // --empresa-atual
    QString dataInicial;           // --from, as typed
    QString dataFinal;             // --to
    std::optional<double> almoxarifado;
    double agente = 0;
    double cliente = 0;
    std::optional<double> matriz;  // --matriz: client code of a head office
    QString cnpjMatriz;            // --cnpj-matriz
    double pedido = 0;
    double produto = 0;
    double regiao = 0;
    double categoria = 0;
    std::optional<double> tipoCliente;  // --tipo-cliente: the type's code
    QString empresas;              // --empresas, one memo line per value
    QString linhas;                // --linhas
    QString tabelas;               // --tabelas
    int vendas = 0;                // --vendas: 0 somente, 1 transferencias, 2 ambas
    bool quebraMotivo = true;      // --sem-quebra-motivo clears it
    bool exibirTabelaPreco = false;
    std::optional<double> moeda;           // --moeda: filter currency
    std::optional<double> converterPara;   // --converter-para
    QString dataCotacao;                   // --data-cotacao
    std::optional<double> valorCotacao;    // --valor-cotacao
    QString codigoEmpresa;         // --codigo-empresa (Q_Empresa)
    QString numeroTabela;          // --numero-tabela (Q_TabelaPreco)
    bool printSql = false;         // --sql: the assembled statement, no database
    bool help = false;
};

// Fills options from the arguments (the program name first); false with a
// one-line error for an unknown option, a missing value or a value that is
// not a number where one is expected.
bool parseQueryToolOptions(const QStringList& arguments, QueryToolOptions& options, QString& error);
QString queryToolUsage();
// "dd/mm/yyyy" as the report window reads its date edits; invalid otherwise.
QDate parseToolDate(const QString& text);
