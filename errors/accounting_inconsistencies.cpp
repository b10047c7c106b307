/*
 * Recognises accounting errors by their marker and gives the steps that go before and after
 * listing them: record, then clear.
 */
#include "errors/accounting_inconsistencies.h"

#include "data/query.h"

namespace korva {

bool ehErroContabil(const QString& message) { return message.contains(QLatin1String("CTB_ONLINE")); }

void gravaInconsistenciasContabeis()
{
    Query q(QStringLiteral("Data_Base"));
    q.setSql(QStringLiteral("CALL pkg_inconsistencia_contabil.grava_inconsistencia()"));
    q.execSql();
}

void zeraInconsistenciasContabeis()
{
    Query q(QStringLiteral("Data_Base"));
    q.setSql(QStringLiteral("CALL pkg_inconsistencia_contabil.zera_inconsistencia()"));
    q.execSql();
    // Runs only when the server call above succeeded; if that throws, this delete is not sent.
    q.setSql(QStringLiteral("DELETE FROM korva_fis.inconsistencia_contabilizacao"));
    q.execSql();
}

} // namespace korva
