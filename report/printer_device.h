#pragma once
// Reports to a printer (or whatever QPrinter writes: CUPS, a PDF file).

#include <functional>

class QPrinter;
class QWidget;

namespace korva::report {

class Document;
class Report;

// Prints pages already generated, within the printer's page range (all when
// it has none), on paper of the document's size and orientation. Throws
// std::runtime_error when the printer cannot start.
void printDocument(const Document& document, QPrinter& printer);

// Generates the report onto the printer page by page.
void printReport(Report& report, QPrinter& printer);

// The print dialog: asks for printer, copies and page range (pages 1 to
// `lastPage`); false when the user cancels. Tests replace it so that no modal
// dialog blocks them; setPrintDialog returns the one that was in place, an
// empty function restores the real dialog.
using PrintDialog = std::function<bool(QPrinter& printer, int lastPage, QWidget* parent)>;
PrintDialog setPrintDialog(PrintDialog dialog);
bool askPrinter(QPrinter& printer, int lastPage, QWidget* parent);

// The dialog, then the pages; false when the user cancelled.
bool printWithDialog(const Document& document, QWidget* parent);
bool printWithDialog(Report& report, QWidget* parent);

} // namespace korva::report
