// korva_query run as a person runs it: options in, CSV out, one line on
// standard error and exit code 1 when the run is refused.
#include "host/korva_query_csv.h"
#include "reports/sales_result/queries/query_texts.h"
#include "tests/queries/report_query_test.h"
#include "tests/support/csv_records.h"
#include "tests/support/program_run.h"

namespace {

using korva::test::csvValue;
using korva::test::csvRecords;
using korva::test::salesDatabase;

using Resultado = korva::test::ProgramRun;

Resultado korvaQuery(QStringList arguments)
{
    arguments << QStringLiteral("--db") << QString::fromStdString(salesDatabase().moduleConninfo());
    return korva::test::runProgram(QStringLiteral(KORVA_QUERY_PROGRAM), arguments);
}

const QStringList kMarco3{"--from", "03/03/2026", "--to", "03/03/2026", "--almoxarifado", "1"};

TEST(KorvaQuery, helpListsEveryOption)
{
    QProcess p;
    p.start(QStringLiteral(KORVA_QUERY_PROGRAM), {QStringLiteral("--help")});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0);
    const QString help = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* option : {"--db", "--empresa-atual", "--from", "--to", "--almoxarifado", "--agente", "--cliente",
                               "--matriz", "--cnpj-matriz", "--pedido", "--produto", "--regiao", "--categoria",
                               "--tipo-cliente", "--empresas", "--linhas", "--tabelas", "--vendas",
                               "--sem-quebra-motivo", "--exibir-tabela-preco", "--moeda", "--converter-para",
                               "--data-cotacao", "--valor-cotacao", "--codigo-empresa", "--numero-tabela", "--sql",
                               "Q_Relatorio",
                               "Q_PermissaoUsuario"})
        EXPECT_TRUE(help.contains(QLatin1String(option))) << option;
}

TEST(KorvaQuery, writesTheRowsAsCsvWithTheServersNumbers)
{
    const Resultado r = korvaQuery(QStringList{"Q_Relatorio"} + kMarco3);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    // The company caption starts with the blank of its code: quoted.
    EXPECT_TRUE(r.out.contains("\r\n\" 01 - ALFA CARNES LTDA\",2026-03-03 00:00:00,")) << r.out.left(900).toStdString();
    const auto t = csvRecords(r.out);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].size(), 114u);
    EXPECT_EQ(t[0][0], "EMPRESA");
    EXPECT_EQ(t[0][8], "cifra_conversao");
    EXPECT_EQ(csvValue(t, 0, "VENDA_BRUTA"), "1073.00");
    EXPECT_EQ(csvValue(t, 0, "CUSTO_TOTAL"), "400.0000");
    EXPECT_EQ(csvValue(t, 0, "numero_tabela"), "");  // NULL
    EXPECT_EQ(csvValue(t, 1, "VENDA_LIQUIDA"), "100.00");
}

TEST(KorvaQuery, fillsTheKeyListsAndTheCurrencyAsTheRunDoes)
{
    const QStringList dia13{"Q_Relatorio", "--from", "13/03/2026", "--to", "13/03/2026", "--almoxarifado", "1"};
    const struct {
        const char* caso;
        QStringList options;
        std::vector<std::string> vendaBruta;
    } cases[] = {
        {"moeda nacional", {}, {"300.00"}},
        {"lista de empresas sem a 2", {"--empresas", "1,3"}, {}},
        {"dólar", {"--moeda", "2"}, {"110.00"}},
        {"converte na cotação do dia", {"--converter-para", "1", "--data-cotacao", "13/03/2026"}, {"550.00", "300.00"}},
        {"converte no valor digitado", {"--converter-para", "1", "--valor-cotacao", "4"}, {"151.25", "300.00"}},
    };
    for (const auto& k : cases) {
        const Resultado r = korvaQuery(dia13 + k.options);
        ASSERT_EQ(r.exitCode, 0) << k.caso << ": " << r.err.toStdString();
        const auto t = csvRecords(r.out);
        std::vector<std::string> vb;
        for (std::size_t i = 0; i + 1 < t.size(); ++i)
            vb.push_back(csvValue(t, i, "VENDA_BRUTA"));
        EXPECT_EQ(vb, k.vendaBruta) << k.caso;
    }

    // A product line not on file is told and left out; the run goes on.
    // The head office by its client code: the group of clients 100 and 101.
    const Resultado matriz = korvaQuery(QStringList{"Q_Relatorio", "--matriz", "100"} + kMarco3);
    ASSERT_EQ(matriz.exitCode, 0) << matriz.err.toStdString();
    EXPECT_EQ(csvValue(csvRecords(matriz.out), 0, "Numero_nota_fiscal"), "1001");
    EXPECT_EQ(csvRecords(matriz.out).size(), 2u);

    const Resultado linhas = korvaQuery(QStringList{"Q_Relatorio", "--linhas", "99,20"} + kMarco3);
    EXPECT_EQ(linhas.exitCode, 0);
    EXPECT_EQ(linhas.err.trimmed().toStdString(), "korva_query: aviso: Campo Inválido: 99");
    EXPECT_EQ(csvRecords(linhas.out).size(), 2u);  // only the sausages of line 20

    // The session's company decides the precisions: guaranis in units.
    const Resultado gama = korvaQuery({"Q_Relatorio", "--from", "12/03/2026", "--to", "12/03/2026", "--almoxarifado", "1",
                                 "--empresa-atual", "3", "--moeda", "3"});
    ASSERT_EQ(gama.exitCode, 0) << gama.err.toStdString();
    EXPECT_EQ(csvValue(csvRecords(gama.out), 0, "VENDA_LIQUIDA"), "97266");
}

TEST(KorvaQuery, totalsNetTheDetailedStatementsSales)
{
    const Resultado r = korvaQuery(QStringList{"Q_Total"} + kMarco3);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const auto t = csvRecords(r.out);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(csvValue(t, 0, "VENDA_BRUTA_GERAL_D"), "");
    EXPECT_EQ(csvValue(t, 0, "VENDA_BRUTA_GERAL_L"), "1173.00");
    EXPECT_EQ(csvValue(t, 0, "TOTAL_VENDA_LIQUIDA_GERAL_L"), "837.50");
}

TEST(KorvaQuery, refusalsAndErrorsAreOneLineAndExitCodeOne)
{
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{"Q_Relatorio", "--no-such-option"}, "korva_query: opção desconhecida: --no-such-option (veja --help)"},
        {{"Q_Nenhuma"}, "korva_query: consulta desconhecida: Q_Nenhuma (veja --help)"},
        {{"Q_Relatorio", "--agente", "abc"}, "korva_query: \"abc\" não é um número"},
        {{"Q_Relatorio", "--from", "03/03/2026", "--to", "03/03/2026"}, "korva_query: Almoxarifado de Custo Inválido!"},
        {{"Q_Relatorio", "--almoxarifado", "1", "--to", "03/03/2026"},
         "korva_query: É necessário informar um período válido!"},
        {{"Q_Relatorio", "--almoxarifado", "1", "--from", "31/02/2026", "--to", "03/03/2026"},
         "korva_query: Período não informado corretamente!"},
        {{"Q_Relatorio", "--almoxarifado", "1", "--from", "04/03/2026", "--to", "03/03/2026"},
         "korva_query: Data Inicial não pode ser maior que Data Final!"},
        {QStringList{"Q_Relatorio", "--moeda", "0"} + kMarco3, "korva_query: ATENÇÃO! Moeda não informado corretamente!"},
        {QStringList{"Q_Relatorio", "--moeda", "99"} + kMarco3,  // not on file
         "korva_query: ATENÇÃO! Moeda não informado corretamente!"},
        {QStringList{"Q_Relatorio", "--converter-para", "2", "--valor-cotacao", "0"} + kMarco3,
         "korva_query: ATENÇÃO! Valor da cotação não informado corretamente!"},
        {QStringList{"Q_Relatorio", "--converter-para", "2", "--data-cotacao", "31/02/2026"} + kMarco3,
         "korva_query: ATENÇÃO! Data da cotação não informada corretamente!"},
        {QStringList{"Q_Relatorio", "--empresas", "1,x'"} + kMarco3, "korva_query: Empresa (x') não cadastrada!"},
        {QStringList{"Q_Relatorio", "--empresas", "1,4"} + kMarco3, "korva_query: Empresa (4) não cadastrada!"},
        {QStringList{"Q_Relatorio", "--tabelas", "003"} + kMarco3,
         "korva_query: Tabela de Preço ( 003 ) não cadastrada!"},
        {QStringList{"Q_Relatorio", "--matriz", "101"} + kMarco3,  // a branch
         "korva_query: Este \"CNPJ\" não pertence a uma matriz!"},
    };
    for (const auto& k : cases) {
        const Resultado r = korvaQuery(k.arguments);
        EXPECT_EQ(r.exitCode, 1) << k.message;
        EXPECT_EQ(r.err.toStdString(), std::string(k.message) + "\n");
        EXPECT_TRUE(r.out.isEmpty()) << k.message;
    }
    // A database error: the server's message on one line.
    const Resultado db = korvaQuery({"Q_Empresa", "--codigo-empresa", "x"});
    EXPECT_EQ(db.exitCode, 1);
    EXPECT_TRUE(db.err.startsWith(QLatin1String("korva_query: ERROR:"))) << db.err.toStdString();
    EXPECT_EQ(db.err.count(QLatin1Char('\n')), 1);
}

TEST(KorvaQuery, singleChecksTakeTheirOwnValue)
{
    const Resultado empresa = korvaQuery({"Q_Empresa", "--codigo-empresa", "2"});
    ASSERT_EQ(empresa.exitCode, 0) << empresa.err.toStdString();
    EXPECT_EQ(empresa.out, "codigo_empresa,razao_social,uf\r\n2,( 02) BETA ALIMENTOS LTDA,PR\r\n");
    const Resultado tabela = korvaQuery({"Q_TabelaPreco", "--numero-tabela", "003"});
    EXPECT_EQ(tabela.out, "descricao,Numero_Tabela,sequencial_tabela_preco\r\n");
}

TEST(KorvaQuery, sqlPrintsTheAssembledStatementWithoutADatabase)
{
    for (const char* name : {"Q_Relatorio", "Q_Total", "Q_Empresa"}) {
        const auto r = korva::test::runProgram(QStringLiteral(KORVA_QUERY_PROGRAM),
                                               {QStringLiteral("--sql"), QLatin1String(name), QStringLiteral("--db"),
                                                QStringLiteral("host=/nonexistent dbname=nenhum")});
        ASSERT_EQ(r.exitCode, 0) << name << ": " << r.err.toStdString();
        const QString expected = korva::sqlOf(QLatin1String(name)).join(QLatin1Char('\n')) + QLatin1Char('\n');
        EXPECT_EQ(QString::fromUtf8(r.out), expected) << name;
        EXPECT_FALSE(r.out.contains("{{")) << name;  // every fragment filled in
    }
    const Resultado unknown = korvaQuery({"--sql", "Q_Nenhuma"});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_TRUE(unknown.out.isEmpty());
}

// On the hot standby the key lists are bound arrays (the standby refuses any
// write): every query gives the primary's CSV, byte for byte, with the same
// notices, and the same refusals.
TEST(KorvaQuery, theStandbyGivesThePrimarysCsv)
{
    const QString primary = QString::fromStdString(salesDatabase().conninfo());
    const QString standby = QString::fromStdString(korva::test::onStandby(salesDatabase()));
    const QStringList marco{"--from", "01/03/2026", "--to", "31/03/2026", "--almoxarifado", "1"};
    const QStringList listas{"--empresas", "1,3", "--linhas", "10,99,20", "--tabelas", "001,002"};
    const struct {
        const char* caso;
        QStringList arguments;
        bool rows;  // false: refused
    } cases[] = {
        {"detalhado, três listas", QStringList{"Q_Relatorio"} + marco + listas, true},
        {"detalhado, empresas de 100 em diante", {"Q_Relatorio", "--from", "01/05/2026", "--to", "31/05/2026",
                                                   "--almoxarifado", "1", "--empresas", "100,250"}, true},
        {"por produto, uma tabela", QStringList{"Q_RelatorioSintetico", "--empresas", "1,2", "--tabelas", "002"} + marco, true},
        {"por cliente, uma linha", QStringList{"Q_RelatorioSinteticoCliente", "--linhas", "20"} + marco, true},
        {"devoluções de cada data", QStringList{"Q_DevolucoesPorData"} + marco + listas, true},
        {"devoluções do período", QStringList{"Q_Devolucoes", "--empresas", "1"} + marco, true},
        {"devoluções por produto", QStringList{"Q_DevolucaoSintetico", "--linhas", "10,20"} + marco, true},
        {"devoluções por cliente", QStringList{"Q_DevolucaoSinteticoCliente", "--empresas", "1,2"} + marco, true},
        {"totais", QStringList{"Q_Total"} + marco + listas, true},
        {"resumo do faturamento", QStringList{"Q_ResumoFaturamento", "--empresas", "1,2"} + marco, true},
        {"somente resumo", QStringList{"Q_RelatorioSomenteResumo", "--tabelas", "001,002"} + marco, true},
        {"tabela fora do cadastro", QStringList{"Q_Relatorio", "--tabelas", "003"} + marco, false},
    };
    for (const auto& k : cases) {
        const auto onPrimary = korva::test::runProgram(QStringLiteral(KORVA_QUERY_PROGRAM), k.arguments + QStringList{"--db", primary});
        const auto onStandby = korva::test::runProgram(QStringLiteral(KORVA_QUERY_PROGRAM), k.arguments + QStringList{"--db", standby});
        EXPECT_EQ(onPrimary.exitCode, k.rows ? 0 : 1) << k.caso << ": " << onPrimary.err.toStdString();
        EXPECT_EQ(onStandby.exitCode, onPrimary.exitCode) << k.caso << ": " << onStandby.err.toStdString();
        EXPECT_EQ(onStandby.err.toStdString(), onPrimary.err.toStdString()) << k.caso;
        EXPECT_EQ(onStandby.out.toStdString(), onPrimary.out.toStdString()) << k.caso;
        if (k.rows) {
            EXPECT_GT(csvRecords(onPrimary.out).size(), 1u) << k.caso;  // a header and rows
        }
    }
}

TEST(KorvaQuery, fieldsAreQuotedOnlyWhenRfc4180NeedsIt)
{
    EXPECT_EQ(csvField("12.50"), "12.50");
    EXPECT_EQ(csvField(""), "");
    EXPECT_EQ(csvField("A, B"), "\"A, B\"");
    EXPECT_EQ(csvField("O \"BOM\""), "\"O \"\"BOM\"\"\"");
    EXPECT_EQ(csvField("linha\nnova"), "\"linha\nnova\"");
    EXPECT_EQ(csvField(" 01 - X"), "\" 01 - X\"");
}

} // namespace
