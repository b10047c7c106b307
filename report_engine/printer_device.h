#pragma once
// Reports to a printer (or whatever QPrinter writes: CUPS, a PDF file).

#include <functional>

class QPrinter;
class QWidget;

namespace korva::report {

class Document;
class Report;

// Prints pages already generated, within the printer's page range (all when
// it has none), on paper of the document's size and orientation. A printer
// with an output file name ("Print to File") writes a PDF there that replaces
// the file only once complete (pdf_device.h). Throws std::runtime_error when
// the printer cannot start or the file cannot be written.
void printDocument(const Document& document, QPrinter& printer);

// Generates the report onto the printer page by page; `progress` gets the
// number of each page made. When the generation fails (or `progress`
// throws), the print run is aborted: a file being written is dropped and
// the one that was there stays, a printer's job dropped where the print
// system allows it.
void printReport(Report& report, QPrinter& printer, const std::function<void(int)>& progress = {});

// The print dialog: asks for printer, copies and page range (pages 1 to
// `lastPage`); false when the user cancels. Tests replace it so that no modal
// dialog blocks them; setPrintDialog returns the one that was in place, an
// empty function restores the real dialog.
using PrintDialog = std::function<bool(QPrinter& printer, int lastPage, QWidget* parent)>;
PrintDialog setPrintDialog(PrintDialog dialog);
bool askPrinter(QPrinter& printer, int lastPage, QWidget* parent);

// The print dialog for a report not generated yet, on `printer` set to the
// report's paper; false when the user cancels.
bool askPrinter(Report& report, QPrinter& printer, QWidget* parent);

// The dialog, then the pages; false when the user cancelled.
bool printWithDialog(const Document& document, QWidget* parent);
bool printWithDialog(Report& report, QWidget* parent);

} // namespace korva::report
