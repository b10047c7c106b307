#pragma once
// Command line of korva_query: which report query to run and the filters of
// the statement run, as options.

#include "host/run_log.h"
#include "host/statement_options.h"

#include <QString>

struct QueryToolOptions {
    QString query;            // Q_Relatorio, ...
    StatementOptions filters; // --db empty: the settings file
    QString codigoEmpresa;    // --codigo-empresa (Q_Empresa)
    QString numeroTabela;     // --numero-tabela (Q_TabelaPreco)
    bool printSql = false;    // --sql: the assembled statement, no database
    LogOptions log;           // --log, --verbose
    bool help = false;
    bool version = false;
};

// Fills options from the arguments (the program name first); false with a
// one-line error for an unknown option, a missing value or a value that is
// not a number where one is expected.
bool parseQueryToolOptions(const QStringList& arguments, QueryToolOptions& options, QString& error);
QString queryToolUsage();
