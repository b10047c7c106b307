#pragma once
// Root of the module's ordinary windows: the white toolbar across the top and
// the area under it. TF_Single_Form5 and TF_Consult_Form5 build on it.

#include "forms/toolbar.h"

#include <QDialog>
#include <QVBoxLayout>

namespace korva {

class TF_Global_Form5 : public QDialog {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);

    Toolbar* Panel_ToolBar;

protected:
    // The area under the toolbar where descendants put their panels.
    QVBoxLayout* body() const { return body_; }
    // Opens centred on the screen the first time.
    void showEvent(QShowEvent* event) override;

private:
    QVBoxLayout* body_;
    bool placed_ = false;
};

} // namespace korva
