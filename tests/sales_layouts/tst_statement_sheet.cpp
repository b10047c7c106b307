// The statement's sheet on the June fixture, made from the layout the pages
// print: a date with returns carries its returns block between its totals
// and its net line, in page order, and the sheet read back by a reader of
// its own (openpyxl) has the figures of the same layout's PDF.
#include "tests/sales_layouts/layout_test.h"

#include "export/report_sheet.h"
#include "export/sheet_rows.h"
#include "report_engine/pdf_device.h"
#include "reports/sales_result/output/statement_output.h"
#include "tests/support/qt_print.h"
#include "tests/support/xlsx_reader.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>

using namespace korva;
using namespace korva::test;

namespace {

QString outputPath(const QString& name)
{
    QDir().mkpath(QString::fromStdString(outputDir()));
    return QString::fromStdString(outputDir()) + QStringLiteral("/sheet_") + name;
}

QString columnName(int index) // 0 -> "A"
{
    QString name;
    for (int n = index + 1; n > 0; n = (n - 1) / 26)
        name.prepend(QChar(u'A' + (n - 1) % 26));
    return name;
}

// The faults the reader finds in the sheet against the PDF; empty when none.
QString readBack(const QString& xlsx, const QString& pdf, int keyColumns)
{
    QProcess reader; // the system's interpreter, which has python3-openpyxl
    reader.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(SHEET_AGAINST_PDF), xlsx, pdf, QString::number(keyColumns)});
    if (!reader.waitForFinished(60000))
        return QStringLiteral("the reader did not finish");
    const QString output = QString::fromUtf8(reader.readAllStandardOutput() + reader.readAllStandardError());
    return reader.exitStatus() == QProcess::NormalExit && reader.exitCode() == 0 ? QString() : output + u'.';
}

} // namespace

TEST_F(LayoutTest, SheetCarriesEachDatesReturnsBlockAndNetLineInPageOrder)
{
    period("02/06/2026", "04/06/2026");
    printDetailed();
    StatementLayout& layout = *layouts_->find(QStringLiteral("PPR_ResultadoVenda"));
    const QString pdf = outputPath(QStringLiteral("detalhado.pdf"));
    const QString xlsx = outputPath(QStringLiteral("detalhado.xlsx"));
    report::exportPdf(layout.report(), pdf);
    saveStatementSheet(layout, xlsx);

    const XlsxFile file(xlsx);
    const auto cells = file.cells(0);
    auto text = [&cells](const QString& ref) { return cells.count(ref) ? cells.at(ref).value : QString(); };
    int row = 1;
    while (text(QStringLiteral("A%1").arg(row)) != QLatin1String("Total Data:") && row < 200)
        ++row;
    QStringList captions; // column A from the first date's totals to its net line
    for (; row < 200; ++row) {
        const QString caption = text(QStringLiteral("A%1").arg(row));
        if (!caption.isEmpty())
            captions << caption;
        if (caption == QStringLiteral("Total Líquido:"))
            break;
    }
    EXPECT_EQ(captions, (QStringList{"Total Data:", "Devoluções / Bonificações", "BONIFICACAO COMERCIAL", "BONIFICACAO",
                                     "Total Motivo Devolução:", "Total BONIFICACAO COMERCIAL:", "DEVOLUÇÃO", "AVARIA",
                                     "Total Motivo Devolução:", "QUEBRA DE PESO", "Total Motivo Devolução:",
                                     "Total DEVOLUÇÃO:", "Total Devoluções/Bonificações:", "Total Líquido:"}));

    // The net line of 02/06 carries its date and, under "Venda Bruta", the
    // date's sales less its returns as the page prints them (1.022,50).
    int heading = 1;
    while (text(QStringLiteral("A%1").arg(heading)) != QLatin1String("TOTAL") && heading < 40)
        ++heading;
    int gross = 0;
    while (text(columnName(gross) + QString::number(heading)) != QLatin1String("Venda Bruta") && gross < 30)
        ++gross;
    const QString net = QString::number(row);
    EXPECT_EQ(cells.at(QStringLiteral("B") + net).value,
              QString::number(QDate(1899, 12, 30).daysTo(QDate(2026, 6, 2))));
    EXPECT_EQ(cells.at(QStringLiteral("B") + net).numberFormat, QStringLiteral("dd/mm/yyyy"));
    const XlsxCell& netGross = cells.at(columnName(gross) + net);
    EXPECT_EQ(netGross.type, QString());
    EXPECT_EQ(netGross.value, QStringLiteral("1022.5"));
    EXPECT_EQ(netGross.numberFormat, QStringLiteral("#,##0.00;-#,##0.00"));

    EXPECT_EQ(readBack(xlsx, pdf, 3), QString());
}

// June and July by product, by client and the summary alone: each sheet
// read back against the pages of its layout.
TEST_F(LayoutTest, SheetOfEachSummarisedStatementIsItsPages)
{
    period("01/06/2026", "31/07/2026");
    for (const auto& [layoutName, firstQuery, keys] :
         {std::tuple{"PPR_ResultadoVendaSintetico", "Q_RelatorioSintetico", 0},
          std::tuple{"PPR_ResultadoVendaSinteticoCliente", "Q_RelatorioSinteticoCliente", 1},
          std::tuple{"PPR_ResultadoVendaResumo", "Q_RelatorioSomenteResumo", 0}}) {
        SCOPED_TRACE(layoutName);
        const QString name = QString::fromLatin1(layoutName);
        print(name, QString::fromLatin1(firstQuery));
        StatementLayout& layout = *layouts_->find(name);
        const QString pdf = outputPath(name + QStringLiteral(".pdf"));
        const QString xlsx = outputPath(name + QStringLiteral(".xlsx"));
        report::exportPdf(layout.report(), pdf);
        saveStatementSheet(layout, xlsx);
        EXPECT_EQ(readBack(xlsx, pdf, keys), QString());
    }
}

// A caller's rows (a page of its own after the statement) follow the
// statement's last total line, in their columns, a row may reach past the
// statement's columns, and the filter takes them in.
TEST_F(LayoutTest, SheetTakesTheCallersRowsAfterTheStatement)
{
    period("01/06/2026", "30/06/2026");
    print(QStringLiteral("PPR_ResultadoVendaResumo"), QStringLiteral("Q_RelatorioSomenteResumo"));
    StatementLayout& layout = *layouts_->find(QStringLiteral("PPR_ResultadoVendaResumo"));
    layout.fillHeader();
    // The statement's own sheet, the reconciliation's rows replaced by the test's.
    StatementSheet sheet = statementSheet(layout);
    SheetOptions& options = sheet.options;
    options.moreRows = [](SheetRows& rows) {
        rows.add(QStringLiteral("Conciliação"), {});
        rows.add(QStringLiteral("Diferença:"), {{3, SheetCell::ofNumber(0.01, QStringLiteral("#,##0.00"))},
                                                {40, SheetCell::ofText(QStringLiteral("além"))}});
    };
    const QString xlsx = outputPath(QStringLiteral("mais_linhas.xlsx"));
    saveReportSheet(layout.report(), kStatementSheet, xlsx, options);

    const auto cells = XlsxFile(xlsx).cells(0);
    int last = 0;
    for (const auto& [ref, cell] : cells)
        last = std::max(last, QString(ref).remove(QRegularExpression(QStringLiteral("^[A-Z]+"))).toInt());
    EXPECT_EQ(cells.at(QStringLiteral("A%1").arg(last)).value, QStringLiteral("Diferença:"));
    EXPECT_EQ(cells.at(QStringLiteral("D%1").arg(last)).value, QStringLiteral("0.01"));
    EXPECT_EQ(cells.at(columnName(40) + QString::number(last)).value, QStringLiteral("além"));
    EXPECT_EQ(cells.at(QStringLiteral("A%1").arg(last - 1)).value, QStringLiteral("Conciliação"));
    EXPECT_EQ(cells.at(QStringLiteral("A%1").arg(last - 2)).value, QStringLiteral("Total"))
        << "the product lines' sums, the statement's last line";
}
