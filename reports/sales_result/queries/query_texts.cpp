/*
 * Finds embedded SQL by name, expands its fragments and hands the result out as lines. Both sqlOf
 * forms go through assemble, which refuses names outside reportQueryNames and lets overrides win
 * over embedded fragments. The form that takes a key list source keeps its results in a cache
 * shared by all callers, and isSqlOf compares against those same texts.
 */
#include "reports/sales_result/queries/query_texts.h"

#include "reports/sales_result/queries/embedded_sql.h"
#include "reports/sales_result/queries/sql_assembly.h"

#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>

namespace korva {

namespace {

// The fragment flag is part of the match, so a query and a fragment may share a name without being
// confused.
std::optional<QString> embedded(const QString& name, bool fragment)
{
    for (std::size_t i = 0; i < detail::kEmbeddedSqlCount; ++i) {
        const detail::EmbeddedSql& e = detail::kEmbeddedSql[i];
        if (e.fragment == fragment && name == QLatin1String(e.name))
            return QString::fromUtf8(e.text);
    }
    return std::nullopt;
}

QString assemble(const QString& queryName, const std::map<QString, QString>& overrides)
{
    // Checked before the lookup, because the embedded text is dereferenced below without a test. A
    // name added to reportQueryNames therefore needs its SQL embedded as well.
    if (!reportQueryNames().contains(queryName))
        throw std::invalid_argument(QStringLiteral("Consulta desconhecida: %1").arg(queryName).toStdString());
    const SqlAssembler assembler([&overrides](const QString& name) -> std::optional<QString> {
        if (const auto it = overrides.find(name); it != overrides.end())
            return it->second;
        return embedded(name, true);
    });
    return assembler.assemble(*embedded(queryName, false));
}

} // namespace

const QStringList& reportQueryNames()
{
    static const QStringList names{
        QStringLiteral("Q_Relatorio"),
        QStringLiteral("Q_RelatorioSintetico"),
        QStringLiteral("Q_RelatorioSinteticoCliente"),
        QStringLiteral("Q_Devolucoes"),
        QStringLiteral("Q_DevolucoesPorData"),
        QStringLiteral("Q_DevolucaoSintetico"),
        QStringLiteral("Q_DevolucaoSinteticoCliente"),
        QStringLiteral("Q_Total"),
        QStringLiteral("Q_ResumoFaturamento"),
        QStringLiteral("Q_RelatorioSomenteResumo"),
        QStringLiteral("Q_Empresa"),
        QStringLiteral("Q_TabelaPreco"),
        QStringLiteral("Q_PermissaoUsuario"),
        QStringLiteral("Q_ConciliacaoVendas"),
        QStringLiteral("Q_ConciliacaoDevolucoes"),
        QStringLiteral("Q_Comparativo"),
        QStringLiteral("Q_ComparativoAnterior"),
    };
    return names;
}

QStringList sqlOf(const QString& queryName, KeyListSource keyLists)
{
    // Assembled once per query: the report reopens its queries often.
    static std::mutex mutex;
    static std::map<std::pair<QString, KeyListSource>, QStringList> cache;
    // Held while assembling too, so two threads asking for the same query do not both build it.
    // Nothing called under the lock may come back to this function, as the mutex is not recursive.
    const std::lock_guard lock(mutex);
    const auto key = std::make_pair(queryName, keyLists);
    if (const auto it = cache.find(key); it != cache.end())
        return it->second;
    std::map<QString, QString> overrides;
    // Bound arrays differ from the table in one fragment: the text of lista_chave_vinculada takes
    // the place of lista_chave.
    if (keyLists == KeyListSource::BoundArrays)
        overrides.emplace(QStringLiteral("lista_chave"), *embedded(QStringLiteral("lista_chave_vinculada"), true));
    const QStringList lines = assemble(queryName, overrides).split(QLatin1Char('\n'));
    cache.emplace(key, lines);
    return lines;
}

bool isSqlOf(const QStringList& sql, const QString& queryName)
{
    // The lines must match exactly, so SQL altered in any way, even in spacing, counts as
    // different.
    return sql == sqlOf(queryName, KeyListSource::Table) || sql == sqlOf(queryName, KeyListSource::BoundArrays);
}

QStringList sqlOf(const QString& queryName, const std::map<QString, QString>& fragmentOverrides)
{
    // Not cached, since the cache key could not tell one set of overrides from another.
    return assemble(queryName, fragmentOverrides).split(QLatin1Char('\n'));
}

} // namespace korva
