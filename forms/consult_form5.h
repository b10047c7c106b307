#pragma once
// Base of query windows: adds Localizar (leave the focused field so that its
// exit check runs), Detalhes, Imprime and the hidden Gráfico.

#include "forms/single_form5.h"

namespace korva {

class TF_Consult_Form5 : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Consult_Form5(QWidget* parent = nullptr);

    QToolButton* B_Localiza;
    QToolButton* b_detalhe;
    QToolButton* b_imprime;
    QToolButton* b_grafico;

protected:
    // Descendants call this first from their own handler; false when the
    // focused field refused to let the focus go.
    virtual bool B_LocalizaClick(QObject* sender);
};

} // namespace korva
