#pragma once
// Where the report queries read the key lists of a run: 2 (companies),
// 5 (product lines) and 4 (price tables).

namespace korva {

enum class KeyListSource {
    // The session's rows of korva.clausula_in, written by the run.
    Table,
    // numeric[] parameters lista_chave_2, lista_chave_5 and lista_chave_4
    // (ReportFilters): a read-only session, on a hot standby, writes no rows.
    BoundArrays,
};

} // namespace korva
