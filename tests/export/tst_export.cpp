// Export on the real database: the workbook read back (sheets, cell types,
// dates, nulls), Salvar clicked twice in one dialog, the PDF with its name,
// overwrite question and text, the converted export with its column widths,
// the failures, and the spreadsheet program that is or is not there.
#include "tests/support/xlsx_reader.h"

#include "tests/support/ui_test_support.h"
#include "tests/support/full_disk.h"
#include "tests/support/pdf_text.h"

#include "data/query.h"
#include "export/export_dialog.h"
#include "export/report_export.h"
#include "query_views/query_data_source.h"
#include "report_engine/report.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <optional>

using namespace korva;
using namespace korva::test;

namespace {

// One row of every kind, and one with every nullable field NULL.
const char* kTypedRows = R"sql(
select * from (values
    (1::int4, 1234.56::numeric, date '2024-03-05', timestamp '2024-03-05 10:30:00', 'Picanha'::text, true),
    (2, null, null, null, null, false)
) as t(codigo, valor, data, momento, descricao, ativo) order by codigo)sql";

// Texts that read as a number, a date or neither; the last field is beyond
// the columns asked for.
const char* kTextRows = R"sql(
select * from (values
    ('12,5', '05/03/2024', 'Picanha maturada'::text, 7::int4, 1234.5::numeric, 'fora'),
    ('1.234,5', '5/3/2024 10:30', null, null, null, 'fora')
) as t(texto_numero, texto_data, descricao_do_produto, codigo, valor, sobra) order by 1 desc)sql";

// The space before the line break belongs to the message: the tests compare the whole text,
// character by character.
const QString kConcluida = QStringLiteral("Exportação concluída! \nDeseja visualizar a planilha?");
const QString kErroArquivo =
    QStringLiteral("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice.");
const QString kSobrescrever =
    QStringLiteral("O Arquivo informado já existe. \nDeseja sobrescrever o arquivo existente?");
const QString kExportado = QStringLiteral("Relatório exportado com sucesso");

// Stands for the desktop's spreadsheet program: records what it was asked
// to open, and starts or not.
class FakeOpener {
public:
    explicit FakeOpener(bool starts)
    {
        // The installed function holds this object's address, so it must not outlive it. The
        // opener it replaces is kept here and put back by the destructor, also when a failed check
        // leaves the test early.
        previous_ = setSpreadsheetOpener([this, starts](const QString& file) {
            opened << file;
            return starts;
        });
    }
    ~FakeOpener() { setSpreadsheetOpener(previous_); }
    QStringList opened;

private:
    SpreadsheetOpener previous_;
};

// A workbook can store a text in the shared table (s), in the cell itself (inlineStr) or as a
// formula's result (str). Accepting all three keeps the tests independent of how the writer stores
// it.
bool isText(const XlsxCell& cell) { return cell.type == u"s" || cell.type == u"inlineStr" || cell.type == u"str"; }

struct ExpectedCell {
    const char* ref;
    bool text;
    QString value;  // a number compares by value
    QString format; // the cell's number format, empty for General
};

// The sheet holds exactly these cells.
void compareCells(const std::map<QString, XlsxCell>& cells, const std::vector<ExpectedCell>& expected)
{
    // A failed check returns from this helper only: it marks the test as failed, but the caller's
    // next lines still run.
    for (const ExpectedCell& e : expected) {
        const auto it = cells.find(QString::fromLatin1(e.ref));
        QVERIFY2(it != cells.end(), e.ref);
        QVERIFY2(isText(it->second) == e.text, e.ref);
        // Numbers are compared as doubles, so the way the file spells them does not matter; texts
        // must match exactly.
        if (e.text)
            QCOMPARE(it->second.value, e.value);
        else
            QCOMPARE(it->second.value.toDouble(), e.value.toDouble());
        QCOMPARE(it->second.numberFormat, e.format);
    }
    // The loop has found each expected cell, and the references in a list are distinct, so equal
    // sizes mean that the sheet has no cell beyond them.
    QCOMPARE(cells.size(), expected.size());
}

// A sheet stores a date as the days since 30 December 1899: 5 March 2024 is 45356. A time of day
// is added as a fraction of a day.
double serial(const QDate& day) { return double(QDate(1899, 12, 30).daysTo(day)); }

// What a sheet stores for a width in characters: the spreadsheet adds the
// cell padding (5 pixels on 7-pixel digits) and keeps 1/256ths.
double storedWidth(double characters) { return std::floor((std::floor(characters * 7 + 0.5) + 5) / 7 * 256) / 256; }

// A file that cannot be opened gives an empty array, the same as an empty file. The callers
// compare with bytes that are not empty, so both cases fail their checks.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // The file is closed when f goes out of scope, so the bytes are written out before the caller
    // starts its export.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// The tests run rows from a real database through the export functions or the export dialog, then
// check the messages shown and read back what was written. One database and one output folder
// serve the whole run, and the folder is not emptied between tests. That is why paths are mostly
// taken from file(), which removes a leftover of the same name, and why the dialog is always
// driven through runDialog().
class ExportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        db_ = std::make_unique<AttachedDatabase>("export", "");
        dir_ = QDir(QString::fromStdString(outputDir())).filePath(QStringLiteral("export"));
        // What an earlier run left is wiped first, so a file found by a test was written in this
        // run.
        QDir(dir_).removeRecursively();
        QVERIFY(QDir().mkpath(dir_));
    }
    void cleanupTestCase() { db_.reset(); }
    void init() { useBrazilianLocale(); }
    // Runs after each test and each data row, so a window left open is reported against the case
    // that left it.
    void cleanup() { QVERIFY2(visibleTopLevels().isEmpty(), qPrintable(visibleTopLevels().join(u' '))); }

    void workbookHoldsTypedRowsAndNulls()
    {
        const auto query = rows(kTypedRows);
        const QString path = file(QStringLiteral("tipos.xlsx"));
        // No is the answer to the question whether to view the sheet, so the opener must stay
        // unused even though it would start.
        MessageLog answers(MbNo);
        FakeOpener opener(true);

        exportar_excel2(*query, path);

        QCOMPARE(answers.texts(), QStringList{kConcluida});
        QCOMPARE(answers.messages().front().title, QStringLiteral(".:: Processo Concluído ::."));
        QVERIFY2(opener.opened.isEmpty(), "No: the sheet is not opened");
        QVERIFY2(query->eof(), "the query is left after its last row");

        const XlsxFile book(path);
        // The data goes to the first sheet; the second exists but holds no cell.
        QCOMPARE(book.sheetNames(), (QStringList{"Relatório", "Sheet2"}));
        QVERIFY(book.cells(1).empty());
        const auto cells = book.cells(0);
        const QString dateFormat = QStringLiteral("dd/mm/yyyy");
        // Only a timestamp that has a value gets this format. The NULL one in D3 is expected with
        // the plain date format.
        const QString dateTimeFormat = QStringLiteral("dd/mm/yyyy hh:mm:ss");
        // The time 10:30 is 10.5 / 24 = 0.4375 of a day, so D2 holds 45356.4375. It is written
        // with 17 digits because the default of six would cut it to 45356.4. Row 1 holds the field
        // names, and the boolean arrives as the text True or False.
        const std::vector<ExpectedCell> expected{
            {"A1", true, "codigo", {}},
            {"B1", true, "valor", {}},
            {"C1", true, "data", {}},
            {"D1", true, "momento", {}},
            {"E1", true, "descricao", {}},
            {"F1", true, "ativo", {}},
            {"A2", false, "1", {}},
            {"B2", false, "1234.56", {}},
            {"C2", false, QString::number(serial(QDate(2024, 3, 5))), dateFormat},
            {"D2", false, QString::number(serial(QDate(2024, 3, 5)) + 0.4375, 'g', 17), dateTimeFormat},
            {"E2", true, "Picanha", {}},
            {"F2", true, "True", {}},
            // NULL: numbers and dates 0 (a date still formatted as one), texts empty.
            {"A3", false, "2", {}},
            {"B3", false, "0", {}},
            {"C3", false, "0", dateFormat},
            {"D3", false, "0", dateFormat},
            {"F3", true, "False", {}},
        };
        compareCells(cells, expected);
        // An unwanted E3 would show up above only as a wrong cell count; this check names it.
        QVERIFY2(!cells.count(QStringLiteral("E3")), "a NULL text leaves its cell empty");
    }

    void viewingTheWorkbook_data()
    {
        QTest::addColumn<bool>("programStarts");
        QTest::newRow("the desktop opens it") << true;
        QTest::newRow("no spreadsheet program: a warning, the file stays") << false;
    }
    void viewingTheWorkbook()
    {
        QFETCH(bool, programStarts);
        const auto query = rows(kTypedRows);
        const QString path = file(QStringLiteral("ver.xlsx"));
        MessageLog answers(MbYes);
        FakeOpener opener(programStarts);

        exportar_excel2(*query, path);

        // The opener is asked once, with the exact path, whether or not the program starts. Its
        // result decides only if a warning follows, and the workbook stays in both cases.
        QCOMPARE(opener.opened, QStringList{path});
        QVERIFY(QFile::exists(path));
        if (programStarts) {
            QCOMPARE(answers.texts(), QStringList{kConcluida});
        } else {
            QCOMPARE(answers.texts(), (QStringList{kConcluida, "Não foi possível iniciar o Microsoft Excel ou o "
                                                               "OpenOffice.\nVerifique se algum destes softwares "
                                                               "estão instalado!"}));
            QCOMPARE(answers.messages().back().title, QStringLiteral(".:: Advertência ::."));
            QCOMPARE(answers.messages().back().kind, MessageKind::Warning);
        }
    }

    void workbookFailureHasOneMessage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("folder that does not exist") << "sem-pasta/planilha.xlsx";
        QTest::newRow("path of a folder") << "uma-pasta";
    }
    void workbookFailureHasOneMessage()
    {
        QFETCH(QString, name);
        // Made for both rows; mkpath also succeeds when the folder is already there. The other
        // folder, sem-pasta, is never created, so the first row has nowhere to write.
        QVERIFY(QDir(dir_).mkpath(QStringLiteral("uma-pasta")));
        const auto query = rows(kTypedRows);
        // With Yes as the answer, a completion question asked by mistake would also reach the
        // opener, and both checks below would notice.
        MessageLog answers(MbYes);
        FakeOpener opener(true);

        exportar_excel2(*query, file(name));

        QCOMPARE(answers.texts(), QStringList{kErroArquivo});
        QVERIFY(opener.opened.isEmpty());
        QVERIFY(QFileInfo(file(QStringLiteral("uma-pasta"))).isDir());
    }

    // Each click writes the whole file again: the data once, one empty sheet.
    void salvarTwiceGivesOneDataSheetAndOneEmptySheet()
    {
        const auto query = rows(kTypedRows);
        const QString path = file(QStringLiteral("duas-vezes.xlsx"));
        MessageLog answers(MbNo);
        // Read inside the dialog but compared after it has closed: a failed QCOMPARE in the lambda
        // would return from the lambda only, before the clicks.
        int formatShown = -1;
        runDialog(query.get(), nullptr, [&](TF_RelatorioExportar& w) {
            formatShown = w.cxComboFormaExportar->currentIndex();
            w.caminho->setText(path);
            QTest::mouseClick(w.B_Localiza, Qt::LeftButton);
            QTest::mouseClick(w.B_Localiza, Qt::LeftButton);
        });
        QCOMPARE(formatShown, 0);
        // The second click replaces the file without asking.
        QCOMPARE(answers.texts(), (QStringList{kConcluida, kConcluida}));
        const XlsxFile book(path);
        QCOMPARE(book.sheetNames(), (QStringList{"Relatório", "Sheet2"}));
        // Six headings, six cells of the full row and five of the row with NULLs make 17, the
        // count of a single export. Rows appended by the second click would raise it.
        QCOMPARE(book.cells(0).size(), std::size_t(17));
        QVERIFY(book.cells(1).empty());
    }

    void emptyPathIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("nothing typed") << "";
        QTest::newRow("only blanks") << "   ";
    }
    void emptyPathIsRefused()
    {
        QFETCH(QString, typed);
        const auto query = rows(kTypedRows);
        MessageLog answers(MbYes);
        bool pathHasFocus = false;
        // The folder holds files of other tests, so the check compares its listing before and
        // after instead of expecting it to be empty.
        const QStringList before = QDir(dir_).entryList(QDir::Files);
        runDialog(query.get(), nullptr, [&](TF_RelatorioExportar& w) {
            w.caminho->setText(typed);
            // The focus is first moved away from the path, so finding it there after the click
            // shows that the refusal brought it back.
            w.cxComboFormaExportar->setFocus();
            QTest::mouseClick(w.B_Localiza, Qt::LeftButton);
            // Taken while the dialog is still open, since the focus is lost once it closes.
            pathHasFocus = QApplication::focusWidget() == w.caminho;
        });
        QCOMPARE(answers.texts(),
                 QStringList{"Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"});
        QCOMPARE(answers.messages().front().kind, MessageKind::Information);
        QVERIFY(pathHasFocus);
        QCOMPARE(QDir(dir_).entryList(QDir::Files), before);
    }

    // A window may offer only rows or only a report: the other format says so.
    void formatWithoutItsSource_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("message");
        QTest::newRow("Excel without rows") << 0 << "Esta tela não tem dados para exportar em Excel.";
        QTest::newRow("PDF without a report") << 1 << "Esta tela não tem relatório para exportar em PDF.";
    }
    void formatWithoutItsSource()
    {
        QFETCH(int, format);
        QFETCH(QString, message);
        const QString path = file(QStringLiteral("sem-fonte"));
        MessageLog answers(MbYes);
        // Neither rows nor a report are handed over, so the chosen format alone decides which
        // message appears: index 0 is Excel, index 1 is PDF.
        runDialog(nullptr, nullptr, [&](TF_RelatorioExportar& w) {
            w.cxComboFormaExportar->setCurrentIndex(format);
            w.caminho->setText(path);
            QTest::mouseClick(w.B_Localiza, Qt::LeftButton);
        });
        QCOMPARE(answers.texts(), QStringList{message});
        // The wildcard also catches a file whose extension was added by the export, such as
        // sem-fonte.pdf.
        QCOMPARE(QDir(dir_).entryList({QStringLiteral("sem-fonte*")}), QStringList());
    }

    // The typed path gets ".pdf" even when it has an extension of its own.
    void pdfFromTheDialog()
    {
        const auto query = rows(kTypedRows);
        Listing listing(*query);
        // The expected result is relatorio.xlsx.pdf: the extension is appended, not swapped, and
        // nothing may appear under the typed name itself.
        const QString typed = file(QStringLiteral("relatorio.xlsx"));
        MessageLog answers(MbYes);
        runDialog(query.get(), &listing.report, [&](TF_RelatorioExportar& w) {
            w.cxComboFormaExportar->setCurrentIndex(1);
            w.caminho->setText(typed);
            QTest::mouseClick(w.B_Localiza, Qt::LeftButton);
        });
        // There is no overwrite question here, because the folder was wiped at the start and no
        // other test writes this name.
        QCOMPARE(answers.texts(), QStringList{kExportado});
        QVERIFY(!QFile::exists(typed));
        const QString text = pdfText(typed + QStringLiteral(".pdf"));
        // The last text is the numeric 1234.56 shown through the format #,0.00 with Brazilian
        // separators.
        for (const char* expected : {"Relação de Produtos", "Picanha", "1.234,56"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(text));
    }

    void overwriteQuestion_data()
    {
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<int>("answer");
        QTest::newRow("PDF, No: the file untouched, nothing more said") << true << int(MbNo);
        QTest::newRow("PDF, Yes: written") << true << int(MbYes);
        QTest::newRow("converted sheet, No: the file untouched") << false << int(MbNo);
        QTest::newRow("converted sheet, Yes: written") << false << int(MbYes);
    }
    void overwriteQuestion()
    {
        QFETCH(bool, pdf);
        QFETCH(int, answer);
        const auto query = rows(kTypedRows);
        Listing listing(*query);
        const QString path = file(QStringLiteral("existente.") + (pdf ? "pdf" : "xlsx"));
        // These bytes begin neither like a PDF (%PDF) nor like the zip container of a workbook
        // (PK), so the start of the file tells the old content from the new.
        const QByteArray old("o que já estava aqui");
        writeFile(path, old);
        MessageLog answers(answer);

        const bool written = pdf ? exportar_pdf(listing.report, path) : exportar_excel(*query, path, 0);

        // The export functions return true only after the Yes; a refused overwrite is a plain
        // false and not an exception.
        QCOMPARE(written, answer == MbYes);
        QCOMPARE(answers.messages().front().text, kSobrescrever);
        QCOMPARE(answers.messages().front().kind, MessageKind::Warning);
        QCOMPARE(answers.messages().front().buttons, MbYes | MbNo);
        if (answer == MbNo) {
            QCOMPARE(answers.texts(), QStringList{kSobrescrever});
            QCOMPARE(contents(path), old);
        } else {
            QCOMPARE(answers.texts(), (QStringList{kSobrescrever, kExportado}));
            QVERIFY(contents(path).startsWith(pdf ? "%PDF" : "PK"));
        }
    }

    // A device or a FIFO is refused before the overwrite question and left
    // as it was; on a full disk the old file stays byte for byte. Both with
    // the system's reason.
    void unwritableTargetsKeepWhatWasThere_data()
    {
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("reason");
        const QString device = QStringLiteral("é um dispositivo, não um arquivo comum");
        const QString fifo = QStringLiteral("é um FIFO, não um arquivo comum");
        // The full disk is imitated with a limit on file size, so the system's reason is EFBIG and
        // not the ENOSPC of a disk that has really run out. The text is asked of the system
        // because it depends on its language.
        const QString full = QString::fromLocal8Bit(std::strerror(EFBIG));
        QTest::newRow("PDF onto /dev/full") << true << "/dev/full" << device;
        QTest::newRow("converted sheet onto /dev/full") << false << "/dev/full" << device;
        QTest::newRow("PDF onto a FIFO") << true << "fifo" << fifo;
        QTest::newRow("converted sheet onto a FIFO") << false << "fifo" << fifo;
        QTest::newRow("PDF on a full disk") << true << "full" << full;
        QTest::newRow("converted sheet on a full disk") << false << "full" << full;
    }
    void unwritableTargetsKeepWhatWasThere()
    {
        QFETCH(bool, pdf);
        QFETCH(QString, target);
        QFETCH(QString, reason);
        const QByteArray old("o que já estava aqui");
        // Built for each row, also those that aim elsewhere, so the folder check at the end holds
        // for all of them.
        const FullFolder full(QDir(dir_).filePath(QStringLiteral("cheio")), FullFolder::Kind::SizeLimit,
                              {{QStringLiteral("existente"), old}});
        QString path = target;
        if (target == QLatin1String("fifo")) {
            path = QDir(dir_).filePath(QStringLiteral("fila"));
            // The previous row leaves its FIFO behind and mkfifo fails on a name that exists.
            // file() would not help, since it removes regular files only.
            QFile::remove(path);
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (target == QLatin1String("full")) {
            path = full.filePath(QStringLiteral("existente"));
        }
        const auto query = rows(kTypedRows);
        Listing listing(*query);
        MessageLog answers(MbYes);
        QString error;
        try {
            // The limit lasts only for the block of the try. An exception destroys it before the
            // catch runs, so reading the file back and reporting are not affected. The query and
            // the listing are prepared before it starts.
            const std::optional<FullFolder::InThisProcess> limited =
                target == QLatin1String("full") ? std::make_optional<FullFolder::InThisProcess>(full) : std::nullopt;
            pdf ? exportar_pdf(listing.report, path) : exportar_excel(*query, path, 0);
        } catch (const std::runtime_error& e) {
            error = QString::fromUtf8(e.what());
        }
        QCOMPARE(error, QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path, reason));
        // The two refusals differ in timing: a device or a FIFO fails before any message, while
        // the full disk is met only after Yes to overwriting.
        QCOMPARE(answers.texts(), target == QLatin1String("full") ? QStringList{kSobrescrever} : QStringList());
        // For the other targets the path must still exist and still not be a regular file, which
        // shows that it was not replaced by the export.
        if (target == QLatin1String("full"))
            QCOMPARE(contents(path), old);
        else
            QVERIFY(!QFileInfo(path).isFile() && QFileInfo::exists(path));
        // Hidden files are listed too, so a partial file left beside the old one would be seen
        // even with a name that starts with a dot.
        QCOMPARE(QDir(full.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("existente")});
    }

    void convertedSheetAndColumnWidths()
    {
        // Sorted in descending order, so 12,5 lands in row 2 of the sheet and 1.234,5 in row 3.
        const auto query = rows(kTextRows);
        const QString path = file(QStringLiteral("convertida.xlsx"));
        MessageLog answers(MbYes);

        QVERIFY(exportar_excel(*query, path, 5));

        QCOMPARE(answers.texts(), QStringList{kExportado});
        const XlsxFile book(path);
        QCOMPARE(book.sheetNames(), QStringList{"Sheet1"});
        const auto cells = book.cells(0);
        // Texts are converted cell by cell, so one column can mix types. 12,5 becomes the number
        // 12.5, but 1.234,5 stays text because of its grouping dot; 05/03/2024 becomes a date, but
        // the value with a time stays text.
        const std::vector<ExpectedCell> expected{
            {"A1", true, "texto_numero", {}},
            {"B1", true, "texto_data", {}},
            {"C1", true, "descricao_do_produto", {}},
            {"D1", true, "codigo", {}},
            {"E1", true, "valor", {}},
            {"A2", false, "12.5", {}},
            {"B2", false, QString::number(serial(QDate(2024, 3, 5))), "dd/mm/yyyy"},
            {"C2", true, "Picanha maturada", {}},
            {"D2", false, "7", {}},
            {"E2", false, "1234.5", {}},
            {"A3", true, "1.234,5", {}},
            {"B3", true, "5/3/2024 10:30", {}},
        };
        // NULLs write nothing; the sixth field is beyond the five asked for.
        compareCells(cells, expected);

        // Headings longer than a column: length + 3; values longer: length + 10.
        const std::map<int, double> widths = book.columnWidths(0);
        // In the second column the 10-character heading first gives 13, then the 14-character
        // value exceeds that and gives 24. In the third, the heading gives 23 and the 16-character
        // value changes nothing. A width of 15 is stored as floor(110 / 7 * 256) / 256 =
        // 15.7109375. The columns codigo and valor fit the default and have no entry.
        const std::map<int, double> expectedWidths{
            {1, storedWidth(12 + 3)}, {2, storedWidth(14 + 10)}, {3, storedWidth(20 + 3)}};
        QCOMPARE(widths, expectedWidths);
    }

    void saveDialogFillsThePath()
    {
        const auto query = rows(kTypedRows);
        const QString chosen = file(QStringLiteral("escolhida"));
        QString shown;
        runDialog(query.get(), nullptr, [&](TF_RelatorioExportar& w) {
            // Set up before the click, because the click does not return until the save dialog has
            // closed.
            ModalDriver save(QStringLiteral("SaveDialog1"), [&](QDialog& d) {
                static_cast<QFileDialog&>(d).setDirectory(dir_);
                // fileNameEdit is the name Qt gives the edit in its own file dialog; a dialog
                // drawn by the desktop has no such child.
                auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                QVERIFY(name);
                QTest::keyClicks(name, QStringLiteral("escolhida"));
                QTest::keyClick(name, Qt::Key_Return);
            });
            QTest::mouseClick(w.b_arquivo, Qt::LeftButton);
            QVERIFY(save.ran());
            shown = w.caminho->text();
        });
        // The name is typed without an extension while the format is still Excel, so .xlsx has to
        // come from the program.
        QCOMPARE(shown, chosen + QStringLiteral(".xlsx"));
    }

private:
    // A small listing of the query's rows, for the PDF.
    struct Listing {
        // The fields are bound by name, so the query must have the columns codigo, descricao and
        // valor, as kTypedRows does.
        explicit Listing(Query& query) : source(query), report(report::PageSetup::a4(report::Orientation::Portrait))
        {
            using namespace report;
            // The report keeps the address of the member beside it, so a Listing has to stay where
            // it was built.
            report.setDataSource(&source);
            report.pageHeader().setHeight(10);
            report.pageHeader().addLabel({0, 0, 150, 8}, QStringLiteral("Relação de Produtos"), Font::arial(14));
            report.detail().setHeight(5);
            report.detail().addField({0, 0, 20, 5}, QStringLiteral("codigo"), Font::arial(9), Align::Right);
            report.detail().addField({30, 0, 60, 5}, QStringLiteral("descricao"), Font::arial(9));
            report.detail().addField({100, 0, 30, 5}, QStringLiteral("valor"), Font::arial(9), Align::Right,
                                     QStringLiteral("#,0.00"));
        }
        // Declared before the report that points to it: members are destroyed in reverse order, so
        // the source outlives the report.
        QueryDataSource source;
        report::Report report;
    };

    // The query comes back open and belongs to the caller, who has to keep it for as long as an
    // export or a Listing reads from it.
    static std::unique_ptr<Query> rows(const char* sql)
    {
        auto query = std::make_unique<Query>(QStringLiteral("Data_Base"));
        query->setSql(QString::fromUtf8(sql));
        query->open();
        return query;
    }

    QString file(const QString& name) const
    {
        const QString path = QDir(dir_).filePath(name);
        // Asking for a path deletes a regular file already there, so a test asks before the export
        // and keeps the result; asking again afterwards would remove the file under test. Folders
        // stay, which lets uma-pasta be asked for twice.
        if (QFileInfo(path).isFile())
            QFile::remove(path);
        return path;
    }

    // Opens the export dialog, acts in it, and closes it with Sair.
    void runDialog(Query* query, report::Report* report, const std::function<void(TF_RelatorioExportar&)>& act)
    {
        // The driver must exist before the export call below, which returns only when the dialog
        // is closed. While it is open, act does the test's work and the click on Sair then lets
        // the call return.
        ModalDriver driver(QStringLiteral("F_RelatorioExportar"), [&](QDialog& d) {
            auto& window = static_cast<TF_RelatorioExportar&>(d);
            act(window);
            QTest::mouseClick(window.B_Sair, Qt::LeftButton);
        });
        exportar_relatorio(query, report);
        // Without this, a dialog that never appeared would go unnoticed, as act would simply not
        // have run.
        QVERIFY(driver.ran());
        QVERIFY2(!driver.leftOpen(), "Sair closes the dialog");
    }

    // Held by pointer so that the database is attached in initTestCase and released in
    // cleanupTestCase, not together with the test object.
    std::unique_ptr<AttachedDatabase> db_;
    QString dir_;
};

KORVA_UI_TEST_MAIN(ExportTest)
#include "tst_export.moc"
