/*
 * Builds the module's global dialogs and data module, tears them down, and shows report windows.
 * load and release both test loaded_, so repeating either does nothing and load can follow
 * release. unload calls release, then deletes the application window with its child windows, and
 * last the QApplication if load made it, since widgets must be gone before that object is.
 */
#include "module/module_state.h"

#include "data/helpers.h"
#include "data_module/data_module.h"
#include "errors/error_dialog.h"
#include "errors/inconsistency_report.h"
#include "errors/inconsistency_window.h"
#include "lookup/pesquisa_global.h"
#include "lookup/pesquisa_global2.h"
#include "lookup/pesquisa_global5.h"
#include "lookup/pesquisa_global5_report.h"
#include "messages/messages.h"
#include "numbers/home_locale.h"

#include <QApplication>
#include <QDialog>

#include <memory>

namespace korva {

namespace {

std::function<QDateTime()>& clockOverride()
{
    static std::function<QDateTime()> clock;
    return clock;
}

// Wall-clock milliseconds from a fixed day, as a day count with the time as
// the fraction would give them, without time-zone or DST shifts.
qint64 wallClockMsecs(const QDateTime& dt)
{
    return QDate(1899, 12, 30).daysTo(dt.date()) * 86400000LL + dt.time().msecsSinceStartOfDay();
}

// QApplication keeps referring to argc and argv as long as it lives, so they are static and not
// locals of load.
int g_argc = 1;
char g_arg0[] = "resultado_vendas";
char* g_argv[] = {g_arg0, nullptr};

} // namespace

QDateTime localClock() { return clockOverride() ? clockOverride()() : QDateTime::currentDateTime(); }

void setLocalClock(std::function<QDateTime()> clock) { clockOverride() = std::move(clock); }

// Exactly three hours still agree: server 12:00 and local 15:00 pass, one millisecond more fails.
// Whole dates count, so 23:00 and 01:00 the next day are two hours apart.
bool clocksAgree(const QDateTime& server, const QDateTime& local)
{
    constexpr qint64 kTolerance = 3LL * 60 * 60 * 1000; // 0.125 day
    const qint64 s = wallClockMsecs(server);
    const qint64 l = wallClockMsecs(local);
    return !(s - kTolerance > l || s + kTolerance < l);
}

ModuleState& ModuleState::instance()
{
    static ModuleState state;
    return state;
}

void ModuleState::load()
{
    if (loaded_)
        return;
    if (!QCoreApplication::instance()) {
        new QApplication(g_argc, g_argv);
        ownsApplication_ = true;
    }
    useHomeLocaleWithoutRegionalSetting();
    // Hidden until used; none of them reaches the database before it is needed.
    F_PesquisaGlobal = new TF_PesquisaGlobal;
    F_PesquisaGlobal2 = new TF_PesquisaGlobal2;
    F_PesquisaGlobal5 = new TF_PesquisaGlobal5;
    F_PesquisaGlobal5Report = new TF_PesquisaGlobal5Report;
    F_Erro = new TF_Erro;
    setInconsistencyPrinter(&printInconsistencies);
    DataModule_Library = new TDataModule_Library;
    loaded_ = true;
}

void ModuleState::release()
{
    if (!loaded_)
        return;
    // Each global is null before its object is destroyed, so code reached from a destructor, or
    // called later, can test the pointer.
    delete std::exchange(F_PesquisaGlobal, nullptr);
    delete std::exchange(F_PesquisaGlobal2, nullptr);
    delete std::exchange(F_PesquisaGlobal5, nullptr);
    delete std::exchange(F_PesquisaGlobal5Report, nullptr);
    delete std::exchange(F_Erro, nullptr);
    delete std::exchange(DataModule_Library, nullptr);
    loaded_ = false;
}

QWidget* ModuleState::applicationWindow()
{
    // The QPointer turns null when the window is deleted, so a later call makes a new one.
    if (!applicationWindow_) {
        applicationWindow_ = new QWidget;
        applicationWindow_->setObjectName(QStringLiteral("Application"));
        applicationWindow_->setAttribute(Qt::WA_DontShowOnScreen);
    }
    return applicationWindow_;
}

void ModuleState::unload()
{
    release();
    // Widgets can only go while an application object exists.
    if (QCoreApplication::instance())
        delete applicationWindow_.data();
    if (ownsApplication_) {
        delete QCoreApplication::instance();
        ownsApplication_ = false;
    }
}

// A modeless form stays with its parent after this call. A modal one belongs to owned, which also
// destroys it when the clocks disagree and it was never shown.
void MostrarRelatorio(QDialog* form, bool modal)
{
    // A modal window goes when this call ends, also when the clock query fails.
    std::unique_ptr<QDialog> owned(modal ? form : nullptr);
    const QDateTime server = DataHoraServidor();
    const QDateTime local = localClock();
    if (!modal) {
        form->show();
        return;
    }
    if (clocksAgree(server, local))
        form->exec();
    else
        mensagem(MessageKind::Warning, QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
}

} // namespace korva
