/*
 * Drives the statement window through a test as a person would, with real focus changes and key
 * and mouse events. The harness loads the database before creating the two lookup dialogs in their
 * globals, and windows are then opened against that state. Modal dialogs would block the test, so
 * their handlers are set up before the step that opens them: LookupPick answers a lookup,
 * clickToolbar the preview and the print dialog. Both note what was shown and afterwards give the
 * activation back to the window, so that later key events find it active.
 */
#include "tests/sales_result/window_fixture.h"

#include "lookup/pesquisa_global5.h"
#include "lookup/pesquisa_global5_report.h"
#include "preview/preview_window.h"
#include "report_engine/printer_device.h"
#include "report_engine/viewer.h"
#include "tests/support/pdf_text.h"
#include "tests/support/wait.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QFile>
#include <QPrinter>
#include <QToolButton>

#include <fstream>
#include <sstream>

namespace korva::test {

std::string fileText(const std::string& relativePath)
{
    // A file that cannot be opened gives an empty string, not an error.
    std::ifstream in(sourceDir() + "/" + relativePath);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

WindowHarness::WindowHarness(const std::string& tag)
{
    // One script made of both files: janela.sql comes second and can build on what vendas.sql
    // created.
    database_ = std::make_unique<AttachedDatabase>(tag, fileText("tests/queries/fixtures/vendas.sql") +
                                                            fileText("tests/sales_result/fixtures/janela.sql"));
    F_PesquisaGlobal5 = new TF_PesquisaGlobal5;
    F_PesquisaGlobal5Report = new TF_PesquisaGlobal5Report;
}

WindowHarness::~WindowHarness()
{
    // Each global is null before its dialog's destructor runs, so nothing can reach a
    // half-destroyed dialog through it. The database goes last, after the dialogs.
    delete std::exchange(F_PesquisaGlobal5, nullptr);
    delete std::exchange(F_PesquisaGlobal5Report, nullptr);
    database_.reset();
}

std::unique_ptr<TF_RDemonstrativoResultadoVendaFaturamento> WindowHarness::open()
{
    auto window = std::make_unique<TF_RDemonstrativoResultadoVendaFaturamento>();
    // A window that stays inactive is only warned about; the caller still receives and owns it.
    if (!showActive(*window))
        qWarning("the statement window did not become active");
    return window;
}

void typeInto(QWidget* field, const QString& text)
{
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Return goes between lines, not after the last: "10\n20" types 10, Return, 20.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(field, Qt::Key_Return); // a new line of a list box
        QTest::keyClicks(field, lines.at(i));
    }
}

void typeAndLeave(QWidget* field, const QString& text)
{
    typeInto(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
}

void typeDate(QWidget* field, const QString& digits)
{
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    // The digits are to fill the field from its first position, wherever clearing left the cursor.
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClicks(field, digits);
}

// Create this while the window is active and before the lookup opens: the active window is
// remembered here, and the handler runs later, filling seen_.
LookupPick::LookupPick(const QString& pick, const QString& dialog)
    : window_(QApplication::activeWindow()), driver_(dialog, [this, pick](QDialog& d) {
          seen_.opened = true;
          auto* grid = d.findChild<QTableView*>();
          const QAbstractItemModel* model = grid->model();
          int firstShown = 0;
          // Hidden columns are skipped: with column 0 hidden, firstColumn reads column 1 and
          // secondColumn column 2.
          while (firstShown < model->columnCount() && grid->isColumnHidden(firstShown))
              ++firstShown;
          int chosen = -1;
          for (int row = 0; row < model->rowCount(); ++row) {
              const QString first = model->index(row, firstShown).data().toString();
              seen_.firstColumn << first;
              seen_.secondColumn << model->index(row, firstShown + 1).data().toString();
              // No break here, since every row must be noted; if several rows match, the last one
              // is chosen.
              if (first == pick)
                  chosen = row;
          }
          for (int column = 0; column < model->columnCount(); ++column)
              if (!grid->isColumnHidden(column))
                  seen_.titles << model->headerData(column, Qt::Horizontal).toString();
          // A pick that matches no row cancels too, with the rows already noted in seen_.
          if (chosen < 0) {
              QTest::keyClick(&d, Qt::Key_Escape);
              return;
          }
          grid->setFocus();
          grid->setCurrentIndex(model->index(chosen, firstShown));
          QTest::keyClick(grid, Qt::Key_Return);
      })
{
}

LookupPick::~LookupPick()
{
    // A desktop gives the activation back to the window when the dialog
    // closes; the offscreen platform does not.
    if (window_ && !window_->isActiveWindow()) {
        window_->activateWindow();
        if (!QTest::qWaitForWindowActive(window_))
            qWarning("the window did not get the activation back");
    }
}

RunOutput clickToolbar(QToolButton* button)
{
    RunOutput out;
    // One file for each test program: they run side by side.
    const QString pdf = QString::fromStdString(outputDir()) + QLatin1Char('/') + QCoreApplication::applicationName() +
                        QStringLiteral("_impresso.pdf");
    // A PDF left by an earlier run would otherwise count as printed below.
    QFile::remove(pdf);
    const auto previousDialog = report::setPrintDialog([&pdf](QPrinter& printer, int, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    ModalDriver preview(
        QStringLiteral("F_Preview"),
        [&out](QDialog& dialog) {
            auto& window = static_cast<TF_Preview&>(dialog);
            out.previewed = true;
            // The viewer counts pages from 1, texts() from 0. If no page shows within 60 seconds,
            // previewed stays true and the other preview fields keep their defaults.
            if (waitUntil([&] { return window.ppViewer1->absolutePageNo() == 1; }, 60000)) {
                out.previewGenerating = window.ppViewer1->isGenerating();
                out.previewPage = window.ppViewer1->document()->texts(0);
                out.previewPicture = window.grab().toImage();
            }
        },
        60000);
    QTest::mouseClick(button, Qt::LeftButton);
    // The handler refers to the local pdf, so it must be replaced before this function returns.
    report::setPrintDialog(previousDialog);
    // As after a lookup: the preview or a progress window took the activation.
    if (QWidget* window = button->window(); !window->isActiveWindow()) {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            qWarning("the window did not get the activation back");
    }
    if (QFile::exists(pdf))
        out.printed = pdfText(pdf);
    return out;
}

QStringList keyList(Connection& session, int key)
{
    QStringList values;
    // Sorted by the stored columns, not the cast text. Rows without a numero give their caracter
    // and come last, as PostgreSQL sorts nulls last.
    for (const auto& row : session.rows("SELECT coalesce(numero::text, caracter) FROM korva.clausula_in "
                                        "WHERE chave = $1 ORDER BY numero, caracter",
                                        {std::to_string(key)}))
        values << QString::fromStdString(row.at(0));
    return values;
}

} // namespace korva::test
