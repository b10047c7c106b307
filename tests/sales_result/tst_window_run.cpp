// The run behind "&Visualiza" and "&Imprime", driven from the window on the
// real database: the refusals in their order, the key lists, flags and
// captions a run leaves, the report types, a check that fails as the run
// starts, and a long run cancelled from its progress window.
#include "tests/sales_result/window_fixture.h"

#include "controls/date_edit.h"
#include "controls/numedit.h"
#include "controls/radio_group.h"
#include "forms/progress_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

using namespace korva;
using namespace korva::test;

namespace {

using Window = TF_RDemonstrativoResultadoVendaFaturamento;

// A run that passes every check: the cost warehouse, one day with sales,
// the national currency.
void validFilters(Window& w)
{
    // The warehouse is typed and left, so its code has been checked and its name read before the
    // dates follow. The dates are typed as bare digits, day first: 03032026 is 3 March 2026.
    typeAndLeave(w.dbeAlmoxarifado, QStringLiteral("1"));
    typeDate(w.cxDataInicial, QStringLiteral("03032026"));
    typeDate(w.cxDataFinal, QStringLiteral("03032026"));
    // Moving the focus to a report type button makes the final date field run its exit, and the
    // run then starts from a control without a code to check. Setting the focus does not select
    // the button.
    w.rdgTipoRel->item(0)->setFocus(Qt::TabFocusReason);
}

// Empty strings leave the dates blank and partial ones leave them incomplete, so the refusal cases
// use this for impossible periods as well. The warehouse is not touched.
void period(Window& w, const QString& from, const QString& to)
{
    typeDate(w.cxDataInicial, from);
    typeDate(w.cxDataFinal, to);
    w.rdgTipoRel->item(0)->setFocus(Qt::TabFocusReason);
}

// Takes the place of the average cost function under the same name and parameters, so the report's
// own statement calls it unchanged. Sleeping 60 seconds per call keeps the run busy until it is
// cancelled. The test that installs it has to put the real function back, since the database is
// shared by the class.
const char* const kSlowCost = R"sql(
    CREATE OR REPLACE FUNCTION korva_mat.custo_medio_composto(sequencial_produto numeric, data timestamp,
        codigo_empresa numeric, codigo_almoxarifado numeric, peso numeric)
    RETURNS numeric LANGUAGE plpgsql STABLE AS $$ BEGIN PERFORM pg_sleep(60); RETURN 0; END $$;
)sql";

} // namespace

// Unlike a fixture with one window for each test, the tests here open windows of their own as
// local variables. These are destroyed at the end of the test function, before cleanup() looks for
// windows still visible.
class WindowRunTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { harness_ = std::make_unique<WindowHarness>("janela_execucao"); }
    void cleanupTestCase() { harness_.reset(); }
    void init()
    {
        useBrazilianLocale();
        // Catches messages raised outside a test's own log, such as those from opening a window or
        // filling in its filters, so that no real box waits for a click.
        strayMessages_ = std::make_unique<MessageLog>();
    }
    void cleanup()
    {
        strayMessages_.reset();
        QVERIFY2(visibleTopLevels().isEmpty(), qPrintable(visibleTopLevels().join(u' ')));
    }

    // Each case breaks one check and every later one: the first message wins.
    void refusalsInTheirOrder()
    {
        const int info = int(MessageKind::Information), warning = int(MessageKind::Warning),
                  error = int(MessageKind::Error);
        // Each setup runs on top of validFilters(), so it states just what it breaks. The title is
        // compared as well, because some refusals carry "Atenção" and others none.
        const struct {
            const char* name;
            std::function<void(Window&)> setup;
            QString message;
            int kind;
            QString title;
            QString focus; // empty: not moved by the run
        } cases[] = {
            {"no cost warehouse, no period",
             [](Window& w) {
                 period(w, QString(), QString());
                 // setValue() puts the code in without typing and leaving, so the field's own exit
                 // check does not speak first and the run's check is the one tested. The period is
                 // emptied before it to show that the warehouse is checked ahead of the dates.
                 w.dbeAlmoxarifado->setValue(0);
             },
             "Almoxarifado de Custo Inválido!", warning, "Atenção", ""},
            {"a warehouse not on file", [](Window& w) { w.dbeAlmoxarifado->setValue(9); },
             "Almoxarifado de Custo Inválido!", warning, "Atenção", ""},
            {"no initial date, final date invalid", [](Window& w) { period(w, QString(), QStringLiteral("31022026")); },
             "É necessário informar um período válido!", info, "", ""},
            {"an impossible day is checked before the order",
             [](Window& w) { period(w, QStringLiteral("31022026"), QStringLiteral("01022026")); },
             "Período não informado corretamente!", info, "", ""},
            {"a date typed halfway", [](Window& w) { period(w, QStringLiteral("030320"), QStringLiteral("03032026")); },
             "Período não informado corretamente!", info, "", ""},
            {"final date before the initial",
             [](Window& w) { period(w, QStringLiteral("04032026"), QStringLiteral("03032026")); },
             "Data Inicial não pode ser maior que Data Final!", info, "", ""},
            {"another period compared with, left empty", [](Window& w) { w.rgComparar->setItemIndex(3); },
             "É necessário informar um período válido!", info, "", ""},
            {"another period compared with, typed halfway",
             [](Window& w) {
                 // Choice 3 has to come first, as it is what enables the two date fields. "0102"
                 // then fills in day and month and leaves the year open, which counts as
                 // incomplete and not as empty.
                 w.rgComparar->setItemIndex(3);
                 typeDate(w.cxCompararInicial, QStringLiteral("0102"));
                 typeDate(w.cxCompararFinal, QStringLiteral("28022026"));
             },
             "Período não informado corretamente!", info, "", ""},
            {"another period compared with, reversed",
             [](Window& w) {
                 // Both dates exist, 28/02/2026 and 01/02/2026, so nothing but their order can be
                 // refused. The main period stays valid, which ties the message to the period
                 // compared with.
                 w.rgComparar->setItemIndex(3);
                 typeDate(w.cxCompararInicial, QStringLiteral("28022026"));
                 typeDate(w.cxCompararFinal, QStringLiteral("01022026"));
             },
             "Data Inicial não pode ser maior que Data Final!", info, "", ""},
            {"currency 0", [](Window& w) { w.edtFiltrarMoeda->setValue(0); },
             "ATENÇÃO! Moeda não informado corretamente!", info, "", ""},
            {"a currency not on file", [](Window& w) { w.edtFiltrarMoeda->setValue(99); },
             "ATENÇÃO! Moeda não informado corretamente!", info, "", ""},
            {"conversion without its quote date",
             [](Window& w) {
                 // The conversion mode must be on before its date is cleared: switching to it
                 // fills in today's date and would undo an earlier clear().
                 w.rgMoeda->setItemIndex(1);
                 w.edtDataCotacao->clear();
             },
             "ATENÇÃO! Data da cotação não informada corretamente!", info, "", ""},
            {"conversion at a typed quote of 0",
             [](Window& w) {
                 // First the conversion mode, then the choice with a typed quote, and last the 0.
                 // In this order the 0 is what the run reads, as neither switch comes after it.
                 w.rgMoeda->setItemIndex(1);
                 w.rgConverterPara->setItemIndex(1);
                 w.edtValorCotacao->setValue(0);
             },
             "ATENÇÃO! Valor da cotação não informado corretamente!", info, "", ""},
            {"a company the login may not see", [](Window& w) { typeInto(w.dbeEmpresa, QStringLiteral("1\n4")); },
             "Empresa (4) não cadastrada!", error, "", "dbeEmpresa"},
            {"a company line that is no number",
             [](Window& w) { typeInto(w.dbeEmpresa, QStringLiteral("1; DROP TABLE korva_fis.empresa")); },
             "Empresa (1; DROP TABLE korva_fis.empresa) não cadastrada!", error, "", "dbeEmpresa"},
            {"a cancelled price table", [](Window& w) { typeInto(w.dbeTabelaPreco, QStringLiteral("003")); },
             "Tabela de Preço ( 003 ) não cadastrada!", error, "", "dbeTabelaPreco"},
            {"a price table line that is no number",
             [](Window& w) { typeInto(w.dbeTabelaPreco, QStringLiteral("' OR ''='")); },
             "Tabela de Preço ( ' OR ''=' ) não cadastrada!", error, "", "dbeTabelaPreco"},
            {"a day without sales or returns",
             [](Window& w) { period(w, QStringLiteral("20032026"), QStringLiteral("20032026")); },
             "Não há dados para a Impressão do Relatório!", info, "", ""},
        };
        // Each case gets a new window, so a refused value or a changed mode cannot leak into the
        // next one.
        for (const auto& c : cases) {
            const auto window = harness_->open();
            Window& w = *window;
            validFilters(w);
            c.setup(w);
            // Some setups end with the cursor in a list box. Moving the focus away lets that box
            // finish its exit before the log starts, so what is recorded comes from the run alone.
            w.rdgTipoRel->item(0)->setFocus(Qt::TabFocusReason);
            MessageLog log;
            clickToolbar(w.B_Visualiza);
            // Exactly one message is accepted: a run that went on to later checks after the first
            // refusal would list more. The case name is put into the output because all cases
            // share one test function.
            QVERIFY2(log.texts() == QStringList{c.message},
                     qPrintable(QString::fromLatin1(c.name) + QStringLiteral(": ") + log.texts().join(u'|')));
            QVERIFY2(int(log.messages().at(0).kind) == c.kind, c.name);
            QVERIFY2(log.messages().at(0).title == c.title, c.name);
            if (!c.focus.isEmpty())
                QVERIFY2(w.focusWidget() && w.focusWidget()->objectName() == c.focus, c.name);
            // A refused run leaves no job behind, and BotaoClicado has to be false again, as it
            // would be before the first click.
            QVERIFY2(!w.lastRun().job, c.name);
            QVERIFY2(!w.BotaoClicado, c.name);
        }
    }

    // "Comparar com": its choices, the typed period open only on "Outro
    // período", and the period each choice compares a run with.
    void comparisonChoices()
    {
        const auto window = harness_->open();
        Window& w = *window;
        QCOMPARE(w.rgComparar->itemIndex(), 0);
        QStringList captions;
        for (int i = 0; i < 4; ++i)
            captions << w.rgComparar->item(i)->text();
        QCOMPARE(captions, (QStringList{"Nenhum", "Mês anterior", "Ano anterior", "Outro período"}));
        const struct {
            int choice;
            const char* from;
            const char* to;
            QString expected; // empty: none
        } cases[] = {
            {0, "", "", QString()},
            {1, "", "", QStringLiteral("03/02/2026 a 03/02/2026")},
            {2, "", "", QStringLiteral("03/03/2025 a 03/03/2025")},
            {3, "01122025", "31122025", QStringLiteral("01/12/2025 a 31/12/2025")},
        };
        // One window serves all the choices, so validFilters() sets the day back to 3 March 2026
        // each time. Choice 1 moves it one calendar month back to 03/02/2026, choice 2 one year
        // back to 03/03/2025, and choice 3 takes the typed dates as they are.
        for (const auto& c : cases) {
            validFilters(w);
            w.rgComparar->setItemIndex(c.choice);
            QCOMPARE(w.cxCompararInicial->isEnabled(), c.choice == 3);
            QCOMPARE(w.cxCompararFinal->isEnabled(), c.choice == 3);
            if (c.choice == 3) {
                typeDate(w.cxCompararInicial, QLatin1String(c.from));
                typeDate(w.cxCompararFinal, QLatin1String(c.to));
            }
            // Taking the focus to the button ends the typing in the last date field; the line
            // after it is what really selects report type 1.
            w.rdgTipoRel->item(1)->setFocus(Qt::TabFocusReason);
            w.rdgTipoRel->setItemIndex(1);
            MessageLog log;
            clickToolbar(w.B_Imprime);
            QCOMPARE(log.texts(), QStringList());
            // The period is optional: without a comparison it is empty and is turned into an empty
            // string, which is what the first case expects. It must be tested before its dates are
            // read.
            const auto& compared = w.lastRun().comparacao;
            const QString got = compared
                                    ? compared->inicial.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" a ") +
                                          compared->final.toString(QStringLiteral("dd/MM/yyyy"))
                                    : QString();
            QCOMPARE(got, c.expected);
        }
    }

    void keyListsFlagsAndCaptions()
    {
        const auto window = harness_->open();
        Window& w = *window;
        validFilters(w);
        period(w, QStringLiteral("01032026"), QStringLiteral("31032026"));
        typeInto(w.dbeEmpresa, QStringLiteral("1\n\n3"));
        typeInto(w.dbeMemoLinhaProdutos, QStringLiteral("10\n99\n20"));
        typeInto(w.dbeTabelaPreco, QStringLiteral("001\n002"));
        w.rdgTipoRel->item(0)->setFocus(Qt::TabFocusReason);
        MessageLog log;
        clickToolbar(w.B_Imprime);
        // A line not on file is told and left out; the run goes on.
        QCOMPARE(log.texts(), QStringList{"Campo Inválido: 99"});
        QCOMPARE(int(log.messages().at(0).kind), int(MessageKind::Warning));
        // This is a reference to the window's own state, not a copy, so the same name shows the
        // results of the second run further down.
        const RunState& run = w.lastRun();
        QVERIFY(run.job);
        QCOMPARE(run.keyLists.Empresa, 1);
        QCOMPARE(run.keyLists.EmpresasCabecalho, QStringLiteral("1 - 3"));
        QCOMPARE(run.keyLists.vFiltraLinhaProduto, 1);
        QCOMPARE(run.keyLists.LinhaProdutoCabecalho, QStringLiteral("10, 20"));
        QCOMPARE(run.keyLists.TabelaPreco, 1);
        QCOMPARE(run.keyLists.TabelaPrecoCabecalho, QStringLiteral("001 - 002"));
        QCOMPARE(run.filters.Empresa, 1);
        QCOMPARE(run.filters.vFiltraLinhaProduto, 1);
        QCOMPARE(run.filters.TabelaPreco, 1);
        test::Connection& session = harness_->database().host();
        QCOMPARE(keyList(session, 2), (QStringList{"1", "3"}));
        QCOMPARE(keyList(session, 5), (QStringList{"1", "2"})); // the lines' sequences
        QCOMPARE(keyList(session, 4), (QStringList{"1", "2"})); // the tables' sequences

        // One company: its name; lists of "0" and nothing: all, flags off.
        typeInto(w.dbeEmpresa, QStringLiteral("2"));
        typeInto(w.dbeMemoLinhaProdutos, QStringLiteral("0"));
        typeInto(w.dbeTabelaPreco, QString());
        w.rdgTipoRel->item(0)->setFocus(Qt::TabFocusReason);
        log.clear();
        period(w, QStringLiteral("13032026"), QStringLiteral("13032026"));
        clickToolbar(w.B_Visualiza);
        QCOMPARE(log.texts(), QStringList());
        // A single company is shown with its padded number and its name, where several are shown
        // as numbers joined by " - ".
        QCOMPARE(run.keyLists.EmpresasCabecalho, QStringLiteral("( 02) BETA ALIMENTOS LTDA"));
        // Only 2 is left: the keys 1 and 3 of the first run must be removed before the new ones
        // are written, or the report would still include those companies.
        QCOMPARE(keyList(session, 2), QStringList{"2"});
        QCOMPARE(run.keyLists.LinhaProdutoCabecalho, QStringLiteral("<Todos>"));
        QCOMPARE(run.keyLists.TabelaPrecoCabecalho, QStringLiteral("<Todas>"));
        QCOMPARE(run.filters.vFiltraLinhaProduto, 0);
        QCOMPARE(run.filters.TabelaPreco, 0);
        QCOMPARE(keyList(session, 5), QStringList());
        QCOMPARE(keyList(session, 4), QStringList());
        QCOMPARE(w.dbeTabelaPreco->toPlainText(), QStringLiteral("0")); // the box, left, holds "0" again
    }

    void theOptionsReachTheQueries()
    {
        const auto window = harness_->open();
        Window& w = *window;
        validFilters(w);
        typeAndLeave(w.dbeAgente, QStringLiteral("2"));
        typeAndLeave(w.edtTipoCliente, QStringLiteral("7"));
        QTest::mouseClick(w.rdjVendas->item(2), Qt::LeftButton);
        // Both boxes are clicked away from their opening state: the price table goes from off to
        // on and the break by return reason from on to off. A flag stuck at its default would
        // therefore be noticed.
        QTest::mouseClick(w.CkBExibiTabelaPreco, Qt::LeftButton);
        QTest::mouseClick(w.ckbQuebraMotivoDevolucao, Qt::LeftButton);
        // The conversion row has to be shown before its controls can be clicked, and the typed
        // quote chosen before 4 is entered, so these three steps keep their order.
        QTest::mouseClick(w.rgMoeda->item(1), Qt::LeftButton);
        QTest::mouseClick(w.rgConverterPara->item(1), Qt::LeftButton);
        typeAndLeave(w.edtValorCotacao, QStringLiteral("4"));
        QTest::mouseClick(w.rdgTipoRel->item(1), Qt::LeftButton);
        MessageLog log;
        clickToolbar(w.B_Visualiza);
        QCOMPARE(log.texts(), QStringList());
        const ReportFilters& f = w.lastRun().filters;
        QCOMPARE(f.codigoRepresentante, 2.0);
        // The customer type was typed as 7, but the queries receive its sequence, 12.
        QCOMPARE(f.vSequencialTipoCliente, 12.0);
        QCOMPARE(f.vendas, 2);
        QVERIFY(f.exibirTabelaPreco && !f.quebraMotivoDevolucao);
        QCOMPARE(f.moeda, 1);
        // The target currency is the 1 that the conversion mode fills in by itself. The currency
        // filter is 0 in this mode because its field is emptied, so sales are not narrowed by
        // currency while they are converted.
        QCOMPARE(f.converterPara, 1.0);
        QCOMPARE(f.converterParaModo, 1);
        QCOMPARE(f.valorCotacao, 4.0);
        QCOMPARE(f.filtrarMoeda, 0.0);
        // Agent 2 sold sausages to a butcher's (type 7) on the 3rd: "Sintético" at 4 reais a real.
        QVERIFY(w.lastRun().job);
        QCOMPARE(layoutName(w.lastRun().job->layout), QStringLiteral("PPR_ResultadoVendaSintetico"));
        const Query& q = w.queries().byName(QStringLiteral("Q_RelatorioSintetico"));
        QCOMPARE(q.recordCount(), std::size_t(1));
    }

    void reportTypesAndTheReturnsOnlyFallback()
    {
        const auto window = harness_->open();
        Window& w = *window;
        validFilters(w);
        MessageLog log;
        QTest::mouseClick(w.rdgTipoRel->item(1), Qt::LeftButton);
        clickToolbar(w.B_Visualiza);
        QCOMPARE(w.lastRun().job->queries, (QStringList{"Q_RelatorioSintetico", "Q_ResumoFaturamento"}));
        // The 16th has returns and no sales.
        period(w, QStringLiteral("16032026"), QStringLiteral("16032026"));
        QTest::mouseClick(w.rdgTipoRel->item(0), Qt::LeftButton);
        clickToolbar(w.B_Visualiza);
        // Report type 0 asks first for the sales. With none on the 16th it turns to the returns
        // and changes the layout, which is why Q_Relatorio stands before Q_Devolucoes. A day with
        // neither, like the 20th, ends in the refusal tested above.
        QCOMPARE(layoutName(w.lastRun().job->layout), QStringLiteral("ppReportDevAnalitico"));
        QVERIFY(w.lastRun().job->returnsOnly);
        QCOMPARE(w.lastRun().job->queries, (QStringList{"Q_Relatorio", "Q_Devolucoes"}));
        QVERIFY(w.queries().byName(QStringLiteral("Q_Devolucoes")).recordCount() > 0);
        QCOMPARE(log.texts(), QStringList());
    }

    // The field that has the focus checks itself as the run starts; a code
    // just reported missing (or just set back to "all") never runs.
    void aFailingCheckStopsTheRun_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("runsAfterwards"); // a strict check left "all" in the field

        QTest::newRow("agent") << "dbeAgente"
                               << "99"
                               << "O agente informado não foi encontrado!" << false;
        QTest::newRow("client") << "dbeCliente"
                                << "999"
                                << "O cliente informado não foi encontrado!" << false;
        QTest::newRow("order") << "dbePedido"
                               << "9"
                               << "O pedido informado não foi encontrado!" << false;
        QTest::newRow("product") << "dbeProduto"
                                 << "555"
                                 << "O produto informado não foi encontrado!" << false;
        // The warehouse is at 0 after its refusal, but 0 is no choice of "all" here, so a second
        // click is refused again.
        QTest::newRow("warehouse empty") << "dbeAlmoxarifado"
                                         << "0"
                                         << "Informe o Almoxarifado de Custo!" << false;
        QTest::newRow("region") << "edtRegiaoVendas"
                                << "999"
                                << "Região de Venda não Encontrada!" << true;
        QTest::newRow("category") << "edtCategoriaPedido"
                                  << "999"
                                  << "Categoria Pedido não Encontrada!" << true;
        QTest::newRow("customer type") << "edtTipoCliente"
                                       << "99"
                                       << "Tipo de Cliente não Encontrado!" << true;
        QTest::newRow("head office") << "edtMatriz"
                                     << "101"
                                     << "Este \"CNPJ\" não pertence a uma matriz!" << true;
        // The unknown currency stays in the field, so this row goes with the kept codes although
        // its message is a warning.
        QTest::newRow("currency") << "edtFiltrarMoeda"
                                  << "99"
                                  << "ATENÇÃO! Moeda não localizada. Por favor verifique." << false;
    }
    void aFailingCheckStopsTheRun()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(bool, runsAfterwards);
        const auto window = harness_->open();
        Window& w = *window;
        validFilters(w);
        auto* edit = w.findChild<TNumEdit*>(field);
        // typeInto() does not leave the field, so its exit check is still to come and is set off
        // by the click on the toolbar. typeAndLeave() would have spent the message before the log
        // existed.
        typeInto(edit, typed);
        MessageLog log;
        clickToolbar(w.B_Visualiza);
        // The field's own message must be the single one. For the empty warehouse that is "Informe
        // o Almoxarifado de Custo!" and not "Almoxarifado de Custo Inválido!", which is how the
        // run itself refuses; seeing both would mean the run had gone on.
        QCOMPARE(log.texts(), QStringList{message});
        QVERIFY(!w.lastRun().job);
        QCOMPARE(w.focusWidget(), edit);
        QVERIFY(!w.BotaoClicado);
        // Clicked again: now on "all", a conscious choice; a kept code asks again.
        log.clear();
        clickToolbar(w.B_Visualiza);
        QCOMPARE(bool(w.lastRun().job), runsAfterwards);
        QCOMPARE(log.texts(), runsAfterwards ? QStringList() : QStringList{message});
    }

    void aCancelledRunLeavesTheWindowUsable()
    {
        const auto window = harness_->open();
        Window& w = *window;
        validFilters(w);
        // A second session of its own is used to replace the function and later to look at the
        // server, so neither depends on the connection that the cancelled run was using.
        test::Connection session(harness_->database().database().conninfo());
        session.exec(kSlowCost);
        QString step;
        // The driver must be waiting before the click, because clickToolbar() does not return
        // until the run is over. The step's text is copied before Cancel is clicked, while the
        // dialog still exists.
        ModalDriver cancel(QStringLiteral("F_Progresso"), [&step](QDialog& d) {
            auto& progress = static_cast<ProgressDialog&>(d);
            step = progress.lblEtapa->text();
            progress.grab().save(QString::fromStdString(outputDir()) + QStringLiteral("/janela_progresso.png"));
            QTest::mouseClick(progress.B_Cancelar, Qt::LeftButton);
        });
        MessageLog log;
        clickToolbar(w.B_Visualiza);
        QVERIFY(cancel.ran());
        QCOMPARE(step, QStringLiteral("Consultando vendas..."));
        // Ended silently: no message, no result, the statement gone from the server.
        QCOMPARE(log.texts(), QStringList());
        QVERIFY(!w.lastRun().job);
        QVERIFY(!w.BotaoClicado && w.isVisible() && w.isEnabled());
        // Counts the statements still active on this database, leaving out the counting session by
        // its pid. Had the cancel closed just the dialog, the 60 second sleep would still be
        // counted here.
        QCOMPARE(session.scalar("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() "
                                "AND state = 'active' AND pid <> pg_backend_pid()"),
                 std::optional<std::string>("0"));
        // The window goes on working on the same connection.
        session.exec(fileText("hostdb/sql/60_moeda_custo.sql"));
        // With the real cost function back in place, the same filters must now give a result,
        // which shows that the cancelled statement did not leave the connection unusable.
        clickToolbar(w.B_Visualiza);
        QCOMPARE(log.texts(), QStringList());
        QVERIFY(w.lastRun().job);
    }

private:
    // The harness outlives every window, as the windows are local to the tests and are gone before
    // cleanupTestCase() releases it.
    std::unique_ptr<WindowHarness> harness_;
    std::unique_ptr<MessageLog> strayMessages_;
};

// As the class with Q_OBJECT is in this .cpp file, its generated .moc is included after the class,
// and the name must match that of this file.
KORVA_UI_TEST_MAIN(WindowRunTest)
#include "tst_window_run.moc"
