#pragma once
// Shared steps of the export routines.

#include <QString>

namespace korva {

// True when nothing is at `path` or the user agrees to overwrite it; throws
// std::runtime_error when `path` is there and not a regular file.
bool confirmOverwrite(const QString& path);

// "Relatório exportado com sucesso".
void tellExported();

} // namespace korva
