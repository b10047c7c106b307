/*
 * Reads a report command line into ReportToolOptions and refuses combinations that cannot run.
 * While parseOptions walks the arguments, the handlers store values and check what one option can
 * show by itself; rules that span several options wait until it returns, because options may come
 * in any order. Those rules go from the type to the output, then to the reconciliation switch, and
 * the company default is filled in just before finishStatementOptions takes the filters. A help or
 * version request skips them.
 */
#include "host/korva_report_options.h"

#include <QStringList>

namespace {

// The position is the tipoRelatorio number stored by parseReportToolOptions, so resumo gives 3;
// reordering or inserting a word changes which report runs.
const QStringList kTypes{QStringLiteral("analitico"), QStringLiteral("sintetico"), QStringLiteral("sintetico-cliente"),
                         QStringLiteral("resumo")};

// --comparar: mes-anterior, ano-anterior, or two dates joined by "-" (each
// DD/MM/YYYY or YYYY-MM-DD, ten characters). A date that reads as none is
// left to the run, which refuses it as the window does.
bool parseComparison(const QString& value, ReportToolOptions& o, QString& error)
{
    const QString v = value.trimmed();
    if (v == u"mes-anterior") {
        o.comparacao = 1;
        return true;
    }
    if (v == u"ano-anterior") {
        o.comparacao = 2;
        return true;
    }
    // Both date forms take ten characters, so a pair is 10 + 1 + 10 = 21 with the joining dash at
    // index 10. In YYYY-MM-DD-YYYY-MM-DD the other dashes stand at 4, 7, 15 and 18, which is why
    // the split goes by position and not by searching for a dash.
    if (v.size() == 21 && v.at(10) == u'-') {
        const auto entry = [](const QString& text) { return korva::DateEntry::of(parseToolDate(text)); };
        o.comparacao = 3;
        o.compararInicial = entry(v.left(10));
        o.compararFinal = entry(v.mid(11));
        return true;
    }
    error =
        QStringLiteral("--comparar espera mes-anterior, ano-anterior ou DD/MM/AAAA-DD/MM/AAAA, não \"%1\"").arg(value);
    return false;
}

} // namespace

QString reportToolUsage()
{
    // The type words, the output options and the --language range are typed out again here, so a
    // change to kTypes or to a handler below needs the same change in this text.
    return QStringLiteral(
               "usage: korva_report TYPE (--from DATE --to DATE | --mes YYYY-MM | --mes-anterior)\n"
               "                    --almoxarifado N [options] (--pdf OUT.pdf | --xlsx OUT.xlsx | --png DIR)\n"
               "Makes the sales result statement as the report window prints it, through the\n"
               "window's run: the same checks and messages, the same queries and layouts.\n"
               "TYPE: analitico, sintetico, sintetico-cliente or resumo.\n"
               "Output (one of):\n"
               "  --pdf FILE               the statement's pages as PDF\n"
               "  --xlsx FILE              the whole statement as a spreadsheet in page order: the\n"
               "                           header's filters, one row per line, every total line\n"
               "  --png DIR                one picture per page (pagina-0001.png, ...)\n"
               "  --somente-conciliacao    with --pdf or --png: the page \"Conciliação\" alone\n"
               "Comparison (the pages \"Comparativo\" before \"Conciliação\"; with --xlsx the\n"
               "sheet \"Comparativo\"):\n"
               "  --comparar mes-anterior  with the month before: the whole calendar month before\n"
               "                           when the period is one whole month, else the same days\n"
               "                           a month earlier (31/03 becomes 28/02: a day past the\n"
               "                           month's end is its last day)\n"
               "  --comparar ano-anterior  with the same dates a year before (29/02 is 28/02)\n"
               "  --comparar DATE-DATE     with that period (DD/MM/YYYY-DD/MM/YYYY or\n"
               "                           YYYY-MM-DD-YYYY-MM-DD), checked as the period is\n"
               "Companies: as the window opens, --empresas defaults to the session's company\n"
               "(--company); --empresas \"\" takes every company.\n"
               "Run:\n"
               "  --quiet                  no progress line on a terminal\n"
               "  --language N             1 Portuguese, 2 Spanish, 3 English (the pages and the\n"
               "                           messages read the same in all three, as in the window)\n"
               "--db defaults to the settings file ($KORVA_SETTINGS, else\n"
               "~/.config/korva/resultado_vendas.ini: server, user, password, role_password).\n"
               "Files are written beside their place as .NAME.part-PID and renamed once complete\n"
               "and synced; an output that is not a regular file, or --png into a folder\n"
               "that is not empty, is refused before the run.\n"
               "Exit codes: 0 written, 1 refused by the run or failed (one line on stderr),\n"
               "2 usage error, 130/143/129 stopped by Ctrl-C/SIGTERM/SIGHUP (nothing written).\n"
               "\n") +
           statementOptionsUsage() + logOptionsUsage() + standardOptionsUsage();
}

bool parseReportToolOptions(const QStringList& arguments, ReportToolOptions& o, QString& error)
{
    OptionTable table;
    addStatementOptions(table, o.filters, error);
    // "Empresa" opens on the session's company in the window; so here.
    bool empresasGiven = false;
    // Wraps the --empresas handler that addStatementOptions registered: the capture copies the old
    // one before the entry is replaced, so this must stay after that call. The flag records that
    // the option was given at all, which an empty value could not show.
    table.withValue[QStringLiteral("--empresas")] = [list = table.withValue.at(QStringLiteral("--empresas")),
                                                     &empresasGiven](const QString& v) {
        empresasGiven = true;
        return list(v);
    };
    // Counts uses, not kinds: o.output keeps only the last one, so --pdf a.pdf --xlsx b.xlsx would
    // otherwise pass as a spreadsheet run. Two --pdf options also make 2 and are refused.
    int outputs = 0;
    auto output = [&o, &outputs](ReportToolOptions::Output kind) {
        // kind is captured by value because it is a parameter, gone once output returns; o and
        // outputs live until parsing is over.
        return [&o, &outputs, kind](const QString& path) {
            o.output = kind;
            o.path = path;
            ++outputs;
            return true;
        };
    };
    table.withValue.insert({
        {QStringLiteral("--pdf"), output(ReportToolOptions::Output::Pdf)},
        {QStringLiteral("--xlsx"), output(ReportToolOptions::Output::Xlsx)},
        {QStringLiteral("--png"), output(ReportToolOptions::Output::Png)},
        {QStringLiteral("--comparar"), [&o, &error](const QString& v) { return parseComparison(v, o, error); }},
        {QStringLiteral("--language"),
         [&o, &error](const QString& v) {
             bool ok = false;
             o.language = v.trimmed().toInt(&ok);
             // toInt leaves 0 with ok false for text such as "pt", so words and numbers outside 1
             // to 3 get the same message.
             if (!ok || o.language < 1 || o.language > 3)
                 error = QStringLiteral("--language espera 1, 2 ou 3, não \"%1\"").arg(v);
             return ok && o.language >= 1 && o.language <= 3;
         }},
    });
    table.switches.insert({{QStringLiteral("--quiet"), [&o] { o.quiet = true; }},
                           {QStringLiteral("--somente-conciliacao"), [&o] { o.reconciliationOnly = true; }}});
    addStandardOptions(table, o.help, o.version);
    addLogOptions(table, o.log);
    QString type;
    const auto positional = [&type](const QString& word) {
        if (!type.isEmpty())
            return false;
        type = word;
        return true;
    };
    if (!parseOptions(arguments, table, positional, error))
        return false;
    if (o.help || o.version)
        return true;
    if (type.isEmpty()) {
        error = QStringLiteral("informe o tipo: analitico, sintetico, sintetico-cliente ou resumo (veja --help)");
        return false;
    }
    o.tipoRelatorio = static_cast<int>(kTypes.indexOf(type));
    if (o.tipoRelatorio < 0) {
        error = QStringLiteral("tipo desconhecido: %1 (analitico, sintetico, sintetico-cliente ou resumo)").arg(type);
        return false;
    }
    // With no output option the count is still 0; a path of blanks is treated like a missing one.
    if (outputs != 1 || o.path.trimmed().isEmpty()) {
        error = QStringLiteral("informe uma saída: --pdf ARQUIVO, --xlsx ARQUIVO ou --png PASTA");
        return false;
    }
    if (o.reconciliationOnly && o.output == ReportToolOptions::Output::Xlsx) {
        error = QStringLiteral("--somente-conciliacao vale para --pdf e --png");
        return false;
    }
    // Done after parsing because --company may follow other options. Testing the flag keeps an
    // explicit --empresas "" as it was given. Format 'f' with no decimals writes 1234567 in full,
    // where the default would shorten it to 1.23457e+06.
    if (!empresasGiven)
        o.filters.empresas = QString::number(o.filters.empresaAtual, 'f', 0);
    return finishStatementOptions(o.filters, error);
}
