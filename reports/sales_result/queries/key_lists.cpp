#include "reports/sales_result/queries/key_lists.h"

#include "data/helpers.h"
#include "reports/sales_result/queries/query_texts.h"

#include <QRegularExpression>

#include <exception>

namespace korva {

namespace {

constexpr int kChaveEmpresas = 2;
constexpr int kChaveTabelas = 4;
constexpr int kChaveLinhas = 5;

// The memo's lines, as the memo holds them (line breaks of either kind).
QStringList memoLines(const QString& memo)
{
    QStringList lines = memo.split(QLatin1Char('\n'));
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    return lines;
}

// An empty memo, or one holding only "0", means every value.
bool listaVazia(const QString& memo)
{
    const QString t = memo.trimmed();
    return t.isEmpty() || t == QLatin1String("0");
}

// A number as the server reads it ("12", "-3", "1.5"): a line that is no
// number names no company.
bool isNumberText(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    return number.match(text).hasMatch();
}

void ensureSql(Query& query, const char* name)
{
    if (query.sql().join(QString()).trimmed().isEmpty())
        query.setSql(sqlOf(QLatin1String(name)));
}

} // namespace

bool MontaListaEmpresas(Query& qEmpresa, const QString& dbeEmpresa, ListasFiltro& listas, const AvisoLista& aviso)
{
    ensureSql(qEmpresa, "Q_Empresa");
    int contador = 0;
    listas.EmpresasCabecalho.clear();
    ExcluiClausulaIn(kChaveEmpresas);
    if (dbeEmpresa.trimmed().isEmpty()) {
        listas.Empresa = 0;
        listas.EmpresasCabecalho = QStringLiteral("<Todas>");
        return true;
    }
    listas.Empresa = 1;
    for (const QString& raw : memoLines(dbeEmpresa)) {
        const QString linha = raw.trimmed();
        if (linha.isEmpty())
            continue;
        qEmpresa.close();
        if (isNumberText(linha)) {
            qEmpresa.paramByName(QStringLiteral("codigo_empresa")).setAsString(linha);
            qEmpresa.open();
        }
        if (qEmpresa.isEmpty()) {
            aviso(FalhaLista::EmpresaNaoCadastrada, QStringLiteral("Empresa (") + linha + QStringLiteral(") não cadastrada!"));
            return false;
        }
        const Field codigo = qEmpresa.fieldByName(QStringLiteral("codigo_empresa"));
        InsereClausulaIn(kChaveEmpresas, Variant::fromInt(codigo.asInteger()));
        if (!listas.EmpresasCabecalho.isEmpty())
            listas.EmpresasCabecalho += QStringLiteral(" - ");
        listas.EmpresasCabecalho += codigo.asString();
        ++contador;
    }
    if (contador == 1)
        listas.EmpresasCabecalho = qEmpresa.fieldByName(QStringLiteral("razao_social")).asString();
    return true;
}

void MontaListaLinhas(const QString& dbeMemoLinhaProdutos, ListasFiltro& listas, const AvisoLista& aviso)
{
    listas.vFiltraLinhaProduto = 0;
    listas.LinhaProdutoCabecalho.clear();
    ExcluiClausulaIn(kChaveLinhas);
    if (listaVazia(dbeMemoLinhaProdutos)) {
        listas.LinhaProdutoCabecalho = QStringLiteral("<Todos>");
        return;
    }
    for (const QString& linha : memoLines(dbeMemoLinhaProdutos)) {
        if (linha.trimmed().isEmpty())
            continue;
        listas.vFiltraLinhaProduto = 1;
        try {
            const Variant sequencial = BuscaCampo(QStringLiteral("korva_ven.linha"), QStringLiteral("sequencial_linha"),
                                                  QStringLiteral("codigo_linha"), QString(), Variant::fromString(linha));
            InsereClausulaIn(kChaveLinhas, Variant::fromDouble(sequencial.toDouble()));
        } catch (const std::exception&) {
            // A code not on file gives null, whose conversion fails: as the
            // run does, the line is reported and left out.
            aviso(FalhaLista::CampoInvalido, QStringLiteral("Campo Inválido: ") + linha);
            continue;
        }
        if (listas.LinhaProdutoCabecalho.isEmpty())
            listas.LinhaProdutoCabecalho = linha;
        else
            listas.LinhaProdutoCabecalho += QStringLiteral(", ") + linha.trimmed();
    }
}

bool MontaListaTabelas(Query& qTabelaPreco, const QString& dbeTabelaPreco, ListasFiltro& listas,
                       const AvisoLista& aviso)
{
    ensureSql(qTabelaPreco, "Q_TabelaPreco");
    listas.TabelaPrecoCabecalho.clear();
    ExcluiClausulaIn(kChaveTabelas);
    if (listaVazia(dbeTabelaPreco)) {
        listas.TabelaPreco = 0;
        listas.TabelaPrecoCabecalho = QStringLiteral("<Todas>");
        return true;
    }
    listas.TabelaPreco = 1;
    for (const QString& linha : memoLines(dbeTabelaPreco)) {
        if (linha.trimmed().isEmpty())
            continue;
        qTabelaPreco.close();
        qTabelaPreco.paramByName(QStringLiteral("Numero_Tabela")).setAsString(linha);
        qTabelaPreco.open();
        if (qTabelaPreco.isEmpty()) {
            aviso(FalhaLista::TabelaNaoCadastrada,
                  QStringLiteral("Tabela de Preço ( ") + linha + QStringLiteral(" ) não cadastrada!"));
            return false;
        }
        InsereClausulaIn(kChaveTabelas,
                         Variant::fromInt(qTabelaPreco.fieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).asInteger()));
        if (!listas.TabelaPrecoCabecalho.isEmpty())
            listas.TabelaPrecoCabecalho += QStringLiteral(" - ");
        listas.TabelaPrecoCabecalho += qTabelaPreco.fieldByName(QStringLiteral("NUMERO_TABELA")).asString();
    }
    return true;
}

bool MontaListas(Query& qEmpresa, Query& qTabelaPreco, const MemosListas& memos, ListasFiltro& listas,
                 const AvisoLista& aviso)
{
    if (!MontaListaEmpresas(qEmpresa, memos.dbeEmpresa, listas, aviso))
        return false;
    MontaListaLinhas(memos.dbeMemoLinhaProdutos, listas, aviso);
    return MontaListaTabelas(qTabelaPreco, memos.dbeTabelaPreco, listas, aviso);
}

} // namespace korva
