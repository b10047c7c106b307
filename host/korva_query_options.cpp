#include "host/korva_query_options.h"

#include "reports/sales_result/queries/query_texts.h"

#include <QLocale>
#include <QStringList>

#include <functional>
#include <map>

namespace {

// A number as a person types it, with a point or the Brazilian comma.
std::optional<double> number(const QString& text)
{
    bool ok = false;
    double v = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok)
        v = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(text.trimmed(), &ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// "1,3" or "1;3" as memo lines.
QString memoLines(const QString& list)
{
    QString memo = list;
    memo.replace(QLatin1Char(','), QLatin1Char('\n')).replace(QLatin1Char(';'), QLatin1Char('\n'));
    return memo;
}

} // namespace

QDate parseToolDate(const QString& text) { return QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy")); }

QString queryToolUsage()
{
    return QStringLiteral(
        "usage: korva_query QUERY [options] > out.csv\n"
        "       korva_query --sql QUERY\n"
        "Runs one report query of the sales result statement for the filters given and\n"
        "writes its rows as CSV (RFC 4180), the query's column names as header, numbers\n"
        "exactly as the database gives them, NULL as an empty field. With --sql it\n"
        "prints the query's statement as assembled from its SQL files, and stops.\n"
        "QUERY: %1\n"
        "\n"
        "Connection:\n"
        "  --db CONNINFO            libpq connection string (default: the private server's\n"
        "                           demo database, as scripts/pg url gives it)\n"
        "  --empresa-atual N        the session's current company, whose configuration\n"
        "                           (country, national currency) applies; default 1\n"
        "Period and codes (0 or absent = all):\n"
        "  --from DD/MM/YYYY        first day of the period (statement queries)\n"
        "  --to DD/MM/YYYY          last day of the period\n"
        "  --almoxarifado N         cost warehouse (statement queries; required)\n"
        "  --agente N               sales agent\n"
        "  --cliente N              client\n"
        "  --matriz N               head office: the client code of a head office\n"
        "  --cnpj-matriz TEXT       head office: its registration number\n"
        "  --pedido N               order\n"
        "  --produto N              product code\n"
        "  --regiao N               sales region\n"
        "  --categoria N            order category\n"
        "  --tipo-cliente N         customer type code (the statement filters its sequence)\n"
        "Lists, values separated by commas (key lists 2, 5 and 4):\n"
        "  --empresas LIST          company codes (default: every company)\n"
        "  --linhas LIST            product-line codes (default: every line)\n"
        "  --tabelas LIST           price-table numbers (default: every table)\n"
        "Options of the run:\n"
        "  --vendas KIND            somente (default), transferencias or ambas\n"
        "  --sem-quebra-motivo      returns not split by reason (default: split)\n"
        "  --exibir-tabela-preco    list the price table and split rows by it\n"
        "Currency (default: filter by the national currency):\n"
        "  --moeda N                \"Filtrar Moeda\": only invoices in currency N\n"
        "  --converter-para N       \"Converter Para\": every invoice, converted into N\n"
        "  --data-cotacao DD/MM/YYYY   at the quotes of that day (default: today)\n"
        "  --valor-cotacao X        at the typed rate X instead of a day's quote\n"
        "Single checks:\n"
        "  --codigo-empresa TEXT    Q_Empresa: the company line to look up\n"
        "  --numero-tabela TEXT     Q_TabelaPreco: the price-table number to look up\n"
        "  --sql                    print the assembled statement instead (no database)\n"
        "  --help                   this text\n")
        .arg(korva::reportQueryNames().join(QLatin1String(", ")));
}

bool parseQueryToolOptions(const QStringList& arguments, QueryToolOptions& o, QString& error)
{
    using Handler = std::function<bool(const QString&)>;
    auto text = [](QString& out) { return Handler([&out](const QString& v) { out = v; return true; }); };
    auto list = [](QString& out) { return Handler([&out](const QString& v) { out = memoLines(v); return true; }); };
    auto num = [&error](double& out) {
        return Handler([&out, &error](const QString& v) {
            const auto n = number(v);
            if (!n)
                error = QStringLiteral("\"%1\" não é um número").arg(v);
            else
                out = *n;
            return n.has_value();
        });
    };
    auto optNum = [&error](std::optional<double>& out) {
        return Handler([&out, &error](const QString& v) {
            out = number(v);
            if (!out)
                error = QStringLiteral("\"%1\" não é um número").arg(v);
            return out.has_value();
        });
    };
    const std::map<QString, Handler> withValue{
        {QStringLiteral("--db"), text(o.conninfo)},
        {QStringLiteral("--empresa-atual"), num(o.empresaAtual)},
        {QStringLiteral("--from"), text(o.dataInicial)},
        {QStringLiteral("--to"), text(o.dataFinal)},
        {QStringLiteral("--almoxarifado"), optNum(o.almoxarifado)},
        {QStringLiteral("--agente"), num(o.agente)},
        {QStringLiteral("--cliente"), num(o.cliente)},
        {QStringLiteral("--matriz"), optNum(o.matriz)},
        {QStringLiteral("--cnpj-matriz"), text(o.cnpjMatriz)},
        {QStringLiteral("--pedido"), num(o.pedido)},
        {QStringLiteral("--produto"), num(o.produto)},
        {QStringLiteral("--regiao"), num(o.regiao)},
        {QStringLiteral("--categoria"), num(o.categoria)},
        {QStringLiteral("--tipo-cliente"), optNum(o.tipoCliente)},
        {QStringLiteral("--empresas"), list(o.empresas)},
        {QStringLiteral("--linhas"), list(o.linhas)},
        {QStringLiteral("--tabelas"), list(o.tabelas)},
        {QStringLiteral("--vendas"),
         [&o, &error](const QString& v) {
             const QStringList kinds{QStringLiteral("somente"), QStringLiteral("transferencias"), QStringLiteral("ambas")};
             o.vendas = static_cast<int>(kinds.indexOf(v.trimmed().toLower()));
             if (o.vendas < 0)
                 error = QStringLiteral("--vendas espera somente, transferencias ou ambas, não \"%1\"").arg(v);
             return o.vendas >= 0;
         }},
        {QStringLiteral("--moeda"), optNum(o.moeda)},
        {QStringLiteral("--converter-para"), optNum(o.converterPara)},
        {QStringLiteral("--data-cotacao"), text(o.dataCotacao)},
        {QStringLiteral("--valor-cotacao"), optNum(o.valorCotacao)},
        {QStringLiteral("--codigo-empresa"), text(o.codigoEmpresa)},
        {QStringLiteral("--numero-tabela"), text(o.numeroTabela)},
    };
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            o.help = true;
        } else if (a == QLatin1String("--sql")) {
            o.printSql = true;
        } else if (a == QLatin1String("--sem-quebra-motivo")) {
            o.quebraMotivo = false;
        } else if (a == QLatin1String("--exibir-tabela-preco")) {
            o.exibirTabelaPreco = true;
        } else if (const auto it = withValue.find(a); it != withValue.end()) {
            if (i + 1 >= arguments.size()) {
                error = QStringLiteral("a opção %1 precisa de um valor").arg(a);
                return false;
            }
            if (!it->second(arguments.at(++i)))
                return false;
        } else if (!a.startsWith(QLatin1String("--")) && o.query.isEmpty()) {
            o.query = a;
        } else {
            error = QStringLiteral("opção desconhecida: %1 (veja --help)").arg(a);
            return false;
        }
    }
    if (o.help)
        return true;
    if (o.query.isEmpty()) {
        error = QStringLiteral("informe a consulta, por exemplo Q_Relatorio (veja --help)");
        return false;
    }
    if (!korva::reportQueryNames().contains(o.query)) {
        error = QStringLiteral("consulta desconhecida: %1 (veja --help)").arg(o.query);
        return false;
    }
    if (o.moeda && o.converterPara) {
        error = QStringLiteral("use --moeda ou --converter-para, não os dois");
        return false;
    }
    if (o.matriz && !o.cnpjMatriz.isEmpty()) {
        error = QStringLiteral("use --matriz ou --cnpj-matriz, não os dois");
        return false;
    }
    return true;
}
