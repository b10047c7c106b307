#pragma once
// The accounting integration's errors: recognised by their marker, their
// inconsistencies recorded by the server for the list window and cleared
// afterwards (all on the alias "Data_Base").

#include <QString>

namespace korva {

// The message carries the marker "CTB_ONLINE" (exact case, anywhere).
bool ehErroContabil(const QString& message);

// The server copies the pending inconsistencies into
// korva_fis.inconsistencia_contabilizacao. Throws DatabaseError.
void gravaInconsistenciasContabeis();

// The server clears its pending list and the module empties the table.
// Throws DatabaseError.
void zeraInconsistenciasContabeis();

} // namespace korva
