/*
 * Lets a test work through modal dialogs, collect messages and errors, and use a database through
 * the global data module. The helpers act by lifetime: constructors start a timer, swap a handler
 * or attach a connection, and destructors undo it. Handlers are restored to the one found at
 * construction, so nested logs must end in reverse order.
 */
#include "tests/support/ui_test_support.h"

#include "data_module/data_module.h"

namespace korva::test {

// Must be made before the call that opens the dialog, since that call blocks and the timer then
// fires in its event loop. A timeout of 5000 ms allows 500 polls.
ModalDriver::ModalDriver(const QString& objectName, std::function<void(QDialog&)> action, int timeoutMs)
    : objectName_(objectName), action_(std::move(action)), remaining_(timeoutMs / 10)
{
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start();
}

ModalDriver::~ModalDriver() { timer_.stop(); }

void ModalDriver::poll()
{
    if (--remaining_ < 0) {
        timer_.stop();
        return;
    }
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || dialog->objectName() != objectName_ || !dialog->isVisible())
        return;
    // A person acts once the dialog is the active window (its shortcuts work then).
    if (!dialog->isActiveWindow()) {
        dialog->activateWindow();
        return;
    }
    // Stopped before the action, which may run an event loop of its own and would otherwise be
    // entered again by the next poll.
    timer_.stop();
    ran_ = true;
    // Turns null if the action destroys the dialog.
    const QPointer<QDialog> guard(dialog);
    action_(*dialog);
    if (guard && guard->isVisible()) {
        leftOpen_ = true;
        guard->reject();
    }
}

MessageLog::MessageLog(int answerToQuestions) : answer_(answerToQuestions)
{
    previous_ = setMessageHandler([this](const Message& m) {
        messages_ << m;
        return (m.buttons & MbYes) ? answer_ : static_cast<int>(MbOk);
    });
}

MessageLog::~MessageLog() { setMessageHandler(previous_); }

QStringList MessageLog::texts() const
{
    QStringList out;
    for (const Message& m : messages_)
        out << m.text;
    return out;
}

ErrorLog::ErrorLog()
{
    previous_ = setExceptionHandler([this](const std::exception& e) { errors << QString::fromUtf8(e.what()); });
}

ErrorLog::~ErrorLog() { setExceptionHandler(previous_); }

AttachedDatabase::AttachedDatabase(const std::string& tag, const std::string& setup) : database_(tag)
{
    if (!setup.empty())
        database_.exec(setup);
    host_ = std::make_unique<Connection>(database_.moduleConninfo());
    dataModule_ = std::make_unique<TDataModule_Library>();
    DataModule_Library = dataModule_.get();
    dataModule_->Database1.attach(host_->get());
}

AttachedDatabase::~AttachedDatabase()
{
    // Datasets close while the connection is still attached, and the module lets go of it before
    // host_ closes it; database_ is dropped last, as a member.
    dataModule_->Database1.closeDatasets();
    dataModule_->Database1.detach();
    DataModule_Library = nullptr;
    dataModule_.reset();
    host_.reset();
}

QStringList visibleTopLevels()
{
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->inherits("QMenu") && !w->inherits("QTipLabel"))
            names << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    return names;
}

bool showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

} // namespace korva::test
