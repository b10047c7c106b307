#pragma once
// The module's exception dialog: every error that escapes a window's own
// handling ends in Translate, which asks the database for a text the user
// understands and keeps the raw text for support. Accounting errors (marker
// "CTB_ONLINE") list their inconsistencies instead.

#include <QDialog>
#include <QString>

#include <exception>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolButton;

namespace korva {

class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* parent = nullptr);

    // The module's exception handler. When the message cannot be looked up
    // (a broken connection, whose error is shown as it is), the raw text is
    // shown; a failure of the accounting calls is shown in its place.
    void Translate(QObject* sender, const std::exception& error);

    void SpeedButton1Click(QObject* sender);
    void Copiarinformaestcnicas1Click(QObject* sender);

    // The raw text of the last error shown, with what support needs.
    QString sMensagemTecnica;

    QLabel* Image1;
    QLabel* Image2;
    QPlainTextEdit* Memo1;
    QToolButton* SpeedButton1;
    QMenu* PopupMenu1;
    QAction* Copiarinformaestcnicas1;
    QAction* Fechar1;

private:
    void mostraMensagem(const QString& mensagem);
    void mostraSemConsulta(const std::exception& error);
    void processaInconsistenciasContabeis();
};

// Created at load, released by LibExit.
extern TF_Erro* F_Erro;

} // namespace korva
