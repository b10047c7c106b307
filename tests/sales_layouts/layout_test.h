#pragma once
// Ground of the layout tests: one database for the program with the masters
// and March sales of tests/queries/fixtures/vendas.sql, the June, July and
// August sales of fixtures/junho.sql, julho.sql and agosto.sql, the September
// ones of tests/queries/fixtures/setembro.sql, the November ones at a large
// group's sizes of fixtures/novembro.sql, the window's queries made by
// name as the window makes them, the print state of a run, and the
// statement's layouts on them.

#include "data/database.h"
#include "data/query.h"
#include "report_engine/display_list.h"
#include "reports/sales_result/layouts/statement_layouts.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace korva::test {

const TestDatabase& layoutDatabase();

class LayoutTest : public ::testing::Test {
protected:
    LayoutTest() : LayoutTest(layoutDatabase()) {}
    // The same on another database (with the host objects and its own data).
    explicit LayoutTest(const TestDatabase& database);
    ~LayoutTest() override;

    // A run over the period (dd/mm/yyyy): cost warehouse 1, "Somente Vendas",
    // reasons split, filtering by the real (currency 1, "REAL").
    void period(const char* from, const char* to);
    // The window's query of that name, made with its SQL on first use.
    Query& query(const QString& name);
    // The run's printing end for a layout on its first query: that query
    // and the companions the run's table opens with it for the filters, the
    // captions and the currency column written into every layout, the pages
    // generated (printed on 30/06/2026 08:15).
    std::shared_ptr<report::Document> print(const QString& layout, const QString& firstQuery);
    std::shared_ptr<report::Document> printDetailed()
    {
        return print(QStringLiteral("PPR_ResultadoVenda"), QStringLiteral("Q_Relatorio"));
    }

    Connection conn_;
    Database db_{QStringLiteral("Data_Base")};
    StatementPrint print_;
    int logoReads_ = 0;
    std::map<QString, std::unique_ptr<Query>> queries_;
    std::unique_ptr<StatementLayouts> layouts_;
};

// Positions below are in paper millimetres, the layouts' design values plus
// the 6.35 mm margin.
constexpr double kMargin = 6.35;
// How far a placement may stand from its design value.
constexpr double kTolerance = 0.011;

struct Spot {
    int page;
    QRectF rect;
    QString text;
    report::Style style;
};
// Every text of the document, page after page, in drawing order.
std::vector<Spot> spots(const report::Document& document);
// Every placement of `text`.
std::vector<Spot> spotsOf(const report::Document& document, const QString& text);
// The texts printed on the line of the n-th (0-based) placement of
// `caption` (tops within half a millimetre), left to right, the caption
// left out.
QStringList lineOf(const report::Document& document, const QString& caption, std::size_t n = 0);
// The texts of `page` (1-based) whose tops are at `top` mm (within half a
// millimetre), left to right.
QStringList textsOnLine(const report::Document& document, int page, double top);
// The markers that do not appear in this order among the texts (empty: all do).
QStringList notInOrder(const report::Document& document, const QStringList& markers);
// The n-th (0-based) placement of `text`; page 0 when there is none.
Spot spotOf(const report::Document& document, const QString& text, std::size_t n = 0);
// Its top, -1 when there is none.
double topOf(const report::Document& document, const QString& text, std::size_t n = 0);
// "a | b | c", for comparing lines of a page.
QString joined(const QStringList& texts);

// The seven layouts, each with the query it prints.
struct PrintedLayout {
    const char* layout;
    const char* source;
};
inline constexpr PrintedLayout kPrintedLayouts[] = {
    {"PPR_ResultadoVenda", "Q_Relatorio"},
    {"PPR_ResultadoVendaSintetico", "Q_RelatorioSintetico"},
    {"PPR_ResultadoVendaSinteticoCliente", "Q_RelatorioSinteticoCliente"},
    {"PPR_ResultadoVendaResumo", "Q_RelatorioSomenteResumo"},
    {"ppReportDevAnalitico", "Q_Devolucoes"},
    {"ppReportDevSintetico", "Q_DevolucaoSintetico"},
    {"ppReportDevSinteticoCliente", "Q_DevolucaoSinteticoCliente"},
};

} // namespace korva::test
