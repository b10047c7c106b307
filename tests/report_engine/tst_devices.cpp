// The devices: a PDF whose text pdftotext reads back, a PNG of a page, the
// printer path (QPrinter writing PDF) with the print dialog replaced.
#include "display_list_reader.h"

#include "report_engine/font_check.h"
#include "report_engine/generation.h"
#include "report_engine/image_device.h"
#include "report_engine/pdf_device.h"
#include "report_engine/printer_device.h"
#include "report_engine/report.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>

#include <functional>

using namespace korva::report;
using namespace korva::report::test;

namespace {

// Sends one sample statement through the PDF, PNG and printer devices and checks the files they
// leave. The fixture fills a two-pass landscape report, and the tests read its output back with
// pdftotext and pdfinfo, by sampling pixels, or through compareWithQt, which yields differing
// pixels and words for each page. pageCopy rebuilds a single page with a chosen change, to prove
// that this comparison notices faults. The failure tests make generation, fonts, paths or the
// progress callback fail and then check what is left on disk. Output names are fixed, so tests
// that depend on a file's absence remove it first.
QString outputPath(const QString& name)
{
    return QDir(QString::fromStdString(korva::test::outputDir())).filePath(name);
}

// pdftotext -layout of some pages of a file.
QString pdfText(const QString& path, int first = 0, int last = 0)
{
    // With the default first = 0 no range is passed and the whole file is read. A caller that
    // gives first must give last too, since both are passed on together.
    QStringList args{"-layout"};
    if (first > 0)
        args << "-f" << QString::number(first) << "-l" << QString::number(last);
    args << path << "-";
    QProcess process;
    process.start("pdftotext", args);
    // EXPECT rather than ASSERT, because the fatal form returns without a value and cannot be used
    // in a function that returns a QString.
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pdfPages(const QString& path)
{
    QProcess process;
    process.start("pdfinfo", {path});
    process.waitForFinished(30000);
    // The label "Pages:" is six characters long, so mid(6) leaves only the padded number.
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    // No page line was found, for instance because the file is missing. As -1 equals no real page
    // count, the callers' comparisons fail.
    return -1;
}

// A small statement: landscape, a header with a title, amounts by agent.
class DeviceTest : public ::testing::Test {
protected:
    DeviceTest() : source({"AGENTE", "PRODUTO", "VALOR"})
    {
        // Rows 1 to 60 belong to agent 7 and 61 to 120 to agent 8. They stay in agent order
        // because the group breaks whenever the field changes. Row 1 is worth 1000.25 and row 120
        // is worth 120000.25.
        for (int i = 1; i <= 120; ++i)
            source.addRow({Value::integer(i <= 60 ? 7 : 8), Value::string(QStringLiteral("Picanha %1").arg(i)),
                           Value::decimal(QStringLiteral("%1.25").arg(i * 1000))});
        report.setDataSource(&source);
        // The page footer prints "Página n de m", and the total m is known only after a first pass
        // has counted the pages.
        report.setPasses(2);
        // A fixed print time makes the footer text predictable: the PDF test looks for "02/05/2024
        // 08:30".
        report.setPrintDateTime(QDateTime(QDate(2024, 5, 2), QTime(8, 30)));
        report.pageHeader().setHeight(12);
        report.pageHeader().addLabel({100, 2, 180, 8}, "Demonstrativo de Resultado de Venda", Font::arial(16).bolded(),
                                     Align::Right);
        // 284.3 mm is the full printable width: 297 mm of landscape A4 less a 6.35 mm margin on
        // each side.
        report.pageHeader().addHorizontalLine(0, 11, 284.3);
        Group& agent = report.addGroup("AGENTE");
        agent.header().setHeight(6);
        agent.header().addBox({0, 0, 284.3, 4.8}, QColor("#E6E6E6"));
        agent.header().addLabel({8.5, 0.5, 12, 4}, "Agente:", Font::arial(8).bolded());
        agent.header().addField({21.4, 0.5, 11.1, 4}, "AGENTE", Font::arial(8).bolded(), Align::Center, "000000");
        report.detail().setHeight(3.7);
        report.detail().addField({10.6, 0, 30.7, 3.7}, "PRODUTO", Font::arial(7));
        report.detail().addField({110.6, 0, 30, 3.7}, "VALOR", Font::arial(7), Align::Right, "#,0.00;-#,0.00");
        agent.footer().setHeight(5);
        agent.footer().addLabel({60, 0.5, 45, 4}, "Total Agente:", Font::arial(7).bolded(), Align::Right);
        agent.footer().addCalc({110.6, 0.5, 30, 4}, Aggregate::Sum, "VALOR", Font::arial(7), Align::Right,
                               "#,0.00;-#,0.00");
        report.pageFooter().setHeight(5.8);
        report.pageFooter().addSystem({187.1, 0.5, 40, 4}, SystemValue::PrintDateTime, Font::arial(8));
        report.pageFooter().addSystem({220, 0.5, 60, 4}, SystemValue::PageOfPages, Font::arial(8), Align::Right);
    }

    MemoryDataSource source;
    Report report;
};

TEST_F(DeviceTest, PdfHoldsTheFormattedTextsOfEveryPage)
{
    const QString path = outputPath("devices_statement.pdf");
    QFile::remove(path);
    int progress = 0;
    // The callback overwrites the number each time, so progress ends as the last page reported and
    // can be compared with the page count.
    exportPdf(report, path, [&](int page) { progress = page; });
    const auto info = korva::test::pdfInfo(path);
    EXPECT_EQ(info.value("Title"), QString()); // none given, none written

    // The expected count comes from a separate generation of the same report, so the check does
    // not depend on the exported file.
    const int pages = report.generate()->pageCount();
    ASSERT_GE(pages, 2);
    EXPECT_EQ(pdfPages(path), pages);
    EXPECT_EQ(progress, pages);
    const QString first = pdfText(path, 1, 1);
    EXPECT_TRUE(first.contains("Demonstrativo de Resultado de Venda")) << first.toStdString();
    EXPECT_TRUE(first.contains("Agente:")) << first.toStdString();
    EXPECT_TRUE(first.contains("000007"));
    // The trailing space keeps "Picanha 1" from being satisfied by "Picanha 10" and the like.
    EXPECT_TRUE(first.contains("Picanha 1 "));
    EXPECT_TRUE(first.contains("1.000,25"));
    EXPECT_TRUE(first.contains("02/05/2024 08:30"));
    EXPECT_TRUE(first.contains(QStringLiteral("Página 1 de %1").arg(pages))) << first.toStdString();
    const QString all = pdfText(path);
    // Sum of 1000.25 .. 60000.25 for agent 7: 1,830,015.00.
    EXPECT_TRUE(all.contains("Total Agente:"));
    // 1000 * (1 + ... + 60) is 1,830,000, and sixty times 0.25 adds 15.
    EXPECT_TRUE(all.contains("1.830.015,00")) << all.toStdString();
    EXPECT_TRUE(all.contains("120.000,25"));
}

// Page `index` of `document` alone in a document of its own, each item
// passed through `change` first (false drops it).
using ItemChange = std::function<bool(DisplayItem&, QString&, Style&)>;
std::shared_ptr<Document> pageCopy(const Document& document, int index, const ItemChange& change)
{
    auto copy = std::make_shared<Document>(document.pageSetup());
    const auto page = document.page(index);
    Page out(page->number());
    // The item, its text and its style are all copies, so a change never reaches the source
    // document and the same document can serve one fault after another.
    for (DisplayItem item : page->items()) {
        QString text = page->text(item);
        Style style = document.style(item.style);
        if (!change(item, text, style))
            continue;
        const QRectF r = Page::rectMm(item);
        // Style numbers belong to the document that issued them, so the changed style is
        // registered in the copy and its new number used. Images are carried over in the same way
        // below. The rectangle is taken after the change, so a moved item lands in its new place.
        const std::uint16_t s = copy->styleIndex(style);
        switch (item.kind) {
        case ItemKind::Text: out.addText(r, text, s); break;
        case ItemKind::Line: out.addLine(r.topLeft(), r.bottomRight(), s); break;
        case ItemKind::Box: out.addBox(r, s); break;
        case ItemKind::Image: out.addImage(r, copy->imageIndex(document.image(item.payload))); break;
        case ItemKind::CheckBox: out.addCheckBox(r, item.checked, s); break;
        }
    }
    copy->appendPage(out);
    return copy;
}

// The reference page is rebuilt by pageCopy as well, so the two pages compared differ by the
// injected fault and not by the copying.
const ItemChange kUnchanged = [](DisplayItem&, QString&, Style&) { return true; };

// Must run before generate(). The grey of this box differs from the #E6E6E6 agent bar, so the
// fault table can drop or darken one of them without touching the other.
void addAccentedTexts(Report& report)
{
    report.pageHeader().addLabel({0, 2, 95, 4}, QStringLiteral("Devoluções / Bonificações – Año € ½"),
                                 Font::arial(8).bolded());
    report.pageHeader().addLabel({0, 6.5, 95, 4}, QStringLiteral("Período: 01/10/2026 a 31/10/2026 «Ñandú»"),
                                 Font::arial(7).italicized());
    report.pageHeader().addBox({150, 0.5, 30, 4}, QColor("#C0C0C0"), Pen{Qt::black, 0.5});
}

// The file draws what Qt draws: every page rendered at 100 dpi equals Qt's
// own PDF of the same pages (the print path) up to anti-aliasing, and its
// text reads back word for word, accents included.
TEST_F(DeviceTest, PdfPagesAreQtsPagesUpToAntiAliasing)
{
    addAccentedTexts(report);
    report.setDocumentInfo({QStringLiteral("Demonstrativo de Resultado de Venda"),
                            QStringLiteral("Período: 01/10/2026 a 31/10/2026"), QStringLiteral("João (Filial)")});
    auto doc = report.generate();
    // The same document is given on both sides, so any difference comes from how the two PDFs are
    // written and not from their content.
    const auto pages = korva::test::compareWithQt(*doc, *doc, outputPath("devices_equal"));
    ASSERT_EQ(int(pages.size()), doc->pageCount());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_LE(pages[i].pixels, korva::test::kAntiAliasingPixels);
        EXPECT_EQ(pages[i].words, pages[i].qtWords);
    }
    for (const char* word : {"Bonificações", "–", "Año", "€", "½", "Período:", "«Ñandú»"})
        EXPECT_TRUE(pages[0].words.contains(QString::fromUtf8(word))) << word;
    // compareWithQt was given the name without an extension, and the PDF it leaves there is read
    // back for its document information.
    const auto info = korva::test::pdfInfo(outputPath("devices_equal.pdf"));
    EXPECT_EQ(info.value("Title"), QStringLiteral("Demonstrativo de Resultado de Venda"));
    EXPECT_EQ(info.value("Subject"), QStringLiteral("Período: 01/10/2026 a 31/10/2026"));
    EXPECT_EQ(info.value("Author"), QStringLiteral("João (Filial)"));
    EXPECT_EQ(info.value("Pages").toInt(), doc->pageCount());
}

// The comparison lets anti-aliasing through and nothing else: each fault of
// drawing on the first page counts more pixels than the threshold allows,
// and each fault of text changes the words read back.
TEST_F(DeviceTest, PageComparisonSeesEveryFault)
{
    addAccentedTexts(report);
    auto doc = report.generate();
    auto textIs = [](const char* wanted, auto&& change) -> ItemChange {
        // Applies the change only to text items whose whole text equals the wanted one, and
        // returns true for every item so that nothing is dropped. Capturing the pointer by value
        // is enough because the callers pass string literals.
        return [=](DisplayItem& item, QString& text, Style& style) {
            if (item.kind == ItemKind::Text && text == QString::fromUtf8(wanted))
                change(item, text, style);
            return true;
        };
    };
    // Each row makes one fault. Positions are kept in hundredths of a millimetre, so adding 50 to
    // x or y moves an item by half a millimetre. The rows that return false for an item leave it
    // off the page.
    const struct {
        const char* fault;
        ItemChange change;
        bool inText; // seen in the words, not necessarily in the pixels
    } faults[] = {
        {"regular for bold", textIs("Agente:", [](DisplayItem&, QString&, Style& s) { s.font.bold = false; }), false},
        {"a point larger", textIs("Agente:", [](DisplayItem&, QString&, Style& s) { s.font.size += 1; }), false},
        {"half a millimetre right",
         textIs("Picanha 2", [](DisplayItem& i, QString&, Style&) { i.x = std::uint16_t(i.x + 50); }), false},
        {"half a millimetre down",
         textIs("3.000,25", [](DisplayItem& i, QString&, Style&) { i.y = std::uint16_t(i.y + 50); }), false},
        {"left for right alignment",
         textIs("4.000,25", [](DisplayItem&, QString&, Style& s) { s.align = Align::Left; }), false},
        {"a rule missing", [](DisplayItem& i, QString&, Style&) { return i.kind != ItemKind::Line; }, false},
        {"a box missing",
         [](DisplayItem& i, QString&, Style& s) { return i.kind != ItemKind::Box || s.fill != QColor("#C0C0C0"); },
         false},
        {"a darker bar",
         [](DisplayItem& i, QString&, Style& s) {
             if (i.kind == ItemKind::Box && s.fill == QColor("#E6E6E6"))
                 s.fill = QColor("#A0A0A0");
             return true;
         },
         false},
        {"a digit", textIs("1.000,25", [](DisplayItem&, QString& t, Style&) { t = QStringLiteral("1.000,28"); }), true},
        {"an accent",
         textIs("Devoluções / Bonificações – Año € ½",
                [](DisplayItem&, QString& t, Style&) { t = QStringLiteral("Devolucões / Bonificações – Año € ½"); }),
         true},
    };
    const auto page = pageCopy(*doc, 0, kUnchanged);
    for (const auto& f : faults) {
        SCOPED_TRACE(f.fault);
        // Only the second document carries the fault. Text faults are judged by the words, since
        // one changed digit or cedilla may alter too few pixels to pass the threshold.
        const auto pages = korva::test::compareWithQt(*page, *pageCopy(*doc, 0, f.change), outputPath("devices_fault"));
        ASSERT_EQ(pages.size(), 1u);
        if (f.inText)
            EXPECT_NE(pages[0].words, pages[0].qtWords);
        else
            EXPECT_GT(pages[0].pixels, korva::test::kAntiAliasingPixels);
    }
}

TEST_F(DeviceTest, PdfOfAnUnwritablePathFailsAndAFailedGenerationLeavesNoFile)
{
    EXPECT_THROW(exportPdf(report, "/nonexistent-folder/x.pdf"), std::runtime_error);

    const QString path = outputPath("devices_failed.pdf");
    QFile::remove(path);
    // The summary comes after the 120 detail lines, so the error strikes when pages have already
    // been laid out, and still no file may appear.
    report.summary().setBeforePrint([] { throw std::runtime_error("fonte fechada"); });
    EXPECT_THROW(exportPdf(report, path), std::runtime_error);
    EXPECT_FALSE(QFile::exists(path));
}

// Another face would print other widths than the engine measured: the file
// is refused with the face's name and nothing is left.
TEST_F(DeviceTest, PdfOfAFontThatIsNotInstalledFailsAndLeavesNoFile)
{
    report.pageHeader().addLabel({0, 2, 60, 4}, "Filial", Font{QStringLiteral("Fonte Inexistente Sans"), 8},
                                 Align::Right);
    const QString path = outputPath("devices_no_font.pdf");
    QFile::remove(path);
    // A try block instead of EXPECT_THROW, because the test also reads the face named by the
    // exception. ADD_FAILURE is reached only if the export succeeds.
    try {
        exportPdf(report, path);
        ADD_FAILURE() << "no error";
    } catch (const MissingFont& e) {
        EXPECT_EQ(e.face(), QStringLiteral("Fonte Inexistente Sans"));
    }
    EXPECT_FALSE(QFile::exists(path));
    // A part file would have a name that starts with a dot. Without QDir::Hidden the listing would
    // leave it out and the check would pass whether or not one remained.
    EXPECT_EQ(QDir(QFileInfo(path).path()).entryList({".devices_no_font.pdf.part*"}, QDir::Hidden | QDir::Files),
              QStringList());
}

TEST_F(DeviceTest, PngShowsThePageOnWhiteAtTheChosenResolution)
{
    auto doc = report.generate();
    const QString path = outputPath("devices_page1.png");
    writePng(*doc, 0, path, 100);
    QImage image(path);
    ASSERT_FALSE(image.isNull());
    // At 100 dpi, 297 mm comes to 1169.3 pixels and 210 mm to 826.8. The tolerance of one pixel
    // allows for rounding to whole pixels.
    EXPECT_NEAR(image.width(), 297 / 25.4 * 100, 1.0);
    EXPECT_NEAR(image.height(), 210 / 25.4 * 100, 1.0);
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::white));
    // The agent bar (#E6E6E6) starts below the 12 mm header at the margin.
    const double px = 100 / 25.4;
    // Samples the bar at half its 4.8 mm height and 150 mm from the margin, far right of the agent
    // texts, which end at 32.5 mm. This is pixel (615, 81).
    EXPECT_EQ(image.pixelColor(int((6.35 + 150) * px), int((6.35 + 12 + 2.4) * px)), QColor("#E6E6E6"));
    // Page indexes start at 0, so the page count itself is the first index out of range.
    EXPECT_THROW(writePng(*doc, doc->pageCount(), outputPath("none.png")), std::out_of_range);
}

TEST_F(DeviceTest, PrinterGetsTheRangeChosenInTheDialog)
{
    auto doc = report.generate();
    const QString path = outputPath("devices_printed.pdf");
    QFile::remove(path);
    int lastPageOffered = 0;
    // The replacement captures locals of this test by reference, so the dialog that was set before
    // is kept and put back at the end.
    auto previous = setPrintDialog([&](QPrinter& printer, int lastPage, QWidget*) {
        lastPageOffered = lastPage;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 2);
        return true;
    });
    EXPECT_TRUE(printWithDialog(*doc, nullptr));
    EXPECT_EQ(lastPageOffered, doc->pageCount());
    EXPECT_EQ(pdfPages(path), 1);
    // The one printed page keeps its number and the total of the whole document: choosing a range
    // does not renumber pages.
    EXPECT_TRUE(pdfText(path).contains(QStringLiteral("Página 2 de %1").arg(doc->pageCount())));

    // A dialog that returns false stands for the user cancelling: printWithDialog then returns
    // false too and no file is made. This call also covers the form that takes a report instead of
    // a finished document.
    setPrintDialog([](QPrinter&, int, QWidget*) { return false; });
    QFile::remove(path);
    EXPECT_FALSE(printWithDialog(report, nullptr));
    EXPECT_FALSE(QFile::exists(path));
    setPrintDialog(previous);
}

// The window prints with a progress window whose Cancelar throws from the
// progress callback: the run is aborted, the file printed before stays as
// it was, and a print that had no file before leaves none (nor a part file).
TEST_F(DeviceTest, PrintingReportsEachPageAndACancelledRunKeepsTheOldFile)
{
    const QString path = outputPath("devices_cancelled.pdf");
    QFile::remove(path);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    std::vector<int> pages;
    // A complete run first leaves the file that the cancelled run must not alter. The callback
    // also shows that numbering starts at 1 and that each printed page is reported once.
    printReport(report, printer, [&](int page) { pages.push_back(page); });
    ASSERT_GE(pages.size(), 2u);
    EXPECT_EQ(pages.front(), 1);
    EXPECT_EQ(pdfPages(path), int(pages.size()));
    QFile printed(path);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    const QByteArray before = printed.readAll();
    printed.close();

    // Throwing at page 2 rather than at page 1 cancels a run that is already under way.
    const auto cancelAtPage2 = [](int page) {
        if (page == 2)
            throw std::runtime_error("Cancelar");
    };
    EXPECT_THROW(printReport(report, printer, cancelAtPage2), std::runtime_error);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_EQ(printed.readAll(), before);
    printed.close();

    // The same cancellation again with no earlier file in place, so nothing may remain under the
    // final name or under a hidden temporary one.
    QFile::remove(path);
    EXPECT_THROW(printReport(report, printer, cancelAtPage2), std::runtime_error);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(QDir(outputPath({})).entryList({".devices_cancelled.pdf.*"}, QDir::Files | QDir::Hidden), QStringList());
}

// "Print to File" onto what is not a regular file is refused and leaves it.
TEST_F(DeviceTest, PrintToAFileThatIsNoRegularFileIsRefused)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName("/dev/full");
    EXPECT_THROW(printReport(report, printer), std::runtime_error);
    // The device must still be there and still not be a regular file, which shows that printing
    // did not put a file of its own in its place.
    EXPECT_TRUE(QFileInfo::exists("/dev/full"));
    EXPECT_FALSE(QFileInfo("/dev/full").isFile());
}

} // namespace
