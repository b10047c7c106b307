#pragma once
// "Exportar": the dialog in which the user picks the format (Excel or PDF)
// and the file path of an export, then saves with Salvar.

#include "forms/consult_form5.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace korva {

class Query;

namespace report {
class Report;
}

class TF_RelatorioExportar : public TF_Consult_Form5 {
    Q_OBJECT
public:
    explicit TF_RelatorioExportar(QWidget* parent = nullptr);

    // Set by the opener: the rows exported to Excel, the report exported to PDF.
    Query* Q_Registro = nullptr;
    report::Report* ppRelatorio = nullptr;

    QLabel* Label1;
    QComboBox* cxComboFormaExportar; // "Excel" (0), "PDF" (1)
    QLabel* Label11;
    QLineEdit* caminho;
    QToolButton* b_arquivo;
    QFileDialog* SaveDialog1;

protected:
    void showEvent(QShowEvent* event) override;
    // Salvar: the export in the chosen format to the typed path.
    bool B_LocalizaClick(QObject* sender) override;
    void b_arquivoClick(QObject* sender);
};

} // namespace korva
