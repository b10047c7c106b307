#pragma once
// The library's boundary: three undecorated exports the host calls.
//   1. load the library; 2. write the "*BDE*" session rows, then DBSync with
//   its open connection; 3. Ex_F_RDemonstrativoResultadoVendaFaturamento as
//   often as the user opens the report; 4. LibExit, then unload.

#include <cstdint>

#define KORVA_EXPORT extern "C" __attribute__((visibility("default")))

// handle: the host's open PGconn*; the module attaches to it and never closes it.
KORVA_EXPORT void DBSync(std::uintptr_t ignored1, void* handle, std::uintptr_t ignored2);
// modal: 0 modeless (returns at once), anything else modal (returns when the window closes).
KORVA_EXPORT void Ex_F_RDemonstrativoResultadoVendaFaturamento(std::uintptr_t ignored, unsigned char modal);
KORVA_EXPORT void LibExit();
