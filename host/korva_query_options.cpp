/*
 * Turns the command line into QueryToolOptions in two stages. First the handlers in one
 * OptionTable store values while parseOptions walks the arguments; the statement, standard and log
 * options add their own entries to the same table. Then the result is checked as a whole: a help
 * or version request ends the checks early, the query name must be a known one, and the filters
 * are finished last.
 */
#include "host/korva_query_options.h"

#include "reports/sales_result/queries/query_texts.h"

#include <QStringList>

QString queryToolUsage()
{
    // The list of query names is filled into this first literal alone, before the shared option
    // texts are joined on.
    return QStringLiteral("usage: korva_query QUERY [options] > out.csv\n"
                          "       korva_query --sql QUERY\n"
                          "Runs one report query of the sales result statement for the filters given and\n"
                          "writes its rows as CSV (RFC 4180), the query's column names as header, numbers\n"
                          "exactly as the database gives them, NULL as an empty field. With --sql it\n"
                          "prints the query's statement as assembled from its SQL files, and stops.\n"
                          "QUERY: %1\n"
                          "--db defaults to the settings file ($KORVA_SETTINGS, else\n"
                          "~/.config/korva/resultado_vendas.ini: server, user, password, role_password).\n"
                          "\n")
               .arg(korva::reportQueryNames().join(QLatin1String(", "))) +
           statementOptionsUsage() +
           QStringLiteral("Single checks:\n"
                          "  --codigo-empresa TEXT    Q_Empresa: the company line to look up\n"
                          "  --numero-tabela TEXT     Q_TabelaPreco: the price-table number to look up\n"
                          "  --sql                    print the assembled statement instead (no database)\n") +
           logOptionsUsage() + standardOptionsUsage();
}

bool parseQueryToolOptions(const QStringList& arguments, QueryToolOptions& o, QString& error)
{
    OptionTable table;
    addStatementOptions(table, o.filters, error);
    table.withValue.insert({
        {QStringLiteral("--codigo-empresa"),
         [&o](const QString& v) {
             o.codigoEmpresa = v;
             return true;
         }},
        {QStringLiteral("--numero-tabela"),
         [&o](const QString& v) {
             o.numeroTabela = v;
             return true;
         }},
    });
    table.switches.insert({{QStringLiteral("--sql"), [&o] { o.printSql = true; }}});
    addStandardOptions(table, o.help, o.version);
    addLogOptions(table, o.log);
    const auto query = [&o](const QString& word) {
        // The first bare word is the query; a second one is refused and does not replace it.
        if (!o.query.isEmpty())
            return false;
        o.query = word;
        return true;
    };
    if (!parseOptions(arguments, table, query, error))
        return false;
    // Leaves before the checks below, so --help works without a query or filters.
    if (o.help || o.version)
        return true;
    if (o.query.isEmpty()) {
        error = QStringLiteral("informe a consulta, por exemplo Q_Relatorio (veja --help)");
        return false;
    }
    // The match is exact, letter case included, so only names as reportQueryNames spells them
    // pass.
    if (!korva::reportQueryNames().contains(o.query)) {
        error = QStringLiteral("consulta desconhecida: %1 (veja --help)").arg(o.query);
        return false;
    }
    return finishStatementOptions(o.filters, error);
}
