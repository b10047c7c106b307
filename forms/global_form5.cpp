/*
 * Builds the toolbar and the body area that descendants fill, and centres the window on its first
 * show unless a position was already set (WA_Moved).
 */
#include "forms/global_form5.h"

#include "forms/window_font.h"
#include "forms/window_placement.h"

namespace korva {

TF_Global_Form5::TF_Global_Form5(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Global_Form5"));
    setFont(windowFont());
    Panel_ToolBar = new Toolbar(this);
    body_ = layoutToolbarWindow(this, Panel_ToolBar);
}

void TF_Global_Form5::showEvent(QShowEvent* event)
{
    if (!placed_ && !testAttribute(Qt::WA_Moved))
        centreOnScreen(*this);
    placed_ = true;
    QDialog::showEvent(event);
}

} // namespace korva
