#pragma once
// Command line of korva_report: the report type, the statement's filters (as
// korva_query takes them), the output and how the run is told.

#include "host/run_log.h"
#include "host/statement_options.h"

#include <QString>

struct ReportToolOptions {
    int tipoRelatorio = -1;   // analitico 0, sintetico 1, sintetico-cliente 2, resumo 3
    StatementOptions filters; // --db empty: the settings file
    enum class Output { None, Pdf, Xlsx, Png };
    Output output = Output::None;
    QString path;                     // the file, or the folder of --png
    bool reconciliationOnly = false;  // --somente-conciliacao: the page "Conciliação" alone
    int comparacao = 0;               // --comparar: as the window's "Comparar com" (0 none)
    korva::DateEntry compararInicial; // --comparar DATE-DATE
    korva::DateEntry compararFinal;
    bool quiet = false; // no progress line
    int language = 1;   // --language
    LogOptions log;     // --log, --verbose
    bool help = false;
    bool version = false;
};

// Fills options from the arguments (the program name first); false with a
// one-line error (a usage error).
bool parseReportToolOptions(const QStringList& arguments, ReportToolOptions& options, QString& error);
QString reportToolUsage();
