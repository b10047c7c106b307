/*
 * Turns the command line into HostOptions. Defaults for the connection string and the library path
 * are filled in first, then the arguments are read from left to right and overwrite them, and the
 * required connection string is checked last. The first mistake ends the parse with false and a
 * message in error; options may then be partly filled.
 */
#include "host/host_options.h"

#include <QFileInfo>

QString hostUsage()
{
    return QStringLiteral(
        "usage: korva_host --db CONNINFO [options]\n"
        "  --db CONNINFO       libpq connection string of the ERP database (default: $KORVA_HOST_DB)\n"
        "  --library PATH      the module (default: libresultado_vendas.so beside ../module of this program)\n"
        "  --language N        1 Portuguese, 2 Spanish, 3 English (session row LANGUAGE)\n"
        "  --company N         the default company (session row DEFAULT COMPANY), default 1\n"
        "  --param NAME=VALUE  one more session row for the module\n"
        "  --modeless          open the report window modeless instead of modal\n"
        "  --screenshot PATH   save a picture of the report window once shown, then close it\n"
        "  --help              this text\n");
}

bool parseHostOptions(const QStringList& arguments, HostOptions& options, QString& error)
{
    options.conninfo = qEnvironmentVariable("KORVA_HOST_DB");
    // The program's own path comes from /proc because main parses the options before it creates
    // the QApplication. section(0, -2) drops the file name: /opt/x/bin/korva_host becomes
    // /opt/x/bin, so the module is looked for as /opt/x/bin/../module/libresultado_vendas.so.
    options.library = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2) +
                      QStringLiteral("/../module/libresultado_vendas.so");
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        auto value = [&](QString& out) {
            if (i + 1 >= arguments.size()) {
                error = QStringLiteral("a opção %1 precisa de um valor").arg(a);
                return false;
            }
            // Moves the loop's own index, so the value is not read again as an option. Whatever
            // follows is taken, even text that begins with dashes.
            out = arguments.at(++i);
            return true;
        };
        auto number = [&](int& out) {
            QString text;
            if (!value(text))
                return false;
            bool ok = false;
            // toInt gives 0 and clears ok for text that is not a number or does not fit an int.
            out = text.toInt(&ok);
            if (!ok)
                error = QStringLiteral("a opção %1 espera um número, não \"%2\"").arg(a, text);
            return ok;
        };
        QString text;
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            // Parsing goes on after --help, so a wrong option behind it is still an error.
            options.help = true;
        } else if (a == QLatin1String("--db")) {
            if (!value(options.conninfo)) return false;
        } else if (a == QLatin1String("--library")) {
            if (!value(options.library)) return false;
        } else if (a == QLatin1String("--language")) {
            if (!number(options.language)) return false;
        } else if (a == QLatin1String("--company")) {
            if (!number(options.company)) return false;
        } else if (a == QLatin1String("--param")) {
            if (!value(text)) return false;
            if (!text.contains(QLatin1Char('='))) {
                error = QStringLiteral("--param espera NOME=VALOR, não \"%1\"").arg(text);
                return false;
            }
            // Repeated --param options add up in their order, whereas for the other options with a
            // value the last one wins.
            options.extraRows << text;
        } else if (a == QLatin1String("--modeless")) {
            options.modal = false;
        } else if (a == QLatin1String("--screenshot")) {
            if (!value(options.screenshot)) return false;
        } else {
            error = QStringLiteral("opção desconhecida: %1 (veja --help)").arg(a);
            return false;
        }
    }
    // Checked after the loop because --db or --help may stand anywhere. An empty --db value
    // replaces the environment's string and counts as missing.
    if (!options.help && options.conninfo.isEmpty()) {
        error = QStringLiteral("informe o banco de dados com --db CONNINFO (ou KORVA_HOST_DB)");
        return false;
    }
    return true;
}
