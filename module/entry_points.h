#pragma once
// What the three exports do, callable from tests without the C boundary.
// Each throws what it cannot handle; the exports hand that to the module's
// error handling.

namespace korva {

// DBSync: attach Database1 to the host's connection, take over the session
// parameters, select the language.
void syncDatabase(void* handle);
// Ex_F_RDemonstrativoResultadoVendaFaturamento: a new report window, shown
// modal or modeless.
void showReport(bool modal);
// LibExit.
void exitModule();

} // namespace korva
