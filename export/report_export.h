#pragma once
// Export of a report window's data: the rows of a query to a spreadsheet
// file, a report to a PDF file, and the dialog in which the user picks the
// format and the path (TF_RelatorioExportar, opened by exportar_relatorio).
// Every export writes its own file from scratch.

#include <QString>

#include <functional>

class QAbstractItemModel;
class QWidget;

namespace korva {

class Query;
struct SheetOptions;

namespace report {
class Report;
}

// Opens the export dialog modally over `parent` for the query's rows (Excel)
// or the report (PDF); either may be null when the window has none.
void exportar_relatorio(Query* Q_Registro, report::Report* ppRelatorio, QWidget* parent = nullptr);

// Writes the query's rows to the spreadsheet file `caminho` (sheet
// "Relatório" and one empty sheet), replacing it without asking, then offers
// to open it. The query is left after its last row. Every failure ends in
// the one message "Erro ao Gerar Arquivo! ..."; nothing is thrown.
void exportar_excel2(Query& Q_Registro, const QString& caminho);
// The same for the rows of a grid, in the order it shows them: its column
// headings, then each cell's value (in `valueRole`) by its type.
void exportar_excel2(const QAbstractItemModel& grid, const QString& caminho, int valueRole);

// Prints the report into the PDF file `caminho`, asking first when the file
// exists (No leaves it untouched and returns false). Throws what the
// generation or the file throws.
bool exportar_pdf(report::Report& ppRelatorio, const QString& caminho);

// Writes the first `NumeroTotalColunas` fields (all when 0) of the query's
// rows to the spreadsheet file `caminho`, each value as the number or date
// its text reads as, columns widened to their texts; asks first when the
// file exists (No returns false). Throws std::runtime_error when the file
// cannot be written.
bool exportar_excel(Query& Q_Registro, const QString& caminho, int NumeroTotalColunas);

// Writes the report as its pages run, captions, rows and total lines
// (report_sheet.h), to the spreadsheet file `caminho`, one sheet named
// `folha`; asks first when the file exists (No returns false), tells
// "Relatório exportado com sucesso" once written. Throws std::runtime_error
// when the file cannot be written (the old file then stays as it was).
bool exportReportSheet(report::Report& layout, const QString& folha, const QString& caminho,
                       const SheetOptions& options);

// Opens a file in the desktop's spreadsheet program; when there is none, the
// warning ".:: Advertência ::." tells the user so (the file stays written).
void AbrirPlanilha(const QString& arquivo);

// How AbrirPlanilha starts the program: true when it started. Tests replace
// it so that no program is launched; returns the opener in place, an empty
// function restores the desktop's.
using SpreadsheetOpener = std::function<bool(const QString& arquivo)>;
SpreadsheetOpener setSpreadsheetOpener(SpreadsheetOpener opener);

} // namespace korva
