// korva_report run as a program on the window's fixture: each report type's
// PDF against the one the window prints for the same filters, the refusals
// with their messages and exit codes, a run stopped by a signal while its
// statement waits on the server, the spreadsheet read back, the same
// sheet from the preview's "Exportar planilha", and the same pages printed
// from a hot standby.
#include "tests/sales_result/window_fixture.h"

#include "controls/date_edit.h"
#include "controls/numedit.h"
#include "controls/radio_group.h"
#include "tests/support/pdf_text.h"
#include "tests/sales_result/report_program.h"
#include "tests/support/wait.h"
#include "tests/support/xlsx_reader.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QToolButton>
#include <QRegularExpression>

#include <csignal>

using namespace korva;
using namespace korva::test;

namespace {

using Window = TF_RDemonstrativoResultadoVendaFaturamento;

const QStringList kTypes{"analitico", "sintetico", "sintetico-cliente", "resumo"};

QString outputFile(const QString& name)
{
    return QString::fromStdString(outputDir()) + QStringLiteral("/korva_report_") + name;
}

QStringList totalLines(const QString& text)
{
    return statementLines(text).filter(QRegularExpression(QStringLiteral("^(Total|\\f?Total)")));
}

// A printed figure ("1.300,530") as a number.
double printedNumber(QString token)
{
    token.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = token.toDouble(&ok);
    return ok ? v : std::nan("");
}

int decimalsOf(const QString& token)
{
    const qsizetype comma = token.indexOf(QLatin1Char(','));
    return comma < 0 ? 0 : int(token.size() - comma - 1);
}

QString column(int index) // 0 -> "A"
{
    QString name;
    for (int n = index + 1; n > 0; n = (n - 1) / 26)
        name.prepend(QChar(u'A' + (n - 1) % 26));
    return name;
}

// A sheet's cells but the server's time on the reconciliation's rows (each
// run's own), the row that holds it kept.
std::map<QString, XlsxCell> withoutServerTime(std::map<QString, XlsxCell> cells)
{
    for (const auto& [ref, cell] : cells)
        if (cell.value == u"Hora do servidor:") {
            const QString row = QString(ref).remove(QRegularExpression(QStringLiteral("^[A-Z]+")));
            for (auto it = cells.begin(); it != cells.end();)
                it = it->first != ref && QString(it->first).remove(QRegularExpression(QStringLiteral("^[A-Z]+"))) == row
                         ? cells.erase(it)
                         : std::next(it);
            break;
        }
    return cells;
}

using Env = QList<std::pair<QString, QString>>;
const Env kOneConnection{{QStringLiteral("KORVA_REPORT_SIDE_CONNECTIONS"), QStringLiteral("0")}};

// A run's pages as pdftotext reads them, and its messages.
struct PrintedRun {
    QStringList pages;
    QString notices;
};

PrintedRun printed(const QStringList& arguments, const QString& pdf, const Env& env = {})
{
    QFile::remove(pdf);
    const ProgramRun run = runReport(arguments + QStringList{"--pdf", pdf}, env);
    if (run.exitCode != 0)
        return {{}, run.err};
    return {pdfText(pdf).split(u'\f', Qt::SkipEmptyParts), run.err};
}

// Both runs printed the same pages, page by page, with the same notices.
void compareRuns(const PrintedRun& run, const PrintedRun& expected)
{
    QCOMPARE(run.notices, expected.notices);
    QVERIFY2(!expected.pages.isEmpty(), qPrintable(expected.notices));
    QVERIFY(statementLines(expected.pages.join(u'\f')).size() > 10);
    QCOMPARE(run.pages.size(), expected.pages.size());
    for (qsizetype page = 0; page < expected.pages.size(); ++page)
        QCOMPARE(statementLines(run.pages[page]), statementLines(expected.pages[page]));
}

QString dataTag()
{
    return QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_').remove(u',').remove(u'\'');
}

} // namespace

class KorvaReportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        harness_ = std::make_unique<WindowHarness>("korva_report");
        db_ = QString::fromStdString(harness_->database().database().moduleConninfo());
    }
    void cleanupTestCase() { harness_.reset(); }
    void init() { useBrazilianLocale(); }
    void cleanup() { QVERIFY2(visibleTopLevels().isEmpty(), qPrintable(visibleTopLevels().join(u' '))); }

    // The same pages as the window prints: page count, every line but the
    // print time, the total lines above all. Both start from the window's
    // opening filters (the session's company in "Empresa").
    void pdfIsTheWindowsPrint_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("detailed, March") << 0 << "01/03/2026"
                                         << "31/03/2026";
        QTest::newRow("by product, March") << 1 << "01/03/2026"
                                           << "31/03/2026";
        QTest::newRow("by client, March") << 2 << "01/03/2026"
                                          << "31/03/2026";
        QTest::newRow("summary only, March") << 3 << "01/03/2026"
                                             << "31/03/2026";
        // The 16th has returns and no sales: the returns-only layout.
        QTest::newRow("returns only, detailed") << 0 << "16/03/2026"
                                                << "16/03/2026";
        QTest::newRow("returns only, by client") << 2 << "16/03/2026"
                                                 << "16/03/2026";
    }
    void pdfIsTheWindowsPrint()
    {
        QFETCH(int, type);
        QFETCH(QString, from);
        QFETCH(QString, to);
        const auto window = harness_->open();
        Window& w = *window;
        typeAndLeave(w.dbeAlmoxarifado, QStringLiteral("1"));
        typeDate(w.cxDataInicial, QString(from).remove(u'/'));
        typeDate(w.cxDataFinal, QString(to).remove(u'/'));
        QTest::mouseClick(w.rdgTipoRel->item(type), Qt::LeftButton);
        MessageLog log;
        const RunOutput printed = clickToolbar(w.B_Imprime);
        QCOMPARE(log.texts(), QStringList());
        QVERIFY(!printed.printed.isEmpty());

        const QString pdf = outputFile(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()).replace(u' ', u'_'));
        QFile::remove(pdf);
        const ProgramRun run =
            runReport({kTypes.at(type), "--from", from, "--to", to, "--almoxarifado", "1", "--db", db_, "--pdf", pdf});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, 0);
        const QString text = pdfText(pdf);
        QCOMPARE(text.count(u'\f'), printed.printed.count(u'\f'));
        QVERIFY(statementLines(text).size() > 10);
        QCOMPARE(totalLines(text), totalLines(printed.printed));
        QCOMPARE(statementLines(text), statementLines(printed.printed));
    }

    // --somente-conciliacao: the page "Conciliação" alone, in the frame, the
    // same lines as at the end of the statement's own PDF.
    void reconciliationOnlyIsTheStatementsLastPages()
    {
        const QStringList args{"analitico",      "--from", "01/03/2026", "--to", "31/03/2026",
                               "--almoxarifado", "1",      "--db",       db_,    "--quiet"};
        const QString whole = outputFile(QStringLiteral("com_conciliacao.pdf"));
        const QString alone = outputFile(QStringLiteral("conciliacao.pdf"));
        QCOMPARE(runReport(args + QStringList{"--pdf", whole}).exitCode, 0);
        const ProgramRun run = runReport(args + QStringList{"--somente-conciliacao", "--pdf", alone});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, 0);
        const QStringList page = statementLines(pdfText(alone));
        QVERIFY(page.size() > 20);
        QVERIFY(page.contains(QStringLiteral("Demonstrativo de Resultado de Venda")));
        QVERIFY(totalLines(pdfText(alone)).isEmpty()); // none of the statement's total lines
        const QStringList statement = statementLines(pdfText(whole));
        const qsizetype start = statement.indexOf(QStringLiteral("Conciliação"));
        QVERIFY(start > 0);
        QCOMPARE(page.mid(page.indexOf(QStringLiteral("Conciliação"))).filter(QStringLiteral("Resíduo")),
                 statement.mid(start).filter(QStringLiteral("Resíduo")));
        // Six pairs and the walk's five steps.
        QCOMPARE(page.filter(QStringLiteral("Resíduo")).size(), 11);
        QCOMPARE(page.filter(QStringLiteral("Resíduo 0,00")).size(), 11);
    }

    // Each refusal on one line of standard error, nothing written; usage
    // errors exit with 2, the run's refusals and failures with 1.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("exitCode");
        const QStringList period{"--from", "01/03/2026", "--to", "31/03/2026"};
        const QStringList ok = QStringList{"analitico", "--almoxarifado", "1"} + period;
        QTest::newRow("no type") << QStringList{"--pdf", "x.pdf"}
                                 << "informe o tipo: analitico, sintetico, sintetico-cliente ou resumo (veja --help)"
                                 << 2;
        QTest::newRow("unknown type") << QStringList{"mensal", "--pdf", "x.pdf"}
                                      << "tipo desconhecido: mensal (analitico, sintetico, sintetico-cliente ou resumo)"
                                      << 2;
        QTest::newRow("no output") << ok << "informe uma saída: --pdf ARQUIVO, --xlsx ARQUIVO ou --png PASTA" << 2;
        QTest::newRow("two outputs") << ok + QStringList{"--pdf", "x.pdf", "--xlsx", "x.xlsx"}
                                     << "informe uma saída: --pdf ARQUIVO, --xlsx ARQUIVO ou --png PASTA" << 2;
        QTest::newRow("reconciliation as a sheet") << ok + QStringList{"--somente-conciliacao", "--xlsx", "x.xlsx"}
                                                   << "--somente-conciliacao vale para --pdf e --png" << 2;
        QTest::newRow("unknown option") << ok + QStringList{"--mes-seguinte", "3"}
                                        << "opção desconhecida: --mes-seguinte (veja --help)" << 2;
        QTest::newRow("not a number") << QStringList{"analitico", "--almoxarifado", "1;DROP TABLE x"}
                                      << "\"1;DROP TABLE x\" não é um número" << 2;
        QTest::newRow("language") << ok + QStringList{"--language", "7", "--pdf", "x.pdf"}
                                  << "--language espera 1, 2 ou 3, não \"7\"" << 2;
        QTest::newRow("warehouse") << QStringList{"analitico", "--almoxarifado", "999"} + period
                                   << "Almoxarifado de Custo Inválido!" << 1;
        QTest::newRow("no period") << QStringList{"analitico", "--almoxarifado", "1"}
                                   << "É necessário informar um período válido!" << 1;
        QTest::newRow("no such day") << QStringList{"analitico",  "--almoxarifado", "1",         "--from",
                                                    "31/02/2026", "--to",           "31/03/2026"}
                                     << "Período não informado corretamente!" << 1;
        QTest::newRow("period reversed") << QStringList{"analitico",  "--almoxarifado", "1",         "--from",
                                                        "31/03/2026", "--to",           "01/03/2026"}
                                         << "Data Inicial não pode ser maior que Data Final!" << 1;
        QTest::newRow("currency") << ok + QStringList{"--moeda", "77"} << "ATENÇÃO! Moeda não informado corretamente!"
                                  << 1;
        QTest::newRow("company") << ok + QStringList{"--empresas", "1,99"} << "Empresa (99) não cadastrada!" << 1;
        QTest::newRow("no rows") << QStringList{"resumo",     "--almoxarifado", "1",         "--from",
                                                "01/01/2020", "--to",           "31/01/2020"}
                                 << "Não há dados para a Impressão do Relatório!" << 1;
    }
    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QFETCH(int, exitCode);
        const QString pdf = outputFile(QStringLiteral("recusado.pdf"));
        QFile::remove(pdf);
        QStringList args = arguments;
        if (exitCode == 1)
            args << "--db" << db_ << "--pdf" << pdf;
        const ProgramRun run = runReport(args);
        QCOMPARE(run.err, QStringLiteral("korva_report: ") + message + QLatin1Char('\n'));
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY(!QFile::exists(pdf));
    }

    // --mes and --mes-anterior print the pages of the month's explicit dates.
    void monthShortcutsPrintTheMonthsPages()
    {
        const QStringList filters{"sintetico", "--almoxarifado", "1", "--db", db_, "--pdf"};
        const QString explicitPdf = outputFile(QStringLiteral("marco.pdf"));
        const QString mesPdf = outputFile(QStringLiteral("mes.pdf"));
        const QString anteriorPdf = outputFile(QStringLiteral("mes_anterior.pdf"));
        QCOMPARE(runReport(filters + QStringList{explicitPdf, "--from", "2026-03-01", "--to", "31/03/2026"}).exitCode,
                 0);
        QCOMPARE(runReport(filters + QStringList{mesPdf, "--mes=2026-03"}).exitCode, 0);
        const ProgramRun anterior = runReport(filters + QStringList{anteriorPdf, "--mes-anterior"},
                                              {{QStringLiteral("KORVA_TODAY"), QStringLiteral("2026-04-01")}});
        QCOMPARE(anterior.err, QString());
        QCOMPARE(anterior.exitCode, 0);
        const QStringList march = statementLines(pdfText(explicitPdf));
        QVERIFY(march.size() > 10);
        QVERIFY(march.join(u' ').contains(QStringLiteral("31/03/2026")));
        QCOMPARE(statementLines(pdfText(mesPdf)), march);
        QCOMPARE(statementLines(pdfText(anteriorPdf)), march);
    }

    // --log: a line per step with its time, the queries with their rows, the
    // pages made and the file's size; no password, even one in --db.
    void logTellsEveryStep()
    {
        const QString pdf = outputFile(QStringLiteral("registro.pdf"));
        const QString log = outputFile(QStringLiteral("registro.log"));
        QFile::remove(log);
        const ProgramRun run = runReport({"analitico", "--mes", "2026-03", "--almoxarifado", "1", "--db",
                                          db_ + QStringLiteral(" password=segredo-42"), "--pdf", pdf, "--log", log});
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, 0);
        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY2(!text.contains(QStringLiteral("segredo")), qPrintable(text));
        const QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
        const QRegularExpression stamp(
            QStringLiteral(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} korva_report\[\d+\]: )"));
        for (const QString& line : lines)
            QVERIFY2(stamp.match(line).hasMatch(), qPrintable(line));
        const auto has = [&text](const QString& pattern) {
            return QRegularExpression(pattern, QRegularExpression::MultilineOption).match(text).hasMatch();
        };
        QVERIFY2(has(QStringLiteral(": Conectando...$")), qPrintable(text));
        QVERIFY2(has(QStringLiteral(": conectado: host=\\S+ port=\\d+ dbname=\\S+ user=\\S+$")), qPrintable(text));
        QVERIFY2(has(QStringLiteral(": consulta Q_Relatorio: [1-9]\\d* linhas em \\d+\\.\\d ms$")), qPrintable(text));
        // Each of the statement's queries once, those of the side connections included.
        for (const char* query :
             {"Q_Relatorio", "Q_DevolucoesPorData", "Q_Total", "Q_ConciliacaoVendas", "Q_ConciliacaoDevolucoes"})
            QVERIFY2(lines.filter(QStringLiteral(": consulta %1: ").arg(QLatin1String(query))).size() == 1,
                     qPrintable(text));
        const int pages = int(pdfText(pdf).count(u'\f'));
        QVERIFY(pages > 0);
        QVERIFY2(has(QStringLiteral(": feitas: %1 páginas$").arg(pages)), qPrintable(text));
        QVERIFY2(lines.last().endsWith(QStringLiteral(": gravado: %1, %2 bytes").arg(pdf).arg(QFileInfo(pdf).size())),
                 qPrintable(text));
    }

    // --version: the project's version, and the commit when built from a checkout.
    void versionAndHelp()
    {
        const ProgramRun version = runReport({"--version"});
        QCOMPARE(version.exitCode, 0);
        QVERIFY2(QRegularExpression(QStringLiteral("^korva_report " KORVA_PROJECT_VERSION "( \\(git [^)]+\\))?\n$"))
                     .match(QString::fromUtf8(version.out))
                     .hasMatch(),
                 version.out.constData());
        const ProgramRun help = runReport({"-h"});
        QCOMPARE(help.exitCode, 0);
        for (const char* section :
             {"Output (one of):", "Connection:", "Period and codes", "Log:", "--mes-anterior", "--version"})
            QVERIFY2(help.out.contains(section), section);
    }

    // A server it cannot reach: the reason with its SQLSTATE, never the password.
    void databaseErrorTellsItsStateAndNoPassword()
    {
        const ProgramRun run =
            runReport({"analitico", "--almoxarifado", "1", "--from", "01/03/2026", "--to", "31/03/2026", "--db",
                       db_ + " dbname=korva_sem_banco password=segredo-42", "--pdf", outputFile("sem_banco.pdf")});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.startsWith(QStringLiteral("korva_report: ")) && run.err.count(u'\n') == 1,
                 qPrintable(run.err));
        QVERIFY2(run.err.contains(QStringLiteral("(SQLSTATE 08001)")), qPrintable(run.err));
        QVERIFY(!run.err.contains(QStringLiteral("segredo-42")));
    }

    // Stopped while its statement waits for a lock the test holds: the
    // statement is cancelled on the server, no file is left, not even a
    // partial one, and the exit code tells the signal.
    void aSignalStopsTheRunAndLeavesNoFile_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("Ctrl-C") << SIGINT;
        QTest::newRow("SIGTERM") << SIGTERM;
    }
    void aSignalStopsTheRunAndLeavesNoFile()
    {
        QFETCH(int, signal);
        const QString folder = outputFile(QStringLiteral("parado_%1").arg(signal));
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        const QString pdf = folder + QStringLiteral("/parado.pdf");

        korva::test::Connection locker(harness_->database().database().conninfo());
        locker.exec("BEGIN; LOCK TABLE korva_ven.item_nota_saida IN ACCESS EXCLUSIVE MODE");
        QProcess p;
        startReport(p, {"analitico", "--almoxarifado", "1", "--from", "01/03/2026", "--to", "31/03/2026", "--db", db_,
                        "--pdf", pdf});
        const auto waitingStatements = [&locker] {
            return std::stoi(locker
                                 .scalar("SELECT count(*) FROM pg_locks WHERE NOT granted AND database = "
                                         "(SELECT oid FROM pg_database WHERE datname = current_database())")
                                 .value_or("0"));
        };
        const auto waiting = [&] { return waitingStatements() > 0; };
        // The sales query and its companion on a side connection.
        QVERIFY(waitUntil([&] { return waitingStatements() >= 2; }, 30000));
        ::kill(pid_t(p.processId()), signal);
        QVERIFY(p.waitForFinished(30000));
        const bool stillWaiting = waiting();
        const std::optional<std::string> running =
            locker.scalar("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() "
                          "AND pid <> pg_backend_pid() AND state <> 'idle'");
        locker.exec("ROLLBACK");
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 128 + signal);
        QCOMPARE(QString::fromUtf8(p.readAllStandardError()),
                 QStringLiteral("korva_report: interrompido; nenhum arquivo gravado\n"));
        QVERIFY(!stillWaiting);
        QCOMPARE(running.value_or(""), std::string("0"));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // The statement's rows typed, the header's captions above them, and the
    // total lines as rows of their own with the figures the page prints.
    void spreadsheetHoldsRowsCaptionsAndTotals()
    {
        const QString xlsx = outputFile(QStringLiteral("cliente.xlsx"));
        const QString pdf = outputFile(QStringLiteral("cliente.pdf"));
        const QStringList args{"sintetico-cliente", "--from", "01/03/2026", "--to", "31/03/2026", "--almoxarifado", "1",
                               "--empresas",        "1",      "--db",       db_};
        QCOMPARE(runReport(args + QStringList{"--xlsx", xlsx}).exitCode, 0);
        QCOMPARE(runReport(args + QStringList{"--pdf", pdf}).exitCode, 0);

        const XlsxFile file(xlsx);
        QCOMPARE(file.sheetNames(), (QStringList{"Demonstrativo", "Margem"}));
        const auto cells = file.cells(0);
        auto text = [&cells](const QString& ref) { return cells.count(ref) ? cells.at(ref).value : QString(); };
        QCOMPARE(text("A1"), QStringLiteral("Empresa:"));
        QCOMPARE(text("B1"), QStringLiteral("( 01) ALFA CARNES LTDA"));
        int row = 1;
        while (text(QStringLiteral("A%1").arg(row)) != QStringLiteral("Período:") && row < 30)
            ++row;
        QCOMPARE(cells.at(QStringLiteral("B%1").arg(row)).numberFormat, QStringLiteral("dd/mm/yyyy"));
        QCOMPARE(cells.at(QStringLiteral("B%1").arg(row)).value, QStringLiteral("46082")); // 01/03/2026
        while (text(QStringLiteral("A%1").arg(row)) != QLatin1String("TOTAL") && row < 40)
            ++row;
        const int heading = row;
        int quantity = 0;
        while (text(column(quantity) + QString::number(heading)) != QLatin1String("Qtde") && quantity < 30)
            ++quantity;
        // The printed titles: the client bar's caption, then the columns' headings.
        QCOMPARE(text(QStringLiteral("B%1").arg(heading)), QStringLiteral("Cliente"));
        QCOMPARE(text(QStringLiteral("D%1").arg(heading)), QStringLiteral("Produto"));
        QCOMPARE(text(column(quantity + 2) + QString::number(heading)), QStringLiteral("Peso Médio"));
        QCOMPARE(text(column(quantity + 14) + QString::number(heading)), QStringLiteral("Valor Total Venda Líquida"));
        const XlsxCell& firstQuantity = cells.at(column(quantity) + QString::number(heading + 1));
        QCOMPARE(firstQuantity.type, QString()); // a number
        QVERIFY(file.columnWidths(0).size() > 10);

        // The first "Total Cliente:" row against the first printed one.
        int total = heading + 1;
        while (text(QStringLiteral("A%1").arg(total)) != QLatin1String("Total Cliente:") && total < heading + 200)
            ++total;
        const QString printedLine = totalLines(pdfText(pdf)).filter(QStringLiteral("Total Cliente:")).value(0);
        const QStringList printed = printedLine.section(u':', 1).split(u' ', Qt::SkipEmptyParts);
        QStringList sheet;
        QStringList printedShown;
        int token = 0;
        for (int c = quantity; c < quantity + 30 && token < printed.size(); ++c) {
            const auto cell = cells.find(column(c) + QString::number(total));
            if (cell == cells.end())
                continue;
            QCOMPARE(cell->second.type, QString());
            const QString p = printed.at(token++);
            sheet << QString::number(cell->second.value.toDouble(), 'f', decimalsOf(p));
            printedShown << QString::number(printedNumber(p), 'f', decimalsOf(p));
        }
        QVERIFY2(printed.size() >= 10, qPrintable(printedLine));
        QCOMPARE(sheet, printedShown);
    }

    // Each report type's sheet opened by a reader of its own (openpyxl): every
    // figure typed, every total line of the pages present in their order with
    // the printed figures, the last one the pages' last line.
    void sheetReadByAnotherReaderIsThePages_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("keyColumns"); // the group fields before the figures
        QTest::newRow("detailed") << 0 << "01/03/2026"
                                  << "31/03/2026" << 3;
        QTest::newRow("by product") << 1 << "01/03/2026"
                                    << "31/03/2026" << 0;
        QTest::newRow("by client") << 2 << "01/03/2026"
                                   << "31/03/2026" << 1;
        QTest::newRow("summary only") << 3 << "01/03/2026"
                                      << "31/03/2026" << 0;
        QTest::newRow("returns only, detailed") << 0 << "16/03/2026"
                                                << "16/03/2026" << 0;
        QTest::newRow("returns only, by product") << 1 << "16/03/2026"
                                                  << "16/03/2026" << 0;
        QTest::newRow("returns only, by client") << 2 << "16/03/2026"
                                                 << "16/03/2026" << 0;
    }
    void sheetReadByAnotherReaderIsThePages()
    {
        QFETCH(int, type);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, keyColumns);
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_').remove(u',');
        const QString xlsx = outputFile(QStringLiteral("leitor_%1.xlsx").arg(name));
        const QString pdf = outputFile(QStringLiteral("leitor_%1.pdf").arg(name));
        const QStringList args{kTypes.at(type), "--from", from, "--to", to, "--almoxarifado", "1", "--db", db_};
        QCOMPARE(runReport(args + QStringList{"--xlsx", xlsx}).err, QString());
        QCOMPARE(runReport(args + QStringList{"--pdf", pdf}).err, QString());

        QProcess reader; // the system's interpreter, which has python3-openpyxl
        reader.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral(SHEET_AGAINST_PDF), xlsx, pdf, QString::number(keyColumns)});
        QVERIFY(reader.waitForFinished(60000));
        const QString faults = QString::fromUtf8(reader.readAllStandardOutput() + reader.readAllStandardError());
        QVERIFY2(reader.exitStatus() == QProcess::NormalExit && reader.exitCode() == 0, qPrintable(faults));
    }

    // "Exportar planilha" in the window's preview writes the sheet korva_report writes.
    void previewExportsTheSameSheet()
    {
        const QString fromWindow = outputFile(QStringLiteral("previa.xlsx"));
        const QString fromProgram = outputFile(QStringLiteral("programa.xlsx"));
        QFile::remove(fromWindow);
        QCOMPARE(runReport({"sintetico-cliente", "--from", "01/03/2026", "--to", "31/03/2026", "--almoxarifado", "1",
                            "--db", db_, "--xlsx", fromProgram})
                     .exitCode,
                 0);

        const auto window = harness_->open();
        Window& w = *window;
        typeAndLeave(w.dbeAlmoxarifado, QStringLiteral("1"));
        typeDate(w.cxDataInicial, QStringLiteral("01032026"));
        typeDate(w.cxDataFinal, QStringLiteral("31032026"));
        QTest::mouseClick(w.rdgTipoRel->item(2), Qt::LeftButton);
        MessageLog log;
        ErrorLog errors;
        bool exported = false;
        ModalDriver preview(
            QStringLiteral("F_Preview"),
            [&](QDialog& dialog) {
                auto* button = dialog.findChild<QToolButton*>(QStringLiteral("B_ExportarPlanilha"));
                QVERIFY(button);
                ModalDriver save(QStringLiteral("SaveDialogPlanilha"), [&](QDialog& d) {
                    auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                    QVERIFY(name);
                    name->setText(fromWindow); // typed, as a person does
                    d.done(QDialog::Accepted);
                });
                QTest::mouseClick(button, Qt::LeftButton);
                exported = save.ran();
            },
            60000);
        QTest::mouseClick(w.B_Visualiza, Qt::LeftButton);
        QVERIFY(preview.ran() && exported);
        QCOMPARE(errors.errors, QStringList());
        QCOMPARE(log.texts(), QStringList{"Relatório exportado com sucesso"});
        QCOMPARE(withoutServerTime(XlsxFile(fromWindow).cells(0)), withoutServerTime(XlsxFile(fromProgram).cells(0)));
    }

    // On the hot standby the run binds its key lists instead of writing
    // them (the standby refuses any write): each report type prints the
    // primary's pages, page by page, with the same notices.
    void eachTypePrintsTheSameOnTheStandby_data() { eachType(); }
    void eachTypePrintsTheSameOnTheStandby()
    {
        QFETCH(QStringList, arguments);
        const QString standby = QString::fromStdString(onStandby(harness_->database().database()));
        const PrintedRun primary =
            printed(arguments + QStringList{"--db", db_}, outputFile(QStringLiteral("primario_%1.pdf").arg(dataTag())));
        compareRuns(printed(arguments + QStringList{"--db", standby},
                            outputFile(QStringLiteral("standby_%1.pdf").arg(dataTag()))),
                    primary);
    }

    // The companions run on side connections of their own; on the main
    // connection alone, one after another, the pages are the same.
    void eachTypePrintsTheSameOnOneConnection_data() { eachType(); }
    void eachTypePrintsTheSameOnOneConnection()
    {
        QFETCH(QStringList, arguments);
        arguments << "--db" << db_;
        const PrintedRun one =
            printed(arguments, outputFile(QStringLiteral("uma_%1.pdf").arg(dataTag())), kOneConnection);
        compareRuns(printed(arguments, outputFile(QStringLiteral("lado_%1.pdf").arg(dataTag()))), one);
    }

    // A side query that fails (its table not readable by the role) ends the
    // run with the server's message and SQLSTATE, as on one connection.
    void aSideQueryErrorIsToldAsOnOneConnection()
    {
        korva::test::Connection admin(harness_->database().database().conninfo());
        admin.exec("REVOKE SELECT ON korva_ven.motivo_devolucao_venda FROM korva_user");
        const QStringList arguments{"analitico", "--almoxarifado", "1",    "--from", "01/03/2026",
                                    "--to",      "31/03/2026",     "--db", db_};
        const QString pdf = outputFile(QStringLiteral("erro_lado.pdf"));
        QFile::remove(pdf);
        const ProgramRun one = runReport(arguments + QStringList{"--pdf", pdf}, kOneConnection);
        const ProgramRun side = runReport(arguments + QStringList{"--pdf", pdf});
        admin.exec("GRANT SELECT ON korva_ven.motivo_devolucao_venda TO korva_user");
        QCOMPARE(one.exitCode, 1);
        QVERIFY2(one.err.contains(QStringLiteral("(SQLSTATE 42501)")) && one.err.contains(u"motivo_devolucao_venda"),
                 qPrintable(one.err));
        QCOMPARE(side.exitCode, one.exitCode);
        QCOMPARE(side.err, one.err);
        QVERIFY(!QFile::exists(pdf));
    }

private:
    // Each report type, the lists, and the returns-only fallback.
    static void eachType()
    {
        QTest::addColumn<QStringList>("arguments");
        const QStringList marco{"--from", "01/03/2026", "--to", "31/03/2026", "--almoxarifado", "1"};
        QTest::newRow("detailed, the three lists, a line not on file")
            << QStringList{"analitico", "--empresas", "1,3", "--linhas", "10,99,20", "--tabelas", "001,002"} + marco;
        QTest::newRow("detailed, the session's company") << QStringList{"analitico"} + marco;
        QTest::newRow("by product, one price table")
            << QStringList{"sintetico", "--empresas", "1,2", "--tabelas", "002"} + marco;
        QTest::newRow("by client, one line")
            << QStringList{"sintetico-cliente", "--empresas", "1,2", "--linhas", "20"} + marco;
        QTest::newRow("summary only, two companies") << QStringList{"resumo", "--empresas", "1,2"} + marco;
        QTest::newRow("returns only, detailed")
            << QStringList{"analitico", "--from", "16/03/2026", "--to", "16/03/2026", "--almoxarifado", "1"};
        QTest::newRow("returns only, by client")
            << QStringList{"sintetico-cliente", "--from", "16/03/2026", "--to", "16/03/2026", "--almoxarifado", "1"};
    }

    std::unique_ptr<WindowHarness> harness_;
    QString db_;
};

KORVA_UI_TEST_MAIN(KorvaReportTest)
#include "tst_korva_report.moc"
