// hostdb/generate: the same seed gives the same data, another seed other
// data, and the data holds every kind of record the statement deals with.
#include "tests/hostdb/hostdb_test.h"

#include <cstdlib>

using korva::test::Connection;
using korva::test::TestDatabase;

namespace {

// Runs the hostdb/generate script against databases made for the purpose and judges the result by
// SQL alone. The fixture fills one database with seed 7 for the whole suite; one test fills a
// second database and compares digests, the other puts a list of yes-or-no queries to the shared
// one. The end date and the item count are fixed, because a digest can only repeat when the input
// does. Some of the queries spell out 2026-03-20 themselves, so changing kEnd means changing them
// too.
constexpr const char* kEnd = "2026-03-20";
// Handed to the script and later expected as the row count of the invoicing view, which shows one
// row for each item.
constexpr int kItems = 1500;

void generate(const TestDatabase& db, int seed)
{
    // The shell gets KORVA_GEN_END=2026-03-20, set for this command alone, then the script, the
    // connection string, 1500 and the seed. The connection string contains spaces and has to
    // arrive as one argument, hence the single quotes; neither it nor the source path may contain
    // one.
    const std::string cmd = std::string("KORVA_GEN_END=") + kEnd + " '" + korva::test::sourceDir() +
                            "/hostdb/generate' '" + db.conninfo() + "' " + std::to_string(kItems) + " " +
                            std::to_string(seed);
    // A failed ASSERT leaves only this function. The caller goes on, and its own checks then run
    // on whatever data is there.
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
}

// Digest of the invoices, their items and the tables the invoicing view
// does not show.
std::string checksum(const TestDatabase& db)
{
    // Each row is turned into text with all its columns, the rows of a table are joined in a fixed
    // order and hashed, and the table digests are hashed once more. Without the inner ORDER BY,
    // equal data stored in another physical order would give another digest. A column filled from
    // the clock would break the equality as well. An empty table yields NULL, which string_agg
    // skips; if all were empty the result would be NULL and value() would throw.
    return db.connect()
        .scalar("SELECT md5(string_agg(t, '|')) FROM ("
                " SELECT md5(string_agg(x::text, ',' ORDER BY sequencial_nota_saida, numero_item)) t"
                "   FROM korva_ven.item_nota_saida x"
                " UNION ALL SELECT md5(string_agg(x::text, ',' ORDER BY x)) FROM korva_ven.nota_saida x"
                " UNION ALL SELECT md5(string_agg(x::text, ',' ORDER BY x)) FROM korva_fin.titulo_receber x"
                " UNION ALL SELECT md5(string_agg(x::text, ',' ORDER BY x)) FROM korva_mat.custo_medio_produto x"
                " UNION ALL SELECT md5(string_agg(x::text, ',' ORDER BY x)) FROM korva_fin.cotacao_indice x"
                " UNION ALL SELECT md5(string_agg(x::text, ',' ORDER BY x)) FROM korva_fin.cliente x) d")
        .value();
}

// The tests share one generated database through a static pointer. They must only read it, as the
// digest of one test and the queries of the other both rely on the rows of seed 7.
class GeneratorTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Made here and not where the pointer is defined, so no database is created before main or
        // when the tests of this suite are filtered out.
        first = new TestDatabase("gen_a");
        generate(*first, 7);
    }
    static void TearDownTestSuite()
    {
        delete first;
        first = nullptr;
    }
    static TestDatabase* first;
};

TestDatabase* GeneratorTest::first = nullptr;

} // namespace

TEST_F(GeneratorTest, sameSeedGivesSameDataAnotherSeedOtherData)
{
    // Taken from the fixture's database, so the comparison below is between two databases and not
    // between two runs in one.
    const std::string a = checksum(*first);
    {
        TestDatabase again("gen_b");
        generate(again, 7);
        // Equal digests show that nothing specific to a database or a run, such as its name or the
        // time, gets into the rows.
        EXPECT_EQ(checksum(again), a);
        generate(again, 8); // replaces the rows
        // Without this a generator that ignored its seed would pass the check above.
        EXPECT_NE(checksum(again), a);
    }
    // The count arrives as text, so the expected value is "1500". It is read from the database
    // that was generated only once.
    EXPECT_EQ(first->connect().scalar("SELECT count(*) FROM korva_ven.v_relacao_faturamento"), std::to_string(kItems));
}

// Each query comes down to a single boolean, and only "t" passes. That covers missing data as
// well: bool_or and bool_and over no rows give NULL, which is not "t", so an empty table fails its
// check instead of slipping through. The thresholds are mostly lower bounds, leaving the generator
// room to change, while "one cancelled" and "one inactive" are exact counts.
TEST_F(GeneratorTest, demoDataHoldsEveryKindOfRecord)
{
    // Some conditions need a second look. A head office with branches is a group of clients
    // sharing cgc_matriz in which exactly one has that number as its own cgc: three clients with
    // one match pass, three without a match do not. The period must start on 1 or 2 January, end
    // on the last day, cover more than 60 different days and contain a time other than midnight.
    // Whole amounts are tested by comparing each value with its rounded self, a NULL counting as
    // zero. Logos are recognised by their leading bytes.
    const struct {
        const char* what;
        const char* sql; // true when present
    } checks[] = {
        {"several companies, one in country 5860 with the guarani",
         "SELECT count(*) >= 4 AND EXISTS (SELECT 1 FROM korva.config_empresa WHERE codigo_pais_empresa = 5860 "
         "AND moeda_nacional = 3) FROM korva_fis.empresa"},
        {"whole amounts of the 5860 company in its national currency",
         "SELECT count(*) > 0 AND bool_and(valor_produto_item = round(valor_produto_item) "
         "AND coalesce(comissao, 0) = round(coalesce(comissao, 0)) AND coalesce(valor_frete, 0) = round(coalesce(valor_frete, 0)) "
         "AND coalesce(desconto_item, 0) = round(coalesce(desconto_item, 0))) "
         "FROM korva_ven.v_relacao_faturamento v JOIN korva.config_empresa c ON c.codigo_empresa = v.codigo_empresa "
         "WHERE c.codigo_pais_empresa = 5860 AND v.codigo_indice = c.moeda_nacional"},
        {"three currencies quoted over the period",
         "SELECT count(DISTINCT codigo_indice) = 3 AND min(data) <= '2026-01-01' AND max(data) = '2026-03-20' "
         "FROM korva_fin.cotacao_indice"},
        {"invoices in every currency", "SELECT count(DISTINCT codigo_indice) = 3 FROM korva_ven.nota_saida"},
        {"products by unit and by weight in several lines",
         "SELECT count(DISTINCT codigo_unidade_medida) >= 3 AND count(DISTINCT sequencial_linha) >= 8 FROM korva_ven.produto"},
        {"agents, regions, customer types",
         "SELECT (SELECT count(*) FROM korva_fin.representante) > 10 AND (SELECT count(*) FROM korva_fin.regiao_venda) > 3 "
         "AND (SELECT count(*) FROM korva_fin.tipo_cliente) > 3"},
        {"head offices with branches", "SELECT EXISTS (SELECT cgc_matriz FROM korva_fin.cliente GROUP BY cgc_matriz "
                                       "HAVING count(*) > 1 AND count(*) FILTER (WHERE cgc = cgc_matriz) = 1)"},
        {"price tables, one cancelled, used by items",
         "SELECT count(*) FILTER (WHERE cancelado = 1) = 1 AND count(*) > 3 FROM korva_ven.tabela_preco "
         "WHERE sequencial_tabela_preco IN (SELECT sequencial_tabela_preco FROM korva_ven.item_nota_saida)"},
        {"sales, transfers, returns, bonus and complementary invoices",
         "SELECT count(DISTINCT operacao_categoria) = 4 AND bool_or(ct.nota_complemento = 1) "
         "FROM korva_ven.v_relacao_faturamento v "
         "JOIN korva_ven.categoria_pedido ct ON ct.sequencial_categoria_pedido = v.categoria_saida"},
        {"three months ending on the last day",
         "SELECT min(data_faturamento) >= '2026-01-01' AND min(data_faturamento) < '2026-01-03' "
         "AND max(data_faturamento)::date = '2026-03-20' AND count(DISTINCT data_faturamento::date) > 60 "
         "AND bool_or(data_faturamento::time <> '00:00') FROM korva_ven.v_relacao_faturamento"},
        {"freight, taxes, discounts, expenses and commissions",
         "SELECT sum(valor_frete) > 0 AND sum(valor_icms) > 0 AND sum(icms_st) > 0 AND sum(valor_ipi) > 0 "
         "AND sum(valor_pis) > 0 AND sum(valor_cofins) > 0 AND sum(desconto_item) > 0 AND sum(despesas_acessorias) > 0 "
         "AND sum(comissao) > 0 AND bool_or(comissao IS NULL) FROM korva_ven.v_relacao_faturamento"},
        {"receivable titles with payment terms, and invoices without",
         "SELECT count(DISTINCT r.sequencial_nota_saida) > 10 AND bool_or(t.data_vencimento_original > t.data_emissao) "
         "AND EXISTS (SELECT 1 FROM korva_ven.nota_saida n WHERE n.sequencial_categoria_pedido = 1 AND NOT EXISTS "
         "(SELECT 1 FROM korva_fin.relacionamento_titulo_receber x WHERE x.sequencial_nota_saida = n.sequencial_nota_saida)) "
         "FROM korva_fin.relacionamento_titulo_receber r JOIN korva_fin.titulo_receber t USING (sequencial_titulo_receber)"},
        {"cancelled and refused invoices",
         "SELECT bool_or(situacao_nota = 'C') AND bool_or(situacao_nota = 'R') FROM korva_ven.nota_saida"},
        {"returns with reasons, one breaking by weight, some counted zero",
         "SELECT bool_or(m.quebra_peso = 1) AND count(DISTINCT m.codigo_motivo_devolucao_venda) > 2 "
         "AND bool_or(v.quantidade_devolvida > 0) AND bool_or(v.peso_devolvido > 0) "
         "FROM korva_ven.v_relacao_faturamento v JOIN korva_ven.motivo_devolucao_venda m USING (codigo_motivo_devolucao_venda) "
         "WHERE v.operacao_categoria = 'D'"},
        {"items without client and without order",
         "SELECT bool_or(codigo_cliente IS NULL) AND bool_or(sequencial_pedido IS NULL) "
         "FROM korva_ven.v_relacao_faturamento WHERE operacao_categoria = 'V'"},
        {"orders with their items",
         "SELECT count(*) > 0 FROM korva_ven.item_pedido ip JOIN korva_ven.pedido p USING (sequencial_pedido)"},
        {"warehouses, one inactive, with average costs",
         "SELECT count(*) FILTER (WHERE ativo = 0) = 1 AND count(*) > 2 AND "
         "(SELECT count(DISTINCT codigo_almoxarifado) FROM korva_mat.custo_medio_produto) > 2 FROM korva_mat.almoxarifado"},
        {"company logos as PNG and BMP images",
         "SELECT bool_or(substr(logotipo, 1, 8) = '\\x89504e470d0a1a0a'::bytea) AND bool_or(substr(logotipo, 1, 2) = 'BM'::bytea) "
         "FROM korva_fis.empresa"},
        {"the login korva sees most but not all companies",
         "SELECT count(*) > 1 AND count(*) < (SELECT count(*) FROM korva_fis.empresa) "
         "FROM korva.usuario_empresa WHERE username = 'korva'"},
        {"employees", "SELECT count(*) > 2 AND bool_or(username = 'korva') FROM korva_rh.funcionario"},
    };
    const Connection c = first->connect();
    // The checks do not stop at the first failure, so one run names each kind of record that is
    // lacking.
    for (const auto& k : checks)
        EXPECT_EQ(c.scalar(k.sql), "t") << k.what;
}
