#pragma once
// The command line of the project's programs, as Linux programs have it:
// "--name value" and "--name=value", "--" before words that are no options,
// -h/--help and --version. Each program declares its options in a table;
// errors are one line, in the programs' own words.

#include <QString>
#include <QStringList>

#include <functional>
#include <map>

// A program's options, by their name with dashes ("--from", "-h"): those
// taking a value, and plain switches. A handler returns false after writing
// its one-line error.
struct OptionTable {
    std::map<QString, std::function<bool(const QString&)>> withValue;
    std::map<QString, std::function<void()>> switches;
};

// -h, --help and --version, setting the two flags.
void addStandardOptions(OptionTable& table, bool& help, bool& version);

// The help lines of -h/--help and --version.
QString standardOptionsUsage();

// Reads the arguments (the program name first) through the table, handlers
// in command-line order; a word that is no option goes to `positional`,
// which returns false to refuse it. False with the error.
bool parseOptions(const QStringList& arguments, const OptionTable& table,
                  const std::function<bool(const QString&)>& positional, QString& error);

// "korva_report 1.0.0 (git 3a9d519)": the first line of --version.
QString versionText(const QString& program);
