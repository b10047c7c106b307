// Returns and bonus sales (Q_Devolucoes, Q_DevolucaoSintetico,
// Q_DevolucaoSinteticoCliente) and the totals net of them (Q_Total).
#include "tests/queries/report_query_test.h"

#include "reports/sales_result/queries/query_binding.h"

#include <functional>

namespace {

using korva::test::coluna;
using korva::test::numero;
using korva::test::ReportQueryTest;
using korva::test::valor;
using Strings = std::vector<std::string>;

class Devolucoes : public ReportQueryTest {
protected:
    // The 16th: client 100 returns 8 kg of PICANHA for 400.00 (commission
    // 12.000, ICMS 48.00, PIS/COFINS 37.00, discount 10.00; reason AVARIA)
    // and 3 kg (2 units declared) for 150.00 under QUEBRA DE PESO, whose
    // reason breaks by weight; a cancelled return of 5 kg of ALCATRA for
    // 200.00 (AVARIA); client 102 returns 2 kg of FRANGO for 30.00 (AVARIA);
    // a bonus sale (category BONIFICACAO COMERCIAL, order 500) of 4 kg of
    // PICANHA for 160.00 with a commission of 7.000 that bonus sales do not
    // carry; and a bonus sale without order, which never enters.
    static korva::ReportFilters dia16() { return periodo("16/03/2026", "16/03/2026"); }
};

TEST_F(Devolucoes, returnsAreSplitByReasonAndBonusSalesTypedByTheirCategory)
{
    korva::Query& q = abre("Q_Devolucoes", dia16());
    EXPECT_EQ(coluna(q, "descricao_tipo"),
              (Strings{"BONIFICACAO COMERCIAL", "DEVOLUÇÃO", "DEVOLUÇÃO", "DEVOLUÇÃO", "DEVOLUÇÃO"}));
    EXPECT_EQ(coluna(q, "MOTIVO_DEVOLUCAO_BO"),
              (Strings{"BONIFICACAO", "AVARIA", "AVARIA", "AVARIA", "QUEBRA DE PESO"}));
    EXPECT_EQ(coluna(q, "CODIGO_PRODUTO"), (Strings{"100", "100", "101", "300", "100"}));
    // The reason that breaks by weight counts no units.
    EXPECT_EQ(coluna(q, "QUANTIDADE"), (Strings{"1", "1", "1", "0", "0"}));
    EXPECT_EQ(coluna(q, "PESO"), (Strings{"4.000", "8.000", "5.000", "2.000", "3.000"}));
    EXPECT_EQ(coluna(q, "PESO_MEDIO"), (Strings{"4.00", "8.00", "5.00", "0", "0"}));
    EXPECT_EQ(coluna(q, "COMISSAO"), (Strings{"0", "12.000", "0", "0", "0"}));
    EXPECT_EQ(coluna(q, "VENDA_BRUTA"), (Strings{"160.00", "400.00", "200.00", "30.00", "150.00"}));
    // A return nets its gross sale less commission, ICMS, PIS/COFINS and
    // accessory expenses; the discount stays in: 400 - 12 - 48 - 37 = 303.
    EXPECT_EQ(coluna(q, "VENDA_LIQUIDA"), (Strings{"160.00", "303.00", "200.00", "30.00", "150.00"}));
    EXPECT_EQ(coluna(q, "CUSTO_TOTAL"), (Strings{"80.0000", "160.0000", "150.0000", "16.0000", "60.0000"}));

    // Totals of the list, in their first and second forms.
    EXPECT_EQ(valor(q, 0, "QUANTIDADE_GERAL"), "3.000");
    EXPECT_EQ(valor(q, 0, "PESO_GERAL"), "22.000");
    EXPECT_EQ(valor(q, 0, "PESO_MEDIO_GERAL"), "3.400"); // mean of 4, 8, 5, 0, 0
    EXPECT_EQ(valor(q, 0, "VENDA_BRUTA_GERAL"), "940.00");
    EXPECT_EQ(valor(q, 0, "COMISSAO_GERAL"), "12.000");
    EXPECT_EQ(valor(q, 0, "total_venda_liquida_geral"), "843.00");
    EXPECT_EQ(valor(q, 0, "CUSTO_TOTAL_GERAL"), "466.000");
    EXPECT_EQ(valor(q, 0, "p_vendas"), "V");
    EXPECT_EQ(valor(q, 0, "p_transferencia"), " ");
    const int segundo = static_cast<int>(q.fieldNames().lastIndexOf(QStringLiteral("VENDA_BRUTA_GERAL")));
    ASSERT_GT(segundo, 14);
    EXPECT_EQ(std::string(q.rows().value(0, segundo)), "940.00");
}

// The order and client filters keep their own rule for each kind: a return
// without order or client counts as order or client 0, a bonus sale without
// them never enters. All the returns of the 16th have no order; 01/12 holds
// a return without either and bonus sales without one or the other.
TEST_F(Devolucoes, orderAndClientFiltersKeepEachKindsRule)
{
    const struct {
        const char* name;
        const char* dia;
        std::function<void(korva::ReportFilters&)> set;
        Strings tipos;
        Strings pesos;
    } cases[] = {
        {"16/03, pedido 500",
         "16/03/2026",
         [](auto& f) { f.sequencialPedido = 500; },
         {"BONIFICACAO COMERCIAL"},
         {"4.000"}},
        {"16/03, cliente 100",
         "16/03/2026",
         [](auto& f) { f.codigoCliente = 100; },
         {"BONIFICACAO COMERCIAL", "DEVOLUÇÃO", "DEVOLUÇÃO", "DEVOLUÇÃO"},
         {"4.000", "8.000", "5.000", "3.000"}},
        {"16/03, cliente 102", "16/03/2026", [](auto& f) { f.codigoCliente = 102; }, {"DEVOLUÇÃO"}, {"2.000"}},
        {"01/12, todos", "01/12/2026", [](auto&) {}, {"BONIFICACAO COMERCIAL", "DEVOLUÇÃO"}, {"11.000", "6.000"}},
        {"01/12, pedido 500",
         "01/12/2026",
         [](auto& f) { f.sequencialPedido = 500; },
         {"BONIFICACAO COMERCIAL"},
         {"11.000"}},
        {"01/12, cliente 100",
         "01/12/2026",
         [](auto& f) { f.codigoCliente = 100; },
         {"BONIFICACAO COMERCIAL"},
         {"11.000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto f = periodo(c.dia, c.dia);
        c.set(f);
        korva::Query& q = abre("Q_Devolucoes", f);
        EXPECT_EQ(coluna(q, "descricao_tipo"), c.tipos);
        EXPECT_EQ(coluna(q, "PESO"), c.pesos);
    }
}

TEST_F(Devolucoes, withoutTheReasonSplitReturnsOfAProductMerge)
{
    auto f = dia16();
    f.quebraMotivoDevolucao = false;
    korva::Query& q = abre("Q_Devolucoes", f);
    EXPECT_EQ(coluna(q, "MOTIVO_DEVOLUCAO_BO"), (Strings{"<null>", "<null>", "<null>", "<null>"}));
    EXPECT_EQ(coluna(q, "CODIGO_PRODUTO"), (Strings{"100", "100", "101", "300"}));
    EXPECT_EQ(coluna(q, "QUANTIDADE"), (Strings{"1", "1", "1", "0"}));
    EXPECT_EQ(coluna(q, "PESO"), (Strings{"4.000", "11.000", "5.000", "2.000"}));
    EXPECT_EQ(coluna(q, "VENDA_LIQUIDA"), (Strings{"160.00", "453.00", "200.00", "30.00"}));
    EXPECT_EQ(valor(q, 0, "total_venda_liquida_geral"), "843.00");
}

TEST_F(Devolucoes, summarisedListsKeepTheirOwnRoundingsAndClients)
{
    korva::Query& s = abre("Q_DevolucaoSintetico", dia16());
    ASSERT_EQ(s.recordCount(), 5u);
    // venda_liquida3 nets a return as a sale (the discount too): 400 - 107 = 293.
    EXPECT_EQ(coluna(s, "venda_liquida3"), (Strings{"160.00", "293.00", "200.00", "30.00", "150.00"}));
    EXPECT_EQ(valor(s, 1, "total_venda_liquida"), "303.000");
    EXPECT_EQ(valor(s, 0, "total_venda_liquida_geral"), "833.000");
    EXPECT_EQ(valor(s, 0, "VENDA_BRUTA_GERAL"), "940.00");
    EXPECT_EQ(valor(s, 0, "BONIFICACAO"), "0");
    EXPECT_EQ(valor(s, 1, "venda_liquida1"), "37.88"); // 303 / 8 kg, at cents

    korva::Query& c = abre("Q_DevolucaoSinteticoCliente", dia16());
    EXPECT_EQ(coluna(c, "descricao_cliente"),
              (Strings{"100 - CLIENTE A LTDA", "100 - CLIENTE A LTDA", "100 - CLIENTE A LTDA", "102 - CLIENTE B LTDA",
                       "100 - CLIENTE A LTDA"}));
    EXPECT_EQ(valor(c, 1, "COMISSAO"), "12.000");
    EXPECT_EQ(valor(c, 0, "total_venda_liquida_geral"), "843.00");
}

TEST_F(Devolucoes, totalsNetTheSalesOfTheDetailedStatement)
{
    // The 3rd has sales and no returns: one row, the _D totals NULL, the _L
    // totals those of Q_Relatorio.
    auto f = periodo("03/03/2026", "03/03/2026");
    korva::Query& relatorio = abre("Q_Relatorio", f);
    relatorio.last();
    korva::Query& t = korva::openTotals(consulta("Q_Total"), f, relatorio);
    ASSERT_EQ(t.recordCount(), 1u);
    for (const char* d : {"CUSTO_TOTAL_GERAL_D", "QUANTIDADE_GERAL_D", "PESO_MEDIO_D", "VENDA_BRUTA_GERAL_D",
                          "TOTAL_VENDA_LIQUIDA_GERAL_D"})
        EXPECT_EQ(valor(t, 0, d), "<null>") << d;
    EXPECT_EQ(valor(t, 0, "CUSTO_TOTAL_GERAL_L"), "450.0000");
    EXPECT_EQ(valor(t, 0, "QUANTIDADE_GERAL_L"), "12");
    EXPECT_EQ(valor(t, 0, "PESO_MEDIO_L"), "2.08");
    EXPECT_EQ(valor(t, 0, "VENDA_BRUTA_GERAL_L"), "1173.00");
    EXPECT_EQ(valor(t, 0, "TOTAL_VENDA_LIQUIDA_GERAL_L"), "837.50");
    EXPECT_EQ(valor(t, 0, "MARGEM_CONTIBUICAO_D"), "0");
    EXPECT_EQ(valor(t, 0, "MARGEM_CONTIBUICAO_L"), "387.5000");
    EXPECT_EQ(valor(t, 0, "PERC_MARGEM_CONTIBUICAO_D"), "0");
    EXPECT_EQ(valor(t, 0, "PERC_MARGEM_CONTIBUICAO_L"), "33.03"); // 387.50 / 1173

    // The 16th has returns and no sales: X_L = -X_D. Per item the gross
    // sale is net of the discount (390 for the first return) and the net
    // takes all six deductions (283); the quantity is the returned one, the
    // reason not counting (2 units for QUEBRA DE PESO).
    const auto d16 = dia16();
    korva::Query& vazio = abre("Q_Relatorio", d16);
    ASSERT_TRUE(vazio.isEmpty());
    korva::Query& r = korva::openTotals(consulta("Q_Total"), d16, vazio);
    ASSERT_EQ(r.recordCount(), 1u);
    EXPECT_EQ(valor(r, 0, "QUANTIDADE_GERAL_D"), "5");
    EXPECT_EQ(valor(r, 0, "PESO_GERAL_D"), "22.000");
    EXPECT_EQ(valor(r, 0, "PESO_MEDIO_D"), "4.40");
    EXPECT_EQ(valor(r, 0, "VENDA_BRUTA_GERAL_D"), "930.00");
    EXPECT_EQ(valor(r, 0, "COMISSAO_GERAL_D"), "12.000");
    EXPECT_EQ(valor(r, 0, "DESCONTO_GERAL_D"), "10.00");
    EXPECT_EQ(valor(r, 0, "TOTAL_VENDA_LIQUIDA_GERAL_D"), "823.00");
    EXPECT_EQ(valor(r, 0, "CUSTO_TOTAL_GERAL_D"), "466.00");
    EXPECT_EQ(valor(r, 0, "MARGEM_CONTIBUICAO_D"), "357.00");
    EXPECT_EQ(valor(r, 0, "PERC_MARGEM_CONTIBUICAO_D"), "38.39"); // 357 / 930
    EXPECT_EQ(valor(r, 0, "VENDA_BRUTA_GERAL_L"), "-930.00");
    EXPECT_EQ(valor(r, 0, "QUANTIDADE_GERAL_L"), "-5");
}

// The 16th in the invoicing summaries: PICANHA and ALCATRA are BOVINOS,
// FRANGO is AVES; there are no sales that day.
TEST_F(Devolucoes, aProductLineWithReturnsAndNoSalesIsSummarisedWithNegativeNets)
{
    korva::Query& q = abre("Q_ResumoFaturamento", dia16());
    EXPECT_EQ(coluna(q, "DESCRICAO_LINHA"), (Strings{"AVES", "BOVINOS"}));
    EXPECT_EQ(coluna(q, "QUANTIDADE_FAT"), (Strings{"0", "0"}));
    EXPECT_EQ(coluna(q, "QUANTIDADE_DEV"), (Strings{"0.000", "5.000"}));
    EXPECT_EQ(coluna(q, "PESO_DEV"), (Strings{"2.000", "20.000"}));
    EXPECT_EQ(coluna(q, "TOTAL_VENDA_BRUTA_DEV"), (Strings{"30.000", "910.000"}));
    // Six deductions per item: 293 + 150 + 200 + 160.
    EXPECT_EQ(coluna(q, "TOTAL_VENDA_DEV"), (Strings{"30.00", "803.00"}));
    EXPECT_EQ(coluna(q, "PESO_LIQUIDO"), (Strings{"-2.000", "-20.000"}));
    EXPECT_EQ(coluna(q, "TOTAL_VENDA_LIQUIDA"), (Strings{"-30.00", "-803.00"}));
    // No positive net weight: no average price.
    EXPECT_EQ(coluna(q, "TOTAL_MEDIO_BRUTO"), (Strings{"0", "0"}));
    EXPECT_EQ(coluna(q, "TOTAL_MEDIO_BRUTO_GERAL"), (Strings{"0", "0"}));

    // The summary-only statement nets returns with four deductions, per
    // product: PICANHA 303 + 150 + 160, ALCATRA 200.
    korva::Query& s = abre("Q_RelatorioSomenteResumo", dia16());
    EXPECT_EQ(coluna(s, "TOTAL_VENDA_DEV"), (Strings{"30.000", "813.000"}));
    EXPECT_EQ(valor(s, 0, "p_codigo_almoxarifado"), "1 - CAMARA FRIA");
}

TEST_F(Devolucoes, salesAndReturnsOfALineMeetInOneSummaryRow)
{
    // The 10th (invoice 1007: 15 kg of PICANHA for 580.00) to the 16th: the
    // real sale of ALCATRA on the 13th (10 kg, 300.00) joins BOVINOS.
    korva::Query& q = abre("Q_ResumoFaturamento", periodo("10/03/2026", "16/03/2026"));
    EXPECT_EQ(coluna(q, "DESCRICAO_LINHA"), (Strings{"AVES", "BOVINOS"}));
    EXPECT_EQ(valor(q, 1, "PESO_FAT"), "25.000");
    EXPECT_EQ(valor(q, 1, "TOTAL_VENDA_BRUTA_FAT"), "880.00");
    EXPECT_EQ(valor(q, 1, "PESO_LIQUIDO"), "5.000");
    EXPECT_EQ(valor(q, 1, "TOTAL_VENDA_BRUTA"), "-30.000");
    EXPECT_NEAR(numero(q, 1, "TOTAL_MEDIO_BRUTO"), -30.0 / 5, 1e-12);
    korva::Query& so10 = abre("Q_ResumoFaturamento", periodo("10/03/2026", "10/03/2026"));
    ASSERT_EQ(so10.recordCount(), 1u);
    EXPECT_NEAR(numero(so10, 0, "TOTAL_MEDIO_BRUTO"), 580.0 / 15, 1e-12);
    EXPECT_NEAR(numero(so10, 0, "TOTAL_MEDIO_BRUTO_GERAL"), 580.0 / 15, 1e-12);
}

// May (fixtures/maio.sql), company 100, 10 kg of PICANHA sold to each client
// on the 4th: 100 (region 1, type 11) for 500.00, 101 (region 2, type 11)
// for 600.00, 102 (region 1, type 12) for 700.00. Returned the same day:
// 1 kg by 100 (50.00), 2 kg by 101 (100.00 with discount 10.00, commission
// 3 and ICMS 12, so 90.00 gross and 65.00 net in the totals) and 4 kg by 102
// under the second returns category (200.00); a bonus sale of 8 kg to 101
// (400.00). On the 5th 100 returns 16 kg (800.00). A weight total names the
// returns and bonus sales it holds.
TEST_F(Devolucoes, periodTotalsDeductOnlyTheReturnsOfTheChosenRegionCustomerTypeAndOrderCategory)
{
    const struct {
        const char* caso;
        std::function<void(korva::ReportFilters&)> ajusta;
        const char* peso;              // returns and bonus sales, in both lists
        const char* vendaBruta;        // their gross sale net of discount (_D)
        const char* liquida;           // their net sale (_D)
        const char* vendaBrutaLiquida; // the sales' gross less theirs (_L)
        const char* liquidaLiquida;    // the sales' net less theirs (_L)
    } cases[] = {
        {"sem filtro", [](auto&) {}, "31.000", "1540.00", "1515.00", "260.00", "285.00"},
        // Clients 100 and 102: sales 1200.00; 1 + 4 + 16 kg.
        {"região 1", [](auto& f) { f.sequencialRegiaoVenda = 1; }, "21.000", "1050.00", "1050.00", "150.00", "150.00"},
        // Client 101: sales 600.00; 2 + 8 kg.
        {"região 2", [](auto& f) { f.sequencialRegiaoVenda = 2; }, "10.000", "490.00", "465.00", "110.00", "135.00"},
        // Clients 100 and 101: sales 1100.00; 1 + 2 + 8 + 16 kg.
        {"tipo de cliente 11", [](auto& f) { f.vSequencialTipoCliente = 11; }, "27.000", "1340.00", "1315.00",
         "-240.00", "-215.00"},
        // The returns of category 4 (1 + 2 + 16 kg); no sale has it.
        {"categoria 4", [](auto& f) { f.categoriaPedido = 4; }, "19.000", "940.00", "915.00", "-940.00", "-915.00"},
    };
    for (const auto& k : cases) {
        auto f = periodo("04/05/2026", "05/05/2026");
        k.ajusta(f);
        EXPECT_EQ(valor(abre("Q_Devolucoes", f), 0, "PESO_GERAL"), k.peso) << k.caso;
        korva::Query& relatorio = abre("Q_Relatorio", f);
        relatorio.last();
        korva::Query& t = korva::openTotals(consulta("Q_Total"), f, relatorio);
        ASSERT_EQ(t.recordCount(), 1u) << k.caso;
        EXPECT_EQ(valor(t, 0, "PESO_GERAL_D"), k.peso) << k.caso;
        EXPECT_EQ(valor(t, 0, "VENDA_BRUTA_GERAL_D"), k.vendaBruta) << k.caso;
        EXPECT_EQ(valor(t, 0, "TOTAL_VENDA_LIQUIDA_GERAL_D"), k.liquida) << k.caso;
        EXPECT_EQ(valor(t, 0, "VENDA_BRUTA_GERAL_L"), k.vendaBrutaLiquida) << k.caso;
        EXPECT_EQ(valor(t, 0, "TOTAL_VENDA_LIQUIDA_GERAL_L"), k.liquidaLiquida) << k.caso;
    }
}

} // namespace
