#pragma once
// Shared ground of the tests that show windows: driving a modal dialog from
// inside its own loop, reading the module's messages and errors, the data
// module on a fresh test database, and the check that no window is left open.

#include "messages/exception_handler.h"
#include "messages/messages.h"
#include "tests/support/locale.h"
#include "tests/support/test_database.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace korva {
class TDataModule_Library;
}

namespace korva::test {

// Runs `action` once the dialog named `objectName` is the active modal
// window and has the activation (that is, inside its exec()). A dialog the action leaves open is
// rejected, so that a failing test never hangs; leftOpen() tells.
class ModalDriver {
public:
    ModalDriver(const QString& objectName, std::function<void(QDialog&)> action, int timeoutMs = 10000);
    ~ModalDriver();
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;

    bool ran() const { return ran_; }
    bool leftOpen() const { return leftOpen_; }

private:
    void poll();

    QString objectName_;
    std::function<void(QDialog&)> action_;
    QTimer timer_;
    int remaining_;
    bool ran_ = false;
    bool leftOpen_ = false;
};

// Records every message of the module; questions (those with a Yes button)
// get `answerToQuestions`, every other message OK.
class MessageLog {
public:
    explicit MessageLog(int answerToQuestions = MbOk);
    ~MessageLog();
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    const QList<Message>& messages() const { return messages_; }
    QStringList texts() const;
    void clear() { messages_.clear(); }

private:
    QList<Message> messages_;
    int answer_;
    MessageHandler previous_;
};

// Records every error that reaches the module's exception handler.
class ErrorLog {
public:
    ErrorLog();
    ~ErrorLog();
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    QStringList errors;

private:
    ExceptionHandler previous_;
};

// The module's data module attached to a connection of a fresh database, as
// DBSync leaves it. `setup` fills the database first.
class AttachedDatabase {
public:
    AttachedDatabase(const std::string& tag, const std::string& setup);
    ~AttachedDatabase();

    // The connection handed to the module, under the module's role: rows of
    // the session-private tables; the owner's work goes through database().
    Connection& host() { return *host_; }
    const TestDatabase& database() const { return database_; }
    TDataModule_Library& dataModule() { return *dataModule_; }

private:
    TestDatabase database_;
    std::unique_ptr<Connection> host_;
    std::unique_ptr<TDataModule_Library> dataModule_;
};

// Object names of the top-level windows still visible.
QStringList visibleTopLevels();

// Shows `window` and waits until it is active, so that focus moves as it
// does for a person at the keyboard.
bool showActive(QWidget& window);

} // namespace korva::test

// main() of a window test program: Brazilian Portuguese and an application.
#define KORVA_UI_TEST_MAIN(TestClass)                                                                                  \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        korva::test::useBrazilianLocale();                                                                             \
        QApplication app(argc, argv);                                                                                  \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
