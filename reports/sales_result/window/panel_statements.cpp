/*
 * Builds the SQL text of the filter lookups together with the column numbers, search operator and
 * bound values that go with it. The builders hand their lines to one helper that joins them into a
 * LookupStatement; the warehouse list is the exception and returns bare text. Nothing is executed
 * here and no state is kept, so the functions can be called in any order. The column numbers count
 * positions in the SELECT list, so adding or moving a column means adjusting the numbers in the
 * same function.
 */
#include "reports/sales_result/window/panel_statements.h"

namespace korva {

namespace {

// The numbers are stored unchecked, so one that points past the SELECT list goes unnoticed here.
// params defaults to empty for statements without placeholders.
LookupStatement statement(QStringList lines, int result, int field, int op, LookupParams params = {})
{
    return {lines.join(QLatin1Char('\n')), result, field, op, std::move(params)};
}

} // namespace

// With DISTINCT, PostgreSQL sorts only by expressions that are also selected, so razao_social must
// stay in the list. The same rule binds the head office and client lookups.
LookupStatement agentLookup()
{
    return statement({QStringLiteral("SELECT /*PRG # 8906*/ DISTINCT r.codigo_representante AS \"Código\","),
                      QStringLiteral("       r.razao_social AS \"Agente\", r.uf"),
                      QStringLiteral("  FROM korva_fin.representante r"), QStringLiteral(" ORDER BY r.razao_social")},
                     1, 1, 1);
}

// A column title cannot be a bound value, so registrationName enters the text through
// quotedIdentifier. The search starts on column 2, the name, while column 1, the client code, is
// returned. The inner join drops clients without an ENTIDADE row.
LookupStatement headOfficeLookup(const QString& registrationName)
{
    return statement(
        {QStringLiteral("SELECT /*PRG # 8906*/ DISTINCT C.CODIGO_CLIENTE AS \"Código\", E.NOME AS \"Matriz\","),
         QStringLiteral("       C.CGC_MATRIZ AS ") + quotedIdentifier(registrationName),
         QStringLiteral("  FROM KORVA_FIN.CLIENTE C"),
         QStringLiteral("  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE"),
         QStringLiteral(" WHERE C.CGC = C.CGC_MATRIZ"), QStringLiteral(" ORDER BY C.CGC_MATRIZ")},
        1, 2, 3);
}

// Without branchesOnly, cnpjMatriz is ignored and nothing is bound. With it, the <> test keeps the
// head office itself out, since its own number equals CGC_MATRIZ.
LookupStatement clientLookup(const QString& registrationName, bool branchesOnly, const QString& cnpjMatriz)
{
    QStringList sql{
        QStringLiteral("SELECT /*PRG # 8906*/ DISTINCT CLI.CODIGO_CLIENTE AS \"Código\","),
        QStringLiteral("       CLI.RAZAO_SOCIAL AS \"Razão Social\", CLI.NOME_FANTAZIA AS \"Nome Fantasia\","),
        QStringLiteral("       CLI.CGC AS ") + quotedIdentifier(registrationName),
        QStringLiteral("  FROM KORVA_FIN.CLIENTE CLI")};
    LookupParams params;
    if (branchesOnly) {
        sql << QStringLiteral(" WHERE CLI.CGC <> CLI.CGC_MATRIZ")
            << QStringLiteral("   AND CLI.CGC_MATRIZ = :cnpj_matriz");
        // Bound under the same condition that adds :cnpj_matriz to the text, so placeholders and
        // parameters stay in step.
        params.emplace_back(QStringLiteral("cnpj_matriz"), Variant::fromString(cnpjMatriz));
    }
    sql << QStringLiteral(" ORDER BY CLI.CGC");
    return statement(sql, 1, 2, 3, std::move(params));
}

// With agente 0 and cliente 57, the first condition compares the column with itself and the second
// leaves the orders of client 57. Each placeholder occurs twice in the text but is bound once, by
// name.
LookupStatement orderLookup(double agente, double cliente)
{
    // 0 stands for the column itself: any order with an agent (client).
    return statement(
        {QStringLiteral(
             "SELECT /*PRG # 8906*/ p.sequencial_pedido AS \"Pedido\", p.data_faturamento AS \"Data Emissão\","),
         QStringLiteral("       p.codigo_empresa AS \"Código Empresa\", p.sequencial_romaneio AS \"Romaneio\""),
         QStringLiteral("  FROM korva_ven.pedido p"),
         QStringLiteral(
             " WHERE p.codigo_representante = CASE WHEN :agente = 0 THEN p.codigo_representante ELSE :agente END"),
         QStringLiteral("   AND p.codigo_cliente = CASE WHEN :cliente = 0 THEN p.codigo_cliente ELSE :cliente END")},
        1, 1, 1,
        {{QStringLiteral("agente"), Variant::fromDouble(agente)},
         {QStringLiteral("cliente"), Variant::fromDouble(cliente)}});
}

// EXISTS rather than a join to item_pedido keeps a product to one row however many orders contain
// it. With pedido 0 an item in any order is enough. The inner join to linha drops products without
// a line, even when no line filter is given.
LookupStatement productLookup(double pedido, const QString& vLinhaProdutos)
{
    QStringList sql{
        QStringLiteral("SELECT /*PRG # 8906*/ p.codigo_produto AS \"Código\", p.descricao AS \"Descrição\""),
        QStringLiteral("  FROM korva_ven.produto p"),
        QStringLiteral("  JOIN korva_ven.linha l ON l.sequencial_linha = p.sequencial_linha"),
        QStringLiteral(" WHERE EXISTS (SELECT 1 FROM korva_ven.item_pedido i"),
        QStringLiteral("                WHERE i.sequencial_produto = p.sequencial_produto"),
        QStringLiteral("                  AND (:pedido = 0 OR i.sequencial_pedido = :pedido))")};
    LookupParams params{{QStringLiteral("pedido"), Variant::fromDouble(pedido)}};
    // Trimming first lets a text of blanks count as empty, and " 0 " count as "0".
    const QString linhas = vLinhaProdutos.trimmed();
    if (!linhas.isEmpty() && linhas != QLatin1String("0")) {
        // One code a line of the parameter's text.
        sql << QStringLiteral("   AND l.codigo_linha = ANY (string_to_array(:linhas, chr(10)))");
        // "10, 20" becomes "10" and "20" on separate lines, which string_to_array turns into a
        // two-element array; one parameter thus carries a list of any length. The split expects a
        // comma followed by one space, so callers must keep that form.
        params.emplace_back(QStringLiteral("linhas"),
                            Variant::fromString(linhas.split(QStringLiteral(", ")).join(QLatin1Char('\n'))));
    }
    // The cast sorts by value, putting 9 before 10, where text order would put 10 first. It also
    // requires each code to be numeric, or the statement fails.
    sql << QStringLiteral(" ORDER BY p.codigo_produto::numeric");
    return statement(sql, 1, 1, 1, std::move(params));
}

// Inactive warehouses are listed too, since ativo is only shown as a column and not filtered on.
QString warehouseLookupSql()
{
    return QStringLiteral("select /*PRG # 8906*/ codigo_almoxarifado \"Código\", nome \"Descrição\", ativo\n"
                          "  from korva_mat.almoxarifado\n"
                          " order by \"Código\"");
}

LookupStatement regionLookup()
{
    return statement(
        {QStringLiteral("SELECT /*PRG # 8906*/ r.sequencial_regiao_venda AS \"Código\", r.nome AS \"Descrição\""),
         QStringLiteral("  FROM korva_fin.regiao_venda r"), QStringLiteral(" ORDER BY r.nome")},
        1, 2, 3);
}

// Only active categories are offered. CP and cp are the same alias, because PostgreSQL folds
// unquoted names to lower case.
LookupStatement orderCategoryLookup()
{
    return statement({QStringLiteral("SELECT /*PRG # 8906*/ CP.SEQUENCIAL_CATEGORIA_PEDIDO AS \"Código\","),
                      QStringLiteral("       CP.DESCRICAO AS \"Descrição\""),
                      QStringLiteral("  FROM KORVA_VEN.CATEGORIA_PEDIDO CP"), QStringLiteral(" WHERE cp.ativa = 1"),
                      QStringLiteral(" ORDER BY CP.DESCRICAO")},
                     1, 2, 3);
}

LookupStatement customerTypeLookup()
{
    return statement(
        {QStringLiteral("SELECT /*PRG # 8906*/ codigo_tipo_cliente AS \"Código\", descricao AS \"Descrição\""),
         QStringLiteral("  FROM korva_fin.tipo_cliente t"), QStringLiteral(" ORDER BY DESCRICAO")},
        1, 2, 3);
}

// Companies are limited by permissao_empresa. The '09' pattern reserves a place for the sign,
// hence the leading blank in " 07"; concat skips a null razao_social instead of making the whole
// title null.
LookupStatement companyLookup()
{
    // The code printed as the statement prints it: " 01", and "100" from 100 up.
    return statement(
        {QStringLiteral("SELECT /*PRG # 8906*/ e.codigo_empresa AS \"Código\","),
         QStringLiteral("       concat(CASE WHEN e.codigo_empresa < 100 THEN to_char(e.codigo_empresa, '09')"),
         QStringLiteral("                   ELSE e.codigo_empresa::text END, ' - ', e.razao_social) AS \"Empresa\""),
         QStringLiteral("  FROM korva_fis.empresa e"),
         QStringLiteral(" WHERE korva.permissao_empresa(e.codigo_empresa) = 1"),
         QStringLiteral(" ORDER BY \"Empresa\"")},
        1, 1, 1);
}

// NOT EXISTS still works when clausula_in holds a null caracter, where NOT IN would then return no
// rows.
LookupStatement productLineLookup()
{
    return statement(
        {QStringLiteral("SELECT /*PRG # 8906*/ l.codigo_linha AS \"Código\", l.descricao AS \"Descrição\""),
         QStringLiteral("  FROM korva_ven.linha l"),
         QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM korva.clausula_in c"),
         QStringLiteral("                    WHERE c.chave = 5 AND c.caracter = l.codigo_linha)")},
        1, 1, 1);
}

// The returned column is 2, the table number, because the description comes first and is the one
// searched. Cancelled tables are left out.
LookupStatement priceTableLookup()
{
    return statement(
        {QStringLiteral("SELECT /*PRG # 8906*/ T.descricao AS \"Descrição\", T.Numero_Tabela AS \"Número\""),
         QStringLiteral("  FROM KORVA_VEN.Tabela_Preco T"),
         QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM korva.clausula_in c"),
         QStringLiteral("                    WHERE c.chave = 3 AND c.caracter = T.Numero_Tabela)"),
         QStringLiteral("   AND T.Cancelado = 0"), QStringLiteral(" ORDER BY T.descricao, T.Numero_Tabela")},
        2, 1, 1);
}

LookupStatement currencyLookup()
{
    return statement({QStringLiteral("SELECT /*PRG # 8906*/ codigo_indice AS \"Código\", cifra AS \"Cifra\","),
                      QStringLiteral("       descricao AS \"Descrição\""), QStringLiteral("  FROM korva_fin.indice")},
                     1, 1, 1);
}

} // namespace korva
