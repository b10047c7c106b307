#include "module/entry_points.h"

#include "data/helpers.h"
#include "data_module/data_module.h"
#include "errors/error_dialog.h"
#include "messages/exception_handler.h"
#include "messages/messages.h"
#include "module/module_state.h"
#include "reports/sales_result/window/report_window.h"

#include <libpq-fe.h>

#include <stdexcept>

namespace korva {

namespace {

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

// From here on the exception dialog shows every error that escapes a window;
// after LibExit, with the dialog gone, the plain message box does again.
void installErrorHandler()
{
    setExceptionHandler([](const std::exception& error) {
        if (F_Erro)
            F_Erro->Translate(nullptr, error);
        else
            mensagem(MessageKind::Error, QString::fromUtf8(error.what()));
    });
}

} // namespace

void syncDatabase(void* handle)
{
    TDataModule_Library& dm = dataModule();
    if (!handle)
        throw std::invalid_argument("DBSync: a conexão do banco de dados não foi informada.");
    ModuleState::instance().applicationWindow();
    installErrorHandler();
    Database& db = dm.Database1;
    db.closeDatasets();
    db.close();
    auto* conn = static_cast<PGconn*>(handle);
    // The module never makes the host's connection again: the host does.
    db.setReconnectAdvice(QStringLiteral("A conexão é a do ERP: o ERP precisa se reconectar ao banco de dados; a "
                                         "janela volta a funcionar assim que essa conexão responder."));
    db.attach(conn);
    // A failure here leaves Database1 attached, its parameters and the
    // language as they were.
    const QString lines = ParametrosSessaoBDE();
    // The list of an attached database cannot change: detach around it.
    db.detach();
    db.setParams(lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts));
    db.attach(conn);
    dm.siLangDispatcher_Main.setActiveLanguage(languageFrom(db));
}

void showReport(bool modal)
{
    dataModule();
    auto* form = new TF_RDemonstrativoResultadoVendaFaturamento(ModuleState::instance().applicationWindow());
    form->setWindowFlag(Qt::Window);
    F_RDemonstrativoResultadoVendaFaturamento = form;
    MostrarRelatorio(form, modal);
}

void exitModule() { ModuleState::instance().release(); }

} // namespace korva
