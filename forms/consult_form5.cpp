/*
 * Adds a divider and four query buttons to the toolbar inherited from the base windows. Only
 * B_Localiza is connected here; the other three get no click handler in this constructor.
 */
#include "forms/consult_form5.h"

#include "forms/leave_field.h"
#include "forms/toolbar_icons.h"
#include "messages/exception_handler.h"

namespace korva {

TF_Consult_Form5::TF_Consult_Form5(QWidget* parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_Consult_Form5"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    B_Sair->setToolTip(QStringLiteral("Fechar a janela"));
    Panel_ToolBar->addDivider(QStringLiteral("ToolButton1"));
    B_Localiza = Panel_ToolBar->addButton(QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"),
                                          QStringLiteral("Localiza um registro"), toolbarIcon(ToolbarGlyph::Localizar));
    b_detalhe = Panel_ToolBar->addButton(QStringLiteral("b_detalhe"), QStringLiteral("&Detalhes"),
                                         QStringLiteral("Exibir detalhes do item selecionado"),
                                         toolbarIcon(ToolbarGlyph::Detalhe));
    b_imprime =
        Panel_ToolBar->addButton(QStringLiteral("b_imprime"), QStringLiteral("&Imprime"),
                                 QStringLiteral("Imprimir os dados da consulta"), toolbarIcon(ToolbarGlyph::Imprime));
    b_grafico =
        Panel_ToolBar->addButton(QStringLiteral("b_grafico"), QStringLiteral("&Gráfico"),
                                 QStringLiteral("Exibir o gráfico da consulta"), toolbarIcon(ToolbarGlyph::Grafico));
    // Stays hidden until a window that has a chart to offer shows it.
    b_grafico->hide();
    // The virtual call is made at click time, so a descendant's override runs. Its bool is dropped
    // here and matters only to an override that calls this base version.
    connect(B_Localiza, &QToolButton::clicked, this, [this] { guarded([this] { B_LocalizaClick(B_Localiza); }); });
}

// True also when no field had the focus; a descendant must stop on false.
bool TF_Consult_Form5::B_LocalizaClick(QObject*) { return leaveFocusedField(this); }

} // namespace korva
