#pragma once
// The window "Demonstrativo de Resultado de Vendas".

#include "forms/print_form5.h"

namespace korva {

class TF_RDemonstrativoResultadoVendaFaturamento : public TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_RDemonstrativoResultadoVendaFaturamento(QWidget* parent = nullptr);

    const TranslationTable& translations() const override;
};

// The last window made by the module's entry point.
extern TF_RDemonstrativoResultadoVendaFaturamento* F_RDemonstrativoResultadoVendaFaturamento;

} // namespace korva
