#pragma once
// The statement's filters as command-line options, shared by korva_query and
// korva_report: the option table, its help text, and the filters turned into
// the window's request (codes that stand for something else looked up as the
// window looks them up).

#include "host/command_line.h"
#include "reports/sales_result/run/statement_request.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

struct StatementOptions {
    QString conninfo;         // --db; empty: the program's default
    double empresaAtual = 1;  // --empresa-atual / --company
    QString dataInicial;      // --from, as typed
    QString dataFinal;        // --to
    QString mes;              // --mes yyyy-mm: that calendar month
    bool mesAnterior = false; // --mes-anterior: the month before today's
    std::optional<double> almoxarifado;
    double agente = 0;
    double cliente = 0;
    std::optional<double> matriz; // --matriz: client code of a head office
    QString cnpjMatriz;           // --cnpj-matriz
    double pedido = 0;
    double produto = 0;
    double regiao = 0;
    double categoria = 0;
    std::optional<double> tipoCliente; // --tipo-cliente: the type's code
    QString empresas;                  // --empresas, one memo line per value
    QString linhas;                    // --linhas
    QString tabelas;                   // --tabelas
    int vendas = 0;                    // --vendas: 0 somente, 1 transferencias, 2 ambas
    bool quebraMotivo = true;          // --sem-quebra-motivo clears it
    bool exibirTabelaPreco = false;
    std::optional<double> moeda;         // --moeda: filter currency
    std::optional<double> converterPara; // --converter-para
    QString dataCotacao;                 // --data-cotacao
    std::optional<double> valorCotacao;  // --valor-cotacao
};

// The filter options into `table`, filling `o`; errors go to `error`.
void addStatementOptions(OptionTable& table, StatementOptions& o, QString& error);
// After parsing: the month options turned into the period, and options that
// exclude each other refused; false with the error.
bool finishStatementOptions(StatementOptions& o, QString& error);
// The help lines of the filter options.
QString statementOptionsUsage();

// "dd/mm/yyyy" as the report window reads its date edits, or "yyyy-mm-dd";
// invalid otherwise.
QDate parseToolDate(const QString& text);
// The day --mes-anterior counts from: $KORVA_TODAY (yyyy-mm-dd) when set,
// so that a run can be replayed for another day, else the local date.
QDate toolToday();

// The options as the window's filters. Unset currencies and quote dates take
// the window's defaults: the national currency, today. Throws
// StatementOptionError with the window's message for a customer type or head
// office that is not on file, and for a code with a fraction. Needs the
// database "Data_Base".
korva::StatementRequest statementRequest(const StatementOptions& o);
class StatementOptionError : public std::runtime_error {
public:
    explicit StatementOptionError(const QString& message) : std::runtime_error(message.toStdString()) {}
};
