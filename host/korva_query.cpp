// korva_query: runs one report query of the sales result statement for the
// filters given as options, filling the key lists and checking the filters
// as the report run does, and writes its rows as CSV on standard output. It
// is how the statement's figures are checked outside the program; with
// --sql it prints the statement assembled from the SQL files instead.

#include "data/connection.h"
#include "data/database.h"
#include "data/helpers.h"
#include "data/query.h"
#include "data/session.h"
#include "host/korva_query_csv.h"
#include "host/korva_query_options.h"
#include "reports/sales_result/queries/abrir_consulta.h"
#include "reports/sales_result/queries/key_lists.h"
#include "reports/sales_result/queries/query_texts.h"

#include <QCoreApplication>
#include <QProcess>

#include <cstdio>
#include <stdexcept>

namespace {

// A refusal of the run, with the message the report window would show.
class ToolError : public std::runtime_error {
public:
    explicit ToolError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

int fail(const QString& message)
{
    std::fprintf(stderr, "korva_query: %s\n", message.simplified().toLocal8Bit().constData());
    return 1;
}

// The private server's demo database, as scripts/pg names it.
QString demoConninfo()
{
    QProcess pg;
    pg.start(QStringLiteral(KORVA_SOURCE_DIR "/scripts/pg"), {QStringLiteral("url")});
    if (!pg.waitForFinished(30000) || pg.exitStatus() != QProcess::NormalExit || pg.exitCode() != 0)
        throw ToolError(QStringLiteral("não foi possível saber o banco de demonstração (scripts/pg url); informe --db"));
    return QString::fromLocal8Bit(pg.readAllStandardOutput()).trimmed();
}

// Registration number of the head office whose client code is given, as the
// window's head-office field finds it.
QString cnpjDaMatriz(korva::Database& db, double codigoCliente)
{
    korva::Query q(db);
    q.setSql(QStringList{QStringLiteral("SELECT DISTINCT C.CGC_MATRIZ CNPJ FROM KORVA_FIN.CLIENTE C"),
                         QStringLiteral("JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE"),
                         QStringLiteral("WHERE C.CGC = C.CGC_MATRIZ AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE")});
    q.paramByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(codigoCliente);
    q.open();
    if (q.isEmpty()) {
        // The window's message, with the registration number's name in this country.
        QString nome = korva::ValorConfiguracao(QStringLiteral("NOMENCLATURA_REGISTRO_EXTERIOR")).toString();
        if (nome.trimmed().isEmpty())
            nome = QStringLiteral("CNPJ");
        throw ToolError(QStringLiteral("Este \"%1\" não pertence a uma matriz!").arg(nome));
    }
    return q.fieldByName(QStringLiteral("CNPJ")).asString();
}

// The filters of the options, checked in the run's order: cost warehouse,
// period, currency.
korva::ReportFilters filtros(korva::Database& db, const QueryToolOptions& o)
{
    using korva::BuscaCampo;
    using korva::Variant;
    korva::ReportFilters f;
    f.codigoAlmoxarifado = o.almoxarifado.value_or(0);
    if (BuscaCampo(QStringLiteral("korva_mat.almoxarifado"), QStringLiteral("nome"), QStringLiteral("codigo_almoxarifado"),
                   QString(), Variant::fromDouble(f.codigoAlmoxarifado))
            .isNull())
        throw ToolError(QStringLiteral("Almoxarifado de Custo Inválido!"));
    if (o.dataInicial.trimmed().isEmpty() || o.dataFinal.trimmed().isEmpty())
        throw ToolError(QStringLiteral("É necessário informar um período válido!"));
    f.dataInicial = parseToolDate(o.dataInicial);
    f.dataFinal = parseToolDate(o.dataFinal);
    if (!f.dataInicial.isValid() || !f.dataFinal.isValid())
        throw ToolError(QStringLiteral("Período não informado corretamente!"));
    if (f.dataFinal < f.dataInicial)
        throw ToolError(QStringLiteral("Data Inicial não pode ser maior que Data Final!"));

    f.moeda = o.converterPara ? 1 : 0;
    if (o.converterPara) {
        f.converterPara = *o.converterPara;
        f.converterParaModo = o.valorCotacao ? 1 : 0;
        f.valorCotacao = o.valorCotacao.value_or(0);
        f.dataCotacao = o.dataCotacao.isEmpty() ? korva::DataHoraServidor().date() : parseToolDate(o.dataCotacao);
        if (!f.dataCotacao.isValid())
            throw ToolError(QStringLiteral("Data de cotação inválida: %1").arg(o.dataCotacao));
    } else {
        f.filtrarMoeda = o.moeda ? *o.moeda : korva::ValorConfiguracao(QStringLiteral("MOEDA_NACIONAL")).toDouble();
    }
    if ((f.moeda == 0 ? f.filtrarMoeda : f.converterPara) == 0)
        throw ToolError(QStringLiteral("ATENÇÃO! Moeda não informado corretamente!"));

    f.codigoRepresentante = o.agente;
    f.codigoCliente = o.cliente;
    f.sequencialPedido = o.pedido;
    f.codigoProduto = o.produto;
    f.sequencialRegiaoVenda = o.regiao;
    f.categoriaPedido = o.categoria;
    if (o.tipoCliente && *o.tipoCliente != 0) {
        const Variant seq = BuscaCampo(QStringLiteral("KORVA_FIN.TIPO_CLIENTE"), QStringLiteral("SEQUENCIAL_TIPO_CLIENTE"),
                                       QStringLiteral("CODIGO_TIPO_CLIENTE"), QString(), Variant::fromDouble(*o.tipoCliente));
        if (seq.isNull())
            throw ToolError(QStringLiteral("Tipo de Cliente não Encontrado!"));
        f.vSequencialTipoCliente = seq.toDouble();
    }
    f.cnpjMatriz = o.matriz && *o.matriz != 0 ? cnpjDaMatriz(db, *o.matriz) : o.cnpjMatriz;
    f.vendas = o.vendas;
    f.quebraMotivoDevolucao = o.quebraMotivo;
    f.exibirTabelaPreco = o.exibirTabelaPreco;
    return f;
}

// Opens the query for the options; false when the run was refused (its
// message already told).
bool openQuery(korva::Database& db, korva::Query& query, const QueryToolOptions& o)
{
    query.setSql(korva::sqlOf(o.query));
    if (o.query == QLatin1String("Q_Empresa")) {
        query.paramByName(QStringLiteral("codigo_empresa")).setAsString(o.codigoEmpresa);
        query.open();
        return true;
    }
    if (o.query == QLatin1String("Q_TabelaPreco")) {
        query.paramByName(QStringLiteral("Numero_Tabela")).setAsString(o.numeroTabela);
        query.open();
        return true;
    }
    if (o.query == QLatin1String("Q_PermissaoUsuario")) {
        query.open();
        return true;
    }

    korva::ReportFilters f = filtros(db, o);
    korva::Query qEmpresa(db);
    korva::Query qTabelaPreco(db);
    korva::KeyListFlags listas;
    bool recusada = false;
    const korva::KeyListWarning aviso = [&recusada](korva::KeyListFailure falha, const QString& mensagem) {
        if (falha == korva::KeyListFailure::InvalidProductLine) {
            std::fprintf(stderr, "korva_query: aviso: %s\n", mensagem.toLocal8Bit().constData());
        } else {
            fail(mensagem);
            recusada = true;
        }
    };
    if (!korva::buildKeyLists(qEmpresa, qTabelaPreco, {o.empresas, o.linhas, o.tabelas}, listas, aviso) || recusada)
        return false;
    f.Empresa = listas.Empresa;
    f.vFiltraLinhaProduto = listas.vFiltraLinhaProduto;
    f.TabelaPreco = listas.TabelaPreco;

    if (o.query == QLatin1String("Q_Total")) {
        // As the detailed layout's summary: the sales totals of Q_Relatorio's
        // last row (NULL when it has none).
        korva::Query qRelatorio(db);
        qRelatorio.setSql(korva::sqlOf(QStringLiteral("Q_Relatorio")));
        korva::AbrirConsulta(qRelatorio, f);
        qRelatorio.last();
        korva::openTotals(query, f, qRelatorio);
    } else {
        korva::AbrirConsulta(query, f);
    }
    return true;
}

int run(const QueryToolOptions& o)
{
    const korva::Connection conn = korva::Connection::open(o.conninfo.isEmpty() ? demoConninfo() : o.conninfo);
    korva::Database db(QStringLiteral("Data_Base"));
    db.attach(conn.get());
    korva::prepareSession(db, {std::nullopt, o.empresaAtual});
    korva::Query query(db);
    if (!openQuery(db, query, o))
        return 1;
    if (!writeCsv(query, stdout))
        return fail(QStringLiteral("não foi possível escrever a saída"));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QueryToolOptions options;
    if (QString error; !parseQueryToolOptions(app.arguments(), options, error))
        return fail(error);
    if (options.help) {
        std::fputs(queryToolUsage().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (options.printSql) {
        const QByteArray sql = korva::sqlOf(options.query).join(QLatin1Char('\n')).toUtf8() + '\n';
        return std::fputs(sql.constData(), stdout) < 0 || std::fflush(stdout) != 0 ? 1 : 0;
    }
    try {
        return run(options);
    } catch (const std::exception& e) {
        return fail(QString::fromUtf8(e.what()));
    }
}
