// The returns of a whole period read date by date (Q_DevolucoesPorData and
// ReturnsByDate): the rows of each date are those of Q_Devolucoes opened for
// that date alone, column by column, under every kind of filter.
#include "tests/queries/report_query_test.h"

#include "data/helpers.h"
#include "reports/sales_result/queries/query_binding.h"
#include "reports/sales_result/queries/returns_by_date.h"

#include <functional>

namespace {

using korva::test::ReportQueryTest;
using korva::test::valor;
using Strings = std::vector<std::string>;

class DevolucoesPorData : public ReportQueryTest {
protected:
    // Every row of the period query on `date` against Q_Devolucoes opened for
    // that date alone: same count, column names, values and NULLs, in order.
    void expectSameAsTheDayAlone(korva::ReturnsByDate& porData, const korva::ReportFilters& f, const QDate& date)
    {
        SCOPED_TRACE(date.toString(QStringLiteral("dd/MM/yyyy")).toStdString());
        korva::Query& dia = korva::AbrirConsulta(diaSozinho(), f, date, date);
        const korva::ReturnsByDate::Rows rows = porData.rowsOf(date);
        ASSERT_EQ(rows.count, dia.recordCount());
        const korva::RowSet& periodo = porData.query().rows();
        ASSERT_EQ(porData.query().fieldNames(), dia.fieldNames());
        for (std::size_t r = 0; r < rows.count; ++r)
            for (int c = 0; c < dia.fieldCount(); ++c) {
                ASSERT_EQ(periodo.isNull(rows.first + r, c), dia.rows().isNull(r, c))
                    << "row " << r << " " << dia.fieldNames()[c].toStdString();
                EXPECT_EQ(periodo.value(rows.first + r, c), dia.rows().value(r, c))
                    << "row " << r << " " << dia.fieldNames()[c].toStdString();
            }
    }

    // Opens the period query and compares every date of the period; returns
    // the dates that have rows.
    std::vector<QDate> compareEveryDate(const korva::ReportFilters& f)
    {
        korva::ReturnsByDate porData(consulta("Q_DevolucoesPorData"));
        porData.open(f);
        std::vector<QDate> comLinhas;
        std::size_t linhas = 0;
        for (QDate d = f.dataInicial; d <= f.dataFinal; d = d.addDays(1)) {
            expectSameAsTheDayAlone(porData, f, d);
            if (!porData.rowsOf(d).empty())
                comLinhas.push_back(d);
            linhas += porData.rowsOf(d).count;
        }
        // No row lies outside the dates of the period.
        EXPECT_EQ(linhas, porData.query().recordCount());
        return comLinhas;
    }

    korva::Query& diaSozinho()
    {
        if (!dia_)
            dia_ = &consulta("Q_Devolucoes");
        return *dia_;
    }

    static QDate data(const char* ddmmyyyy)
    {
        return QDate::fromString(QLatin1String(ddmmyyyy), QStringLiteral("dd/MM/yyyy"));
    }

private:
    korva::Query* dia_ = nullptr;
};

struct Caso {
    const char* nome;
    std::function<void(korva::ReportFilters&)> ajuste;
};

// Filter sets that change the rows, their grouping, their figures or their
// captions; each is compared on every date of March, May and July.
const Caso kCasos[] = {
    {"reasons split, filtering the real", [](korva::ReportFilters&) {}},
    {"reasons merged", [](korva::ReportFilters& f) { f.quebraMotivoDevolucao = false; }},
    {"price tables listed", [](korva::ReportFilters& f) { f.exibirTabelaPreco = true; }},
    {"converted to dollars at a quote date",
     [](korva::ReportFilters& f) {
         f.moeda = 1;
         f.converterPara = 2;
         f.converterParaModo = 0;
         f.dataCotacao = QDate(2026, 3, 25);
     }},
    {"converted to reais at a typed rate",
     [](korva::ReportFilters& f) {
         f.moeda = 1;
         f.converterPara = 1;
         f.converterParaModo = 1;
         f.valorCotacao = 2.5;
     }},
    {"filtering the dollar", [](korva::ReportFilters& f) { f.filtrarMoeda = 2; }},
    {"region 1", [](korva::ReportFilters& f) { f.sequencialRegiaoVenda = 1; }},
    {"client 100 and its captions", [](korva::ReportFilters& f) { f.codigoCliente = 100; }},
    {"agent 2, sales and transfers",
     [](korva::ReportFilters& f) {
         f.codigoRepresentante = 2;
         f.vendas = 2;
     }},
};

TEST_F(DevolucoesPorData, everyDateEqualsItsListOfThatDateAloneUnderEveryFilter)
{
    for (const Caso& caso : kCasos)
        for (const auto& [de, ate] : {std::pair{"01/03/2026", "31/03/2026"}, std::pair{"01/05/2026", "31/05/2026"},
                                      std::pair{"01/07/2026", "31/07/2026"}}) {
            SCOPED_TRACE(std::string(caso.nome) + ", " + de + " to " + ate);
            auto f = periodo(de, ate);
            caso.ajuste(f);
            compareEveryDate(f);
        }
}

TEST_F(DevolucoesPorData, aCompanyListAndAProductLineListApplyAsInTheListOfADay)
{
    korva::ExcluiClausulaIn(2);
    korva::InsereClausulaIn(2, korva::Variant::fromInt(1));
    korva::ExcluiClausulaIn(5);
    korva::InsereClausulaIn(5, korva::Variant::fromInt(1)); // BOVINOS: PICANHA and ALCATRA
    auto f = periodo("01/03/2026", "31/07/2026");
    f.Empresa = 1;
    f.vFiltraLinhaProduto = 1;
    EXPECT_EQ(compareEveryDate(f), (std::vector<QDate>{data("16/03/2026"), data("01/07/2026"), data("02/07/2026"),
                                                       data("04/07/2026"), data("08/07/2026")}));
}

TEST_F(DevolucoesPorData, eachDateHasItsOwnRowsTotalsAndCaptions)
{
    const auto f = periodo("01/07/2026", "31/07/2026");
    // Returns on the 1st (both of its seconds), 2nd and 4th, bonus sales
    // only on the 8th, the last second of the month; none on the other days,
    // nor the first second of August.
    EXPECT_EQ(compareEveryDate(f), (std::vector<QDate>{data("01/07/2026"), data("02/07/2026"), data("04/07/2026"),
                                                       data("08/07/2026"), data("31/07/2026")}));

    korva::ReturnsByDate porData(consulta("Q_DevolucoesPorData"));
    porData.open(f);
    korva::Query& q = porData.query();
    // The 1st: the returns at 00:00:00 and 23:59:59 make one row, and the
    // totals are that day's (2 + 4 kg), not the month's.
    const auto primeiro = porData.rowsOf(data("01/07/2026"));
    ASSERT_EQ(primeiro.count, 1u);
    EXPECT_EQ(valor(q, primeiro.first, "PESO"), "6.000");
    EXPECT_EQ(valor(q, primeiro.first, "PESO_GERAL"), "6.000");
    EXPECT_EQ(valor(q, primeiro.first, "P_DATA_INICIAL"), "2026-07-01 00:00:00");
    EXPECT_EQ(valor(q, primeiro.first, "P_DATA_FINAL"), "2026-07-01 00:00:00");
    // The 2nd: a bonus sale and two returns under two reasons, 2 + 5 + 1 kg.
    const auto segundo = porData.rowsOf(data("02/07/2026"));
    ASSERT_EQ(segundo.count, 3u);
    Strings tipos;
    for (std::size_t r = segundo.first; r < segundo.first + segundo.count; ++r)
        tipos.push_back(valor(q, r, "MOTIVO_DEVOLUCAO_BO"));
    EXPECT_EQ(tipos, (Strings{"BONIFICACAO", "AVARIA", "QUEBRA DE PESO"}));
    EXPECT_EQ(valor(q, segundo.first, "PESO_GERAL"), "8.000");
    EXPECT_EQ(valor(q, segundo.first, "P_DATA_FINAL"), "2026-07-02 00:00:00");

    // A date without rows, or outside the period opened, gives none and
    // leaves the cursor where it was.
    EXPECT_TRUE(porData.rowsOf(data("03/07/2026")).empty());
    EXPECT_TRUE(porData.rowsOf(data("01/08/2026")).empty());
    ASSERT_TRUE(porData.moveTo(data("04/07/2026")));
    EXPECT_EQ(q.recNo(), porData.rowsOf(data("04/07/2026")).first);
    EXPECT_FALSE(porData.moveTo(data("03/07/2026")));
    EXPECT_EQ(q.recNo(), porData.rowsOf(data("04/07/2026")).first);
}

TEST_F(DevolucoesPorData, aPeriodWithoutReturnsGivesNoRows)
{
    korva::ReturnsByDate porData(consulta("Q_DevolucoesPorData"));
    porData.open(periodo("09/07/2026", "30/07/2026"));
    EXPECT_EQ(porData.query().recordCount(), 0u);
    EXPECT_TRUE(porData.rowsOf(data("10/07/2026")).empty());
}

} // namespace
