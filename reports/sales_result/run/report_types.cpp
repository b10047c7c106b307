#include "reports/sales_result/run/report_types.h"

#include <stdexcept>
#include <string>

namespace korva {

namespace {

constexpr QLatin1String kVendas("Consultando vendas...");
constexpr QStringView kDevolucoes(u"Consultando devoluções...");
constexpr QLatin1String kResumo("Consultando resumo do faturamento...");

} // namespace

const std::vector<ReportTypeEntry>& reportTypes()
{
    static const std::vector<ReportTypeEntry> types{
        {ReportType::Analitico,
         QStringLiteral("Analítico"),
         {QStringLiteral("Q_Relatorio"), QString(kVendas)},
         {{QStringLiteral("Q_DevolucoesPorData"), kDevolucoes.toString()}},
         QStringLiteral("PPR_ResultadoVenda"),
         {QStringLiteral("Q_Devolucoes"), kDevolucoes.toString()},
         QStringLiteral("ppReportDevAnalitico"),
         {QStringLiteral("Q_Total")}},
        {ReportType::Sintetico,
         QStringLiteral("Sintético"),
         {QStringLiteral("Q_RelatorioSintetico"), QString(kVendas)},
         {{QStringLiteral("Q_ResumoFaturamento"), QString(kResumo)}},
         QStringLiteral("PPR_ResultadoVendaSintetico"),
         {QStringLiteral("Q_DevolucaoSintetico"), kDevolucoes.toString()},
         QStringLiteral("ppReportDevSintetico"),
         {QStringLiteral("Q_DevolucaoSintetico")}},
        {ReportType::SinteticoCliente,
         QStringLiteral("Sintético por Cliente"),
         {QStringLiteral("Q_RelatorioSinteticoCliente"), QString(kVendas)},
         {},
         QStringLiteral("PPR_ResultadoVendaSinteticoCliente"),
         {QStringLiteral("Q_DevolucaoSinteticoCliente"), kDevolucoes.toString()},
         QStringLiteral("ppReportDevSinteticoCliente"),
         {QStringLiteral("Q_DevolucaoSinteticoCliente")}},
        {ReportType::SomenteResumo,
         QStringLiteral("Somente Resumo"),
         {QStringLiteral("Q_RelatorioSomenteResumo"), QString(kResumo)},
         {},
         QStringLiteral("PPR_ResultadoVendaResumo"),
         {},
         QString(),
         {}},
    };
    return types;
}

const ReportTypeEntry& reportType(int index)
{
    const auto& types = reportTypes();
    if (index < 0 || index >= static_cast<int>(types.size()))
        throw std::out_of_range("tipo de relatório desconhecido: " + std::to_string(index));
    return types[static_cast<std::size_t>(index)];
}

} // namespace korva
