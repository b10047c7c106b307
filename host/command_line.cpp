/*
 * Reads a command line with QCommandLineParser, while an OptionTable says which options exist and
 * what each one does. parseOptions first checks for missing or unwanted values, then registers the
 * table's names, parses, and runs the handlers; the positional words come last, wherever they
 * stood. It stops at the first failure, so handlers that ran before it have already taken effect.
 */
#include "host/command_line.h"

#include "korva_version.h"

#include <QCommandLineParser>

namespace {

// QCommandLineOption refuses names that begin with a dash, so "--from" is registered as "from".
QString bareName(const QString& option)
{
    QString name = option;
    while (name.startsWith(QLatin1Char('-')))
        name.remove(0, 1);
    return name;
}

// Turns the parser's name back into a table key: "h" gives "-h" and "from" gives "--from".
// One-letter options must therefore have a single dash in the table, or the lookup misses them.
QString dashed(const QString& name) { return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name; }

// What QCommandLineParser would say in English: a value missing at the end,
// or one given to a switch.
bool checkValues(const QStringList& arguments, const OptionTable& table, QString& error)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        if (a == QLatin1String("--"))
            break;
        const QString name = a.section(QLatin1Char('='), 0, 0);
        if (a.contains(QLatin1Char('=')) && table.switches.count(name)) {
            error = QStringLiteral("a opção %1 não leva valor").arg(name);
            return false;
        }
        // An option followed by another word takes that word as its value, so a value can be
        // missing only at the end.
        if (!a.contains(QLatin1Char('=')) && table.withValue.count(a) && i + 1 == arguments.size()) {
            error = QStringLiteral("a opção %1 precisa de um valor").arg(a);
            return false;
        }
    }
    return true;
}

} // namespace

void addStandardOptions(OptionTable& table, bool& help, bool& version)
{
    // The handlers hold references to the two flags, which must live as long as the table is used.
    table.switches.insert({
        {QStringLiteral("--help"), [&help] { help = true; }},
        {QStringLiteral("-h"), [&help] { help = true; }},
        {QStringLiteral("--version"), [&version] { version = true; }},
    });
}

QString standardOptionsUsage()
{
    return QStringLiteral("  --version                the version\n"
                          "  -h, --help               this text\n");
}

bool parseOptions(const QStringList& arguments, const OptionTable& table,
                  const std::function<bool(const QString&)>& positional, QString& error)
{
    if (!checkValues(arguments, table, error))
        return false;
    QCommandLineParser parser;
    for (const auto& [name, handler] : table.withValue)
        parser.addOption(QCommandLineOption(bareName(name), QString(), QStringLiteral("value")));
    for (const auto& [name, handler] : table.switches)
        parser.addOption(QCommandLineOption(bareName(name)));
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        error = unknown.isEmpty() ? parser.errorText()
                                  : QStringLiteral("opção desconhecida: %1 (veja --help)").arg(dashed(unknown.first()));
        return false;
    }
    // Each occurrence in the order given, so that a later one wins.
    std::map<QString, qsizetype> taken;
    for (const QString& name : parser.optionNames()) {
        const QString option = dashed(name);
        if (const auto s = table.switches.find(option); s != table.switches.end()) {
            s->second();
        } else if (const auto v = table.withValue.find(option); v != table.withValue.end()) {
            // optionNames() repeats a name for each time it was given, and values() lists that
            // option's values in the same order. For "--param A=1 --param B=2" the handler gets
            // index 0, A=1, and then index 1, B=2.
            if (!v->second(parser.values(name).at(taken[name]++)))
                return false;
        }
    }
    for (const QString& word : parser.positionalArguments()) {
        if (!positional(word)) {
            error = QStringLiteral("opção desconhecida: %1 (veja --help)").arg(word);
            return false;
        }
    }
    return true;
}

QString versionText(const QString& program) { return program + QLatin1Char(' ') + QStringLiteral(KORVA_VERSION); }
