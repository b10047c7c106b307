// Currency of the statements: the precisions A, C and P of country 5860, and
// "Filtrar Moeda" against "Converter Para" at a day's quote or a typed rate.
#include "tests/queries/report_query_test.h"

namespace {

using korva::test::coluna;
using korva::test::numero;
using korva::test::ReportQueryTest;
using korva::test::valor;
using Strings = std::vector<std::string>;

class Moeda : public ReportQueryTest {};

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
        {3, 3, "100000", "33333", "1235", "1500", "97266", "52266"},
        // Index 2 in country 5860: prices to 3 decimals (33.333), amounts to
        // cents, commission to 3 (1.2345 -> 1.235); net 98.7655 -> 98.766 -> 98.77.
        {3, 2, "100.00", "33.333", "1.235", "0.00", "98.77", "-44901.23"},
        // The same guarani sale seen from a company of another country.
        {1, 3, "100000.00", "33333.33", "1234.500", "1500.40", "97265.10", "52265.10"},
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
        int moeda;            // rgMoeda
        int codigo;           // filter or target currency
        int modo;             // rgConverterPara
        const char* data;     // quote day
        double valor;         // typed rate
        Strings notas, cifras, vendaBruta, custoTotal;
    } cases[] = {
        {"filtra real", 0, 1, 0, "", 0, {"2002"}, {"R$"}, {"300.00"}, {"310.0000"}},
        {"filtra dólar", 0, 2, 0, "", 0, {"2001"}, {"US$"}, {"110.00"}, {"310.0000"}},
        // 110 x 5.00; the cost is carried too: 31 x 10 x 5.
        {"converte na cotação do dia 13", 1, 1, 0, "13/03/2026", 0, {"2001", "2002"}, {"R$", "R$"},
         {"550.00", "300.00"}, {"1550.0000", "310.0000"}},
        {"converte na cotação do dia 25", 1, 1, 0, "25/03/2026", 0, {"2001", "2002"}, {"R$", "R$"},
         {"605.00", "300.00"}, {"1705.0000", "310.0000"}},
        // A typed rate of 4 reais a dollar against its latest quote, 5.50: 110 x 1.375.
        {"converte no valor 4", 1, 1, 1, "", 4, {"2001", "2002"}, {"R$", "R$"}, {"151.25", "300.00"},
         {"426.2500", "310.0000"}},
        // Into dollars: 300 reais at 1 / 5.00.
        {"converte para dólar", 1, 2, 0, "13/03/2026", 0, {"2001", "2002"}, {"US$", "US$"}, {"110.00", "60.00"},
         {"310.0000", "62.0000"}},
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

} // namespace
