#include "lookup/lookup_statement.h"

namespace korva {

const QString kMarcadorWhere = QStringLiteral("/* Clausula WHERE */");
const QString kMarcadorOrderBy = QStringLiteral("/* Clausula ORDER BY */");
const QString kParametroPesquisa = QStringLiteral("korva_pesquisa");

namespace {

struct OperadorTexto {
    Operador operador;
    const char* texto;
};

constexpr OperadorTexto kOperadores[] = {
    {Operador::Iniciado, "Iniciado"}, {Operador::Finalizado, "Finalizado"}, {Operador::Contendo, "Contendo"},
    {Operador::Igual, "="},           {Operador::Menor, "<"},               {Operador::MenorIgual, "<="},
    {Operador::Maior, ">"},           {Operador::MaiorIgual, ">="},         {Operador::Diferente, "<>"},
};

bool comparaTexto(Operador operador)
{
    return operador == Operador::Iniciado || operador == Operador::Finalizado || operador == Operador::Contendo;
}

qsizetype ultimaLinhaCom(const QStringList& linhas, const QString& marcador)
{
    for (qsizetype i = linhas.size() - 1; i >= 0; --i)
        if (linhas.at(i).contains(marcador))
            return i;
    return -1;
}

} // namespace

QString textoOperador(Operador operador)
{
    for (const OperadorTexto& o : kOperadores)
        if (o.operador == operador)
            return QString::fromUtf8(o.texto);
    return {};
}

Operador operadorDoTexto(const QString& texto)
{
    for (const OperadorTexto& o : kOperadores)
        if (texto == QLatin1String(o.texto))
            return o.operador;
    return Operador::Contendo;
}

QString identificador(const QString& nome)
{
    QString quoted = nome;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QStringList instrucaoPesquisa(const QString& sql, const QString& orderField)
{
    // PostgreSQL wants a name for a sub-select in FROM.
    QStringList linhas{QStringLiteral("SELECT * FROM ("), sql, QStringLiteral(") pesquisa"), kMarcadorWhere,
                       kMarcadorOrderBy};
    if (!orderField.trimmed().isEmpty())
        linhas << QStringLiteral("ORDER BY ") + identificador(orderField.trimmed());
    return linhas;
}

QStringList instrucaoPesquisaReport(const QString& sql)
{
    return {QStringLiteral("SELECT T.*  FROM ("), sql, QStringLiteral(") T "), kMarcadorWhere, kMarcadorOrderBy};
}

QString Predicado(Operador operador)
{
    const QString parametro = QLatin1Char(':') + kParametroPesquisa;
    return comparaTexto(operador) ? QStringLiteral("LIKE ") + parametro
                                  : textoOperador(operador) + QLatin1Char(' ') + parametro;
}

CondicaoPesquisa condicaoPesquisa(const QString& coluna, Operador operador, Caixa caixa, const QString& texto)
{
    QString valor = texto.trimmed();
    const QString nome = identificador(coluna);
    QString expressao;
    switch (caixa) {
    case Caixa::Maiusculas:
        valor = valor.toUpper();
        expressao = QStringLiteral("Upper(") + nome + QStringLiteral("::text)");
        break;
    case Caixa::Minusculas:
        valor = valor.toLower();
        expressao = QStringLiteral("Lower(") + nome + QStringLiteral("::text)");
        break;
    case Caixa::Identico:
        expressao = comparaTexto(operador) ? nome + QStringLiteral("::text") : nome;
        break;
    }
    if (operador == Operador::Contendo)
        valor = QLatin1Char('%') + valor + QLatin1Char('%');
    else if (operador == Operador::Iniciado)
        valor += QLatin1Char('%');
    else if (operador == Operador::Finalizado)
        valor.prepend(QLatin1Char('%'));
    return {QStringLiteral("WHERE ") + expressao + QLatin1Char(' ') + Predicado(operador), valor};
}

void substituiCondicao(QStringList& linhas, const QString& linhaCondicao)
{
    qsizetype where = ultimaLinhaCom(linhas, kMarcadorWhere);
    const qsizetype orderBy = ultimaLinhaCom(linhas, kMarcadorOrderBy);
    if (where < 0 || orderBy < where) {
        // A statement without its markers gets them back before its ordering.
        where = orderBy < 0 ? linhas.size() : orderBy;
        linhas.insert(where, kMarcadorWhere);
        if (orderBy < 0)
            linhas.append(kMarcadorOrderBy);
    } else {
        linhas.remove(where, orderBy - where);
        linhas.insert(where, kMarcadorWhere);
    }
    if (!linhaCondicao.isEmpty())
        linhas.insert(where + 1, linhaCondicao);
}

void substituiOrdem(QStringList& linhas, const QString& coluna)
{
    substituiFinal(linhas, QStringLiteral("ORDER BY ") + identificador(coluna));
}

void substituiFinal(QStringList& linhas, const QString& linha)
{
    const qsizetype orderBy = ultimaLinhaCom(linhas, kMarcadorOrderBy);
    if (orderBy >= 0)
        linhas.remove(orderBy, linhas.size() - orderBy);
    linhas << kMarcadorOrderBy << linha;
}

QString linhaAtivo(const QString& coluna, bool ativos, bool inativos)
{
    if (ativos && !inativos)
        return QStringLiteral(" AND ") + identificador(coluna) + QStringLiteral(" = 1 ");
    if (inativos && !ativos)
        return QStringLiteral(" AND ") + identificador(coluna) + QStringLiteral(" = 0 ");
    return QString();
}

QString valorPesquisaGlobal(const QString& texto, ModoPesquisa modo)
{
    const QString valor = texto.trimmed().toUpper();
    switch (modo) {
    case ModoPesquisa::Conteudo: return QLatin1Char('%') + valor + QLatin1Char('%');
    case ModoPesquisa::IniciadoPor: return valor + QLatin1Char('%');
    case ModoPesquisa::FinalizadoPor: return QLatin1Char('%') + valor;
    }
    return valor;
}

QString alternaOrdem(const QString& sql, const QString& coluna)
{
    const qsizetype where = sql.indexOf(QLatin1String("where"), 0, Qt::CaseInsensitive);
    const qsizetype orderBy = sql.indexOf(QLatin1String("order by"), where < 0 ? 0 : where, Qt::CaseInsensitive);
    const QString cabeca = orderBy < 0 ? sql : sql.left(orderBy);
    const QString ordemAtual = orderBy < 0 ? QString() : sql.mid(orderBy + 8).trimmed();
    const QString nome = identificador(coluna);
    if (ordemAtual == nome)
        return cabeca;
    QString base = cabeca;
    while (base.endsWith(QLatin1Char(' ')) || base.endsWith(QLatin1Char('\n')))
        base.chop(1);
    const bool eraAscendente = ordemAtual.contains(nome + QStringLiteral(" ASC"), Qt::CaseInsensitive);
    return base + QStringLiteral("\nORDER BY ") + nome +
           (eraAscendente ? QStringLiteral(" DESC /* ORDER DESC */") : QStringLiteral(" ASC /* ORDER ASC */"));
}

} // namespace korva
