#pragma once
// Command line of korva_host.

#include <QString>
#include <QStringList>

struct HostOptions {
    QString conninfo;      // --db
    QString library;       // --library
    int language = 1;      // --language (1 Portuguese, 2 Spanish, 3 English)
    int company = 1;       // --company: DEFAULT COMPANY and the session's current company
    bool modal = true;     // --modeless
    QString screenshot;    // --screenshot PATH
    QStringList extraRows; // --param NAME=VALUE
    bool help = false;
    bool version = false;
};

// False with a one-line usage error.
bool parseHostOptions(const QStringList& arguments, HostOptions& options, QString& error);
QString hostUsage();
