/*
 * Carries the filters from the command line to a korva::StatementRequest in three steps that must
 * run in order. The handlers registered by addStatementOptions() store values in StatementOptions
 * while the arguments are parsed, finishStatementOptions() refuses conflicts and turns a month
 * into first and last day, and statementRequest() checks the codes and looks some of them up in
 * the database. The first two report a problem through `error` and a false result, the last by
 * throwing StatementOptionError. Dates stay text until the last step.
 */
#include "host/statement_options.h"

#include "data/helpers.h"
#include "reports/sales_result/run/filter_records.h"

#include <QLocale>

#include <cmath>

namespace {

using Handler = std::function<bool(const QString&)>;

// A number as a person types it, with a point or the Brazilian comma.
std::optional<double> number(const QString& text)
{
    // The C locale is tried first and the Brazilian one only when it fails. "1.234,5" fails the
    // first and gives 1234.5 by the second, but "1.234" already succeeds as 1.234, so a lone point
    // is a decimal point and not a thousands separator.
    bool ok = false;
    double v = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok)
        v = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(text.trimmed(), &ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// "1,3" or "1;3" as memo lines.
QString memoLines(const QString& list)
{
    // "1,3;7" becomes three lines, 1, 3 and 7. Blanks around a value are left in place.
    QString memo = list;
    memo.replace(QLatin1Char(','), QLatin1Char('\n')).replace(QLatin1Char(';'), QLatin1Char('\n'));
    return memo;
}

korva::DateEntry dateEntry(const QString& text)
{
    // Blank text is an empty entry, which is kept apart from text that parseToolDate() cannot
    // read: that one reaches DateEntry::of() as an invalid date.
    if (text.trimmed().isEmpty())
        return korva::DateEntry::empty();
    return korva::DateEntry::of(parseToolDate(text));
}

} // namespace

QDate parseToolDate(const QString& text)
{
    const QString t = text.trimmed();
    // The separators differ, so no text fits both forms and the order of the attempts does not
    // change a result: "05/03/2024" and "2024-03-05" are both 5 March.
    const QDate brazilian = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    return brazilian.isValid() ? brazilian : QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
}

QDate toolToday()
{
    // An unset variable and one in another form both give an invalid date here, and so fall back
    // to the local date without an error.
    const QDate fixed = QDate::fromString(qEnvironmentVariable("KORVA_TODAY"), QStringLiteral("yyyy-MM-dd"));
    return fixed.isValid() ? fixed : QDate::currentDate();
}

// The handlers keep references to the fields of `o` and to `error`, so both must stay alive and in
// place for as long as the table is used.
void addStatementOptions(OptionTable& table, StatementOptions& o, QString& error)
{
    auto text = [](QString& out) {
        return Handler([&out](const QString& v) {
            out = v;
            return true;
        });
    };
    auto list = [](QString& out) {
        return Handler([&out](const QString& v) {
            out = memoLines(v);
            return true;
        });
    };
    // On bad input the field keeps its earlier value, and the false result together with `error`
    // reports the failure.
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
    // For options where "not given" must differ from 0: finishStatementOptions() tests whether
    // some of these were given at all, whatever their value. Unlike num, bad input leaves the
    // field empty.
    auto optNum = [&error](std::optional<double>& out) {
        return Handler([&out, &error](const QString& v) {
            out = number(v);
            if (!out)
                error = QStringLiteral("\"%1\" não é um número").arg(v);
            return out.has_value();
        });
    };
    table.withValue.insert({
        {QStringLiteral("--db"), text(o.conninfo)},
        {QStringLiteral("--empresa-atual"), num(o.empresaAtual)},
        {QStringLiteral("--company"), num(o.empresaAtual)},
        {QStringLiteral("--from"), text(o.dataInicial)},
        {QStringLiteral("--to"), text(o.dataFinal)},
        {QStringLiteral("--mes"), text(o.mes)},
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
             const QStringList kinds{QStringLiteral("somente"), QStringLiteral("transferencias"),
                                     QStringLiteral("ambas")};
             // The position in `kinds` is the stored value, so the order of the list must match
             // the meaning of StatementOptions::vendas. "Ambas" is lowered and gives 2; an unknown
             // word gives -1 and is refused.
             o.vendas = static_cast<int>(kinds.indexOf(v.trimmed().toLower()));
             if (o.vendas < 0)
                 error = QStringLiteral("--vendas espera somente, transferencias ou ambas, não \"%1\"").arg(v);
             return o.vendas >= 0;
         }},
        {QStringLiteral("--moeda"), optNum(o.moeda)},
        {QStringLiteral("--converter-para"), optNum(o.converterPara)},
        {QStringLiteral("--data-cotacao"), text(o.dataCotacao)},
        {QStringLiteral("--valor-cotacao"), optNum(o.valorCotacao)},
    });
    table.switches.insert({
        {QStringLiteral("--mes-anterior"), [&o] { o.mesAnterior = true; }},
        {QStringLiteral("--sem-quebra-motivo"), [&o] { o.quebraMotivo = false; }},
        {QStringLiteral("--exibir-tabela-preco"), [&o] { o.exibirTabelaPreco = true; }},
    });
}

// To be called once per parse, before statementRequest(), which does not look at the month
// options. A second call after --mes would count both the month and the dates filled in from it,
// and refuse them as two periods.
bool finishStatementOptions(StatementOptions& o, QString& error)
{
    // --from and --to count as one choice, alone or together. --mes with --to counts 2 and is
    // refused; none at all counts 0 and leaves the period empty.
    const int periods =
        int(!o.mes.isEmpty()) + int(o.mesAnterior) + int(!o.dataInicial.isEmpty() || !o.dataFinal.isEmpty());
    if (periods > 1) {
        error = QStringLiteral("use --from/--to, --mes ou --mes-anterior, não mais de um");
        return false;
    }
    QDate first;
    if (o.mesAnterior) {
        // addMonths() shortens the day where needed, so 31 March gives the last day of February;
        // the next line then moves it to the 1st. From January it goes to December of the year
        // before.
        first = toolToday().addMonths(-1);
        first.setDate(first.year(), first.month(), 1);
    } else if (!o.mes.isEmpty()) {
        // With the day appended, "2024-02" is parsed as 2024-02-01, so a month such as "2024-13"
        // fails as an invalid date.
        first = QDate::fromString(o.mes.trimmed() + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
        if (!first.isValid()) {
            error = QStringLiteral("--mes espera AAAA-MM, não \"%1\"").arg(o.mes);
            return false;
        }
    }
    // Without a month option `first` is still a null date, and the typed --from and --to are left
    // as they are.
    if (first.isValid()) {
        // The last day is one month on and one day back, which needs no table of month lengths:
        // 2024-02-01 goes to 2024-03-01 and then to 29/02/2024. Both are written in a form
        // parseToolDate() reads.
        o.dataInicial = first.toString(QStringLiteral("dd/MM/yyyy"));
        o.dataFinal = first.addMonths(1).addDays(-1).toString(QStringLiteral("dd/MM/yyyy"));
    }
    // statementRequest() would take --converter-para and silently drop --moeda, so the pair is
    // refused here.
    if (o.moeda && o.converterPara) {
        error = QStringLiteral("use --moeda ou --converter-para, não os dois");
        return false;
    }
    // Both end in the same cnpjMatriz field of the request, where the looked-up number would
    // replace the typed one.
    if (o.matriz && !o.cnpjMatriz.isEmpty()) {
        error = QStringLiteral("use --matriz ou --cnpj-matriz, não os dois");
        return false;
    }
    return true;
}

// This text is not built from the option table, so an option added or renamed in
// addStatementOptions() has to be changed here too.
QString statementOptionsUsage()
{
    return QStringLiteral("Options take their value as --name VALUE or --name=VALUE; -- ends the options.\n"
                          "Connection:\n"
                          "  --db CONNINFO            libpq connection string (default: see above)\n"
                          "  --empresa-atual N        the session's current company, whose configuration\n"
                          "                           (country, national currency) applies; default 1\n"
                          "  --company N              the same\n"
                          "Period and codes (0 or absent = all):\n"
                          "  --from DATE              first day of the period (statement queries);\n"
                          "                           dates as DD/MM/YYYY or YYYY-MM-DD\n"
                          "  --to DATE                last day of the period\n"
                          "  --mes YYYY-MM            the period is that calendar month\n"
                          "  --mes-anterior           the period is the month before today's (for cron;\n"
                          "                           $KORVA_TODAY=YYYY-MM-DD sets the day it counts from)\n"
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
                          "  --data-cotacao DATE      at the quotes of that day (default: today)\n"
                          "  --valor-cotacao X        at the typed rate X instead of a day's quote\n"
                          "Numbers for people follow LANG (LC_ALL); without a regional setting (C, POSIX,\n"
                          "as under cron) they are Brazilian: 1.140.682,70.\n");
}

namespace {

// A code given on the command line: a number without a fraction.
std::int64_t code(double value)
{
    // 12 passes and 12.5 throws. Since number() yields doubles, this is where a fraction in a code
    // is caught, before the conversion to an integer.
    if (value != std::trunc(value))
        throw StatementOptionError(QStringLiteral("%1 não é um código").arg(value));
    return korva::codeOf(value);
}

} // namespace

korva::StatementRequest statementRequest(const StatementOptions& o)
{
    korva::StatementRequest r;
    r.dataInicial = dateEntry(o.dataInicial);
    r.dataFinal = dateEntry(o.dataFinal);
    // A warehouse that was not given becomes code 0, the same as typing 0.
    r.almoxarifado = code(o.almoxarifado.value_or(0));
    r.agente = code(o.agente);
    r.cliente = code(o.cliente);
    r.pedido = code(o.pedido);
    r.produto = code(o.produto);
    r.regiaoVendas = code(o.regiao);
    r.categoriaPedido = code(o.categoria);
    // Absent and 0 both mean no filter, so no lookup is made and the request keeps its default.
    if (o.tipoCliente && *o.tipoCliente != 0) {
        const auto sequencia = korva::customerTypeSequence(*o.tipoCliente);
        if (!sequencia)
            throw StatementOptionError(QStringLiteral("Tipo de Cliente não Encontrado!"));
        // The request takes the sequence found for the type, not the code that was typed.
        r.vSequencialTipoCliente = korva::codeOf(*sequencia);
    }
    r.cnpjMatriz = o.cnpjMatriz;
    // The head office's code is exchanged for its registration number, which replaces the text
    // copied just above. With 0 or no code that text stands.
    if (o.matriz && *o.matriz != 0) {
        const auto matriz = korva::findHeadOffice(*o.matriz);
        if (!matriz)
            throw StatementOptionError(korva::notAHeadOfficeMessage(korva::registrationNumberName()));
        r.cnpjMatriz = matriz->cnpj;
    }
    r.empresas = o.empresas;
    r.linhasProduto = o.linhas;
    r.tabelasPreco = o.tabelas;
    r.vendas = o.vendas;
    r.quebraMotivoDevolucao = o.quebraMotivo;
    r.exibirTabelaPreco = o.exibirTabelaPreco;
    // Here `moeda` is the choice between converting (1) and filtering (0), not a currency code;
    // the code goes to converterPara or filtrarMoeda below.
    r.moeda = o.converterPara ? 1 : 0;
    if (o.converterPara) {
        r.converterPara = code(*o.converterPara);
        // A typed rate selects mode 1, otherwise mode 0 goes with the quote of a day. The presence
        // of the option decides, not its value.
        r.converterParaModo = o.valorCotacao ? 1 : 0;
        r.valorCotacao = o.valorCotacao.value_or(0);
        // The default day comes from DataHoraServidor() and not from toolToday(), which
        // --mes-anterior counts from.
        r.dataCotacao =
            o.dataCotacao.isEmpty() ? korva::DateEntry::of(korva::DataHoraServidor().date()) : dateEntry(o.dataCotacao);
    } else {
        // When filtering, the quote's date and rate are not read. The national currency is asked
        // for only if --moeda was not given; a typed 0 is passed on as 0.
        r.filtrarMoeda = code(o.moeda ? *o.moeda : korva::nationalCurrency());
    }
    return r;
}
