/*
 * Runs a long database action and shows a waiting dialog only when it outlasts a delay. run()
 * installs the waiter, starts the timers and calls the work, which reports its stages through
 * setStep(). Cancelling goes to the waiter, and run() or setStep() then turns it into a
 * SilentAbort. The timers fire only if events are processed while the work runs.
 */
#include "forms/progress_dialog.h"

#include "data/database_error.h"
#include "messages/silent_abort.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace korva {

ProgressDialog::ProgressDialog(QWidget* parent, int showAfterMs) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Progresso"));
    setWindowTitle(parent ? parent->window()->windowTitle() : QStringLiteral("Aguarde"));
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);

    lblEtapa = new QLabel(this);
    lblEtapa->setObjectName(QStringLiteral("lblEtapa"));
    lblEtapa->setMinimumWidth(300);
    auto* busy = new QProgressBar(this);
    busy->setRange(0, 0); // no end known: the bar moves while the server works
    busy->setTextVisible(false);
    lblTempo = new QLabel(this);
    lblTempo->setObjectName(QStringLiteral("lblTempo"));
    B_Cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    B_Cancelar->setObjectName(QStringLiteral("B_Cancelar"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(B_Cancelar);
    auto* column = new QVBoxLayout(this);
    column->addWidget(lblEtapa);
    column->addWidget(busy);
    column->addWidget(lblTempo);
    column->addLayout(buttons);

    showTimer_.setSingleShot(true);
    showTimer_.setInterval(showAfterMs);
    connect(&showTimer_, &QTimer::timeout, this, &ProgressDialog::appear);
    // Four refreshes a second keep the displayed seconds from lagging visibly.
    clock_.setInterval(250);
    connect(&clock_, &QTimer::timeout, this, &ProgressDialog::showElapsed);
    connect(B_Cancelar, &QPushButton::clicked, this, &ProgressDialog::cancel);
}

ProgressDialog::~ProgressDialog() = default;

void ProgressDialog::run(const std::function<void()>& work)
{
    const ScopedResultWaiter waiting(waiter_);
    running_ = true;
    elapsed_.start();
    showElapsed();
    showTimer_.start();
    clock_.start();
    // The destructor stops the timers and hides the dialog on a normal return and on an exception
    // alike.
    struct Stop {
        ProgressDialog* d;
        ~Stop()
        {
            d->running_ = false;
            d->showTimer_.stop();
            d->clock_.stop();
            d->hide();
        }
    } stop{this};
    try {
        work();
    } catch (const DatabaseError& e) {
        // Both conditions are needed: a query cancelled for another reason is still reported as an
        // error.
        if (cancelled() && e.sqlState() == QLatin1String(kQueryCanceled))
            throw SilentAbort();
        throw;
    }
    // The work may finish before the cancel takes effect; the action still counts as aborted.
    if (cancelled())
        throw SilentAbort();
}

void ProgressDialog::setStep(const QString& text)
{
    if (cancelled())
        throw SilentAbort();
    lblEtapa->setText(text);
}

void ProgressDialog::whileHidden(const std::function<void()>& action)
{
    // True when the dialog is up or about to appear. Afterwards the full delay starts again; a
    // nested call finds neither and leaves the restart to the outer one.
    const bool wasRunning = running_ && (showTimer_.isActive() || isVisible());
    showTimer_.stop();
    hide();
    waiter_.setUserInput(false);
    action();
    if (wasRunning)
        showTimer_.start();
}

void ProgressDialog::appear()
{
    if (!running_)
        return;
    show();
    waiter_.setUserInput(true);
}

void ProgressDialog::showElapsed()
{
    // 125 seconds give 02:05; minutes run past 59, so 3700 seconds give 61:40.
    const qint64 seconds = elapsed_.isValid() ? elapsed_.elapsed() / 1000 : 0;
    lblTempo->setText(QStringLiteral("Tempo decorrido: %1:%2")
                          .arg(seconds / 60, 2, 10, QLatin1Char('0'))
                          .arg(seconds % 60, 2, 10, QLatin1Char('0')));
}

void ProgressDialog::cancel()
{
    if (cancelled())
        return;
    lblEtapa->setText(QStringLiteral("Cancelando..."));
    B_Cancelar->setEnabled(false);
    waiter_.cancel();
}

// Escape arrives here; it asks for a cancel and the dialog stays until run() ends.
void ProgressDialog::reject() { cancel(); }

} // namespace korva
