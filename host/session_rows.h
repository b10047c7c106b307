#pragma once
// What a host does on its own connection before handing it to the module:
// its session settings, current company, and the "*BDE*" parameter rows.

#include "host/host_options.h"

#include <libpq-fe.h>

// Throws korva::DatabaseError naming what the database lacks or refused.
void prepareHostSession(PGconn* conn, const HostOptions& options);
