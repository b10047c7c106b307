#pragma once
// Base of ordinary windows: Sair as the first toolbar button, Esc closes
// (menu item Sair1), and Enter moves to the next field.

#include "forms/global_form5.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace korva {

class EnterKeyRule;

class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);

    QToolButton* B_Sair;
    QMenu* PopupMenu3;
    QAction* Sair1; // "&Sair", Esc: clicks B_Sair

protected:
    virtual void B_SairClick(QObject* sender);
    void Sair1Click(QObject* sender);

private:
    EnterKeyRule* enterKeyRule_;
};

} // namespace korva
