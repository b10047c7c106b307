#pragma once
// Pages as images.

#include <QImage>
#include <QString>

#include <functional>

namespace korva::report {

class Document;
class Page;
class Report;

// Page `index` (0-based) on white at `dpi` dots per inch.
QImage renderPage(const Document& document, int index, int dpi = 150);
// A page of `document` (kept in it or not) the same way.
QImage renderPage(const Document& document, const Page& page, int dpi = 150);
// Saves it as PNG; throws std::runtime_error when the file cannot be written
// (the file at `path` then stays as it was) and std::out_of_range for a page
// that does not exist.
void writePng(const Document& document, int index, const QString& path, int dpi = 150);

// Generates `report` into the folder as pagina-0001.png, pagina-0002.png...,
// page by page without keeping the pages; `progress` gets the number of
// pages made so far. The folder must be empty or new (one statement per
// folder, never pages of two); the pages are written in a hidden part folder
// inside it and take their names only once the last page is made: on a
// failure (what the generation or `progress` throws, a file that cannot be
// written) none is left, nor a folder this call made.
void exportPngs(Report& report, const QString& folder, const std::function<void(int)>& progress = {}, int dpi = 150);

// What exportPngs refuses, for a caller that checks before its work starts:
// throws std::runtime_error when `folder` exists and is not an empty folder
// (part folders of runs no longer running do not count; they are removed).
void checkPngFolder(const QString& folder);

} // namespace korva::report
