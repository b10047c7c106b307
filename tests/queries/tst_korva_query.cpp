// korva_query run as a person runs it: options in, CSV out, one line on
// standard error and exit code 1 when the run is refused.
#include "host/korva_query_csv.h"
#include "reports/sales_result/queries/query_texts.h"
#include "tests/queries/report_query_test.h"
#include "tests/support/csv_records.h"
#include "tests/support/program_run.h"
#include "tests/support/test_database.h"

#include <QFile>
#include <QRegularExpression>

namespace {

using korva::test::csvRecords;
using korva::test::csvValue;
using korva::test::salesDatabase;

using Resultado = korva::test::ProgramRun;

// The database first, so that the cases may end with "--" or a bare option.
Resultado korvaQuery(QStringList arguments)
{
    // Two prepends build the list back to front: the connection string goes in first and "--db"
    // then lands before it, so {"Q_Empresa"} becomes --db, the string, Q_Empresa. In the other
    // order the string would stand as a loose word ahead of its option. The list is taken by
    // value, so the caller's own copy keeps its arguments.
    arguments.prepend(QString::fromStdString(salesDatabase().moduleConninfo()));
    arguments.prepend(QStringLiteral("--db"));
    return korva::test::runProgram(QStringLiteral(KORVA_QUERY_PROGRAM), arguments);
}

// Added at the end of a case's arguments. As a later value wins over an earlier one, a --from,
// --to or --almoxarifado written before this list would be lost; the cases that try another period
// or leave out the stock therefore spell their options out in full. With Q_Relatorio it gives
// three CSV records: the header and two rows.
const QStringList kMarco3{"--from", "03/03/2026", "--to", "03/03/2026", "--almoxarifado", "1"};

// Starts the process itself instead of going through korvaQuery, which would add --db: the help
// has to come with exit code 0 when no database is named.
TEST(KorvaQuery, helpListsEveryOption)
{
    QProcess p;
    p.start(QStringLiteral(KORVA_QUERY_PROGRAM), {QStringLiteral("--help")});
    // Waits up to 30 seconds and gets false on a timeout or a failed start. The case stops there,
    // because the exit code and output read below mean something only once the process has ended.
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0);
    const QString help = QString::fromUtf8(p.readAllStandardOutput());
    // A plain substring search. The two leading dashes matter: the text "--tipo-cliente" has a
    // single dash before "cliente", so it cannot stand in for a missing "--cliente", nor
    // "--cnpj-matriz" for "--matriz".
    for (const char* option : {"--db",
                               "--empresa-atual",
                               "--from",
                               "--to",
                               "--almoxarifado",
                               "--agente",
                               "--cliente",
                               "--matriz",
                               "--cnpj-matriz",
                               "--pedido",
                               "--produto",
                               "--regiao",
                               "--categoria",
                               "--tipo-cliente",
                               "--empresas",
                               "--linhas",
                               "--tabelas",
                               "--vendas",
                               "--sem-quebra-motivo",
                               "--exibir-tabela-preco",
                               "--moeda",
                               "--converter-para",
                               "--data-cotacao",
                               "--valor-cotacao",
                               "--codigo-empresa",
                               "--numero-tabela",
                               "--sql",
                               "Q_Relatorio",
                               "Q_PermissaoUsuario"})
        EXPECT_TRUE(help.contains(QLatin1String(option))) << option;
}

// Values are compared as text, never as numbers, so the scale the server gave each column has to
// survive: 1073.00 keeps two decimals and 400.0000 keeps four. A detour through floating point
// would drop the trailing zeros and fail here.
TEST(KorvaQuery, writesTheRowsAsCsvWithTheServersNumbers)
{
    const Resultado r = korvaQuery(QStringList{"Q_Relatorio"} + kMarco3);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    // The company caption starts with the blank of its code: quoted.
    EXPECT_TRUE(r.out.contains("\r\n\" 01 - ALFA CARNES LTDA\",2026-03-03 00:00:00,")) << r.out.left(900).toStdString();
    const auto t = csvRecords(r.out);
    // The header and two rows. Stops the case if the count differs, since the lines below index
    // the records directly. csvValue counts rows from the first one after the header, so its row 0
    // is t[1].
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].size(), 114u);
    EXPECT_EQ(t[0][0], "EMPRESA");
    EXPECT_EQ(t[0][8], "cifra_conversao");
    EXPECT_EQ(csvValue(t, 0, "VENDA_BRUTA"), "1073.00");
    EXPECT_EQ(csvValue(t, 0, "CUSTO_TOTAL"), "400.0000");
    EXPECT_EQ(csvValue(t, 0, "numero_tabela"), ""); // NULL
    EXPECT_EQ(csvValue(t, 1, "VENDA_LIQUIDA"), "100.00");
}

TEST(KorvaQuery, fillsTheKeyListsAndTheCurrencyAsTheRunDoes)
{
    const QStringList dia13{"Q_Relatorio", "--from", "13/03/2026", "--to", "13/03/2026", "--almoxarifado", "1"};
    // vendaBruta holds the expected gross sale of each row in order, so its length is also the
    // expected number of rows. Without conversion a run shows the sales of one currency, 300.00 in
    // the national one or 110.00 under --moeda 2. With --converter-para both sales come in one
    // list: the 300.00 is unchanged and only the other amount depends on the quotation chosen.
    const struct {
        const char* caso;
        QStringList options;
        std::vector<std::string> vendaBruta;
    } cases[] = {
        {.caso = "moeda nacional", .options = {}, .vendaBruta = {"300.00"}},
        {.caso = "lista de empresas sem a 2", .options = {"--empresas", "1,3"}, .vendaBruta = {}},
        {.caso = "dólar", .options = {"--moeda", "2"}, .vendaBruta = {"110.00"}},
        {.caso = "converte na cotação do dia",
         .options = {"--converter-para", "1", "--data-cotacao", "13/03/2026"},
         .vendaBruta = {"550.00", "300.00"}},
        {.caso = "converte no valor digitado",
         .options = {"--converter-para", "1", "--valor-cotacao", "4"},
         .vendaBruta = {"151.25", "300.00"}},
    };
    for (const auto& k : cases) {
        const Resultado r = korvaQuery(dia13 + k.options);
        ASSERT_EQ(r.exitCode, 0) << k.caso << ": " << r.err.toStdString();
        const auto t = csvRecords(r.out);
        std::vector<std::string> vb;
        // Visits the data rows only: with a header and two rows, t.size() is 3 and i takes 0 and
        // 1. Written as i + 1 < size because size() - 1 would wrap round to a huge unsigned number
        // if there were no records at all.
        for (std::size_t i = 0; i + 1 < t.size(); ++i)
            vb.push_back(csvValue(t, i, "VENDA_BRUTA"));
        // An empty list is a valid expectation: leaving company 2 out gives exit code 0 and a
        // header alone, so a run that finds nothing is not a refusal.
        EXPECT_EQ(vb, k.vendaBruta) << k.caso;
    }

    // A product line not on file is told and left out; the run goes on.
    // The head office by its client code: the group of clients 100 and 101.
    const Resultado matriz = korvaQuery(QStringList{"Q_Relatorio", "--matriz", "100"} + kMarco3);
    ASSERT_EQ(matriz.exitCode, 0) << matriz.err.toStdString();
    EXPECT_EQ(csvValue(csvRecords(matriz.out), 0, "Numero_nota_fiscal"), "1001");
    // The header and one row, where the same day without --matriz has two rows: the filter did
    // take something out.
    EXPECT_EQ(csvRecords(matriz.out).size(), 2u);

    const Resultado linhas = korvaQuery(QStringList{"Q_Relatorio", "--linhas", "99,20"} + kMarco3);
    EXPECT_EQ(linhas.exitCode, 0);
    EXPECT_EQ(linhas.err.trimmed().toStdString(), "korva_query: aviso: Campo Inválido: 99");
    EXPECT_EQ(csvRecords(linhas.out).size(), 2u); // only the sausages of line 20

    // The session's company decides the precisions: guaranis in units.
    const Resultado gama = korvaQuery({"Q_Relatorio", "--from", "12/03/2026", "--to", "12/03/2026", "--almoxarifado",
                                       "1", "--empresa-atual", "3", "--moeda", "3"});
    ASSERT_EQ(gama.exitCode, 0) << gama.err.toStdString();
    EXPECT_EQ(csvValue(csvRecords(gama.out), 0, "VENDA_LIQUIDA"), "97266");
}

// Only Q_Total is named on the command line, yet its _L columns have to carry the sales that
// Q_Relatorio gives for the same filters. The 3rd has no returns: the _D columns are NULL, written
// as empty fields, and _L is the sales alone, 1173.00 gross and 837.50 net.
TEST(KorvaQuery, totalsNetTheDetailedStatementsSales)
{
    const Resultado r = korvaQuery(QStringList{"Q_Total"} + kMarco3);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const auto t = csvRecords(r.out);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(csvValue(t, 0, "VENDA_BRUTA_GERAL_D"), "");
    EXPECT_EQ(csvValue(t, 0, "VENDA_BRUTA_GERAL_L"), "1173.00");
    EXPECT_EQ(csvValue(t, 0, "TOTAL_VENDA_LIQUIDA_GERAL_L"), "837.50");
}

// Two tables, one for each exit code: 2 when the command line itself cannot be understood, 1 when
// it can but the run is refused. --agente shows the border between them: "abc" is no number and
// gives 2, while "1,5" is read as the number 1.5, as its message shows, and is then refused as a
// code with 1.
TEST(KorvaQuery, refusalsAndErrorsAreOneLineAndExitCodeOne)
{
    // Usage errors exit with 2.
    const struct {
        QStringList arguments;
        const char* message;
    } usage[] = {
        {.arguments = {"Q_Relatorio", "--no-such-option"},
         .message = "korva_query: opção desconhecida: --no-such-option (veja --help)"},
        {.arguments = {"Q_Nenhuma"}, .message = "korva_query: consulta desconhecida: Q_Nenhuma (veja --help)"},
        {.arguments = {"Q_Relatorio", "--agente", "abc"}, .message = "korva_query: \"abc\" não é um número"},
    };
    for (const auto& k : usage) {
        const Resultado r = korvaQuery(k.arguments);
        EXPECT_EQ(r.exitCode, 2) << k.message;
        // The whole of standard error is compared, line break included, so an extra line or a
        // missing break fails as much as a wrong word.
        EXPECT_EQ(r.err.toStdString(), std::string(k.message) + "\n");
        // Nothing may reach standard output, not even the CSV header: a program reading the output
        // through a pipe must not take a refused run for an empty result.
        EXPECT_TRUE(r.out.isEmpty()) << k.message;
    }
    // Each case should break one rule only. Those about currency, keys or quotation append kMarco3
    // so that period and stock are valid and cannot be refused first; those about the period or
    // the stock write their own options.
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {.arguments = {"Q_Relatorio", "--from", "03/03/2026", "--to", "03/03/2026"},
         .message = "korva_query: Almoxarifado de Custo Inválido!"},
        {.arguments = {"Q_Relatorio", "--almoxarifado", "1", "--to", "03/03/2026"},
         .message = "korva_query: É necessário informar um período válido!"},
        {.arguments = {"Q_Relatorio", "--almoxarifado", "1", "--from", "31/02/2026", "--to", "03/03/2026"},
         .message = "korva_query: Período não informado corretamente!"},
        {.arguments = {"Q_Relatorio", "--almoxarifado", "1", "--from", "04/03/2026", "--to", "03/03/2026"},
         .message = "korva_query: Data Inicial não pode ser maior que Data Final!"},
        {.arguments = QStringList{"Q_Relatorio", "--moeda", "0"} + kMarco3,
         .message = "korva_query: ATENÇÃO! Moeda não informado corretamente!"},
        {.arguments = QStringList{"Q_Relatorio", "--moeda", "99"} + kMarco3,
         .message = // not on file
         "korva_query: ATENÇÃO! Moeda não informado corretamente!"},
        {.arguments = QStringList{"Q_Relatorio", "--agente", "1,5"} + kMarco3,
         .message = // a code has no fraction
         "korva_query: 1.5 não é um código"},
        {.arguments = QStringList{"Q_Relatorio", "--converter-para", "2", "--valor-cotacao", "0"} + kMarco3,
         .message = "korva_query: ATENÇÃO! Valor da cotação não informado corretamente!"},
        {.arguments = QStringList{"Q_Relatorio", "--converter-para", "2", "--data-cotacao", "31/02/2026"} + kMarco3,
         .message = "korva_query: ATENÇÃO! Data da cotação não informada corretamente!"},
        {.arguments = QStringList{"Q_Relatorio", "--empresas", "1,x'"} + kMarco3,
         .message = "korva_query: Empresa (x') não cadastrada!"},
        {.arguments = QStringList{"Q_Relatorio", "--empresas", "1,4"} + kMarco3,
         .message = "korva_query: Empresa (4) não cadastrada!"},
        {.arguments = QStringList{"Q_Relatorio", "--tabelas", "003"} + kMarco3,
         .message = "korva_query: Tabela de Preço ( 003 ) não cadastrada!"},
        {.arguments = QStringList{"Q_Relatorio", "--matriz", "101"} + kMarco3,
         .message = // a branch
         "korva_query: Este \"CNPJ\" não pertence a uma matriz!"},
    };
    for (const auto& k : cases) {
        const Resultado r = korvaQuery(k.arguments);
        EXPECT_EQ(r.exitCode, 1) << k.message;
        EXPECT_EQ(r.err.toStdString(), std::string(k.message) + "\n");
        EXPECT_TRUE(r.out.isEmpty()) << k.message;
    }
    // A database error: the server's message on one line.
    const Resultado db = korvaQuery({"Q_Empresa", "--codigo-empresa", "x"});
    EXPECT_EQ(db.exitCode, 1);
    EXPECT_TRUE(db.err.startsWith(QLatin1String("korva_query: ERROR:"))) << db.err.toStdString();
    // PostgreSQL can spread one error over several lines, such as the statement and a marker under
    // it. Exactly one line break shows that the program folded them into the single line promised
    // to its callers.
    EXPECT_EQ(db.err.count(QLatin1Char('\n')), 1);
}

TEST(KorvaQuery, singleChecksTakeTheirOwnValue)
{
    const Resultado empresa = korvaQuery({"Q_Empresa", "--codigo-empresa", "2"});
    ASSERT_EQ(empresa.exitCode, 0) << empresa.err.toStdString();
    // The complete output: header, CRLF after each record, no quotes. The caption "( 02) BETA" has
    // its blank inside the parenthesis, not at the start, and so stays bare, unlike " 01 - ALFA".
    EXPECT_EQ(empresa.out, "codigo_empresa,razao_social,uf\r\n2,( 02) BETA ALIMENTOS LTDA,PR\r\n");
    const Resultado tabela = korvaQuery({"Q_TabelaPreco", "--numero-tabela", "003"});
    // Table 003 is not on file. Asked for on its own it gives the header without rows, whereas the
    // same number in the --tabelas filter of a statement refuses the run.
    EXPECT_EQ(tabela.out, "descricao,Numero_Tabela,sequencial_tabela_preco\r\n");
}

TEST(KorvaQuery, sqlPrintsTheAssembledStatementWithoutADatabase)
{
    // The host begins with a slash, which the PostgreSQL client library takes as the directory of
    // a Unix socket. It does not exist, so a run that tried to connect would fail, and exit code 0
    // shows that none was tried.
    for (const char* name : {"Q_Relatorio", "Q_Total", "Q_Empresa"}) {
        const auto r = korva::test::runProgram(QStringLiteral(KORVA_QUERY_PROGRAM),
                                               {QStringLiteral("--sql"), QLatin1String(name), QStringLiteral("--db"),
                                                QStringLiteral("host=/nonexistent dbname=nenhum")});
        ASSERT_EQ(r.exitCode, 0) << name << ": " << r.err.toStdString();
        // The expected text comes from the same sqlOf that the test program links, so this checks
        // that the statement is printed unchanged, not that its SQL is right. Its lines end in a
        // bare line feed, unlike the CRLF of the CSV.
        const QString expected = korva::sqlOf(QLatin1String(name)).join(QLatin1Char('\n')) + QLatin1Char('\n');
        EXPECT_EQ(QString::fromUtf8(r.out), expected) << name;
        EXPECT_FALSE(r.out.contains("{{")) << name; // every fragment filled in
    }
    // Here the database is a good one, so the exit code 2 can only come from the unknown query
    // name.
    const Resultado unknown = korvaQuery({"--sql", "Q_Nenhuma"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.out.isEmpty());
}

// Every way of writing the same options gives the same rows; the ways that
// are wrong are one line and exit code 2, before any database is reached.
TEST(KorvaQuery, optionFormsAsLinuxProgramsHaveThem)
{
    const Resultado reference = korvaQuery(QStringList{"Q_Relatorio"} + kMarco3);
    ASSERT_EQ(reference.exitCode, 0) << reference.err.toStdString();
    // Makes sure that the reference has rows. Otherwise a form of the options that lost the
    // query's data could still equal an equally empty reference.
    ASSERT_EQ(csvRecords(reference.out).size(), 3u);
    // The outputs must equal the reference byte for byte. In the last case the first --from would
    // stretch the period back to 2020 if it were the one kept.
    const struct {
        const char* reason;
        QStringList arguments;
    } same[] = {
        {.reason = "--name=value",
         .arguments = {"Q_Relatorio", "--from=03/03/2026", "--to=03/03/2026", "--almoxarifado=1"}},
        {.reason = "both forms mixed",
         .arguments = {"--from", "03/03/2026", "Q_Relatorio", "--to=03/03/2026", "--almoxarifado", "1"}},
        {.reason = "dates as YYYY-MM-DD",
         .arguments = {"Q_Relatorio", "--from", "2026-03-03", "--to=2026-03-03", "--almoxarifado", "1"}},
        {.reason = "the query after --",
         .arguments = {"--from", "03/03/2026", "--to", "03/03/2026", "--almoxarifado", "1", "--", "Q_Relatorio"}},
        {.reason = "a later value wins",
         .arguments = {"Q_Relatorio", "--from", "01/01/2020", "--from=03/03/2026", "--to", "03/03/2026",
                       "--almoxarifado", "1"}},
    };
    for (const auto& k : same) {
        const Resultado r = korvaQuery(k.arguments);
        EXPECT_EQ(r.exitCode, 0) << k.reason << ": " << r.err.toStdString();
        EXPECT_EQ(r.out, reference.out) << k.reason;
    }
    // The messages leave out the "korva_query: " that the comparison below puts in front. In the
    // case with "--" before --from, reading it still as an option would complain of a missing
    // value; the message expected is that of an unknown option, which shows that the word was no
    // longer taken as --from.
    const struct {
        const char* reason;
        QStringList arguments;
        const char* message;
    } wrong[] = {
        {.reason = "unknown, with its value joined",
         .arguments = {"Q_Relatorio", "--ate=03/03/2026"},
         .message = "opção desconhecida: --ate (veja --help)"},
        {.reason = "unknown short option",
         .arguments = {"Q_Relatorio", "-x"},
         .message = "opção desconhecida: -x (veja --help)"},
        {.reason = "missing value at the end",
         .arguments = {"Q_Relatorio", "--almoxarifado", "1", "--from"},
         .message = "a opção --from precisa de um valor"},
        {.reason = "a value given to a switch",
         .arguments = {"Q_Relatorio", "--sql=sim"},
         .message = "a opção --sql não leva valor"},
        {.reason = "-- makes an option a word",
         .arguments = {"Q_Relatorio", "--", "--from"},
         .message = "opção desconhecida: --from (veja --help)"},
        {.reason = "not a month",
         .arguments = {"Q_Relatorio", "--mes", "2026-13"},
         .message = "--mes espera AAAA-MM, não \"2026-13\""},
        {.reason = "two periods",
         .arguments = {"Q_Relatorio", "--mes", "2026-03", "--from", "01/03/2026"},
         .message = "use --from/--to, --mes ou --mes-anterior, não mais de um"},
        {.reason = "month and previous month",
         .arguments = {"Q_Relatorio", "--mes", "2026-03", "--mes-anterior"},
         .message = "use --from/--to, --mes ou --mes-anterior, não mais de um"},
    };
    for (const auto& k : wrong) {
        // The database named does not exist, so a mistake noticed only after connecting would
        // bring a connection error in place of the expected message. --db goes in front because
        // some cases end in "--" or in an option without its value.
        const auto r = korva::test::runProgram(QStringLiteral(KORVA_QUERY_PROGRAM),
                                               QStringList{"--db", "host=/nonexistent dbname=nenhum"} + k.arguments);
        EXPECT_EQ(r.exitCode, 2) << k.reason;
        EXPECT_EQ(r.err.toStdString(), "korva_query: " + std::string(k.message) + "\n") << k.reason;
        EXPECT_TRUE(r.out.isEmpty()) << k.reason;
    }
}

// --mes and --mes-anterior give the rows of the same run with the month's
// first and last day; KORVA_TODAY fixes the day the previous month counts from.
TEST(KorvaQuery, monthShortcutsAreTheMonthsDates)
{
    const QStringList filters{"Q_Relatorio", "--almoxarifado", "1"};
    const Resultado march = korvaQuery(filters + QStringList{"--from", "01/03/2026", "--to", "31/03/2026"});
    ASSERT_EQ(march.exitCode, 0) << march.err.toStdString();
    // The 3rd of March alone gives three records with this stock, so more than three proves that
    // the period reaches beyond that day and that the comparisons below cover a real month.
    ASSERT_GT(csvRecords(march.out).size(), 3u);
    const Resultado mes = korvaQuery(filters + QStringList{"--mes", "2026-03"});
    EXPECT_EQ(mes.exitCode, 0) << mes.err.toStdString();
    EXPECT_EQ(mes.out, march.out);
    // The first and the last day of April both have to lead to the whole of March: the day within
    // the month must make no difference.
    for (const char* today : {"2026-04-01", "2026-04-30"}) {
        // Calls runProgram directly because korvaQuery has no parameter for the environment. The
        // variable is the fourth argument, so the third has to be written out to reach it.
        const auto r = korva::test::runProgram(
            QStringLiteral(KORVA_QUERY_PROGRAM),
            filters + QStringList{"--mes-anterior", "--db", QString::fromStdString(salesDatabase().moduleConninfo())},
            120000, {{QStringLiteral("KORVA_TODAY"), QLatin1String(today)}});
        EXPECT_EQ(r.exitCode, 0) << today << ": " << r.err.toStdString();
        EXPECT_EQ(r.out, march.out) << today;
    }
    // Across a year and into a leap February: the dates as the run sees them.
    const struct {
        const char* today;
        const char* from;
        const char* to;
    } months[] = {{.today = "2026-01-10", .from = "01/12/2025", .to = "31/12/2025"},
                  {.today = "2024-03-31", .from = "01/02/2024", .to = "29/02/2024"}};
    for (const auto& k : months) {
        const auto shortcut =
            korva::test::runProgram(QStringLiteral(KORVA_QUERY_PROGRAM),
                                    QStringList{"Q_Relatorio", "--almoxarifado", "1", "--mes-anterior", "--to", "x"},
                                    120000, {{QStringLiteral("KORVA_TODAY"), QLatin1String(k.today)}});
        EXPECT_EQ(shortcut.exitCode, 2) << k.today; // --to beside a month: refused
        const Resultado explicitDates = korvaQuery(filters + QStringList{"--from", k.from, "--to", k.to});
        const auto byMonth = korva::test::runProgram(
            QStringLiteral(KORVA_QUERY_PROGRAM),
            filters + QStringList{"--mes-anterior", "--db", QString::fromStdString(salesDatabase().moduleConninfo())},
            120000, {{QStringLiteral("KORVA_TODAY"), QLatin1String(k.today)}});
        // The exit code is compared with that of the run with explicit dates, not with 0: what
        // those months hold does not matter here, only that both ways of giving the period end
        // alike, in rows, notices and refusals.
        EXPECT_EQ(byMonth.exitCode, explicitDates.exitCode) << k.today << ": " << byMonth.err.toStdString();
        EXPECT_EQ(byMonth.out, explicitDates.out) << k.today;
        EXPECT_EQ(byMonth.err, explicitDates.err) << k.today;
    }
}

// --log: one line per step with its time, each query with its rows; the
// password of the connection string never appears.
TEST(KorvaQuery, logTellsEveryStepAndNoSecret)
{
    const QString log = QString::fromStdString(korva::test::outputDir()) + QStringLiteral("/korva_query.log");
    // A log left by an earlier run would mix its lines with those checked below. The result is
    // ignored because on a first run there is no file to remove.
    QFile::remove(log);
    // Appended as one more keyword=value pair, separated by a blank, which relies on the
    // connection string being in that form and not a URI.
    const QString db =
        QString::fromStdString(salesDatabase().moduleConninfo()) + QStringLiteral(" password=segredo-77");
    const auto r = korva::test::runProgram(QStringLiteral(KORVA_QUERY_PROGRAM),
                                           QStringList{"Q_Relatorio", "--log", log, "--db", db} + kMarco3);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // --log alone writes to the file and leaves standard error empty; it is --verbose, tried at
    // the end, that shows the steps there.
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // Looks for the first part of the password only, so that a shortened or half-masked copy in
    // the log fails as well.
    EXPECT_FALSE(text.contains(QLatin1String("segredo"))) << text.toStdString();
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Matches a start such as "2026-03-03 10:15:30.123 korva_query[4711]: ". The ^ is needed
    // because hasMatch accepts a match anywhere in the line, and a stamp in the middle would pass
    // without it.
    const QRegularExpression stamp(QStringLiteral(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} korva_query\[\d+\]: )"));
    for (const QString& line : lines)
        EXPECT_TRUE(stamp.match(line).hasMatch()) << line.toStdString();
    EXPECT_TRUE(
        text.contains(QRegularExpression(QStringLiteral("conectado: host=\\S+ port=\\d+ dbname=\\S+ user=korva"))))
        << text.toStdString();
    // The time changes with each run and is only checked for its form, one decimal in
    // milliseconds. The 2 counts rows without the header, although the CSV has three records.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("consulta Q_Relatorio: 2 linhas em \\d+\\.\\d ms"))))
        << text.toStdString();
    // Writing the output is the last step, so a log that ends here shows that the run went through
    // to its end.
    EXPECT_TRUE(text.endsWith(QStringLiteral("gravado: saída padrão, 2 linhas\n"))) << text.toStdString();
    // A refusal is the log's last line, as it is on standard error.
    const auto refused = korva::test::runProgram(QStringLiteral(KORVA_QUERY_PROGRAM),
                                                 {"--db", db, "Q_Relatorio", "--mes", "2026-03", "--log", log});
    EXPECT_EQ(refused.exitCode, 1);
    // The file is still open from the first reading and is rewound, not reopened. The second run's
    // lines are therefore seen only if the program writes into the same file; a log replaced by a
    // new file would leave this handle on the old one.
    ASSERT_TRUE(file.seek(0));
    EXPECT_TRUE(QString::fromUtf8(file.readAll()).endsWith(QStringLiteral(": Almoxarifado de Custo Inválido!\n")));
    // --verbose: the same lines on standard error, the rows still alone on standard output.
    const Resultado verbose = korvaQuery(QStringList{"Q_Relatorio", "--verbose"} + kMarco3);
    // Compared with a fresh run without --verbose, so a single log line slipping into standard
    // output would show as a difference in the CSV.
    EXPECT_EQ(verbose.out, korvaQuery(QStringList{"Q_Relatorio"} + kMarco3).out);
    EXPECT_TRUE(verbose.err.contains(QLatin1String("consulta Q_Relatorio: 2 linhas"))) << verbose.err.toStdString();
}

// On the hot standby the key lists are bound arrays (the standby refuses any
// write): every query gives the primary's CSV, byte for byte, with the same
// notices, and the same refusals.
TEST(KorvaQuery, theStandbyGivesThePrimarysCsv)
{
    const QString primary = QString::fromStdString(salesDatabase().conninfo());
    const QString standby = QString::fromStdString(korva::test::onStandby(salesDatabase()));
    const QStringList marco{"--from", "01/03/2026", "--to", "31/03/2026", "--almoxarifado", "1"};
    const QStringList keyLists{"--empresas", "1,3", "--linhas", "10,99,20", "--tabelas", "001,002"};
    // rows serves twice: it sets the exit code expected of the primary, 0 or 1, and says whether
    // at least one row must come out.
    const struct {
        const char* caso;
        QStringList arguments;
        bool rows; // false: refused
    } cases[] = {
        {.caso = "detalhado, três listas", .arguments = QStringList{"Q_Relatorio"} + marco + keyLists, .rows = true},
        {.caso = "detalhado, empresas de 100 em diante",
         .arguments = {"Q_Relatorio", "--from", "01/05/2026", "--to", "31/05/2026", "--almoxarifado", "1", "--empresas",
                       "100,250"},
         .rows = true},
        {.caso = "por produto, uma tabela",
         .arguments = QStringList{"Q_RelatorioSintetico", "--empresas", "1,2", "--tabelas", "002"} + marco,
         .rows = true},
        {.caso = "por cliente, uma linha",
         .arguments = QStringList{"Q_RelatorioSinteticoCliente", "--linhas", "20"} + marco,
         .rows = true},
        {.caso = "devoluções de cada data",
         .arguments = QStringList{"Q_DevolucoesPorData"} + marco + keyLists,
         .rows = true},
        {.caso = "devoluções do período",
         .arguments = QStringList{"Q_Devolucoes", "--empresas", "1"} + marco,
         .rows = true},
        {.caso = "devoluções por produto",
         .arguments = QStringList{"Q_DevolucaoSintetico", "--linhas", "10,20"} + marco,
         .rows = true},
        {.caso = "devoluções por cliente",
         .arguments = QStringList{"Q_DevolucaoSinteticoCliente", "--empresas", "1,2"} + marco,
         .rows = true},
        {.caso = "totais", .arguments = QStringList{"Q_Total"} + marco + keyLists, .rows = true},
        {.caso = "resumo do faturamento",
         .arguments = QStringList{"Q_ResumoFaturamento", "--empresas", "1,2"} + marco,
         .rows = true},
        {.caso = "somente resumo",
         .arguments = QStringList{"Q_RelatorioSomenteResumo", "--tabelas", "001,002"} + marco,
         .rows = true},
        {.caso = "tabela fora do cadastro",
         .arguments = QStringList{"Q_Relatorio", "--tabelas", "003"} + marco,
         .rows = false},
    };
    for (const auto& k : cases) {
        // Both runs name their server themselves, as korvaQuery would put the usual test database
        // in front. The arguments are otherwise identical, so a difference can only come from the
        // server and how the program deals with it.
        const auto onPrimary =
            korva::test::runProgram(QStringLiteral(KORVA_QUERY_PROGRAM), k.arguments + QStringList{"--db", primary});
        const auto onStandby =
            korva::test::runProgram(QStringLiteral(KORVA_QUERY_PROGRAM), k.arguments + QStringList{"--db", standby});
        // The primary is judged by the table and the standby by the primary. If the primary is
        // wrong, this line fails, even where the standby agrees with it.
        EXPECT_EQ(onPrimary.exitCode, k.rows ? 0 : 1) << k.caso << ": " << onPrimary.err.toStdString();
        EXPECT_EQ(onStandby.exitCode, onPrimary.exitCode) << k.caso << ": " << onStandby.err.toStdString();
        EXPECT_EQ(onStandby.err.toStdString(), onPrimary.err.toStdString()) << k.caso;
        EXPECT_EQ(onStandby.out.toStdString(), onPrimary.out.toStdString()) << k.caso;
        if (k.rows) {
            // Two headers without rows would be equal too and prove nothing about the key lists,
            // so a case meant to succeed must return data.
            EXPECT_GT(csvRecords(onPrimary.out).size(), 1u) << k.caso; // a header and rows
        }
    }
}

// Calls csvField directly, with no program or database. A comma, a quote or a line break brings
// quotes around the field, and quotes inside are doubled: O "BOM" becomes "O ""BOM""". A leading
// blank is quoted as well, as in the company captions.
TEST(KorvaQuery, fieldsAreQuotedOnlyWhenRfc4180NeedsIt)
{
    EXPECT_EQ(csvField("12.50"), "12.50");
    // An empty text stays bare. A NULL is written as an empty field too, so a reader of the CSV
    // cannot tell the two apart.
    EXPECT_EQ(csvField(""), "");
    EXPECT_EQ(csvField("A, B"), "\"A, B\"");
    EXPECT_EQ(csvField("O \"BOM\""), "\"O \"\"BOM\"\"\"");
    EXPECT_EQ(csvField("linha\nnova"), "\"linha\nnova\"");
    EXPECT_EQ(csvField(" 01 - X"), "\" 01 - X\"");
}

} // namespace
