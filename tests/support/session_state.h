#pragma once
// What a database session has been prepared with: its current user (the
// role, once enabled), its current company and its date style.

#include "data/database.h"
#include "data/query.h"

#include <QStringList>

namespace korva::test {

inline QStringList sessionState(Database& db)
{
    Query q(db);
    q.setSql(QStringLiteral("select current_user::text u, pkg_korva.get_empresa() e, current_setting('datestyle') d"));
    q.open();
    return {q.fieldByName(QStringLiteral("u")).asString(), q.fieldByName(QStringLiteral("e")).asString(),
            q.fieldByName(QStringLiteral("d")).asString()};
}

} // namespace korva::test
