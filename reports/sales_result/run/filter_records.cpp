/*
 * Reads single records and settings that give filter codes their meaning. Lookups by code return
 * an empty optional when nothing is found, while the two configuration readers fall back to a
 * default instead. Nothing is cached, so each call reads again.
 */
#include "reports/sales_result/run/filter_records.h"

#include "data/helpers.h"
#include "data/query.h"

namespace korva {

std::optional<HeadOffice> findHeadOffice(double codigoCliente)
{
    Query q;
    // The condition CGC = CGC_MATRIZ keeps only a client that is its own head office; a branch's
    // code gives no row and so no result.
    q.setSql(QStringList{
        QStringLiteral("SELECT /*PRG # 8906*/ DISTINCT C.CGC_MATRIZ AS \"CNPJ\", E.NOME AS \"Matriz\", E.ID_ENTIDADE"),
        QStringLiteral("  FROM KORVA_FIN.CLIENTE C"),
        QStringLiteral("  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE"),
        QStringLiteral(" WHERE C.CGC = C.CGC_MATRIZ"), QStringLiteral("   AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE")});
    q.paramByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(codigoCliente);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    const Variant nome =
        BuscaCampo(QStringLiteral("KORVA_VEN.ENTIDADE"), QStringLiteral("NOME"), QStringLiteral("ID_ENTIDADE"),
                   QString(), q.fieldByName(QStringLiteral("ID_ENTIDADE")).value());
    return HeadOffice{q.fieldByName(QStringLiteral("CNPJ")).asString(), nome.toString()};
}

QString registrationNumberName()
{
    const QString name = ValorConfiguracao(QStringLiteral("NOMENCLATURA_REGISTRO_EXTERIOR")).toString();
    // A name of blanks counts as not configured. Trimming serves the test only: a configured name
    // is returned with its blanks.
    return name.trimmed().isEmpty() ? QStringLiteral("CNPJ") : name;
}

QString notAHeadOfficeMessage(const QString& registrationName)
{
    return QStringLiteral("Este \"%1\" não pertence a uma matriz!").arg(registrationName);
}

double nationalCurrency()
{
    const Variant moeda = ValorConfiguracao(QStringLiteral("MOEDA_NACIONAL"));
    // The 0 for a missing setting is also a code that checkFilters refuses as a currency.
    return moeda.isNull() ? 0 : moeda.toDouble();
}

std::optional<QString> currencyDescription(double codigoIndice)
{
    const Variant descricao = BuscaCampo(QStringLiteral("KORVA_FIN.INDICE"), QStringLiteral("DESCRICAO"),
                                         QStringLiteral("CODIGO_INDICE"), QString(), Variant::fromDouble(codigoIndice));
    // A null description is reported the same way as a currency that is not on file.
    if (descricao.isNull())
        return std::nullopt;
    return descricao.toString();
}

std::optional<double> customerTypeSequence(double codigoTipoCliente)
{
    const Variant seq =
        BuscaCampo(QStringLiteral("KORVA_FIN.TIPO_CLIENTE"), QStringLiteral("SEQUENCIAL_TIPO_CLIENTE"),
                   QStringLiteral("CODIGO_TIPO_CLIENTE"), QString(), Variant::fromDouble(codigoTipoCliente));
    // An empty result keeps an unknown type apart from sequence 0, which in a request means all
    // customers.
    if (seq.isNull())
        return std::nullopt;
    return seq.toDouble();
}

} // namespace korva
