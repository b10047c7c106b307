// The page "Conciliação" on the demo data (hostdb/generate, December): every
// statement's pairs and walk leave nothing unexplained, in the real and
// converted to the real across every company; and the page as the PDF reads.

#include "tests/sales_layouts/layout_test.h"

#include "data/session.h"
#include "report_engine/pdf_device.h"
#include "reports/sales_result/queries/query_binding.h"
#include "reports/sales_result/layouts/reconciliation/reconciliation.h"
#include "tests/support/pdf_text.h"

#include <QDir>
#include <QRegularExpression>

#include <cstdlib>

namespace korva::test {

namespace {

const TestDatabase& demoDatabase()
{
    static const TestDatabase db("conciliacao_demo");
    static const bool generated = [] {
        const std::string command =
            "KORVA_GEN_END=2026-12-31 '" + sourceDir() + "/hostdb/generate' '" + db.conninfo() + "' 6000 3";
        return std::system(command.c_str()) == 0;
    }();
    if (!generated)
        throw std::runtime_error("hostdb/generate failed");
    return db;
}

class ReconciliationDemoTest : public LayoutTest {
protected:
    ReconciliationDemoTest() : LayoutTest(demoDatabase()) { period("01/12/2026", "31/12/2026"); }

    // Every residual of the statement's page, by pair.
    QStringList unexplained(const PrintedLayout& s)
    {
        print(QString::fromLatin1(s.layout), QString::fromLatin1(s.source));
        const reconciliation::Reconciliation r = layouts_->find(QString::fromLatin1(s.layout))->reconcile();
        QStringList residuals;
        for (const auto* list : {&r.pairs, &r.walk})
            for (const reconciliation::Pair& pair : *list)
                if (!pair.residual().isZero())
                    residuals << pair.title + QStringLiteral(": ") + pair.residual().toString();
        EXPECT_FALSE(r.pairs.empty()) << s.layout;
        EXPECT_FALSE(r.exceptions.empty() && r.walk.empty() && QString::fromLatin1(s.layout).startsWith(u"PPR"));
        return residuals;
    }
};

} // namespace

// Company 4 is in country 5860 (the guarani is its national currency): in
// guaranis its statements round their amounts to whole numbers.
TEST_F(ReconciliationDemoTest, InTheNationalCurrencyOfCountry5860TotalsAreWholeNumbers)
{
    setCurrentCompany(db_, 4);
    ReportFilters& f = print_.filters;
    f.filtrarMoeda = 3;
    f.Empresa = 0;
    print_.header.txtFiltrarMoeda = QStringLiteral("GUARANI");
    for (const PrintedLayout& s : kPrintedLayouts) {
        SCOPED_TRACE(s.layout);
        EXPECT_EQ(unexplained(s), QStringList());
    }
}

TEST_F(ReconciliationDemoTest, EveryStatementOfTheMonthLeavesNothingUnexplained)
{
    for (const bool converted : {false, true}) {
        ReportFilters& f = print_.filters;
        f.moeda = converted ? 1 : 0;
        f.converterPara = 1;
        f.dataCotacao = QDate(2026, 12, 31);
        f.Empresa = 0; // every company: company 4 invoices in guaranis
        for (const PrintedLayout& s : kPrintedLayouts) {
            SCOPED_TRACE(std::string(s.layout) + (converted ? " converted" : " in the real"));
            EXPECT_EQ(unexplained(s), QStringList());
        }
    }
}

// The PDF of the detailed statement read back: the page after the last
// date, each pair with a zero residual, nothing unexplained, the origin.
TEST_F(ReconciliationDemoTest, ThePdfReadsBackThePage)
{
    AbrirConsulta(query(QStringLiteral("Q_Relatorio")), print_.filters);
    AbrirConsulta(query(QStringLiteral("Q_DevolucoesPorData")), print_.filters);
    layouts_->writeCaptions(QStringLiteral("<Todas>"), QStringLiteral("<Todos>"), QStringLiteral("<Todas>"));
    const QString path = QDir(QString::fromStdString(outputDir())).filePath(QStringLiteral("conciliacao.pdf"));
    report::exportPdf(layouts_->find(QStringLiteral("PPR_ResultadoVenda"))->report(), path);
    const QString text = pdfText(path);
    const qsizetype page = text.indexOf(QStringLiteral("Conciliação"));
    ASSERT_GT(page, 0);
    const QString reconciliation = text.mid(page);
    // The statement's last total stands before it, on an earlier page.
    EXPECT_GT(text.left(page).count(u'\f'), 0);
    EXPECT_TRUE(text.left(page).contains(QStringLiteral("Total Líquido Período:")));
    EXPECT_FALSE(reconciliation.contains(QStringLiteral("Diferença não explicada")));
    const QStringList titles{
        "Devoluções e bonificações do mês: quantidade",    "Devoluções e bonificações do mês: venda bruta",
        "Devoluções e bonificações do mês: venda líquida", "Devoluções e bonificações do mês: custo",
        "Resultado do mês: margem de contribuição",        "Vendas do mês: venda bruta"};
    for (const QString& title : titles)
        EXPECT_TRUE(reconciliation.contains(title)) << title.toStdString();
    EXPECT_EQ(reconciliation.count(QRegularExpression(QStringLiteral("Resíduo +0,00\\n"))), titles.size() + 5);
    EXPECT_TRUE(reconciliation.contains(
        QRegularExpression(QStringLiteral("Desconto deduzido na devolução do período +[0-9.]+,[0-9]{2}"))));
    EXPECT_TRUE(reconciliation.contains(QRegularExpression(QStringLiteral("Linhas de Q_Relatorio: +[0-9]+"))));
    EXPECT_TRUE(reconciliation.contains(QStringLiteral("Período: ")));
    EXPECT_TRUE(reconciliation.contains(QStringLiteral("Hora do servidor:")));
}

} // namespace korva::test
