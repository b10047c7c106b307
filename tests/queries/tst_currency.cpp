// Currency of the statements: the precisions A, C and P of country 5860, and
// "Filtrar Moeda" against "Converter Para" at a day's quote or a typed rate.
#include "tests/queries/report_query_test.h"

#include "reports/sales_result/queries/query_binding.h"

namespace {

using korva::test::coluna;
using korva::test::numero;
using korva::test::ReportQueryTest;
using korva::test::valor;
using Strings = std::vector<std::string>;

class Moeda : public ReportQueryTest {
protected:
    // Every column whose name holds GERAL: the totals a layout reads from
    // whichever row is current, so each must be the same on every row.
    static void totaisIguaisEmTodasAsLinhas(korva::Query& q, const char* consulta)
    {
        ASSERT_GT(q.recordCount(), 1u) << consulta;
        const QStringList nomes = q.fieldNames();
        for (qsizetype c = 0; c < nomes.size(); ++c) {
            if (!nomes[c].contains(QLatin1String("GERAL"), Qt::CaseInsensitive))
                continue;
            for (std::size_t r = 1; r < q.recordCount(); ++r)
                EXPECT_EQ(std::string(q.rows().value(r, static_cast<int>(c))),
                          std::string(q.rows().value(0, static_cast<int>(c))))
                    << consulta << ' ' << nomes[c].toStdString() << " row " << r;
        }
    }
};

// The 12th: company 3 sells 3 kg of PICANHA in guaranis (value 100000,
// commission 1234.5, discount 1500.4) and 3 kg in dollars (value 100.00,
// commission 1.2345). Its configuration: country 5860, national currency 3.
TEST_F(Moeda, countryOf5860RoundsItsNationalCurrencyToUnitsAndPricesOfIndex2ToThreeDecimals)
{
    const struct {
        int empresaAtual;
        int moeda;
        const char* venda_bruta;
        const char* preco;
        const char* comissao;
        const char* desconto;
        const char* venda_liquida;
        const char* apuracao;
    } cases[] = {
        // A = C = P = 0: 100000 / 3 = 33333.33 -> 33333; the net 100000 -
        // 1234.5 - 1500 = 97265.5 -> 97266; the result 97266 - 3 x 15000.
        {.empresaAtual = 3,
         .moeda = 3,
         .venda_bruta = "100000",
         .preco = "33333",
         .comissao = "1235",
         .desconto = "1500",
         .venda_liquida = "97266",
         .apuracao = "52266"},
        // Index 2 in country 5860: prices to 3 decimals (33.333), amounts to
        // cents, commission to 3 (1.2345 -> 1.235); net 98.7655 -> 98.766 -> 98.77.
        {.empresaAtual = 3,
         .moeda = 2,
         .venda_bruta = "100.00",
         .preco = "33.333",
         .comissao = "1.235",
         .desconto = "0.00",
         .venda_liquida = "98.77",
         .apuracao = "-44901.23"},
        // The same guarani sale seen from a company of another country.
        {.empresaAtual = 1,
         .moeda = 3,
         .venda_bruta = "100000.00",
         .preco = "33333.33",
         .comissao = "1234.500",
         .desconto = "1500.40",
         .venda_liquida = "97265.10",
         .apuracao = "52265.10"},
    };
    for (const auto& k : cases) {
        empresaAtual(k.empresaAtual);
        auto f = periodo("12/03/2026", "12/03/2026");
        f.filtrarMoeda = k.moeda;
        korva::Query& q = abre("Q_Relatorio", f);
        ASSERT_EQ(q.recordCount(), 1u) << k.empresaAtual << '/' << k.moeda;
        const std::string caso = std::to_string(k.empresaAtual) + "/" + std::to_string(k.moeda);
        EXPECT_EQ(valor(q, 0, "VENDA_BRUTA"), k.venda_bruta) << caso;
        EXPECT_EQ(valor(q, 0, "PRECO"), k.preco) << caso;
        EXPECT_EQ(valor(q, 0, "COMISSAO"), k.comissao) << caso;
        EXPECT_EQ(valor(q, 0, "desconto"), k.desconto) << caso;
        EXPECT_EQ(valor(q, 0, "VENDA_LIQUIDA"), k.venda_liquida) << caso;
        EXPECT_EQ(valor(q, 0, "APURACAO"), k.apuracao) << caso;
        EXPECT_EQ(valor(q, 0, "CUSTO_TOTAL"), "45000.0000") << caso;
        EXPECT_EQ(valor(q, 0, "codigo_indice"), std::to_string(k.moeda)) << caso;
    }
}

// The 13th: company 2 sells 10 kg of ALCATRA for US$ 100.00 + 10.00 freight
// (invoice 2001) and 10 kg for R$ 300.00 (2002); the dollar is quoted 5.00
// that day and 5.50 from the 20th. Unit cost 31 in the company's books.
TEST_F(Moeda, filterKeepsOneCurrencyAndConversionCarriesEveryOneIntoTheTarget)
{
    const struct {
        const char* caso;
        int moeda;        // rgMoeda
        int codigo;       // filter or target currency
        int modo;         // rgConverterPara
        const char* data; // quote day
        double valor;     // typed rate
        Strings notas, cifras, vendaBruta, custoTotal;
    } cases[] = {
        {.caso = "filtra real",
         .moeda = 0,
         .codigo = 1,
         .modo = 0,
         .data = "",
         .valor = 0,
         .notas = {"2002"},
         .cifras = {"R$"},
         .vendaBruta = {"300.00"},
         .custoTotal = {"310.0000"}},
        {.caso = "filtra dólar",
         .moeda = 0,
         .codigo = 2,
         .modo = 0,
         .data = "",
         .valor = 0,
         .notas = {"2001"},
         .cifras = {"US$"},
         .vendaBruta = {"110.00"},
         .custoTotal = {"310.0000"}},
        // 110 x 5.00; the cost is carried too: 31 x 10 x 5.
        {.caso = "converte na cotação do dia 13",
         .moeda = 1,
         .codigo = 1,
         .modo = 0,
         .data = "13/03/2026",
         .valor = 0,
         .notas = {"2001", "2002"},
         .cifras = {"R$", "R$"},
         .vendaBruta = {"550.00", "300.00"},
         .custoTotal = {"1550.0000", "310.0000"}},
        {.caso = "converte na cotação do dia 25",
         .moeda = 1,
         .codigo = 1,
         .modo = 0,
         .data = "25/03/2026",
         .valor = 0,
         .notas = {"2001", "2002"},
         .cifras = {"R$", "R$"},
         .vendaBruta = {"605.00", "300.00"},
         .custoTotal = {"1705.0000", "310.0000"}},
        // A typed rate of 4 reais a dollar against its latest quote, 5.50: 110 x 1.375.
        {.caso = "converte no valor 4",
         .moeda = 1,
         .codigo = 1,
         .modo = 1,
         .data = "",
         .valor = 4,
         .notas = {"2001", "2002"},
         .cifras = {"R$", "R$"},
         .vendaBruta = {"151.25", "300.00"},
         .custoTotal = {"426.2500", "310.0000"}},
        // Into dollars: 300 reais at 1 / 5.00.
        {.caso = "converte para dólar",
         .moeda = 1,
         .codigo = 2,
         .modo = 0,
         .data = "13/03/2026",
         .valor = 0,
         .notas = {"2001", "2002"},
         .cifras = {"US$", "US$"},
         .vendaBruta = {"110.00", "60.00"},
         .custoTotal = {"310.0000", "62.0000"}},
    };
    for (const auto& k : cases) {
        auto f = periodo("13/03/2026", "13/03/2026");
        f.moeda = k.moeda;
        f.filtrarMoeda = k.moeda == 0 ? k.codigo : 0;
        f.converterPara = k.moeda == 1 ? k.codigo : 0;
        f.converterParaModo = k.modo;
        f.dataCotacao = QDate::fromString(QLatin1String(k.data), QStringLiteral("dd/MM/yyyy"));
        f.valorCotacao = k.valor;
        korva::Query& q = abre("Q_Relatorio", f);
        EXPECT_EQ(coluna(q, "Numero_nota_fiscal"), k.notas) << k.caso;
        EXPECT_EQ(coluna(q, "cifra_conversao"), k.cifras) << k.caso;
        EXPECT_EQ(coluna(q, "VENDA_BRUTA"), k.vendaBruta) << k.caso;
        EXPECT_EQ(coluna(q, "CUSTO_TOTAL"), k.custoTotal) << k.caso;
    }
}

TEST_F(Moeda, conversionKeepsTheInvoiceCurrencyAsAGroupKey)
{
    // Converted into reais, the dollar and the real sales of ALCATRA stay two
    // product rows of one currency symbol.
    auto f = periodo("13/03/2026", "13/03/2026");
    f.moeda = 1;
    f.converterPara = 1;
    f.dataCotacao = QDate(2026, 3, 13);
    korva::Query& q = abre("Q_RelatorioSintetico", f);
    EXPECT_EQ(coluna(q, "codigo_indice"), (Strings{"1", "2"}));
    EXPECT_EQ(coluna(q, "CIFRA_CONVERSAO"), (Strings{"R$", "R$"}));
    EXPECT_EQ(coluna(q, "VENDA_BRUTA_GERAL"), (Strings{"850.00", "850.00"}));
    EXPECT_NEAR(numero(q, 1, "FRETE"), 50.0, 1e-12);
}

// May 6th (fixtures/maio.sql): company 250, of country 5860 (national
// currency the guarani), sells 2 kg of PICANHA for G$ 123457 (commission
// 1234) and 1 kg for US$ 10.01 (commission 0.50); returns come back for
// G$ 61729 (commission 617) and US$ 5.01 (commission 0.25). The dollar is
// quoted 5.50 reais and the guarani 0.0008: US$ 1 is G$ 6875. No cost.
TEST_F(Moeda, underConversionEveryRowTakesThePrecisionsOfTheTargetCurrency)
{
    const struct {
        const char* caso;
        int alvo;
        // Q_Relatorio, rows of invoices 8001 (guaranis) and 8002 (dollars)
        Strings vendaBruta, preco, comissao;
        const char* vendaBrutaGeral;
        const char* comissaoGeral;
        const char* liquidaGeral;
        // Q_Devolucoes, rows in dollars then guaranis, and its totals
        Strings devolucaoBruta;
        const char* devolucaoBrutaGeral; // second form: rows as printed
        const char* devolucaoLiquidaGeral;
        // Q_Total
        const char* brutaD;
        const char* comissaoD;
        const char* liquidaD;
        const char* brutaL;
        const char* liquidaL;
    } cases[] = {
        // All in whole guaranis: US$ 10.01 is 68818.75 -> 68819, its
        // commission 3437.5 -> 3438; the period 192275.75 -> 192276 and the
        // nets 122223 + 65381. The dollar return: 34443.75 -> 34444, its
        // commission 1718.75 -> 1719, its net 32724.75 -> 32725.
        {.caso = "para guaranis",
         .alvo = 3,
         .vendaBruta = {"123457", "68819"},
         .preco = {"61729", "68819"},
         .comissao = {"1234", "3438"},
         .vendaBrutaGeral = "192276",
         .comissaoGeral = "4672",
         .liquidaGeral = "187604",
         .devolucaoBruta = {"34444", "61729"},
         .devolucaoBrutaGeral = "96173",
         .devolucaoLiquidaGeral = "93837",
         .brutaD = "96173",
         .comissaoD = "2336.000",
         .liquidaD = "93837",
         .brutaL = "96103",
         .liquidaL = "93767"},
        // All in dollars, cents and prices to 3 decimals: G$ 123457 is
        // 17.9573818... -> 17.96 (8.979 a kg), its commission 0.179; the
        // period 27.97, the nets 17.78 + 9.51. The guarani return: 8.98,
        // commission 0.090, net 8.889 in the totals.
        {.caso = "para dólares",
         .alvo = 2,
         .vendaBruta = {"17.96", "10.01"},
         .preco = {"8.979", "10.010"},
         .comissao = {"0.179", "0.500"},
         .vendaBrutaGeral = "27.97",
         .comissaoGeral = "0.679",
         .liquidaGeral = "27.29",
         .devolucaoBruta = {"5.01", "8.98"},
         .devolucaoBrutaGeral = "13.99",
         .devolucaoLiquidaGeral = "13.65",
         .brutaD = "13.99",
         .comissaoD = "0.340",
         .liquidaD = "13.649",
         .brutaL = "13.98",
         .liquidaL = "13.641"},
    };
    empresaAtual(250);
    for (const auto& k : cases) {
        auto f = periodo("06/05/2026", "06/05/2026");
        f.moeda = 1;
        f.converterPara = k.alvo;
        f.dataCotacao = QDate(2026, 5, 6);

        korva::Query& r = abre("Q_Relatorio", f);
        EXPECT_EQ(coluna(r, "Numero_nota_fiscal"), (Strings{"8001", "8002"})) << k.caso;
        EXPECT_EQ(coluna(r, "VENDA_BRUTA"), k.vendaBruta) << k.caso;
        EXPECT_EQ(coluna(r, "PRECO"), k.preco) << k.caso;
        EXPECT_EQ(coluna(r, "COMISSAO"), k.comissao) << k.caso;
        EXPECT_EQ(valor(r, 0, "VENDA_BRUTA_GERAL"), k.vendaBrutaGeral) << k.caso;
        EXPECT_EQ(valor(r, 0, "COMISSAO_GERAL"), k.comissaoGeral) << k.caso;
        EXPECT_EQ(valor(r, 0, "total_venda_liquida_geral"), k.liquidaGeral) << k.caso;
        totaisIguaisEmTodasAsLinhas(r, "Q_Relatorio");
        totaisIguaisEmTodasAsLinhas(abre("Q_RelatorioSintetico", f), "Q_RelatorioSintetico");
        totaisIguaisEmTodasAsLinhas(abre("Q_RelatorioSinteticoCliente", f), "Q_RelatorioSinteticoCliente");

        korva::Query& d = abre("Q_Devolucoes", f);
        EXPECT_EQ(coluna(d, "VENDA_BRUTA"), k.devolucaoBruta) << k.caso;
        const int segunda = static_cast<int>(d.fieldNames().lastIndexOf(QStringLiteral("VENDA_BRUTA_GERAL")));
        EXPECT_EQ(std::string(d.rows().value(0, segunda)), k.devolucaoBrutaGeral) << k.caso;
        EXPECT_EQ(valor(d, 0, "total_venda_liquida_geral"), k.devolucaoLiquidaGeral) << k.caso;
        totaisIguaisEmTodasAsLinhas(d, "Q_Devolucoes");
        totaisIguaisEmTodasAsLinhas(abre("Q_DevolucaoSintetico", f), "Q_DevolucaoSintetico");

        // The period's totals come out the same whichever sales row is current.
        for (std::size_t linha = 0; linha < r.recordCount(); ++linha) {
            r.first();
            for (std::size_t i = 0; i < linha; ++i)
                r.next();
            korva::Query& t = korva::openTotals(consulta("Q_Total"), f, r);
            const std::string caso = std::string(k.caso) + ", linha " + std::to_string(linha);
            EXPECT_EQ(valor(t, 0, "VENDA_BRUTA_GERAL_D"), k.brutaD) << caso;
            EXPECT_EQ(valor(t, 0, "COMISSAO_GERAL_D"), k.comissaoD) << caso;
            EXPECT_EQ(valor(t, 0, "TOTAL_VENDA_LIQUIDA_GERAL_D"), k.liquidaD) << caso;
            EXPECT_EQ(valor(t, 0, "VENDA_BRUTA_GERAL_L"), k.brutaL) << caso;
            EXPECT_EQ(valor(t, 0, "TOTAL_VENDA_LIQUIDA_GERAL_L"), k.liquidaL) << caso;
        }
    }
}

} // namespace
