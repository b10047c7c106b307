/*
 * Turns korva_host's arguments into HostOptions. The defaults taken from the environment and from
 * the program's own location go in first; then parseOptions runs handlers that write straight into
 * the options, so a given option replaces its default. The check for a database comes last, when
 * both sources have been read.
 */
#include "host/host_options.h"

#include "host/command_line.h"

#include <QFileInfo>

QString hostUsage()
{
    return QStringLiteral(
               "usage: korva_host --db CONNINFO [options]\n"
               "  --db CONNINFO       libpq connection string of the ERP database (default: $KORVA_HOST_DB)\n"
               "  --library PATH      the module (default: libresultado_vendas.so of this installation)\n"
               "  --language N        1 Portuguese, 2 Spanish, 3 English (session row LANGUAGE)\n"
               "  --company N         the default company (session row DEFAULT COMPANY), default 1\n"
               "  --param NAME=VALUE  one more session row for the module\n"
               "  --modeless          open the report window modeless instead of modal\n"
               "  --screenshot PATH   save a picture of the report window once shown, then close it\n"
               "Options take their value as --name VALUE or --name=VALUE.\n") +
           standardOptionsUsage();
}

namespace {

// Beside ../module in the build tree, in the library folder once installed.
QString defaultLibrary()
{
    // main() parses the options before it creates the QApplication, so the program's folder comes
    // from /proc and not from Qt. section(0, -2) drops the file name: /opt/x/bin/korva_host gives
    // /opt/x/bin.
    const QString bin =
        QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
    const QString built = bin + QStringLiteral("/../module/libresultado_vendas.so");
    if (QFileInfo::exists(built))
        return built;
    // Returned without a check that it exists; a wrong path shows when main() loads the library.
    return bin + QStringLiteral("/../" KORVA_INSTALL_LIBDIR "/libresultado_vendas.so");
}

} // namespace

bool parseHostOptions(const QStringList& arguments, HostOptions& options, QString& error)
{
    options.conninfo = qEnvironmentVariable("KORVA_HOST_DB");
    options.library = defaultLibrary();
    // Makes a handler that stores the value as it stands. It refers to the field itself, so the
    // options must outlive the table.
    const auto text = [](QString& out) {
        return [&out](const QString& v) {
            out = v;
            return true;
        };
    };
    // Makes a handler for whole numbers. It copies the name, since the argument passed in is a
    // temporary that is gone when the handler runs. " 7 " gives 7; "7a" or a number too large for
    // int sets the error and stops the parse.
    const auto number = [&error](const QString& name, int& out) {
        return [&error, name, &out](const QString& v) {
            bool ok = false;
            out = v.trimmed().toInt(&ok);
            if (!ok)
                error = QStringLiteral("a opção %1 espera um número, não \"%2\"").arg(name, v);
            return ok;
        };
    };
    OptionTable table;
    table.withValue.insert({
        {QStringLiteral("--db"), text(options.conninfo)},
        {QStringLiteral("--library"), text(options.library)},
        {QStringLiteral("--language"), number(QStringLiteral("--language"), options.language)},
        {QStringLiteral("--company"), number(QStringLiteral("--company"), options.company)},
        {QStringLiteral("--screenshot"), text(options.screenshot)},
        {QStringLiteral("--param"),
         [&options, &error](const QString& v) {
             if (!v.contains(QLatin1Char('='))) {
                 error = QStringLiteral("--param espera NOME=VALOR, não \"%1\"").arg(v);
                 return false;
             }
             // Added to the list and not replaced, so --param may be repeated and the rows keep
             // their order.
             options.extraRows << v;
             return true;
         }},
    });
    table.switches.insert({{QStringLiteral("--modeless"), [&options] { options.modal = false; }}});
    addStandardOptions(table, options.help, options.version);
    // The host takes no plain words, so this lambda refuses them.
    if (!parseOptions(
            arguments, table, [](const QString&) { return false; }, error))
        return false;
    // An empty --db ends here just as an unset variable does, while --help and --version work
    // without a database.
    if (!options.help && !options.version && options.conninfo.isEmpty()) {
        error = QStringLiteral("informe o banco de dados com --db CONNINFO (ou KORVA_HOST_DB)");
        return false;
    }
    return true;
}
