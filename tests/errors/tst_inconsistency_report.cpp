// The printed list of accounting inconsistencies on the real database: where
// its texts and lines stand (millimetres from the paper's corner), the
// window's company and period in its header, a long description wrapping and
// pushing the next line down, page breaks and the PDF read back. (The
// window's Imprime through the print dialog is in tst_errors.)
#include "tests/support/ui_test_support.h"
#include "tests/report_engine/display_list_reader.h"
#include "tests/support/pdf_text.h"

#include "errors/inconsistency_report.h"
#include "errors/inconsistency_window.h"
#include "report_engine/pdf_device.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace korva;
using namespace korva::test;
using namespace korva::report;
using namespace korva::report::test;

namespace {

const char* kSetup = R"sql(
    INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'Frigorifico Uniao Ltda', 'SP');
)sql";

// Rounding to hundredths moves a value by up to 0.005, so the difference of two rounded positions
// can be off by 0.01; the rest leaves room for floating-point error.
constexpr double kTolerance = 0.011; // display lists keep hundredths of a millimetre
constexpr double kMargin = 6.35;
// Both heights count from the paper's edge: the body starts at 6.35 + 38.1 = 44.45 mm and the
// footer at 297 - 19.05 - 5.027 = 272.923 mm. Positions listed in the tests count from the margin,
// so kMargin is added or subtracted when the two meet.
constexpr double kBodyTop = kMargin + 38.1;
constexpr double kFooterTop = 297 - 19.05 - 5.027;

const QString kTitle = QStringLiteral("Relação Inconsistências Contabilização");
const QString kLongDescription = QStringLiteral(
    "Conta contábil de receita não informada para a operação fiscal 5101 do produto Picanha bovina maturada; "
    "o lançamento de ICMS ficou sem contrapartida e o lote contábil foi rejeitado pelo fechamento do período.");

bool near(double a, double b) { return std::abs(a - b) <= kTolerance; }

// The placement of `text` whose top is at `top` (mm on the paper).
std::optional<PlacedText> placedAt(const Document& doc, const QString& text, double top)
{
    // The same text can stand in several places: "1" is a company code in the detail lines and
    // also the page number. The height tells them apart; the first match is returned, or nullopt
    // when none stands there.
    for (PlacedText& t : find(doc, text))
        if (near(t.rect.top(), top))
            return t;
    return std::nullopt;
}

} // namespace

// The database is created once for the suite and the table is emptied before each test, so a test
// inserts the rows it needs and is not disturbed by what a failed one left behind.
class InconsistencyReportTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        db_ = std::make_unique<AttachedDatabase>("inconsistency_report", kSetup);
        // The date comes from the database server and not from the local clock, because that is
        // the day the window's period is expected to show.
        const QString today =
            QString::fromStdString(db_->host().scalar("select to_char(localtimestamp, 'DD/MM/YYYY')").value_or(""));
        period_ = today + QStringLiteral(" a ") + today;
    }
    static void TearDownTestSuite() { db_.reset(); }
    void SetUp() override { db_->host().exec("DELETE FROM korva_fis.inconsistencia_contabilizacao"); }
    void TearDown() override
    {
        // The tests build the window only as the source for the report and do not show it; this
        // catches a report that opens something on screen.
        EXPECT_TRUE(visibleTopLevels().isEmpty()) << visibleTopLevels().join(u' ').toStdString();
    }

    // The long line stands between two short ones on purpose: the first gives the normal position,
    // and the third shows how far the second has pushed it down.
    static void addRows()
    {
        db_->host().exec("INSERT INTO korva_fis.inconsistencia_contabilizacao "
                         "(codigo_empresa, data, chave, especie, documento, descricao_erro) VALUES "
                         "(1, '2026-03-02', 101, 'NF-e', 'DOC101', 'Conta contábil não informada'), "
                         "(12, '2026-03-03', 98765, 'Nota Fiscal de Devolução Complementar', 'DOC202', '" +
                         kLongDescription.toStdString() +
                         "'), "
                         "(1, '2026-03-04', 7, 'CT-e', 'DOC303', 'Centro de custo inativo')");
    }

    static std::unique_ptr<AttachedDatabase> db_;
    static QString period_;
};

std::unique_ptr<AttachedDatabase> InconsistencyReportTest::db_;
QString InconsistencyReportTest::period_;

TEST_F(InconsistencyReportTest, HeaderAndFooterStandWhereTheLayoutPutsThem)
{
    addRows();
    TF_ProcessarContabilizacaoInconsistencia window;
    InconsistencyReport list(window);
    // Fixes the issue date in the footer, so that the expected 02/05/2024 holds on whatever day
    // the test runs.
    list.Relatorio.setPrintDateTime(QDateTime(QDate(2024, 5, 2), QTime(8, 30)));
    const auto doc = list.Relatorio.generate();
    ASSERT_EQ(doc->pageCount(), 1);
    ASSERT_EQ(doc->pageSetup().width, 210.0);
    ASSERT_EQ(doc->pageSetup().height, 297.0);

    // left and top count from the margin. "Empresa:" at 0.794 and 20.638 therefore stands at 7.144
    // and 26.988 mm on the paper. The footer entries subtract kMargin because kFooterTop already
    // includes it.
    const struct {
        QString text;
        double left, top;
        double size;
        bool bold;
        Align align;
    } expected[] = {
        {kTitle, 99.748, 11.377, 14, true, Align::Right},
        {"Empresa:", 0.794, 20.638, 9, false, Align::Left},
        {"FRIGORIFICO UNIAO LTDA", 15.61, 20.638, 9, false, Align::Left},
        {"Período:", 2.117, 25.4, 9, false, Align::Left},
        {period_, 15.61, 25.4, 9, false, Align::Left},
        {"Empresa", 0.794, 33.338, 8, false, Align::Left},
        {"Data", 13.229, 33.338, 8, false, Align::Left},
        {"Chave", 40.217, 33.338, 8, false, Align::Left},
        {"Espécie", 49.477, 33.338, 8, false, Align::Left},
        {"Documento", 86.519, 33.338, 8, false, Align::Left},
        {"Descrição", 107.95, 33.338, 8, false, Align::Left},
        {"Korva - Sistemas Corporativos - RB", 0, kFooterTop - kMargin + 0.529, 9, false, Align::Left},
        {"Emissão:", 138.377, kFooterTop - kMargin + 0.529, 9, false, Align::Left},
        {"02/05/2024", 153.723, kFooterTop - kMargin + 0.529, 9, false, Align::Left},
        {"Pag.:", 178.859, kFooterTop - kMargin + 0.529, 9, false, Align::Left},
    };
    for (const auto& e : expected) {
        const auto placed = findOne(*doc, e.text);
        ASSERT_TRUE(placed) << qPrintable(e.text);
        ASSERT_TRUE(near(placed->rect.left(), kMargin + e.left)) << qPrintable(e.text);
        ASSERT_TRUE(near(placed->rect.top(), kMargin + e.top)) << qPrintable(e.text);
        ASSERT_EQ(placed->style.font.family, QStringLiteral("Arial"));
        ASSERT_EQ(placed->style.font.size, e.size);
        ASSERT_EQ(placed->style.font.bold, e.bold);
        ASSERT_TRUE(placed->style.align == e.align) << qPrintable(e.text);
    }
    ASSERT_TRUE(near(findOne(*doc, kTitle)->rect.width(), 97.102));
    ASSERT_TRUE(near(findOne(*doc, "FRIGORIFICO UNIAO LTDA")->rect.width(), 113.242));
    // The page number ends on the right margin.
    const auto page = placedAt(*doc, "1", kFooterTop + 0.529);
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->style.align == Align::Right);
    ASSERT_TRUE(near(page->rect.right(), 210 - kMargin));
    ASSERT_TRUE(near(page->rect.left(), kMargin + 194.998));

    QList<double> lineTops;
    for (const DisplayItem& line : itemsOfKind(*doc, 0, ItemKind::Line)) {
        const QRectF r = Page::rectMm(line);
        ASSERT_TRUE(near(r.left(), kMargin));
        ASSERT_TRUE(near(r.width(), 210 - 2 * kMargin));
        ASSERT_TRUE(near(r.height(), 0));
        lineTops << r.top() - kMargin;
    }
    // Must hold before the loop below, which reads four entries by index.
    ASSERT_EQ(lineTops.size(), 4);
    for (int i = 0; i < 4; ++i)
        QVERIFY2(near(lineTops[i], QList<double>{18.256, 32.808, 37.306, kFooterTop - kMargin}[i]),
                 qPrintable(QString::number(lineTops[i])));
}

TEST_F(InconsistencyReportTest, DetailLinesAndALongDescription)
{
    addRows();
    TF_ProcessarContabilizacaoInconsistencia window;
    InconsistencyReport list(window);
    const auto doc = list.Relatorio.generate();

    // Ordered by date: NF-e, the long one, CT-e.
    const struct {
        QString text;
        double left, width;
        Align align;
    } first[] = {
        {"1", 0.529, 11.113, Align::Right},      {"02/03/2026", 13.229, 16.933, Align::Left},
        {"101", 30.956, 17.463, Align::Right},   {"NF-e", 49.213, 35.983, Align::Left},
        {"DOC101", 86.519, 20.638, Align::Left}, {"Conta contábil não informada", 107.95, 85.461, Align::Left},
    };
    // Looked up by height, since "1" occurs again in the third line and in the footer.
    for (const auto& e : first) {
        const auto placed = placedAt(*doc, e.text, kBodyTop);
        ASSERT_TRUE(placed) << qPrintable(e.text);
        ASSERT_TRUE(near(placed->rect.left(), kMargin + e.left)) << qPrintable(e.text);
        ASSERT_TRUE(near(placed->rect.width(), e.width)) << qPrintable(e.text);
        ASSERT_EQ(placed->style.font.size, 8.0);
        ASSERT_TRUE(placed->style.align == e.align) << qPrintable(e.text);
    }

    const auto second = findOne(*doc, "98765");
    ASSERT_TRUE(second);
    ASSERT_TRUE(near(second->rect.top(), kBodyTop + 3.704));
    std::vector<PlacedText> description;
    // Collects the pieces of the wrapped description by their column and by standing no higher
    // than the second line, which leaves out the first line's text. The third line's description
    // shares the column, so it is excluded by its text.
    for (const PlacedText& t : placedTexts(*doc))
        if (near(t.rect.left(), kMargin + 107.95) && t.rect.top() >= second->rect.top() - kTolerance &&
            t.text != "Centro de custo inativo")
            description.push_back(t);
    ASSERT_TRUE(description.size() >= 3) << "the description wraps onto several lines";
    QStringList lines;
    for (std::size_t i = 0; i < description.size(); ++i) {
        lines << description[i].text;
        ASSERT_TRUE(near(description[i].rect.width(), 85.461));
        if (i > 0) {
            ASSERT_TRUE(near(description[i].rect.top(), description[i - 1].rect.bottom()));
        }
    }
    // Wrapping may drop only the space at each break: joining the pieces with single spaces has to
    // give back the whole description, with no word lost, repeated or split.
    ASSERT_EQ(lines.join(u' '), kLongDescription);
    // The line stretched: the next one starts below its last line.
    const auto third = findOne(*doc, "CT-e");
    ASSERT_TRUE(third);
    ASSERT_TRUE(near(third->rect.top(), description.back().rect.bottom()));
    // An unstretched line is 3.704 mm high, so a third line more than 3 mm below that position
    // proves the stretch independently of the measured description.
    ASSERT_TRUE(third->rect.top() > second->rect.top() + 3.704 + 3);
    // A long kind keeps to one line of its column.
    ASSERT_TRUE(placedAt(*doc, "Nota Fiscal de Devolução", second->rect.top()));
    // Unlike the description, the kind does not wrap: the word that does not fit its column is
    // left out instead of making the line higher.
    ASSERT_TRUE(find(*doc, "Complementar").empty());
}

TEST_F(InconsistencyReportTest, LongListRunsOnTheNextPage)
{
    // One minute between rows gives each a different time, so ordering by date keeps Item 1 to
    // Item 70 in sequence and the item at the page break can be predicted.
    db_->host().exec("INSERT INTO korva_fis.inconsistencia_contabilizacao "
                     "SELECT 1, timestamp '2026-03-01' + i * interval '1 minute', i, 'NF-e', 'DOC' || i, "
                     "'Item ' || i FROM generate_series(1, 70) i");
    TF_ProcessarContabilizacaoInconsistencia window;
    InconsistencyReport list(window);
    const auto doc = list.Relatorio.generate();
    ASSERT_EQ(doc->pageCount(), 2);
    const auto companies = find(*doc, "FRIGORIFICO UNIAO LTDA");
    ASSERT_EQ(companies.size(), std::size_t(2));
    ASSERT_EQ(companies[1].page, 2);
    // The key of the second row is also printed as "2", so the page number is recognised by its
    // page and by ending on the right margin.
    const auto page2 = find(*doc, "2");
    ASSERT_TRUE(std::any_of(page2.begin(), page2.end(),
                            [](const PlacedText& t) { return t.page == 2 && near(t.rect.right(), 210 - kMargin); }));
    // The page ends above the footer; page 2 goes on under its header.
    const int perPage = int((kFooterTop - kBodyTop) / 3.704);
    // The body is 272.923 - 44.45 = 228.473 mm high, room for 61 whole lines of 3.704 mm. Item 62
    // must therefore open page 2, at the same height as the first line of page 1.
    const auto next = findOne(*doc, QStringLiteral("Item %1").arg(perPage + 1));
    ASSERT_TRUE(next);
    ASSERT_EQ(next->page, 2);
    ASSERT_TRUE(near(next->rect.top(), kBodyTop));
}

TEST_F(InconsistencyReportTest, PdfLeftInTheBuildTree)
{
    addRows();
    TF_ProcessarContabilizacaoInconsistencia window;
    InconsistencyReport list(window);
    const QString path = QDir(QString::fromStdString(outputDir())).filePath(QStringLiteral("inconsistencias.pdf"));
    exportPdf(list.Relatorio, path);
    // Collapses line breaks and runs of spaces from the extraction, so that a label and its value,
    // two separate texts in the layout, can be looked for as one phrase such as "Pag.: 1".
    const QString text = pdfText(path).simplified();
    for (const QString& expected :
         {kTitle, QStringLiteral("Empresa: FRIGORIFICO UNIAO LTDA"), QStringLiteral("Período: ") + period_,
          QStringLiteral("DOC101"), QStringLiteral("Korva - Sistemas Corporativos - RB"), QStringLiteral("Pag.: 1")})
        ASSERT_TRUE(text.contains(expected)) << qPrintable(expected + QStringLiteral(" in ") + text);
}
