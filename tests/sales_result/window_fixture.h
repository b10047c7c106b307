#pragma once
// Ground of the statement window's tests: a database with the sales of
// March 2026 (the report queries' fixture) and what the lookups read, the
// module's lookup dialogs, a window opened as the host opens it, and a
// person's steps on it.

#include "tests/support/ui_test_support.h"

#include "reports/sales_result/window/report_window.h"

#include <QImage>
#include <QTableView>

#include <memory>

namespace korva::test {

class WindowHarness {
public:
    explicit WindowHarness(const std::string& tag);
    ~WindowHarness();

    AttachedDatabase& database() { return *database_; }
    // A new window, shown and active: its opening (FormShow) has run.
    std::unique_ptr<TF_RDemonstrativoResultadoVendaFaturamento> open();

private:
    std::unique_ptr<AttachedDatabase> database_;
};

// The text of a file of the source tree.
std::string fileText(const std::string& relativePath);

// Replaces the text of a field as a person does (select all, type; a line
// break is Enter, a new line in a list box).
void typeInto(QWidget* field, const QString& text);
// Focuses the field, types, and leaves it with Tab.
void typeAndLeave(QWidget* field, const QString& text);
// The dd/mm/yyyy text of a date, typed into a date field.
void typeDate(QWidget* field, const QString& digits);

// What a single-selection lookup showed when it opened.
struct LookupSeen {
    bool opened = false;
    QStringList firstColumn; // its rows
    QStringList secondColumn;
    QStringList titles;
};
// When TF_PesquisaGlobal5 opens: notes its rows, then confirms the row whose
// first column is `pick` (Enter), or cancels (Esc) when `pick` is empty.
class LookupPick {
public:
    explicit LookupPick(const QString& pick, const QString& dialog = QStringLiteral("F_PesquisaGlobal5"));
    // The window that was active gets the activation back.
    ~LookupPick();
    const LookupSeen& seen() const { return seen_; }
    bool leftOpen() const { return driver_.leftOpen(); }

private:
    LookupSeen seen_;
    QPointer<QWidget> window_;
    ModalDriver driver_;
};

// What a run's printing end gave.
struct RunOutput {
    bool previewed = false;
    QStringList previewPage;        // the texts of the preview's first page, once shown
    bool previewGenerating = false; // later pages were still being made then
    QImage previewPicture;          // the preview window as it looked then
    QString printed;                // the text of the PDF the print dialog chose; empty: nothing printed
};

// Clicks a toolbar button (Visualiza, Imprime) and waits for the run to end.
// A preview the run opens is read once its first page shows, then closed;
// the print dialog is answered with a PDF file in the test output folder.
RunOutput clickToolbar(QToolButton* button);

// The key list rows of this session: key -> numbers, in order.
QStringList keyList(Connection& session, int key);

} // namespace korva::test
