/*
 * Holds the fixed table that tells a run what to open, what to show as progress and which layout
 * to print for each report type. A run picks its entry by the index of the option chosen in the
 * window, opens the sales query and, depending on its rows, goes on to the accompanying queries or
 * to the returns. Adding a type means extending the enum and the table together, in the same
 * order.
 */
#include "reports/sales_result/run/report_types.h"

#include <stdexcept>
#include <string>

namespace korva {

namespace {

constexpr QLatin1String kVendas("Consultando vendas...");
// Wide text because of the ç and õ: QLatin1String takes each byte as one character, which would
// garble them in a UTF-8 source.
constexpr QStringView kDevolucoes(u"Consultando devoluções...");
constexpr QLatin1String kResumo("Consultando resumo do faturamento...");

} // namespace

const std::vector<ReportTypeEntry>& reportTypes()
{
    // The position of an entry must equal its ReportType value, since reportType indexes the
    // vector directly: index 2 has to be SinteticoCliente. An entry's returns query and
    // returnsLayout go together: SomenteResumo leaves both empty and so has no fallback. The table
    // is built once, so references to its entries stay valid.
    static const std::vector<ReportTypeEntry> types{
        {.type = ReportType::Analitico,
         .caption = QStringLiteral("Analítico"),
         .sales = {.query = QStringLiteral("Q_Relatorio"), .step = QString(kVendas)},
         .with = {{.query = QStringLiteral("Q_DevolucoesPorData"), .step = kDevolucoes.toString()}},
         .layout = LayoutName::PPR_ResultadoVenda,
         .returns = {.query = QStringLiteral("Q_Devolucoes"), .step = kDevolucoes.toString()},
         .returnsLayout = LayoutName::ppReportDevAnalitico},
        {.type = ReportType::Sintetico,
         .caption = QStringLiteral("Sintético"),
         .sales = {.query = QStringLiteral("Q_RelatorioSintetico"), .step = QString(kVendas)},
         .with = {{.query = QStringLiteral("Q_ResumoFaturamento"), .step = QString(kResumo)}},
         .layout = LayoutName::PPR_ResultadoVendaSintetico,
         .returns = {.query = QStringLiteral("Q_DevolucaoSintetico"), .step = kDevolucoes.toString()},
         .returnsLayout = LayoutName::ppReportDevSintetico},
        {.type = ReportType::SinteticoCliente,
         .caption = QStringLiteral("Sintético por Cliente"),
         .sales = {.query = QStringLiteral("Q_RelatorioSinteticoCliente"), .step = QString(kVendas)},
         .with = {},
         .layout = LayoutName::PPR_ResultadoVendaSinteticoCliente,
         .returns = {.query = QStringLiteral("Q_DevolucaoSinteticoCliente"), .step = kDevolucoes.toString()},
         .returnsLayout = LayoutName::ppReportDevSinteticoCliente},
        {.type = ReportType::SomenteResumo,
         .caption = QStringLiteral("Somente Resumo"),
         .sales = {.query = QStringLiteral("Q_RelatorioSomenteResumo"), .step = QString(kResumo)},
         .with = {},
         .layout = LayoutName::PPR_ResultadoVendaResumo,
         .returns = {},
         .returnsLayout = std::nullopt},
    };
    return types;
}

QString layoutName(LayoutName name)
{
    // There is no default case, so a compiler that warns about unhandled enum values can point out
    // a layout added without a name.
    switch (name) {
    case LayoutName::PPR_ResultadoVenda: return QStringLiteral("PPR_ResultadoVenda");
    case LayoutName::PPR_ResultadoVendaSintetico: return QStringLiteral("PPR_ResultadoVendaSintetico");
    case LayoutName::PPR_ResultadoVendaSinteticoCliente: return QStringLiteral("PPR_ResultadoVendaSinteticoCliente");
    case LayoutName::PPR_ResultadoVendaResumo: return QStringLiteral("PPR_ResultadoVendaResumo");
    case LayoutName::ppReportDevAnalitico: return QStringLiteral("ppReportDevAnalitico");
    case LayoutName::ppReportDevSintetico: return QStringLiteral("ppReportDevSintetico");
    // Leaves the switch for the final return, which gives the function a result on every path.
    case LayoutName::ppReportDevSinteticoCliente: break;
    }
    return QStringLiteral("ppReportDevSinteticoCliente");
}

const ReportTypeEntry& reportType(int index)
{
    const auto& types = reportTypes();
    // The negative test has to come before the cast below, where -1 would turn into a huge
    // unsigned index. With four types, 0 to 3 pass.
    if (index < 0 || index >= static_cast<int>(types.size()))
        throw std::out_of_range("tipo de relatório desconhecido: " + std::to_string(index));
    return types[static_cast<std::size_t>(index)];
}

} // namespace korva
