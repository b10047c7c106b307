// The page "Conciliação" on the August fixture (fixtures/agosto.sql), where
// each component of a difference comes from one row of its own, worked out
// by hand below; and its lines as the page prints them.

#include "tests/sales_layouts/layout_test.h"

#include "reports/sales_result/layouts/reconciliation/reconciliation.h"
#include "reports/sales_result/layouts/reconciliation/reconciliation_page.h"
#include "reports/sales_result/output/statement_output.h"
#include "tests/support/xlsx_reader.h"

#include <QDir>

namespace korva::test {

namespace {

using reconciliation::Pair;
using reconciliation::Reconciliation;

Decimal money(const char* text) { return *Decimal::parse(QString::fromLatin1(text)); }

const Pair* pairOf(const Reconciliation& r, const QString& title)
{
    for (const Pair& p : r.pairs)
        if (p.title == title)
            return &p;
    return nullptr;
}

// The components of a pair by caption; "" for one it lacks.
QMap<QString, QString> componentsOf(const Pair& pair)
{
    QMap<QString, QString> c;
    for (const auto& component : pair.components)
        c.insert(component.caption, component.amount.rounded(2).toString());
    return c;
}

struct Expected {
    const char* title;
    const char* first;
    const char* second;
    QMap<QString, QString> components; // the ones that are not zero
};

class ReconciliationTest : public LayoutTest {
protected:
    // August converted to the real at the quote of 04/08 (the dollar at 5.50).
    ReconciliationTest()
    {
        period("01/08/2026", "31/08/2026");
        ReportFilters& f = print_.filters;
        f.moeda = 1;
        f.converterPara = 1;
        f.dataCotacao = QDate(2026, 8, 4);
        print_.header.txtConverterPara = QStringLiteral("REAL");
    }

    Reconciliation reconcile(const QString& layout, const QString& firstQuery)
    {
        document_ = print(layout, firstQuery);
        return layouts_->find(layout)->reconcile();
    }

    // Every pair: its two figures, its non-zero components, a zero residual.
    static void expectPairs(const Reconciliation& r, const std::vector<Expected>& expected)
    {
        for (const Expected& e : expected) {
            SCOPED_TRACE(e.title);
            const Pair* pair = pairOf(r, QString::fromUtf8(e.title));
            ASSERT_NE(pair, nullptr);
            EXPECT_EQ(pair->first.printed(), money(e.first));
            EXPECT_EQ(pair->second.printed(), money(e.second));
            QMap<QString, QString> nonZero;
            for (const auto& [caption, amount] : componentsOf(*pair).asKeyValueRange())
                if (amount != u"0.00")
                    nonZero.insert(caption, amount);
            EXPECT_EQ(nonZero, e.components);
            EXPECT_TRUE(pair->residual().isZero()) << pair->residual().toString().toStdString();
        }
        for (const Pair& step : r.walk)
            EXPECT_TRUE(step.residual().isZero()) << step.title.toStdString();
    }

    std::shared_ptr<report::Document> document_;
};

} // namespace

// Returns: R1 on 03/08 (gross 61,50 with ICMS-ST 1,50, discount 6,00, net in
// the block 53,70, in the period 40,20, cost 40); R2 on 04/08 under the reason
// that breaks by weight (2 units of a product sold by units: no units, no net
// and no cost in the block; 9,90 and 10,00 in the period); R3 on 10/08, a day
// without sales (gross and net 78,30 in both, cost 60). Sales: 03/08 300,00
// to client 100 (net 250,05, cost 200) and 150,00 without client (cost 100);
// 04/08 80,00 without cost (net 79,20) and 20 dollars (110,00, cost 220).
TEST_F(ReconciliationTest, DetailedStatementsComponentsAreEachTheirOwnRows)
{
    const Reconciliation r = reconcile(QStringLiteral("PPR_ResultadoVenda"), QStringLiteral("Q_Relatorio"));
    expectPairs(
        r, {
               {"Devoluções e bonificações do mês: quantidade",
                "1.00",
                "4.00",
                {{"Devoluções em datas sem vendas", "-1.00"}, {"Quantidade de motivos com quebra por peso", "-2.00"}}},
               {"Devoluções e bonificações do mês: venda bruta",
                "71.50",
                "155.50",
                {{"Devoluções em datas sem vendas", "-90.00"}, {"Desconto deduzido na devolução do período", "6.00"}}},
               // 1,50 of ST/IPI and the discount twice: from the gross and as a deduction.
               {"Devoluções e bonificações do mês: venda líquida",
                "53.70",
                "128.40",
                {{"Devoluções em datas sem vendas", "-78.30"},
                 {"Venda líquida de motivos com quebra por peso", "-9.90"},
                 {"ST/IPI e desconto não deduzidos nos blocos", "13.50"}}},
               {"Devoluções e bonificações do mês: custo",
                "40.00",
                "110.00",
                {{"Devoluções em datas sem vendas", "-60.00"}, {"Custo de motivos com quebra por peso", "-10.00"}}},
               // The dates: (400,05 - 53,70) - (300 - 40) and 189,20 - 220; the period:
               // (589,25 - 128,40) - (520 - 110).
               {"Resultado do mês: margem de contribuição",
                "55.55",
                "50.85",
                {{"Devoluções em datas sem vendas", "18.30"},
                 {"Venda líquida de motivos com quebra por peso", "9.90"},
                 {"ST/IPI e desconto não deduzidos nos blocos", "-13.50"},
                 {"Custo de motivos com quebra por peso", "-10.00"}}},
               {"Vendas do mês: venda bruta", "640.00", "640.00", {}},
           });
    // Gross 640 less commission 3,80, ICMS 36 and PIS/COFINS 10,95; less the
    // returns 128,40; cost 520 less 110; the result over the gross less the
    // returns (640 - 155,50).
    QStringList walk;
    for (const auto& line : r.walkLines)
        walk << line.printed().toString();
    EXPECT_EQ(walk, QStringList({"640.00", "0.000", "3.800", "36.00", "10.95", "0.00", "0.00", "0.00", "589.25",
                                 "128.40", "460.85", "520.00", "110.00", "410.00", "50.85", "10.50"}));
    ASSERT_EQ(r.walk.size(), 5u);
}

TEST_F(ReconciliationTest, ExceptionsCountTheirItemsWithTheirGrossSaleAndInvoices)
{
    const Reconciliation r = reconcile(QStringLiteral("PPR_ResultadoVenda"), QStringLiteral("Q_Relatorio"));
    QStringList lines;
    for (const auto& e : r.exceptions)
        lines << QStringLiteral("%1 | %2 | %3 | %4")
                     .arg(e.caption)
                     .arg(e.count)
                     .arg(e.amount.rounded(2).toString(), e.invoices.join(u','));
    EXPECT_EQ(lines, QStringList({
                         "Itens sem custo médio composto no almoxarifado (custo 0) | 1 | 80.00 | 18003",
                         "Itens em moeda diferente da nacional (custo pelo fator da nota; margem não comparável) | 1 | "
                         "110.00 | 18004",
                         "Itens cuja moeda não tinha cotação na data da conversão | 0 | 0.00 | ",
                         "Itens sem cliente | 1 | 150.00 | 18002",
                         "Devoluções e bonificações em datas sem vendas | 1 | 90.00 | 19003",
                     }));
}

// By product: the block's total nets each return as a sale (R1 61,50 less
// 15,30: 46,20), the types as the lists (53,70), R2 nets nothing in both;
// the summary by product line nets R2 by its returned units (9,90).
TEST_F(ReconciliationTest, SummarisedStatementsLeaveOutItemsWithoutClient)
{
    expectPairs(reconcile(QStringLiteral("PPR_ResultadoVendaSintetico"), QStringLiteral("Q_RelatorioSintetico")),
                {
                    {"Vendas do mês: venda bruta", "490.00", "640.00", {{"Itens sem cliente", "-150.00"}}},
                    {"Devoluções e bonificações do mês: venda líquida",
                     "132.00",
                     "124.50",
                     {{"ST/IPI e desconto não deduzidos nos tipos", "7.50"}}},
                    {"Devoluções e bonificações do mês: venda líquida no resumo por linha",
                     "124.50",
                     "134.40",
                     {{"Quantidade de motivos com quebra por peso", "-9.90"}}},
                });
    expectPairs(
        reconcile(QStringLiteral("PPR_ResultadoVendaSinteticoCliente"), QStringLiteral("Q_RelatorioSinteticoCliente")),
        {
            {"Vendas do mês: venda bruta", "490.00", "640.00", {{"Itens sem cliente", "-150.00"}}},
            {"Devoluções e bonificações do mês: venda líquida", "132.00", "132.00", {}},
        });
}

TEST_F(ReconciliationTest, SummaryOnlyLeavesOutItemsWithoutClientOrProductLine)
{
    expectPairs(reconcile(QStringLiteral("PPR_ResultadoVendaResumo"), QStringLiteral("Q_RelatorioSomenteResumo")),
                {{"Vendas do mês: venda bruta",
                  "410.00",
                  "640.00",
                  {{"Itens sem cliente", "-150.00"}, {"Itens sem linha de produto", "-80.00"}}},
                 // Four deductions per product (132,00 and 9,90) against the by-product
                 // statement's six per item (124,50 and 9,90).
                 {"Devoluções e bonificações do mês: venda líquida no resumo por linha",
                  "141.90",
                  "134.40",
                  {{"ST/IPI e desconto não deduzidos no \"Somente Resumo\"", "7.50"}}}});
}

// Only the return of 10/08: nothing of the rules differs, the list equals
// what the detailed statement would deduct.
TEST_F(ReconciliationTest, ReturnsOnlyStatementsReconcileTheirList)
{
    period("10/08/2026", "10/08/2026");
    expectPairs(reconcile(QStringLiteral("ppReportDevAnalitico"), QStringLiteral("Q_Devolucoes")),
                {{"Devoluções e bonificações do mês: venda líquida", "78.30", "78.30", {}}});
    expectPairs(reconcile(QStringLiteral("ppReportDevSintetico"), QStringLiteral("Q_DevolucaoSintetico")),
                {{"Devoluções e bonificações do mês: venda líquida", "78.30", "78.30", {}}});
}

// The page follows the statement's last page in its frame, without the
// statement's column headings; an unexplained difference would print in bold.
TEST_F(ReconciliationTest, ThePageStartsAfterTheLastPageInTheFrame)
{
    const auto doc = print(QStringLiteral("PPR_ResultadoVendaSintetico"), QStringLiteral("Q_RelatorioSintetico"));
    const Spot title = spotOf(*doc, QStringLiteral("Conciliação"));
    ASSERT_GT(title.page, 1);
    // The margin chart's page in between.
    EXPECT_EQ(spotOf(*doc, QStringLiteral("Margem por Linha de Produto")).page, title.page - 1);
    EXPECT_EQ(spotOf(*doc, QStringLiteral("Total Geral:")).page, title.page - 2);
    // It runs to the last page, whose last line is the origin's last.
    EXPECT_EQ(spotOf(*doc, QStringLiteral("Linhas de Q_ConciliacaoDevolucoes:")).page, doc->pageCount());
    // The frame: title, filters and footer; the headings stay on the statement's pages.
    QStringList onPage;
    for (const Spot& s : spots(*doc))
        if (s.page >= title.page)
            onPage << s.text;
    EXPECT_TRUE(onPage.contains(QStringLiteral("Demonstrativo de Resultado de Venda")));
    EXPECT_TRUE(onPage.contains(QStringLiteral("Almoxarifado Custo:")));
    EXPECT_TRUE(onPage.contains(QStringLiteral("Página:")));
    EXPECT_FALSE(onPage.contains(QStringLiteral("Prazo")));
    EXPECT_EQ(joined(lineOf(*doc, QStringLiteral("Itens sem cliente"))), QStringLiteral("-150,00"));
    EXPECT_TRUE(spotsOf(*doc, QStringLiteral("Diferença não explicada")).empty());
    for (const Spot& s : spotsOf(*doc, QStringLiteral("Resíduo")))
        EXPECT_FALSE(s.style.font.bold);
    // A second print puts the headings back on the statement's pages, each
    // as the run left it: "Tabela" stays hidden without the price-table option.
    const auto again = print(QStringLiteral("PPR_ResultadoVendaSintetico"), QStringLiteral("Q_RelatorioSintetico"));
    EXPECT_EQ(spotsOf(*again, QStringLiteral("Prazo")).size(), spotsOf(*doc, QStringLiteral("Prazo")).size());
    EXPECT_FALSE(spotsOf(*again, QStringLiteral("Prazo")).empty());
    EXPECT_TRUE(spotsOf(*doc, QStringLiteral("Tabela")).empty());
    EXPECT_TRUE(spotsOf(*again, QStringLiteral("Tabela")).empty());
    print_.filters.exibirTabelaPreco = true;
    const auto withTables =
        print(QStringLiteral("PPR_ResultadoVendaSintetico"), QStringLiteral("Q_RelatorioSintetico"));
    const auto tables = spotsOf(*withTables, QStringLiteral("Tabela"));
    ASSERT_FALSE(tables.empty());
    EXPECT_LT(tables.back().page, spotOf(*withTables, QStringLiteral("Conciliação")).page);
}

// The statement's sheet takes the page as rows of its own after its last
// line: each line's text in column A, its count and amount as numbers in
// their formats, the invoices as text; nothing of it in the statement's rows.
TEST_F(ReconciliationTest, TheSheetCarriesThePageAsRowsOfItsOwn)
{
    print(QStringLiteral("PPR_ResultadoVenda"), QStringLiteral("Q_Relatorio"));
    StatementLayout& layout = *layouts_->find(QStringLiteral("PPR_ResultadoVenda"));
    const QString xlsx = QDir(QString::fromStdString(outputDir())).filePath(QStringLiteral("conciliacao.xlsx"));
    saveStatementSheet(layout, xlsx);
    const auto cells = XlsxFile(xlsx).cells(0);
    std::map<int, QString> captions; // column A by row
    for (const auto& [ref, cell] : cells)
        if (ref.startsWith(u'A') && ref.mid(1).toInt() > 0)
            captions[ref.mid(1).toInt()] = cell.value;
    const auto rowOf = [&captions](const QString& caption) {
        for (const auto& [row, text] : captions)
            if (text == caption)
                return row;
        return 0;
    };
    const int title = rowOf(QStringLiteral("Conciliação"));
    ASSERT_GT(title, 0);
    EXPECT_EQ(std::prev(captions.end())->second, QStringLiteral("Linhas de Q_ConciliacaoDevolucoes:"));
    const int noClient = rowOf(QStringLiteral("Itens sem cliente"));
    ASSERT_GT(noClient, title);
    const auto at = [&cells](const QString& column, int row) {
        const auto it = cells.find(column + QString::number(row));
        return it == cells.end() ? XlsxCell{} : it->second;
    };
    EXPECT_EQ(at(QStringLiteral("C"), noClient), (XlsxCell{QString(), QStringLiteral("1"), QStringLiteral("#,##0")}));
    EXPECT_EQ(at(QStringLiteral("D"), noClient),
              (XlsxCell{QString(), QStringLiteral("150"), QStringLiteral("#,##0.00")}));
    EXPECT_EQ(at(QStringLiteral("E"), noClient).value, QStringLiteral("NF 18002"));
    const int discount = rowOf(QStringLiteral("    Desconto deduzido na devolução do período"));
    ASSERT_GT(discount, title);
    EXPECT_EQ(at(QStringLiteral("D"), discount).value, QStringLiteral("6"));
    int residuals = 0;
    for (const auto& [row, text] : captions)
        if (text == u"Resíduo") {
            ++residuals;
            EXPECT_EQ(at(QStringLiteral("D"), row).value, QStringLiteral("0"));
        }
    EXPECT_EQ(residuals, 11);
}

// A difference its components do not explain prints in bold, under its
// own caption; an explained one prints its zero residual in plain type.
TEST(ReconciliationPage, AnUnexplainedDifferenceIsBold)
{
    reconciliation::Reconciliation r;
    r.pairs.push_back({QStringLiteral("Explicada"),
                       {QStringLiteral("A"), money("10.00"), 2},
                       {QStringLiteral("B"), money("7.00"), 2},
                       {{QStringLiteral("Componente"), money("3.00")}}});
    r.pairs.push_back({QStringLiteral("Não explicada"),
                       {QStringLiteral("C"), money("10.004"), 2},
                       {QStringLiteral("D"), money("7.00"), 2},
                       {{QStringLiteral("Componente"), money("2.99")}}});
    report::Report layout;
    layout.pageHeader().setHeight(10);
    layout.summary().setHeight(5);
    const auto page = reconciliation::addReconciliationPage(
        layout, [&r] { return r; }, 0, 10);
    const auto doc = layout.generate();
    const Spot residual = spotOf(*doc, QStringLiteral("Resíduo"));
    EXPECT_FALSE(residual.style.font.bold);
    EXPECT_EQ(joined(lineOf(*doc, QStringLiteral("Resíduo"))), QStringLiteral("0,00"));
    const Spot unexplained = spotOf(*doc, QStringLiteral("Diferença não explicada"));
    ASSERT_GT(unexplained.page, 0);
    EXPECT_TRUE(unexplained.style.font.bold);
    EXPECT_EQ(joined(lineOf(*doc, QStringLiteral("Diferença não explicada"))), QStringLiteral("0,01"));
    EXPECT_EQ(spotsOf(*doc, QStringLiteral("Diferença não explicada")).size(), 1u);
}

} // namespace korva::test
