#include "module/exports.h"

#include "messages/exception_handler.h"
#include "module/entry_points.h"
#include "module/module_state.h"

namespace {

// Errors of an export are shown by the module's error handling instead of
// crossing the C boundary into a host that may not catch C++ exceptions.
template <class Action> void exported(Action&& action) noexcept { korva::guarded(std::forward<Action>(action)); }

} // namespace

__attribute__((constructor)) static void korvaModuleLoad()
{
    exported([] { korva::ModuleState::instance().load(); });
}

__attribute__((destructor)) static void korvaModuleUnload()
{
    exported([] { korva::ModuleState::instance().unload(); });
}

void DBSync(std::uintptr_t, void* handle, std::uintptr_t)
{
    exported([handle] { korva::syncDatabase(handle); });
}

void Ex_F_RDemonstrativoResultadoVendaFaturamento(std::uintptr_t, unsigned char modal)
{
    exported([modal] { korva::showReport(modal != 0); });
}

void LibExit()
{
    exported([] { korva::exitModule(); });
}
