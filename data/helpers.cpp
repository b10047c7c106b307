/*
 * Runs small fixed statements, each routine through a Query of its own that lives for one call.
 * The usual path is setSql(), a value for each :name, then open() and a look at the first row, or
 * execSql() where no rows are wanted. Building the Query throws when no live Database has the
 * alias, and running it may open the connection first. Nothing here begins or commits a
 * transaction.
 */
#include "data/helpers.h"

#include "data/query.h"

namespace korva {

namespace {

constexpr QLatin1String kAlias("Data_Base");

QString upperAsciiLetters(QString s)
{
    // Accented letters stay as they are: "São" becomes "SãO".
    for (QChar& c : s)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return s;
}

} // namespace

QString NomeEmpresa(double codigo)
{
    if (codigo <= 0)
        return QStringLiteral("<Todas>");
    Query q(kAlias);
    q.setSql(QStringLiteral("select RAZAO_SOCIAL NOME from KORVA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"));
    q.paramByName(QStringLiteral("empresa")).setAsFloat(codigo);
    q.open();
    return q.isEmpty() ? QString() : upperAsciiLetters(q.fieldByName(QStringLiteral("NOME")).asString());
}

std::optional<QByteArray> LogotipoEmpresa()
{
    try {
        Query q(kAlias);
        q.setSql(QStringList{QStringLiteral("SELECT LOGOTIPO FROM KORVA_FIS.EMPRESA"),
                             QStringLiteral(" WHERE CODIGO_EMPRESA = PKG_KORVA.GET_EMPRESA()")});
        q.open();
        // A missing company and a company without a logo give the same answer, and so does any
        // error below, an unknown alias included.
        if (q.isEmpty() || q.fieldByName(QStringLiteral("LOGOTIPO")).isNull())
            return std::nullopt;
        return q.fieldByName(QStringLiteral("LOGOTIPO")).asBytes();
    } catch (...) {
        return std::nullopt;
    }
}

Variant BuscaCampo(const QString& table, const QString& column, const QString& keyColumn, const QString& condition,
                   const Variant& key)
{
    Query q(kAlias);
    QStringList sql{QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") + table + QStringLiteral(" WHERE ") +
                    keyColumn + QStringLiteral(" = :1")};
    // The condition may use :1 again for the key, but any other :name in it has no value and makes
    // open() throw.
    if (!condition.isEmpty())
        sql << QStringLiteral("AND (") + condition + QLatin1Char(')');
    q.setSql(sql);
    // A key whose text is empty is bound as NULL, which equals nothing in SQL, so the result is
    // then null.
    q.paramByName(QStringLiteral("1")).setAsString(key.toSqlText());
    q.open();
    return q.isEmpty() ? Variant::null() : q.field(0).value();
}

Variant ValorConfiguracao(const QString& column)
{
    Query q(kAlias);
    q.setSql(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM KORVA.CONFIG_KORVA"));
    q.open();
    // The result is looked up under the text that was selected, so column has to be a plain column
    // name, not an expression.
    return q.isEmpty() ? Variant::null() : q.fieldByName(column).value();
}

Variant EmpresaAtual()
{
    Query q(kAlias);
    q.setSql(QStringLiteral("select PKG_KORVA.GET_EMPRESA() EMPRESA from dual"));
    q.open();
    // A null company reads as 0.
    return Variant::fromInt(q.fieldByName(QStringLiteral("EMPRESA")).asInteger());
}

QDateTime DataHoraServidor()
{
    Query q(kAlias);
    q.setSql(QStringLiteral("SELECT LOCALTIMESTAMP(0) \"Data\" FROM DUAL"));
    q.open();
    return q.fieldByName(QStringLiteral("Data")).asDateTime();
}

void ExcluiClausulaIn(int chave)
{
    Query q(kAlias);
    q.setSql(QStringLiteral("DELETE FROM KORVA.CLAUSULA_IN WHERE CHAVE = :Chave"));
    q.paramByName(QStringLiteral("Chave")).setAsInteger(chave);
    q.execSql();
}

void InsereClausulaIn(int chave, const Variant& valor)
{
    // Each choice also closes the column list opened in the INSERT text below, so the parenthesis
    // belongs to it.
    QString column;
    switch (valor.tag()) {
    case Variant::SmallInt:
    case Variant::Integer:
    case Variant::Single:
    case Variant::Double:
    case Variant::Currency:
    case Variant::Byte: column = QStringLiteral("NUMERO ) "); break;
    case Variant::Date: column = QStringLiteral("DATA )"); break;
    case Variant::String:
    case Variant::UString: column = QStringLiteral("CARACTER ) "); break;
    default: throw InvalidDataType();
    }
    Query q(kAlias);
    q.setSql(QStringList{QStringLiteral("INSERT INTO KORVA.CLAUSULA_IN ( CHAVE , "), column,
                         QStringLiteral("VALUES ( :CHAVE , :DADOS )")});
    q.paramByName(QStringLiteral("CHAVE")).setAsInteger(chave);
    // Always text: the server converts it to the column's type. Numbers and
    // dates go in the form the server reads under any locale.
    q.paramByName(QStringLiteral("DADOS")).setAsString(valor.toSqlText());
    q.execSql();
}

QString ParametrosSessaoBDE()
{
    Query q(kAlias);
    q.setSql(QStringLiteral("select * from korva.korva_session where name like '*BDE*%' order by n_value"));
    q.open();
    QString lines;
    // The rows are copied into lines before the delete runs. A name "*BDE*USER NAME" with c_value
    // "ana" becomes "USER NAME=ana".
    for (q.first(); !q.eof(); q.next()) {
        QString name = q.fieldByName(QStringLiteral("name")).asString();
        name.remove(QStringLiteral("*BDE*"), Qt::CaseSensitive);
        lines += name + QLatin1Char('=') + q.fieldByName(QStringLiteral("c_value")).asString() + QLatin1Char('\n');
    }
    q.close();
    q.setSql(QStringLiteral("delete from korva.korva_session where name like '*BDE*%'"));
    q.execSql();
    return lines;
}

Variant IIF(const Variant& condicao, const Variant& seVerdadeiro, const Variant& seFalso)
{
    // Unlike ?:, both values have been evaluated by the time this runs.
    return condicao.toBool() ? seVerdadeiro : seFalso;
}

} // namespace korva
