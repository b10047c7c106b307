#pragma once
// Base of report windows: the toolbar with Visualiza, Imprime and Sair, the
// rule that Enter moves to the next field, and runners that keep a report
// from being started twice.

#include "forms/toolbar.h"
#include "language/translation_table.h"

#include <QDialog>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace korva {

class EnterKeyRule;

namespace report {
class Report;
}

class TF_Print_Form5 : public QDialog {
    Q_OBJECT
public:
    explicit TF_Print_Form5(QWidget* parent = nullptr);
    ~TF_Print_Form5() override;

    // A report action is running (true exactly while a runner executes).
    bool BotaoClicado = false;
    // The descendant's handlers of the two buttons; empty means the virtual
    // B_VisualizaClick / B_ImprimeClick.
    std::function<void(QObject*)> EventoVisualizaFilho;
    std::function<void(QObject*)> EventoImprimeFilho;

    Toolbar* Panel_ToolBar;
    QToolButton* B_Visualiza;
    QToolButton* B_Imprime;
    QToolButton* B_Exportar;
    QToolButton* B_Envia;
    QToolButton* B_Sair;

    // The runners installed on the two buttons: leave the focused field (its
    // exit check runs and may refuse), refuse a second start, run the handler.
    void ExecutaVisualizaFilho(QObject* sender);
    void ExecutaImprimeFilho(QObject* sender);

    // Called by a field's exit check that refuses the focus change: the
    // action that made the field lose the focus does not start. (A field
    // that simply keeps the focus refuses as well.)
    void cancelLeave() { leaveCancelled_ = true; }

    // Shows `report` in a new preview window, modally; the window goes when
    // the preview ends, also when it fails.
    void Preview(QObject* sender, report::Report& report);

    // The window's translation table; descendants give their own, which
    // repeats the toolbar rows.
    virtual const TranslationTable& translations() const;

protected:
    virtual void B_VisualizaClick(QObject* sender);
    virtual void B_ImprimeClick(QObject* sender);
    virtual void B_SairClick(QObject* sender);

    // The area under the toolbar where descendants put their panels.
    QVBoxLayout* body() const { return body_; }

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void runGuarded(const std::function<void(QObject*)>& handler, bool imprime, QObject* sender);

    QVBoxLayout* body_;
    EnterKeyRule* enterKeyRule_;
    bool leaveCancelled_ = false;
    bool followsLanguage_ = false;
    bool placed_ = false;
};

// The toolbar rows of the base window's translation table.
const std::vector<TranslationRow>& printForm5TranslationRows();

} // namespace korva
