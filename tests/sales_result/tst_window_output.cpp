// The printing end of a run from the window, on the real database: the
// chosen layout in the preview, released afterwards; the print dialog to a
// PDF file, twice in a row and with the preview still on screen after it;
// the captions and the currency or price-table column of each run; the
// conversion's quote as the statement used it.
#include "tests/sales_result/window_fixture.h"

#include "controls/date_edit.h"
#include "controls/numedit.h"
#include "controls/radio_group.h"
#include "preview/preview_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace korva;
using namespace korva::test;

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

bool holds(const QStringList& texts, const QStringList& wanted)
{
    for (const QString& t : wanted)
        if (!texts.contains(t))
            return false;
    return true;
}

} // namespace

class WindowOutputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { harness_ = std::make_unique<WindowHarness>("janela_saida"); }
    void cleanupTestCase() { harness_.reset(); }
    void init() { useBrazilianLocale(); }
    void cleanup() { QVERIFY2(visibleTopLevels().isEmpty(), qPrintable(visibleTopLevels().join(u' '))); }

    void previewShowsTheChosenLayoutAndIsReleased_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("detailed") << "03032026" << 0
                                  << QStringList{"Demonstrativo de Resultado de Venda", "Data Faturamento:",
                                                 "Total Agente:", "Total Data:", "Total Líquido:",
                                                 "Total Vendas Período:", "Total Líquido Período:"};
        // The 16th has returns and no sales.
        QTest::newRow("returns only, detailed") << "16032026" << 0
                                                << QStringList{"Devoluções / Bonificações", "Total DEVOLUÇÃO:",
                                                               "Total Devoluções/Bonificações"};
        QTest::newRow("returns only, by product") << "16032026" << 1
                                                  << QStringList{"Devoluções / Bonificações", "Bruta",
                                                                 "Total DEVOLUÇÃO:"};
        QTest::newRow("returns only, by client") << "16032026" << 2
                                                 << QStringList{"Devoluções / Bonificações", "Cliente:",
                                                                "Total Cliente"};
    }
    void previewShowsTheChosenLayoutAndIsReleased()
    {
        QFETCH(QString, day);
        QFETCH(int, type);
        QFETCH(QStringList, shown);
        const auto window = harness_->open();
        Window& w = *window;
        statementOf(w, day, day);
        QTest::mouseClick(w.rdgTipoRel->item(type), Qt::LeftButton);
        MessageLog log;
        const RunOutput out = clickToolbar(w.B_Visualiza);
        QCOMPARE(log.texts(), QStringList());
        QVERIFY(out.previewed);
        QVERIFY2(holds(out.previewPage, shown), qPrintable(out.previewPage.join(u'|')));
        QVERIFY(out.printed.isEmpty());
        QCOMPARE(F_Preview, nullptr);
        QVERIFY(w.findChildren<TF_Preview*>().isEmpty());
        out.previewPicture.save(QString::fromStdString(outputDir()) + QStringLiteral("/janela_previa_%1.png")
                                                                          .arg(QTest::currentDataTag()).replace(u' ', u'_'));
    }

    // Printing goes through the print dialog (here to a PDF file); a second
    // print prints again, and a preview afterwards shows on screen.
    void printingTwiceAndThenPreviewing()
    {
        const auto window = harness_->open();
        Window& w = *window;
        statementOf(w, QStringLiteral("03032026"), QStringLiteral("03032026"));
        MessageLog log;
        for (int time = 1; time <= 2; ++time) {
            const RunOutput printed = clickToolbar(w.B_Imprime);
            QVERIFY(!printed.previewed);
            QVERIFY2(printed.printed.contains(QStringLiteral("Total Vendas Período:")), qPrintable(printed.printed));
        }
        const RunOutput shown = clickToolbar(w.B_Visualiza);
        QVERIFY(shown.previewed);
        QVERIFY(holds(shown.previewPage, {"Total Data:", "Total Vendas Período:"}));
        QCOMPARE(log.texts(), QStringList());
        QVERIFY(!w.BotaoClicado && w.isEnabled());
    }

    // Each run writes its captions and its currency column into the layouts,
    // whatever the previous run left there.
    void captionsAndTheCurrencyColumnAreThoseOfEachRun()
    {
        const auto window = harness_->open();
        Window& w = *window;
        statementOf(w, QStringLiteral("01032026"), QStringLiteral("31032026"));
        typeInto(w.dbeEmpresa, QStringLiteral("1\n3"));
        typeInto(w.dbeTabelaPreco, QStringLiteral("001\n002"));
        QTest::mouseClick(w.CkBExibiTabelaPreco, Qt::LeftButton);
        w.rdgTipoRel->item(0)->setFocus(Qt::TabFocusReason);
        RunOutput out = clickToolbar(w.B_Visualiza);
        QVERIFY2(holds(out.previewPage, {"1 - 3", "001 - 002", "Tabela", "Preço", "001"}),
                 qPrintable(out.previewPage.join(u'|')));
        QVERIFY(!out.previewPage.contains(QStringLiteral("Moeda")));

        typeInto(w.dbeEmpresa, QString());
        typeInto(w.dbeTabelaPreco, QString());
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
        QCOMPARE(w.edtValorCotacao->value(), 5.5);
        typeDate(w.edtDataCotacao, QStringLiteral("10032026"));
        w.rdgTipoRel->item(0)->setFocus(Qt::TabFocusReason);
        MessageLog log;
        const RunOutput out = clickToolbar(w.B_Visualiza);
        QCOMPARE(log.texts(), QStringList());
        QVERIFY2(holds(out.previewPage, {"Moeda Convertida:", "US$ - DÓLAR      Data: 10/03/2026      Valor Cotação: 5,00"}),
                 qPrintable(out.previewPage.join(u'|')));
    }

private:
    std::unique_ptr<WindowHarness> harness_;
};

KORVA_UI_TEST_MAIN(WindowOutputTest)
#include "tst_window_output.moc"
