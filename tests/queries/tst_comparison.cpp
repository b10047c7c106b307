// Q_Comparativo: a period's sales per product line, agent and client
// (fixtures/comparativo.sql), figures as the summarised statements make them.
#include "tests/queries/report_query_test.h"

#include "reports/sales_result/queries/query_binding.h"
#include "reports/sales_result/queries/query_texts.h"

namespace {

using korva::test::coluna;
using korva::test::ReportQueryTest;
using Strings = std::vector<std::string>;

struct Expected {
    const char* de;
    const char* ate;
    Strings grao, chave, descricao, quantidade, peso, bruta, liquida, custo, apuracao;
};

class Comparativo : public ReportQueryTest, public ::testing::WithParamInterface<Expected> {};

TEST_P(Comparativo, eachGrainsLinesWithTheStatementsFigures)
{
    const Expected& e = GetParam();
    korva::Query& q = abre("Q_Comparativo", periodo(e.de, e.ate));
    EXPECT_EQ(coluna(q, "GRAO"), e.grao);
    EXPECT_EQ(coluna(q, "CHAVE"), e.chave);
    EXPECT_EQ(coluna(q, "DESCRICAO"), e.descricao);
    EXPECT_EQ(coluna(q, "QUANTIDADE"), e.quantidade);
    EXPECT_EQ(coluna(q, "PESO"), e.peso);
    EXPECT_EQ(coluna(q, "VENDA_BRUTA"), e.bruta);
    EXPECT_EQ(coluna(q, "VENDA_LIQUIDA"), e.liquida);
    EXPECT_EQ(coluna(q, "CUSTO_TOTAL"), e.custo);
    EXPECT_EQ(coluna(q, "APURACAO"), e.apuracao);
}

// February: BOVINOS is PICANHA (400 gross, 380 net after 20 of ICMS, cost
// 10 kg x 18) and ALCATRA (20, cost 5 kg x 28); SUINOS is LINGUICA (20 units
// x 4). The item without client (FRANGO, 50.00) is in no grain.
INSTANTIATE_TEST_SUITE_P(
    Periodos, Comparativo,
    ::testing::Values(Expected{"01/02/2026",
                               "28/02/2026",
                               {"1", "1", "2", "2", "3", "3", "3"},
                               {"1", "2", "1", "2", "100", "101", "102"},
                               {"10 - BOVINOS", "20 - SUINOS", "1 - ANA REPRESENTACOES", "2 - BRUNO REPRESENTACOES",
                                "100 - A", "101 - A2", "102 - B"},
                               {"2", "20", "1", "21", "1", "20", "1"},
                               {"15.000", "10.000", "10.000", "15.000", "10.000", "10.000", "5.000"},
                               {"420.00", "200.00", "400.00", "220.00", "400.00", "200.00", "20.00"},
                               {"400.00", "200.00", "380.00", "220.00", "380.00", "200.00", "20.00"},
                               {"320.0000", "80.0000", "180.0000", "220.0000", "180.0000", "80.0000", "140.0000"},
                               {"80.00", "120.00", "200.00", "0.00", "200.00", "120.00", "-120.00"}},
                      // January: the last second of the 31st belongs to it.
                      Expected{"01/01/2026",
                               "31/01/2026",
                               {"1", "1", "2", "3"},
                               {"1", "3", "1", "100"},
                               {"10 - BOVINOS", "30 - AVES", "1 - ANA REPRESENTACOES", "100 - A"},
                               {"1", "1", "2", "2"},
                               {"8.000", "10.000", "18.000", "18.000"},
                               {"300.00", "100.00", "400.00", "400.00"},
                               {"300.00", "100.00", "400.00", "400.00"},
                               {"144.0000", "70.0000", "214.0000", "214.0000"},
                               {"156.00", "30.00", "186.00", "186.00"}}));

TEST_F(Comparativo, theRunsFiltersApply)
{
    korva::ReportFilters f = periodo("01/02/2026", "28/02/2026");
    f.codigoRepresentante = 2;
    korva::Query& q = abre("Q_Comparativo", f);
    EXPECT_EQ(coluna(q, "DESCRICAO"),
              (Strings{"10 - BOVINOS", "20 - SUINOS", "2 - BRUNO REPRESENTACOES", "101 - A2", "102 - B"}));
    f.filtrarMoeda = 2; // dollars: none this month
    EXPECT_TRUE(abre("Q_Comparativo", f).isEmpty());
}

// On a session that writes no key lists (a hot standby, korva_report's side
// connections) the company list is bound as an array, with the same effect.
TEST_F(Comparativo, theCompanyListBoundAsAnArray)
{
    korva::ReportFilters f = periodo("01/02/2026", "28/02/2026");
    f.Empresa = 1;
    const struct {
        QStringList empresas;
        Strings descricoes;
    } cases[] = {
        {{"1"},
         {"10 - BOVINOS", "20 - SUINOS", "1 - ANA REPRESENTACOES", "2 - BRUNO REPRESENTACOES", "100 - A", "101 - A2",
          "102 - B"}},
        {{"2", "3"}, {}},
    };
    for (const auto& c : cases) {
        f.keyLists.empresas = c.empresas;
        korva::Query& q = consulta("Q_Comparativo");
        q.setSql(korva::sqlOf(QStringLiteral("Q_Comparativo"), korva::KeyListSource::BoundArrays));
        korva::AbrirConsulta(q, f);
        EXPECT_EQ(coluna(q, "DESCRICAO"), c.descricoes) << c.empresas.join(u',').toStdString();
    }
}

} // namespace
