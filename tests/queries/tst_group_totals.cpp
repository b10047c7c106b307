// The totals of an agent, a date, a client and the whole statement are the
// same on every row of their group, the last one included, whatever that row
// lacks (fixtures/setembro.sql, 14/09/2026): a total line prints the group's
// last row.
#include "tests/queries/report_query_test.h"

#include <map>

namespace {

using korva::test::numero;
using korva::test::ReportQueryTest;
using korva::test::valor;

struct GroupTotal {
    const char* query;
    const char* column;
    std::vector<std::string> group; // the columns that name a group; none: the whole statement
    std::string key;                // the group's values, joined by '|'
    const char* lastRowLacks;
    double expected;
};

const GroupTotal kCases[] = {
    {"Q_Relatorio",
     "COMISSAO_GERAL_AGENTE",
     {"DATA_FATURAMENTO", "CODIGO_REPRESENTANTE"},
     "2026-09-14|901",
     "commission (PICANHA)",
     2.0},
    {"Q_Relatorio", "COMISSAO_GERAL_DATA", {"DATA_FATURAMENTO"}, "2026-09-14", "commission (ZEBU SEM CUSTO)", 39.0},
    // 24 kg in 2 units; ZZ COMPLEMENTO has neither
    {"Q_Relatorio",
     "PESO_MEDIO_GERAL_AGENTE",
     {"DATA_FATURAMENTO", "CODIGO_REPRESENTANTE"},
     "2026-09-14|902",
     "weight and quantity (ZZ COMPLEMENTO)",
     12.0},
    // (net 957.00 - cost 720.00) / gross 1250.00
    {"Q_Relatorio",
     "PERCENTUAL",
     {"DATA_FATURAMENTO", "CODIGO_REPRESENTANTE"},
     "2026-09-14|902",
     "weight and quantity (ZZ COMPLEMENTO)",
     18.96},
    // (gross 900.00 - cost 360.00) / cost 360.00
    {"Q_Relatorio",
     "PORCENTAGEM_CUSTO_AGENTE",
     {"DATA_FATURAMENTO", "CODIGO_REPRESENTANTE"},
     "2026-09-14|903",
     "cost (ZEBU SEM CUSTO)",
     150.0},
    // (gross 3250.00 - cost 1530.00) / cost 1530.00
    {"Q_Relatorio", "PORCENTAGEM_CUSTO", {}, "", "cost (ZEBU SEM CUSTO)", 112.418},
    // net 2578.00 / gross 3250.00
    {"Q_Relatorio", "perc_liquida", {}, "", "a divisor (ZZ COMPLEMENTO)", 79.323},
    {"Q_RelatorioSintetico", "PORCENTAGEM_CUSTO", {}, "", "cost (ZZ COMPLEMENTO)", 112.418},
    {"Q_RelatorioSintetico", "perc_liquida", {}, "", "a divisor (ZZ COMPLEMENTO)", 79.323},
    {"Q_RelatorioSinteticoCliente", "PORCENTAGEM_CUSTO", {}, "", "cost (ZZ COMPLEMENTO)", 112.418},
    {"Q_RelatorioSinteticoCliente", "perc_liquida", {}, "", "a divisor (ZZ COMPLEMENTO)", 79.323},
    {"Q_RelatorioSinteticoCliente",
     "perc_liquida_cliente",
     {"descricao_cliente"},
     "100 - A",
     "a divisor (ZZ COMPLEMENTO)",
     79.323},
};

class GroupTotals : public ReportQueryTest {};

TEST_F(GroupTotals, aGroupsTotalsHoldOnItsLastRowWhateverThatRowLacks)
{
    for (const GroupTotal& c : kCases) {
        SCOPED_TRACE(std::string(c.query) + " " + c.column + ", group '" + c.key + "' whose last row has no " +
                     c.lastRowLacks);
        korva::Query& q = abre(c.query, periodo("14/09/2026", "14/09/2026"));
        ASSERT_GT(q.recordCount(), 1u);
        std::map<std::string, std::vector<std::size_t>> rows;
        for (std::size_t r = 0; r < q.recordCount(); ++r) {
            std::string key;
            for (std::size_t k = 0; k < c.group.size(); ++k)
                key += (k ? "|" : "") + valor(q, r, c.group[k]).substr(0, 10);
            rows[key].push_back(r);
        }
        ASSERT_TRUE(rows.count(c.key));
        const std::vector<std::size_t>& group = rows.at(c.key);
        ASSERT_GT(group.size(), 1u);
        EXPECT_NEAR(numero(q, group.back(), c.column), c.expected, 0.0005);
        for (const auto& [key, members] : rows)
            for (std::size_t r : members)
                EXPECT_EQ(valor(q, r, c.column), valor(q, members.front(), c.column))
                    << "group " << key << ", row " << r;
    }
}

} // namespace
