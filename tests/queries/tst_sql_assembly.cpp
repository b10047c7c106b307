// Assembly of the report queries from their SQL files: fragments, their
// argument, comments, errors; and the twelve queries as the library holds them.
#include "reports/sales_result/queries/query_texts.h"
#include "reports/sales_result/queries/sql_assembly.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace {

using korva::SqlAssembler;

// Assembled text as std::string, for readable failures.
struct Assembler {
    SqlAssembler sql;
    std::string assemble(const char* text) const { return sql.assemble(QString::fromUtf8(text)).toStdString(); }
};

Assembler assemblerOf(const std::map<QString, QString>& fragments)
{
    return {SqlAssembler([fragments](const QString& name) -> std::optional<QString> {
        const auto it = fragments.find(name);
        return it == fragments.end() ? std::nullopt : std::optional<QString>(it->second);
    })};
}

TEST(SqlAssembly, fragmentsAreIncludedWithTheirArgumentAndWithoutComments)
{
    const auto a = assemblerOf({
        {"soma", "-- sums the suffixed column\nsum(x{{:}})"},
        {"bloco", "SELECT {{soma:_a}},\n       {{soma}}\n  FROM t"},
        {"aninhado", "{{soma:{{:}}}} + 1"},
    });
    EXPECT_EQ(a.assemble("-- a query\nSELECT {{soma:_geral}} FROM t"), "SELECT sum(x_geral) FROM t");
    // Continuation lines follow the column of the inclusion.
    EXPECT_EQ(a.assemble("  WITH q AS ({{bloco}})"), "  WITH q AS (SELECT sum(x_a),\n                    sum(x)\n"
                                                     "               FROM t)");
    // An argument may name the argument of an inner inclusion.
    EXPECT_EQ(a.assemble("{{aninhado:_b}}"), "sum(x_b) + 1");
    // Text without inclusions is only stripped of comment lines and trailing blanks.
    EXPECT_EQ(a.assemble("SELECT 1  \n-- nothing\n  FROM dual -- kept: not a whole line\n\n"),
              "SELECT 1\n  FROM dual -- kept: not a whole line");
}

TEST(SqlAssembly, unknownMalformedOrCyclicFragmentsAreRefused)
{
    const auto a = assemblerOf({{"a", "{{b}}"}, {"b", "x {{a}}"}, {"ok", "1"}});
    const char* const bad[] = {
        "SELECT {{nenhum}}", // unknown
        "SELECT {{ok",       // not closed
        "SELECT {{o k}}",    // not a name
        "SELECT {{a}}",      // a includes b includes a
    };
    for (const char* text : bad)
        EXPECT_THROW((void)a.assemble(text), std::invalid_argument) << text;
}

TEST(SqlAssembly, everyReportQueryAssemblesWithTheStandardParameters)
{
    const QStringList standard{"p_codigo_representante",
                               "codigo_cliente",
                               "sequencial_pedido",
                               "codigo_produto",
                               "p_data_inicial",
                               "p_data_final",
                               "cliente_matriz",
                               "utiliza_quebra_motivo",
                               "sequencial_linha",
                               "codigo_almoxarifado",
                               "sequencial_regiao_venda",
                               "categoria_saida",
                               "sequencial_tipo_cliente",
                               "vendas",
                               "transferencia",
                               "empresa",
                               "tabelapreco",
                               "filtra_moeda",
                               "codigo_moeda",
                               "data_cotacao",
                               "valor_cotacao",
                               "lista_tabela_preco"};
    ASSERT_EQ(korva::reportQueryNames().size(), 17);
    for (const QString& name : korva::reportQueryNames()) {
        const QString sql = korva::sqlOf(name).join(QLatin1Char('\n'));
        EXPECT_FALSE(sql.contains(QLatin1String("{{")) || sql.contains(QLatin1String("}}"))) << name.toStdString();
        // One read: a SELECT, or a WITH whose main SELECT starts a line of its own.
        EXPECT_TRUE(sql.startsWith(QLatin1String("SELECT")) ||
                    (sql.startsWith(QLatin1String("WITH ")) && sql.contains(QLatin1String("\nSELECT\n"))))
            << name.toStdString();
        // Oracle's optimiser hints mean nothing to PostgreSQL.
        EXPECT_FALSE(sql.contains(QLatin1String("/*+"))) << name.toStdString();
    }
    // The statement queries reach every filter of a run.
    for (const char* name :
         {"Q_Relatorio", "Q_RelatorioSintetico", "Q_RelatorioSinteticoCliente", "Q_Devolucoes", "Q_DevolucoesPorData",
          "Q_DevolucaoSintetico", "Q_DevolucaoSinteticoCliente", "Q_ResumoFaturamento", "Q_RelatorioSomenteResumo"}) {
        const QString sql = korva::sqlOf(QLatin1String(name)).join(QLatin1Char('\n')).toLower();
        for (const QString& p : standard)
            EXPECT_TRUE(sql.contains(QLatin1Char(':') + p.toLower())) << name << " lacks :" << p.toStdString();
    }
    EXPECT_THROW((void)korva::sqlOf(QStringLiteral("Q_Nenhuma")), std::invalid_argument);
}

// On a session that writes no rows the key lists are bound arrays: the same
// statement but for the three lists, with no read of korva.clausula_in.
TEST(SqlAssembly, theKeyListsCanBeBoundArraysInsteadOfTheTable)
{
    const QString table = QStringLiteral("ARRAY(SELECT ci.numero FROM korva.clausula_in ci WHERE ci.chave = %1)");
    const QString bound = QStringLiteral(":lista_chave_%1::numeric[]");
    for (const QString& name : korva::reportQueryNames()) {
        const QString fromTable = korva::sqlOf(name, korva::KeyListSource::Table).join(QLatin1Char('\n'));
        QString fromArrays = korva::sqlOf(name, korva::KeyListSource::BoundArrays).join(QLatin1Char('\n'));
        EXPECT_EQ(fromTable, korva::sqlOf(name).join(QLatin1Char('\n'))) << name.toStdString();
        EXPECT_FALSE(fromArrays.contains(QLatin1String("clausula_in"), Qt::CaseInsensitive)) << name.toStdString();
        EXPECT_FALSE(fromTable.contains(QLatin1String(":lista_chave"))) << name.toStdString();
        EXPECT_EQ(fromTable.contains(QLatin1String("clausula_in")), fromArrays.contains(QLatin1String(":lista_chave")))
            << name.toStdString();
        for (const char* key : {"2", "4", "5"})
            fromArrays.replace(bound.arg(QLatin1String(key)), table.arg(QLatin1String(key)));
        EXPECT_EQ(fromArrays, fromTable) << name.toStdString();
        EXPECT_TRUE(korva::isSqlOf(korva::sqlOf(name, korva::KeyListSource::BoundArrays), name)) << name.toStdString();
        EXPECT_TRUE(korva::isSqlOf(korva::sqlOf(name), name)) << name.toStdString();
    }
    for (const char* name : {"Q_Relatorio", "Q_DevolucoesPorData", "Q_Total", "Q_RelatorioSomenteResumo"}) {
        const QString sql =
            korva::sqlOf(QLatin1String(name), korva::KeyListSource::BoundArrays).join(QLatin1Char('\n'));
        for (const char* key : {"2", "4", "5"})
            EXPECT_TRUE(sql.contains(bound.arg(QLatin1String(key)))) << name << " lacks key list " << key;
    }
    EXPECT_FALSE(korva::isSqlOf(korva::sqlOf(QStringLiteral("Q_Total")), QStringLiteral("Q_Relatorio")));
}

TEST(SqlAssembly, aFragmentCanBeReplacedForOneAssembly)
{
    const QString plain = korva::sqlOf(QStringLiteral("Q_Relatorio")).join(QLatin1Char('\n'));
    const QString without =
        korva::sqlOf(QStringLiteral("Q_Relatorio"), {{QStringLiteral("custo_medio"), QStringLiteral("NULL::numeric")}})
            .join(QLatin1Char('\n'));
    EXPECT_TRUE(plain.contains(QLatin1String("korva_mat.custo_medio_composto(")));
    EXPECT_FALSE(without.contains(QLatin1String("custo_medio_composto")));
    EXPECT_TRUE(without.contains(QLatin1String("coalesce(NULL::numeric, 0)")));
    // The plain text is not changed by the replacement.
    EXPECT_EQ(korva::sqlOf(QStringLiteral("Q_Relatorio")).join(QLatin1Char('\n')), plain);
}

} // namespace
