// The summarised statements: by product (Q_RelatorioSintetico) and by client
// and product (Q_RelatorioSinteticoCliente), with their client and period
// totals.
#include "tests/queries/report_query_test.h"

namespace {

using korva::test::coluna;
using korva::test::numero;
using korva::test::ReportQueryTest;
using korva::test::valor;
using Strings = std::vector<std::string>;

// The 3rd to the 5th: client 100 buys PICANHA twice (invoice 1001: 20 kg,
// gross 1073.00, net 737.50, commission 30.000, cost 400, a payment term of
// 21 days; the complement 1004: one kilogram for 150.00, cost 20); client
// 101 buys ALCATRA twice (10 kg for 500.00 and 12 kg for 600.00, cost 30 a
// kg); client 102 buys 10 units of LINGUICA weighing 5 kg for 100.00 (cost 5
// a unit).
class Sintetico : public ReportQueryTest {
protected:
    static korva::ReportFilters periodo35() { return periodo("03/03/2026", "05/03/2026"); }
};

TEST_F(Sintetico, oneRowPerProductWithThePeriodsTotals)
{
    korva::Query& q = abre("Q_RelatorioSintetico", periodo35());
    EXPECT_EQ(coluna(q, "CODIGO_PRODUTO"), (Strings{"100", "101", "200"}));
    EXPECT_EQ(coluna(q, "QUANTIDADE"), (Strings{"3", "2", "10"}));
    EXPECT_EQ(coluna(q, "PESO"), (Strings{"21.000", "22.000", "5.000"}));
    EXPECT_EQ(coluna(q, "VENDA_BRUTA"), (Strings{"1223.00", "1100.00", "100.00"}));
    EXPECT_EQ(coluna(q, "VENDA_LIQUIDA"), (Strings{"887.50", "1100.00", "100.00"}));
    EXPECT_EQ(coluna(q, "venda_liquida3"), (Strings{"887.50", "1100.00", "100.00"}));
    EXPECT_EQ(coluna(q, "CUSTO_TOTAL"), (Strings{"420.0000", "660.0000", "50.0000"}));
    EXPECT_EQ(coluna(q, "CUSTO"), (Strings{"20.0000", "30.0000", "5.0000"}));
    EXPECT_EQ(coluna(q, "PRECO"), (Strings{"58.24", "50.00", "10.00"})); // 1223 / 21 kg
    EXPECT_EQ(coluna(q, "COMISSAO"), (Strings{"30.000", "0", "0"}));
    EXPECT_EQ(coluna(q, "prazo_medio"), (Strings{"21", "<null>", "<null>"}));
    EXPECT_EQ(coluna(q, "APURACAO"), (Strings{"467.50", "440.00", "50.00"}));
    // The whole report: 15 units, 48 kg, gross 2423.00, net 2087.50, cost 1130.
    EXPECT_EQ(valor(q, 0, "QUANTIDADE_GERAL"), "15");
    EXPECT_EQ(valor(q, 0, "PESO_MEDIO_GERAL"), "3.20");
    EXPECT_EQ(coluna(q, "PRECO_GERAL"), (Strings{"50.48", "50.48", "161.53"})); // 2423 / 48 kg, / 15 units
    EXPECT_EQ(valor(q, 0, "VENDA_BRUTA_GERAL"), "2423.00");
    EXPECT_EQ(valor(q, 0, "total_venda_liquida_geral"), "2087.50");
    EXPECT_EQ(coluna(q, "venda_liquida_geral"), (Strings{"43.49", "43.49", "139.17"})); // 2087.50 / 48, / 15
    EXPECT_EQ(valor(q, 0, "APURACAO_GERAL"), "957.50");
    EXPECT_EQ(valor(q, 0, "prazo_medio_geral"), "21");
    EXPECT_NEAR(numero(q, 0, "PERC_APURACAO_GERAL"), 957.50 / 2423 * 100, 1e-12);
    EXPECT_NEAR(numero(q, 0, "PERC_LIQUIDO_ITEM"), 467.50 / 1223 * 100, 1e-12);
    EXPECT_NEAR(numero(q, 2, "CUSTO_GERAL"), 1130.0 / 15, 1e-12);
}

TEST_F(Sintetico, byClientEachRowCarriesItsClientsTotals)
{
    korva::Query& q = abre("Q_RelatorioSinteticoCliente", periodo35());
    EXPECT_EQ(coluna(q, "descricao_cliente"), (Strings{"100 - A", "101 - A2", "102 - B"}));
    EXPECT_EQ(coluna(q, "VENDA_BRUTA_CLIENTE"), (Strings{"1223.00", "1100.00", "100.00"}));
    EXPECT_EQ(coluna(q, "PESO_CLIENTE"), (Strings{"21.000", "22.000", "5.000"}));
    EXPECT_EQ(coluna(q, "COMISSAO_CLIENTE"), (Strings{"30.000", "0.000", "0.000"})); // no guard: rounded zeros
    EXPECT_EQ(coluna(q, "total_venda_liquida_cliente"), (Strings{"887.50", "1100.00", "100.00"}));
    EXPECT_EQ(coluna(q, "APURACAO_CLIENTE"), (Strings{"467.50", "440.00", "50.00"}));
    EXPECT_EQ(coluna(q, "CUSTO_TOTAL_CLIENTE"), (Strings{"420.0000", "660.0000", "50.0000"}));
    EXPECT_EQ(coluna(q, "PRECO_CLIENTE"), (Strings{"58.24", "50.00", "10.00"}));
    EXPECT_EQ(coluna(q, "prazo_medio_geral_cliente"), (Strings{"21", "<null>", "<null>"}));
    EXPECT_EQ(valor(q, 0, "total_venda_liquida_geral"), "2087.50");
    EXPECT_NEAR(numero(q, 0, "CUSTO_CLIENTE"), 20.0 / 21, 1e-12); // the client's unit costs over its weight
    EXPECT_NEAR(numero(q, 0, "PERC_LIQUIDO_CLIENTE"), 467.50 / 1223 * 100, 1e-12);
    EXPECT_NEAR(numero(q, 0, "perc_liquida_cliente"), 887.50 / 2423 * 100, 1e-12);
    EXPECT_NEAR(numero(q, 1, "PERC_LIQUIDO_GERAL"), 957.50 / 2423 * 100, 1e-12);
    EXPECT_NEAR(numero(q, 2, "PORCENTAGEM_CUSTO_CLIENTE"), (100.0 - 50) / 50 * 100, 1e-12);
    // The client twin of the cost total is repeated after the grand total.
    const QStringList nomes = q.fieldNames();
    EXPECT_EQ(nomes.count(QStringLiteral("CUSTO_TOTAL_CLIENTE")), 2);
}

// Invoices whose keys run against their dates (novembro.sql): each statement
// takes every item's term from its own invoice, the lowest key and the
// highest included, and nothing from an invoice between them outside the
// period.
TEST_F(Sintetico, paymentTermsOfInvoicesWhoseKeysRunAgainstTheirDates)
{
    const struct {
        const char* query;
        const char* column;
    } cases[] = {
        {"Q_RelatorioSintetico", "prazo_medio"},
        {"Q_RelatorioSintetico", "prazo_medio_geral"},
        {"Q_RelatorioSinteticoCliente", "prazo_medio_geral_cliente"},
        {"Q_Relatorio", "prazo_medio_geral"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.query) + " " + c.column);
        korva::Query& q = abre(c.query, periodo("10/11/2026", "11/11/2026"));
        ASSERT_GT(q.recordCount(), 0);
        EXPECT_EQ(valor(q, 0, c.column), "20");
    }
}

} // namespace
