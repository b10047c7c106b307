#include "module/exports.h"

#include "data/data_module.h"
#include "data/helpers.h"
#include "forms/exception_handler.h"
#include "module/module_state.h"
#include "reports/sales_result/report_window.h"

#include <libpq-fe.h>

#include <stdexcept>

using namespace korva;

namespace {

// Errors of an export are shown by the module's error handling instead of
// crossing the C boundary into a host that may not catch C++ exceptions.
template <class Action>
void exported(Action&& action) noexcept
{
    guarded(std::forward<Action>(action));
}

TDataModule_Library& dataModule()
{
    if (!DataModule_Library)
        throw std::logic_error("O módulo já foi liberado (LibExit); carregue a biblioteca novamente.");
    return *DataModule_Library;
}

int languageFrom(const Database& db)
{
    bool ok = false;
    const int language = db.param(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
    return ok ? language : 1;
}

void installErrorHandler()
{
    // The exception dialog takes over here once it exists; until then the
    // plain message box of the module shows errors.
}

} // namespace

__attribute__((constructor)) static void korvaModuleLoad()
{
    exported([] { ModuleState::instance().load(); });
}

__attribute__((destructor)) static void korvaModuleUnload()
{
    exported([] { ModuleState::instance().unload(); });
}

void DBSync(std::uintptr_t, void* handle, std::uintptr_t)
{
    exported([handle] {
        TDataModule_Library& dm = dataModule();
        if (!handle)
            throw std::invalid_argument("DBSync: a conexão do banco de dados não foi informada.");
        ModuleState::instance().applicationWindow();
        installErrorHandler();
        Database& db = dm.Database1;
        db.closeDatasets();
        db.close();
        auto* conn = static_cast<PGconn*>(handle);
        db.attach(conn);
        const QString lines = ParametrosSessaoBDE();
        db.detach();
        db.setParams(lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts));
        db.attach(conn);
        dm.siLangDispatcher_Main.setActiveLanguage(languageFrom(db));
    });
}

void Ex_F_RDemonstrativoResultadoVendaFaturamento(std::uintptr_t, unsigned char modal)
{
    exported([modal] {
        dataModule();
        auto* form = new TF_RDemonstrativoResultadoVendaFaturamento(ModuleState::instance().applicationWindow());
        form->setWindowFlag(Qt::Window);
        F_RDemonstrativoResultadoVendaFaturamento = form;
        MostrarRelatorio(form, modal != 0);
    });
}

void LibExit()
{
    exported([] { ModuleState::instance().release(); });
}
