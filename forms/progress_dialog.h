#pragma once
// A modal window for long database work: what is being done, the time since
// it began, and "Cancelar", which cancels the running statement on the
// server. Every statement of the work waits for its results with the event
// loop running, so the windows repaint; the progress window itself appears
// only when the work lasts, and until then keys and clicks wait in the queue.

#include "data/result_wait.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>

class QLabel;
class QPushButton;

namespace korva {

class ProgressDialog : public QDialog {
    Q_OBJECT
public:
    // Appears showAfterMs after run() starts.
    explicit ProgressDialog(QWidget* parent, int showAfterMs = 400);
    ~ProgressDialog() override;

    // Runs `work`. A statement cancelled with "Cancelar" (or work that goes
    // on after it) ends with a silent abort; other errors pass unchanged.
    void run(const std::function<void()>& work);

    // The step being done ("Consultando vendas..."). Throws SilentAbort once
    // the work was cancelled, so that nothing further starts.
    void setStep(const QString& text);
    // Runs `action` (a message box) with this window out of the way.
    void whileHidden(const std::function<void()>& action);

    bool cancelled() const { return waiter_.cancelled(); }

    QLabel* lblEtapa;
    QLabel* lblTempo;
    QPushButton* B_Cancelar;

public slots:
    // Esc and the close button cancel too.
    void reject() override;

private:
    void appear();
    void showElapsed();
    void cancel();

    EventLoopWaiter waiter_;
    QTimer showTimer_;
    QTimer clock_;
    QElapsedTimer elapsed_;
    bool running_ = false;
};

} // namespace korva
