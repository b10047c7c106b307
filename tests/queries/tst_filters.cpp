// The standard filter block of the statements, the key lists a run fills
// (companies, product lines, price tables) and the two checks behind them.
#include "tests/queries/report_query_test.h"

#include "data/helpers.h"
#include "reports/sales_result/queries/key_lists.h"

#include <algorithm>
#include <functional>

namespace {

using korva::test::coluna;
using korva::test::ReportQueryTest;
using korva::test::valor;
using Strings = std::vector<std::string>;

// Each test gets a fresh fixture, so the warnings start empty, but within one test they pile up
// over all list builds. A count checked late in a test therefore also proves that the earlier
// builds in it gave no warning.
class Filtros : public ReportQueryTest {
protected:
    // Invoice numbers of Q_Relatorio over March, sorted.
    Strings notas(const korva::ReportFilters& f)
    {
        // The rows come in the statement's own order, so they are sorted before being compared
        // with a fixed list. Repeats are kept: 1007 appears once, although it sells under two
        // price tables, because exibirTabelaPreco is off and its items share a row.
        Strings n = coluna(abre("Q_Relatorio", f), "Numero_nota_fiscal");
        std::sort(n.begin(), n.end());
        return n;
    }

    struct Aviso {
        korva::KeyListFailure failure;
        std::string mensagem;
    };
    std::vector<Aviso> avisos;
    // Stands in for whatever shows the message to the user. It captures this, so it must not
    // outlive the fixture.
    korva::KeyListWarning warn = [this](korva::KeyListFailure f, const QString& m) {
        avisos.push_back({f, m.toStdString()});
    };

    // Reads a key list back from the table the statements filter on, so a test sees the rows
    // really stored and not just the flags and captions. In these tests list 2 holds companies, 4
    // price tables and 5 product lines.
    std::vector<std::string> chave(int numero)
    {
        std::vector<std::string> values;
        for (const auto& row : conn_.rows("SELECT numero::text FROM korva.clausula_in WHERE chave = " +
                                          std::to_string(numero) + " ORDER BY numero"))
            values.push_back(row[0]);
        return values;
    }
};

// The sales of March in reais, by invoice: 1001 and 1011 (3rd), 1002 and
// 1003 (4th), 1004 (5th), 1005 (6th), 1006 (7th), 1007 (10th), 1010 (11th,
// no client), 2002 (13th, company 2) and 1012 (31st). 1008 is cancelled,
// 1009 a transfer; 3001, 3002 and 2001 are in other currencies.
TEST_F(Filtros, eachFilterOfARunKeepsItsInvoices)
{
    // Each case changes one field, so a wrong list points to one filter. The warehouse cases
    // differ on purpose: 2 keeps the same invoices as no filter, while 9, which does not exist,
    // leaves none. With vendas, 1 gives only the transfer 1009 and 2 adds it to the sales; the
    // cancelled 1008 is in no list.
    const struct {
        const char* caso;
        std::function<void(korva::ReportFilters&)> ajusta;
        Strings notas;
    } cases[] = {
        {"sem filtro",
         [](auto&) {},
         {"1001", "1002", "1003", "1004", "1005", "1006", "1007", "1010", "1011", "1012", "2002"}},
        {"agente 2", [](auto& f) { f.codigoRepresentante = 2; }, {"1002", "1003", "1011", "2002"}},
        {"cliente 100", [](auto& f) { f.codigoCliente = 100; }, {"1001", "1004"}},
        {"matriz do cliente 100, também a da filial 101",
         [](auto& f) { f.cnpjMatriz = QStringLiteral("11111111000100"); },
         {"1001", "1002", "1003", "1004"}},
        {"pedido 501", [](auto& f) { f.sequencialPedido = 501; }, {"1001"}},
        {"produto 101", [](auto& f) { f.codigoProduto = 101; }, {"1002", "1003", "1010", "2002"}},
        {"região 2", [](auto& f) { f.sequencialRegiaoVenda = 2; }, {"1002", "1003"}},
        {"tipo de cliente de sequência 12",
         [](auto& f) { f.vSequencialTipoCliente = 12; },
         {"1005", "1006", "1007", "1011", "1012", "2002"}},
        {"categoria 2", [](auto& f) { f.categoriaPedido = 2; }, {"1004"}},
        {"vendas e transferências",
         [](auto& f) { f.vendas = 2; },
         {"1001", "1002", "1003", "1004", "1005", "1006", "1007", "1009", "1010", "1011", "1012", "2002"}},
        {"transferências", [](auto& f) { f.vendas = 1; }, {"1009"}},
        {"outro almoxarifado de custo",
         [](auto& f) { f.codigoAlmoxarifado = 2; },
         {"1001", "1002", "1003", "1004", "1005", "1006", "1007", "1010", "1011", "1012", "2002"}},
        {"almoxarifado que não existe", [](auto& f) { f.codigoAlmoxarifado = 9; }, {}},
        {"moeda sem notas", [](auto& f) { f.filtrarMoeda = 9; }, {}},
    };
    for (const auto& k : cases) {
        // Built anew for every case, so that no filter carries over into the next one.
        auto f = periodo("01/03/2026", "31/03/2026");
        k.ajusta(f);
        EXPECT_EQ(notas(f), k.notas) << k.caso;
    }
}

TEST_F(Filtros, companyListChecksEachLineAgainstTheCompaniesTheLoginSees)
{
    korva::Query& qEmpresa = consulta("Q_Empresa");
    korva::Query& qTabela = consulta("Q_TabelaPreco");
    korva::KeyListFlags keyLists;
    // The company text holds a carriage return, an empty line and blanks around the 2, and must
    // still give just 1 and 2. The two "0" entries mean no choice: their flags stay 0 and their
    // captions read as all.
    ASSERT_TRUE(korva::buildKeyLists(qEmpresa, qTabela, {"1\r\n\n 2 ", "0", "0"}, keyLists, warn));
    EXPECT_EQ(keyLists.Empresa, 1);
    EXPECT_EQ(keyLists.EmpresasCabecalho.toStdString(), "1 - 2");
    EXPECT_EQ(chave(2), (Strings{"1", "2"}));
    EXPECT_EQ(keyLists.vFiltraLinhaProduto, 0);
    EXPECT_EQ(keyLists.LinhaProdutoCabecalho.toStdString(), "<Todos>");
    EXPECT_EQ(keyLists.TabelaPreco, 0);
    EXPECT_EQ(keyLists.TabelaPrecoCabecalho.toStdString(), "<Todas>");

    // One company: its caption, code as " 03" in parentheses.
    ASSERT_TRUE(korva::buildCompanyList(qEmpresa, QStringLiteral("3"), keyLists, warn));
    EXPECT_EQ(keyLists.EmpresasCabecalho.toStdString(), "( 03) GAMA PARAGUAY S.A.");
    // The company query is left open on the row it looked up last, so its other columns can be
    // read after the build.
    EXPECT_EQ(valor(qEmpresa, 0, "uf"), "<null>");

    // Company 4 exists, but the login may not see it: refused as unknown.
    EXPECT_FALSE(korva::buildCompanyList(qEmpresa, QStringLiteral("1\n4\n2"), keyLists, warn));
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0].failure, korva::KeyListFailure::CompanyNotFound);
    EXPECT_EQ(avisos[0].mensagem, "Empresa (4) não cadastrada!");
    EXPECT_EQ(chave(2), Strings{"1"}); // the run stopped at the refused line

    // Blanks alone count as no choice: the flag goes back to 0 and the 1 left by the refused build
    // is removed.
    ASSERT_TRUE(korva::buildCompanyList(qEmpresa, QStringLiteral("  "), keyLists, warn));
    EXPECT_EQ(keyLists.Empresa, 0);
    EXPECT_EQ(keyLists.EmpresasCabecalho.toStdString(), "<Todas>");
    EXPECT_TRUE(chave(2).empty());
}

TEST_F(Filtros, productLinesNotOnFileAreReportedAndLeftOut)
{
    korva::KeyListFlags keyLists;
    // Unlike a company, an unknown line does not stop the build; the rest is still read. Lines are
    // not trimmed here either, so " 20" fails where the company " 2 " passed. The empty line gives
    // no warning.
    korva::buildProductLineList(QStringLiteral("10\n99\n\n 20"), keyLists, warn);
    EXPECT_EQ(keyLists.vFiltraLinhaProduto, 1);
    // The list stores the key of the product line, not the code typed: code 10 is stored as 1.
    EXPECT_EQ(chave(5), (Strings{"1"})); // " 20" is no code on file either
    ASSERT_EQ(avisos.size(), 2u);
    EXPECT_EQ(avisos[0].failure, korva::KeyListFailure::InvalidProductLine);
    EXPECT_EQ(avisos[0].mensagem, "Campo Inválido: 99");
    EXPECT_EQ(avisos[1].mensagem, "Campo Inválido:  20");
    EXPECT_EQ(keyLists.LinhaProdutoCabecalho.toStdString(), "10");

    // Without this the two warnings above would still be there and the check for none would fail.
    avisos.clear();
    korva::buildProductLineList(QStringLiteral("20\n10"), keyLists, warn);
    EXPECT_TRUE(avisos.empty());
    // The caption keeps the order typed, with commas, where companies and price tables are joined
    // by dashes.
    EXPECT_EQ(keyLists.LinhaProdutoCabecalho.toStdString(), "20, 10");
    auto f = periodo("01/03/2026", "31/03/2026");
    // Filling the list is not enough; the statement looks at it only when the flag is copied into
    // its filters.
    f.vFiltraLinhaProduto = keyLists.vFiltraLinhaProduto;
    f.codigoRepresentante = 2;
    EXPECT_EQ(notas(f), (Strings{"1002", "1003", "1011", "2002"}));
    // Only SUINOS: of agent 2, only the sausages of the 3rd.
    korva::buildProductLineList(QStringLiteral("20"), keyLists, warn);
    // The filters are unchanged; only the stored rows differ, and reopening the statement picks
    // them up.
    EXPECT_EQ(notas(f), Strings{"1011"});
}

TEST_F(Filtros, priceTablesAreCheckedAndACancelledOneIsRefused)
{
    korva::Query& qTabela = consulta("Q_TabelaPreco");
    korva::KeyListFlags keyLists;
    ASSERT_TRUE(korva::buildPriceTableList(qTabela, QStringLiteral("002"), keyLists, warn));
    EXPECT_EQ(keyLists.TabelaPreco, 1);
    EXPECT_EQ(keyLists.TabelaPrecoCabecalho.toStdString(), "002");
    // The code typed as "002" is stored as the number 2, while the caption keeps its zeros.
    EXPECT_EQ(chave(4), Strings{"2"});
    auto f = periodo("10/03/2026", "10/03/2026");
    f.TabelaPreco = 1;
    korva::Query& q = abre("Q_Relatorio", f);
    // The filter works on items, not whole invoices: of the 580.00 of 1007, the 400.00 under table
    // 001 drops out.
    EXPECT_EQ(coluna(q, "VENDA_BRUTA"), Strings{"180.00"}); // only the 002 item of 1007

    ASSERT_TRUE(korva::buildPriceTableList(qTabela, QStringLiteral("001\n002"), keyLists, warn));
    EXPECT_EQ(keyLists.TabelaPrecoCabecalho.toStdString(), "001 - 002");
    EXPECT_FALSE(korva::buildPriceTableList(qTabela, QStringLiteral("001\n003"), keyLists, warn));
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0].failure, korva::KeyListFailure::PriceTableNotFound);
    EXPECT_EQ(avisos[0].mensagem, "Tabela de Preço ( 003 ) não cadastrada!");
}

TEST_F(Filtros, aListFlagOfZeroIgnoresTheRowsLeftInTheKeyList)
{
    // Company 2 left in key list 2 from an earlier run.
    korva::ExcluiClausulaIn(2);
    // The rows are written directly, without the builders, so that list and flag can disagree.
    korva::InsereClausulaIn(2, korva::Variant::fromInt(2));
    korva::ExcluiClausulaIn(5);
    korva::InsereClausulaIn(5, korva::Variant::fromInt(3));
    auto f = periodo("03/03/2026", "03/03/2026");
    EXPECT_EQ(notas(f), (Strings{"1001", "1011"}));
    f.Empresa = 1;
    // Both invoices of the 3rd belong to company 1, so once the flag is on, a list holding only
    // company 2 leaves nothing.
    EXPECT_TRUE(notas(f).empty());
    f.Empresa = 0;
    f.vFiltraLinhaProduto = 1;
    EXPECT_TRUE(notas(f).empty());
    for (const char* devolucao : {"Q_Devolucoes", "Q_ResumoFaturamento"}) {
        auto d = periodo("16/03/2026", "16/03/2026");
        // More than one row is needed first, or the single row left by the filter would prove
        // nothing.
        EXPECT_GT(abre(devolucao, d).recordCount(), 1u) << devolucao;
        d.vFiltraLinhaProduto = 1; // AVES only
        EXPECT_EQ(abre(devolucao, d).recordCount(), 1u) << devolucao;
    }
}

TEST_F(Filtros, captionsNameTheChosenFilters)
{
    // All the filters must fit the same invoice, 1001, since the captions are columns of the rows
    // and an empty result would have none to read.
    auto f = periodo("03/03/2026", "03/03/2026");
    f.codigoRepresentante = 1;
    f.codigoCliente = 100;
    f.codigoProduto = 100;
    f.sequencialPedido = 501;
    f.sequencialRegiaoVenda = 1;
    // This is the sequence of the client type, not its code: 11 is printed as "1 - SUPERMERCADO".
    f.vSequencialTipoCliente = 11;
    f.categoriaPedido = 1;
    korva::Query& q = abre("Q_Relatorio", f);
    ASSERT_EQ(q.recordCount(), 1u);
    EXPECT_EQ(valor(q, 0, "p_codigo_representante"), "1");
    EXPECT_EQ(valor(q, 0, "p_codigo_cliente"), "100 - A");
    EXPECT_EQ(valor(q, 0, "p_sequencial_pedido"), "501");
    EXPECT_EQ(valor(q, 0, "p_codigo_produto"), "100 - PICANHA");
    EXPECT_EQ(valor(q, 0, "p_regiao_venda"), "1 - SUL");
    EXPECT_EQ(valor(q, 0, "p_tipo_cliente"), "1 - SUPERMERCADO");
    EXPECT_EQ(valor(q, 0, "p_categoria_pedido"), "1 - VENDA");
    korva::Query& s = abre("Q_RelatorioSintetico", f);
    // The same client is captioned by its full name here, but by the short "A" in the detailed
    // statement.
    EXPECT_EQ(valor(s, 0, "p_codigo_cliente"), "100 - CLIENTE A LTDA");

    korva::Query& p = consulta("Q_PermissaoUsuario");
    p.open();
    EXPECT_EQ(coluna(p, "VISUALIZAR_REGIOES"), Strings{"1"}); // the login's employee only
}

// A company code prints as the number format '09' gives it below 100 (a sign
// blank before two digits), and with all its digits from 100 up, where that
// format has room for none: in the company caption and in EMPRESA.
TEST_F(Filtros, companyCodesFrom100ArePrintedInFull)
{
    // Codes on both sides of the limit: 1 takes three places as " 01" and 100 fills the same three
    // without a blank. The last case has several companies, so names and padding give way to plain
    // codes.
    const struct {
        const char* linhas;
        const char* cabecalho;
    } cases[] = {
        {"1", "( 01) ALFA CARNES LTDA"},         {"3", "( 03) GAMA PARAGUAY S.A."},
        {"100", "(100) OMEGA FRIGORIFICO LTDA"}, {"250", "(250) SIGMA PARAGUAY S.A."},
        {"999", "(999) ZETA ALIMENTOS LTDA"},    {"3\n100\n250", "3 - 100 - 250"}, // several: the codes as stored
    };
    korva::Query& qEmpresa = consulta("Q_Empresa");
    for (const auto& k : cases) {
        korva::KeyListFlags keyLists;
        ASSERT_TRUE(korva::buildCompanyList(qEmpresa, QString::fromLatin1(k.linhas), keyLists, warn)) << k.linhas;
        EXPECT_EQ(keyLists.EmpresasCabecalho.toStdString(), k.cabecalho);
    }
    // Checked once after the loop, it covers all the cases, as the warnings are not cleared
    // between them.
    EXPECT_TRUE(avisos.empty());

    EXPECT_EQ(coluna(abre("Q_Relatorio", periodo("03/03/2026", "03/03/2026")), "EMPRESA"),
              (Strings{" 01 - ALFA CARNES LTDA", " 01 - ALFA CARNES LTDA"}));
    EXPECT_EQ(
        coluna(abre("Q_Relatorio", periodo("04/05/2026", "04/05/2026")), "EMPRESA"),
        (Strings{"100 - OMEGA FRIGORIFICO LTDA", "100 - OMEGA FRIGORIFICO LTDA", "100 - OMEGA FRIGORIFICO LTDA"}));
    auto guaranis = periodo("06/05/2026", "06/05/2026");
    // Company 250 sells in another currency, and its rows appear only when that currency is asked
    // for.
    guaranis.filtrarMoeda = 3;
    EXPECT_EQ(coluna(abre("Q_Relatorio", guaranis), "EMPRESA"), Strings{"250 - SIGMA PARAGUAY S.A."});
}

} // namespace
