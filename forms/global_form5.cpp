#include "forms/global_form5.h"

#include "forms/window_font.h"

namespace korva {

TF_Global_Form5::TF_Global_Form5(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Global_Form5"));
    setFont(windowFont());
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    Panel_ToolBar = new Toolbar(this);
    outer->addWidget(Panel_ToolBar);

    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("ClientArea"));
    area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    body_ = new QVBoxLayout(area);
    body_->setContentsMargins(0, 0, 0, 0);
    body_->setSpacing(0);
    outer->addWidget(area, 1);
}

} // namespace korva
