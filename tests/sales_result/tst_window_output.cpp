// The printing end of a run from the window, on the real database: the
// chosen layout in the preview, released afterwards; the print dialog to a
// PDF file, twice in a row and with the preview still on screen after it;
// the captions and the currency or price-table column of each run; the
// conversion's quote as the statement used it; a long print cancelled.
#include "tests/sales_result/window_fixture.h"

#include "controls/date_edit.h"
#include "controls/numedit.h"
#include "controls/radio_group.h"
#include "forms/progress_dialog.h"
#include "preview/preview_window.h"
#include "report_engine/printer_device.h"
#include "report_engine/viewer.h"
#include "reports/sales_result/window/drill_down_window.h"
#include "tests/support/full_disk.h"
#include "tests/support/wait.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QRadioButton>
#include <QSet>
#include <QTimer>

#include <cstring>
#include <optional>

using namespace korva;
using namespace korva::test;

// Lets the enum travel through QVariant as a test data column, which addColumn and QFETCH below
// rely on. It has to stand at global scope, before those uses.
Q_DECLARE_METATYPE(FullFolder::Kind)

namespace {

using Window = TF_RDemonstrativoResultadoVendaFaturamento;

// Cost warehouse 1 and a period, "Analítico" chosen.
void statementOf(Window& w, const QString& from, const QString& to)
{
    typeAndLeave(w.dbeAlmoxarifado, QStringLiteral("1"));
    typeDate(w.cxDataInicial, from);
    typeDate(w.cxDataFinal, to);
    QTest::mouseClick(w.rdgTipoRel->item(0), Qt::LeftButton);
}

// True when each wanted text is an entry of its own in texts, in whatever order. Entries are
// compared whole: "Total" is not found in a list that holds just "Total Data:". An empty wanted
// list gives true.
bool holds(const QStringList& texts, const QStringList& wanted)
{
    for (const QString& t : wanted)
        if (!texts.contains(t))
            return false;
    return true;
}

} // namespace

// The slots share one harness, and so one database, but each opens a window of its own and sets
// its filters afresh. Rows that a slot adds to the database are still there for the slots after
// it.
class WindowOutputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { harness_ = std::make_unique<WindowHarness>("janela_saida"); }
    void cleanupTestCase() { harness_.reset(); }
    void init() { useBrazilianLocale(); }
    // Runs after each data row, failed ones included, so a preview, list or progress window left
    // on screen is reported for the row that left it and not met by the next one.
    void cleanup() { QVERIFY2(visibleTopLevels().isEmpty(), qPrintable(visibleTopLevels().join(u' '))); }

    // The type column is the index of the report type in rdgTipoRel, and shown holds texts that
    // must each be a complete entry of the preview page, not a part of one.
    void previewShowsTheChosenLayoutAndIsReleased_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("detailed") << "03032026" << 0
                                  << QStringList{"Demonstrativo de Resultado de Venda",
                                                 "Data Faturamento:",
                                                 "Total Agente:",
                                                 "Total Data:",
                                                 "Total Líquido:",
                                                 "Total Vendas Período:",
                                                 "Total Líquido Período:"};
        // The 16th has returns and no sales.
        QTest::newRow("returns only, detailed")
            << "16032026" << 0
            << QStringList{"Devoluções / Bonificações", "Total DEVOLUÇÃO:", "Total Devoluções/Bonificações"};
        QTest::newRow("returns only, by product")
            << "16032026" << 1 << QStringList{"Devoluções / Bonificações", "Bruta", "Total DEVOLUÇÃO:"};
        QTest::newRow("returns only, by client")
            << "16032026" << 2 << QStringList{"Devoluções / Bonificações", "Cliente:", "Total Cliente"};
    }
    void previewShowsTheChosenLayoutAndIsReleased()
    {
        QFETCH(QString, day);
        QFETCH(int, type);
        QFETCH(QStringList, shown);
        const auto window = harness_->open();
        Window& w = *window;
        statementOf(w, day, day);
        // Replaces the type 0 that statementOf chose. For the row with type 0 this clicks the same
        // radio button again, which leaves it checked.
        QTest::mouseClick(w.rdgTipoRel->item(type), Qt::LeftButton);
        MessageLog log;
        const RunOutput out = clickToolbar(w.B_Visualiza);
        QCOMPARE(log.texts(), QStringList());
        QVERIFY(out.previewed);
        QVERIFY2(holds(out.previewPage, shown), qPrintable(out.previewPage.join(u'|')));
        QVERIFY(out.printed.isEmpty());
        // Both traces of the preview have to be gone once the click returns: the global pointer,
        // and any TF_Preview still parented to the window, which would otherwise pile up with each
        // run.
        QCOMPARE(F_Preview, nullptr);
        QVERIFY(w.findChildren<TF_Preview*>().isEmpty());
        // The replace works on the file name alone, not on the output directory: the row "returns
        // only, detailed" is saved as janela_previa_returns_only,_detailed.png.
        out.previewPicture.save(
            QString::fromStdString(outputDir()) +
            QStringLiteral("/janela_previa_%1.png").arg(QTest::currentDataTag()).replace(u' ', u'_'));
    }

    // Printing goes through the print dialog (here to a PDF file); a second
    // print prints again, and a preview afterwards shows on screen.
    // In the preview a double click on "Total Agente:" lists the agent's
    // items; Esc closes the list and the preview stays.
    void aDoubleClickOnATotalLineListsItsItems()
    {
        const auto window = harness_->open();
        Window& w = *window;
        statementOf(w, QStringLiteral("03032026"), QStringLiteral("03032026"));
        MessageLog log;
        QString caption;
        QString check;
        int rows = -1;
        bool listed = false;
        bool previewStayed = false;
        // The driver has to exist before the toolbar click, because that click does not return
        // while the modal preview is open. The lambda works inside the preview and leaves its
        // findings in the locals above, which are checked after the preview has closed.
        ModalDriver preview(
            QStringLiteral("F_Preview"),
            [&](QDialog& dialog) {
                auto& p = static_cast<TF_Preview&>(dialog);
                // Pages can still be arriving while the window is already visible, so the search
                // waits until the run is over and the viewer is idle. On a timeout the lambda
                // returns early, and listed, still false, fails the test.
                if (!waitUntil([&] { return p.Executed && !p.ppViewer1->isGenerating(); }, 60000))
                    return;
                // With the whole page in view, a line at any height on it lies inside the
                // viewport, where the double click has to land.
                p.ppViewer1->setZoomSetting(report::ReportViewer::Zoom::WholePage);
                const auto page = p.ppViewer1->document()->page(0);
                double y = -1;
                for (const report::DisplayItem& item : page->items())
                    if (page->text(item) == QStringLiteral("Total Agente:")) {
                        // The page gives the height in millimetres, and viewportPointAt turns it
                        // into a point of the viewport. The first "Total Agente:" of the page is
                        // taken, the one whose caption is checked for agent 1 below.
                        y = report::Page::rectMm(item).center().y();
                        break;
                    }
                // A second driver nested in the first, made before the double click for the same
                // reason: the list is modal too. It reads the list and then closes it with Esc, so
                // that the double click can return.
                ModalDriver list(QStringLiteral("TF_ItensDoTotal"), [&](QDialog& d) {
                    auto& itens = static_cast<TF_ItensDoTotal&>(d);
                    caption = itens.lblLinha->text();
                    rows = itens.gridItens->model()->rowCount();
                    check = itens.lblConferencia->text();
                    QTest::keyClick(&itens, Qt::Key_Escape);
                });
                QTest::mouseDClick(p.ppViewer1->viewport(), Qt::LeftButton, {}, p.ppViewer1->viewportPointAt(y));
                listed = list.ran() && !list.leftOpen();
                // Read while still inside the preview's driver, after Esc has closed the list: the
                // key must not have closed the preview underneath as well.
                previewStayed = p.isVisible();
            },
            60000);
        QTest::mouseClick(w.B_Visualiza, Qt::LeftButton);
        QCOMPARE(log.texts(), QStringList());
        QVERIFY(listed);
        QVERIFY(previewStayed);
        QVERIFY2(caption.startsWith(QStringLiteral("Total Agente: 1 - ")), qPrintable(caption));
        QVERIFY(rows > 0);
        // The number in the text must agree with the rows of the grid, and the noun with the
        // number: 1 row gives "1 item: soma igual ao total da linha.", 3 rows give "3 itens: soma
        // igual ao total da linha.".
        QCOMPARE(check, QStringLiteral("%1 %2: soma igual ao total da linha.")
                            .arg(rows)
                            .arg(rows == 1 ? QStringLiteral("item") : QStringLiteral("itens")));
    }

    // With "Comparar com", a double click on a line's "Diferença" on the
    // pages "Comparativo" lists the items of both periods, each marked with
    // its period.
    void aDoubleClickOnAComparisonLineListsBothPeriodsItems()
    {
        const auto window = harness_->open();
        Window& w = *window;
        statementOf(w, QStringLiteral("03032026"), QStringLiteral("03032026"));
        // Item 1 sets the period to compare with; for 03/03/2026 it comes out as 03/02/2026, as
        // the period labels checked below show.
        w.rgComparar->setItemIndex(1);
        MessageLog log;
        QString caption;
        QString check;
        QSet<QString> origens;
        int rows = -1;
        bool listed = false;
        ModalDriver preview(
            QStringLiteral("F_Preview"),
            [&](QDialog& dialog) {
                auto& p = static_cast<TF_Preview&>(dialog);
                if (!waitUntil([&] { return p.Executed && !p.ppViewer1->isGenerating(); }, 60000))
                    return;
                p.ppViewer1->setZoomSetting(report::ReportViewer::Zoom::WholePage);
                const auto& doc = *p.ppViewer1->document();
                double y = -1;
                // Goes through the pages until a line is found; y turning positive ends this loop,
                // while the break below ends just the one over the items.
                for (int n = 0; n < doc.pageCount() && y < 0; ++n) {
                    const auto page = doc.page(n);
                    bool comparativo = false;
                    for (const report::DisplayItem& item : page->items()) {
                        const QString text = page->text(item);
                        // Remembers, within one page, that the title "Comparativo" has gone by. A
                        // "Diferença" counts only after it, so the same word on another kind of
                        // page is passed over.
                        comparativo = comparativo || text == QStringLiteral("Comparativo");
                        if (comparativo && text == QStringLiteral("Diferença")) {
                            y = report::Page::rectMm(item).center().y();
                            // Pages of the document count from 0 and those of the viewer from 1: a
                            // line found at index 4 is shown with gotoPage(5). The page must be
                            // the one in view, since the double click is aimed at the viewport.
                            p.ppViewer1->gotoPage(n + 1);
                            break;
                        }
                    }
                }
                ModalDriver list(QStringLiteral("TF_ItensDoTotal"), [&](QDialog& d) {
                    auto& itens = static_cast<TF_ItensDoTotal&>(d);
                    caption = itens.lblLinha->text();
                    const QAbstractItemModel& model = *itens.gridItens->model();
                    rows = model.rowCount();
                    // Column 0 holds the period of each item. Gathering the labels in a set folds
                    // the repeated ones, leaving at most one entry per distinct period.
                    for (int r = 0; r < rows; ++r)
                        origens.insert(model.index(r, 0).data().toString());
                    check = itens.lblConferencia->text();
                    QTest::keyClick(&itens, Qt::Key_Escape);
                });
                QTest::mouseDClick(p.ppViewer1->viewport(), Qt::LeftButton, {}, p.ppViewer1->viewportPointAt(y));
                listed = list.ran() && !list.leftOpen();
            },
            60000);
        QTest::mouseClick(w.B_Visualiza, Qt::LeftButton);
        QCOMPARE(log.texts(), QStringList());
        QVERIFY(listed);
        QVERIFY2(caption.startsWith(QStringLiteral("Linha de Produto: ")) &&
                     caption.endsWith(QStringLiteral(" (Diferença)")),
                 qPrintable(caption));
        QVERIFY(rows > 0);
        const QSet<QString> periods{QStringLiteral("03/03/2026 a 03/03/2026"),
                                    QStringLiteral("03/02/2026 a 03/02/2026")};
        // Given a set, contains asks whether all its members are present, so a label outside the
        // two periods fails the check. The empty set would pass that question, hence the size test
        // before it.
        QVERIFY2(origens.size() > 0 && periods.contains(origens), qPrintable(QStringList(origens.values()).join(u',')));
        // The space after the number matters: with 4 rows the text has to start with "4 ", which
        // "40 itens" does not.
        QVERIFY2(check.startsWith(QStringLiteral("%1 ").arg(rows)) &&
                     check.endsWith(QStringLiteral("soma igual ao total da linha.")),
                 qPrintable(check));
    }

    void printingTwiceAndThenPreviewing()
    {
        const auto window = harness_->open();
        Window& w = *window;
        statementOf(w, QStringLiteral("03032026"), QStringLiteral("03032026"));
        MessageLog log;
        // The second pass shows that the first print left nothing behind that would stop or
        // redirect the next one. The preview that follows must likewise go to the screen and not
        // to the PDF.
        for (int time = 1; time <= 2; ++time) {
            const RunOutput printed = clickToolbar(w.B_Imprime);
            QVERIFY(!printed.previewed);
            QVERIFY2(printed.printed.contains(QStringLiteral("Total Vendas Período:")), qPrintable(printed.printed));
        }
        const RunOutput shown = clickToolbar(w.B_Visualiza);
        QVERIFY(shown.previewed);
        QVERIFY(holds(shown.previewPage, {"Total Data:", "Total Vendas Período:"}));
        QCOMPARE(log.texts(), QStringList());
        // BotaoClicado is set while a run is under way; it must be false again and the window
        // enabled, or the next click would not start a run.
        QVERIFY(!w.BotaoClicado && w.isEnabled());
    }

    // "Comparar com" prints the pages "Comparativo" for the period it names,
    // then the margin chart, before "Conciliação"; without it the chart alone.
    void comparisonAndMarginPagesPrintBeforeTheReconciliation()
    {
        const auto window = harness_->open();
        Window& w = *window;
        statementOf(w, QStringLiteral("03032026"), QStringLiteral("03032026"));
        MessageLog log;
        const RunOutput plain = clickToolbar(w.B_Imprime);
        QVERIFY(!plain.printed.contains(QStringLiteral("Comparativo")));
        const qsizetype chart = plain.printed.indexOf(QStringLiteral("Margem por Linha de Produto"));
        // indexOf gives -1 for a missing text, and both halves guard against it: a missing chart
        // fails the first comparison, and a missing "Conciliação" makes the second one ask for a
        // position below -1.
        QVERIFY2(chart > 0 && chart < plain.printed.indexOf(QStringLiteral("Conciliação")), qPrintable(plain.printed));
        w.rgComparar->setItemIndex(1);
        const RunOutput compared = clickToolbar(w.B_Imprime);
        const QString& text = compared.printed;
        const qsizetype comparativo = text.indexOf(QStringLiteral("Comparativo"));
        // The positions are compared pair by pair, from the period's total to the comparison, the
        // chart and the reconciliation. A text that is missing has position -1 and breaks the
        // chain wherever it stands.
        QVERIFY2(comparativo > text.indexOf(QStringLiteral("Total Vendas Período:")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Comparado com: 03/02/2026 a 03/02/2026")));
        QVERIFY(comparativo < text.indexOf(QStringLiteral("Margem por Linha de Produto")));
        QVERIFY(text.indexOf(QStringLiteral("Margem por Linha de Produto")) <
                text.indexOf(QStringLiteral("Conciliação")));
        QCOMPARE(log.texts(), QStringList());
    }

    // Each run writes its captions and its currency column into the layouts,
    // whatever the previous run left there.
    void captionsAndTheCurrencyColumnAreThoseOfEachRun()
    {
        const auto window = harness_->open();
        Window& w = *window;
        statementOf(w, QStringLiteral("01032026"), QStringLiteral("31032026"));
        // The two codes are typed on lines of their own, and the header joins them as "1 - 3"; the
        // price tables likewise become "001 - 002".
        typeInto(w.dbeEmpresa, QStringLiteral("1\n3"));
        typeInto(w.dbeTabelaPreco, QStringLiteral("001\n002"));
        QTest::mouseClick(w.CkBExibiTabelaPreco, Qt::LeftButton);
        // Moves the focus away as Tab would, so that no filter is still being edited when the run
        // starts.
        w.rdgTipoRel->item(0)->setFocus(Qt::TabFocusReason);
        RunOutput out = clickToolbar(w.B_Visualiza);
        QVERIFY2(holds(out.previewPage, {"1 - 3", "001 - 002", "Tabela", "Preço", "001"}),
                 qPrintable(out.previewPage.join(u'|')));
        QVERIFY(!out.previewPage.contains(QStringLiteral("Moeda")));

        typeInto(w.dbeEmpresa, QString());
        typeInto(w.dbeTabelaPreco, QString());
        // The click toggles the box, so this second one clears it again. The price-table column
        // must then give way to the currency column, although the same window has just printed the
        // other one.
        QTest::mouseClick(w.CkBExibiTabelaPreco, Qt::LeftButton);
        w.rdgTipoRel->item(0)->setFocus(Qt::TabFocusReason);
        out = clickToolbar(w.B_Visualiza);
        QVERIFY2(holds(out.previewPage, {"<Todas>", "Moeda", "R$"}), qPrintable(out.previewPage.join(u'|')));
        QVERIFY(!out.previewPage.contains(QStringLiteral("Tabela")));
        QVERIFY(!out.previewPage.contains(QStringLiteral("1 - 3")));
    }

    // "Cotação do dia": the window shows today's quote of the dollar (5.50);
    // the statement converts at that of the quote date, 10/03 (5.00), and
    // the header prints the latter.
    void theHeaderPrintsTheQuoteTheStatementConvertedAt()
    {
        const auto window = harness_->open();
        Window& w = *window;
        statementOf(w, QStringLiteral("03032026"), QStringLiteral("03032026"));
        QTest::mouseClick(w.rgMoeda->item(1), Qt::LeftButton);
        typeAndLeave(w.edtConverterPara, QStringLiteral("2"));
        // Checked before the quote date is typed, while the window shows the quote of today. The
        // header must later print 5,00, so a run that took the 5.50 from this field would be
        // noticed.
        QCOMPARE(w.edtValorCotacao->value(), 5.5);
        typeDate(w.edtDataCotacao, QStringLiteral("10032026"));
        w.rdgTipoRel->item(0)->setFocus(Qt::TabFocusReason);
        MessageLog log;
        const RunOutput out = clickToolbar(w.B_Visualiza);
        QCOMPARE(log.texts(), QStringList());
        QVERIFY2(
            holds(out.previewPage, {"Moeda Convertida:", "US$ - DÓLAR      Data: 10/03/2026      Valor Cotação: 5,00"}),
            qPrintable(out.previewPage.join(u'|')));
    }

    // A long print shows its progress window; Cancelar stops it, leaves no
    // file, and the window prints again afterwards.
    void aLongPrintShowsItsProgressAndCanBeCancelled()
    {
        // Adds 40000 invoices, numbered 90001 to 130000, with one item each, enough pages for the
        // print to be caught midway. They are all dated 20/04/2026 and are not removed here; the
        // slot after this one asks for March and does not meet them.
        harness_->database().database().exec(R"sql(
            INSERT INTO korva_ven.nota_saida (sequencial_nota_saida, codigo_empresa, numero_nota_fiscal,
                serie_nota_fiscal, data_faturamento, situacao_nota, sequencial_categoria_pedido, codigo_cliente,
                codigo_representante, codigo_indice)
            SELECT 10000 + g, 1, 90000 + g, '1', '2026-04-20 10:00:00', 'N', 1, 102, 1, 1
              FROM generate_series(1, 40000) g;
            INSERT INTO korva_ven.item_nota_saida (sequencial_nota_saida, numero_item, data_faturamento,
                sequencial_produto, sequencial_tabela_preco, quantidade_unitaria, quantidade_peso, valor_produto_item)
            SELECT 10000 + g, 1, '2026-04-20 10:00:00', 10, 1, 1, 10, 100 FROM generate_series(1, 40000) g;
        )sql");
        const auto window = harness_->open();
        Window& w = *window;
        statementOf(w, QStringLiteral("20042026"), QStringLiteral("20042026"));
        // Cancelar once the progress window shows a page being printed (the
        // run's queries may show it first).
        QString step;
        // A timer is needed because the click on "Imprime" does not return until the run ends. It
        // fires in the event loop that runs meanwhile and looks for the progress window every 10
        // ms.
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* progress = qobject_cast<ProgressDialog*>(QApplication::activeModalWidget());
            if (!progress || !progress->isVisible() || !progress->lblEtapa->text().startsWith("Imprimindo página "))
                return;
            // Stopped before the click, so Cancelar is pressed once and the second print below
            // runs to its end undisturbed.
            watch.stop();
            step = progress->lblEtapa->text();
            QTest::mouseClick(progress->B_Cancelar, Qt::LeftButton);
        });
        watch.start();
        MessageLog log;
        const RunOutput cancelled = clickToolbar(w.B_Imprime);
        // Without this check a run that ended before the timer saw a page would look the same as a
        // cancelled one, up to the printed text.
        QVERIFY2(!step.isEmpty(), "no page was being printed in a progress window");
        QVERIFY(cancelled.printed.isEmpty());
        QCOMPARE(log.texts(), QStringList());
        QVERIFY(!w.BotaoClicado && w.isEnabled());

        const RunOutput printed = clickToolbar(w.B_Imprime);
        QVERIFY(printed.printed.contains(QStringLiteral("Total Vendas Período:")));
    }

    // "Print to File" onto a full disk or a device: the message with the
    // system's reason, and the PDF that was there kept byte for byte.
    void aFailedPrintToFileKeepsTheOldFile_data()
    {
        // An empty target stands for impresso.pdf inside the full folder, whose path is known only
        // once the folder is made; any other target is used as it is.
        QTest::addColumn<QString>("target");
        QTest::addColumn<FullFolder::Kind>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full disk, tmpfs")
            << "" << FullFolder::Kind::Tmpfs << QString::fromLocal8Bit(std::strerror(ENOSPC));
        QTest::newRow("full disk, size limit")
            << "" << FullFolder::Kind::SizeLimit << QString::fromLocal8Bit(std::strerror(EFBIG));
        // The device row prints outside the folder. It still needs one to hold the old PDF, and
        // uses the kind that asks for no tmpfs mount.
        QTest::newRow("a device") << "/dev/full" << FullFolder::Kind::SizeLimit
                                  << QStringLiteral("é um dispositivo, não um arquivo comum");
    }
    void aFailedPrintToFileKeepsTheOldFile()
    {
        QFETCH(QString, target);
        QFETCH(FullFolder::Kind, kind);
        QFETCH(QString, reason);
        const QByteArray good("%PDF-1.4 an earlier statement, whole\n");
        const FullFolder full(QString::fromStdString(outputDir()) + QStringLiteral("/janela_disco_cheio"), kind,
                              {{QStringLiteral("impresso.pdf"), good}});
        if (!full.ready())
            QSKIP("this process may not mount a tmpfs; the size-limit row stands for it");
        const bool device = !target.isEmpty();
        if (!device)
            target = full.filePath(QStringLiteral("impresso.pdf"));
        const auto window = harness_->open();
        Window& w = *window;
        statementOf(w, QStringLiteral("01032026"), QStringLiteral("31032026"));
        // The function keeps a reference to target, so the previous one is put back right after
        // the click, before a failing check can leave the slot.
        const auto previousDialog = report::setPrintDialog([&target](QPrinter& printer, int, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(target);
            return true;
        });
        MessageLog log;
        ErrorLog errors;
        {
            // The limit holds for this block alone: it starts just before the click and is lifted
            // before the checks, which may have to write output of their own. The device row
            // prints without it, as its refusal does not come from a lack of space.
            const std::optional<FullFolder::InThisProcess> limited =
                device ? std::nullopt : std::make_optional<FullFolder::InThisProcess>(full);
            QTest::mouseClick(w.B_Imprime, Qt::LeftButton);
        }
        report::setPrintDialog(previousDialog);
        QCOMPARE(log.texts(), QStringList());
        QCOMPARE(errors.errors,
                 QStringList{QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(target, reason)});
        QFile kept(full.filePath(QStringLiteral("impresso.pdf")));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), good);
        // Hidden files are listed too, so a partly written file left under a dotted name would
        // show up here beside the old PDF.
        QStringList left = QDir(full.path()).entryList(QDir::Files | QDir::Hidden);
        left.removeAll(QStringLiteral(".cheio")); // the filler of the full disk
        QCOMPARE(left, QStringList{QStringLiteral("impresso.pdf")});
        QVERIFY(!w.BotaoClicado && w.isEnabled());
    }

private:
    std::unique_ptr<WindowHarness> harness_;
};

KORVA_UI_TEST_MAIN(WindowOutputTest)
#include "tst_window_output.moc"
