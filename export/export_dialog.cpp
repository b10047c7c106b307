/*
 * Builds the export window and runs an export when Salvar is pressed. exportar_relatorio gives the
 * dialog its query and report and then shows it modally. B_LocalizaClick turns the typed path and
 * the combo's index into a call of exportar_pdf or exportar_excel2. Both pointers are borrowed, so
 * the query and the report must outlive exec().
 */
#include "export/export_dialog.h"

#include "export/report_export.h"
#include "messages/exception_handler.h"
#include "messages/messages.h"

#include <QGridLayout>
#include <QStyle>

#include <memory>

namespace korva {

TF_RelatorioExportar::TF_RelatorioExportar(QWidget* parent) : TF_Consult_Form5(parent)
{
    setObjectName(QStringLiteral("F_RelatorioExportar"));
    setWindowTitle(QStringLiteral("Exportar"));
    B_Localiza->setText(QStringLiteral("&Salvar"));
    B_Localiza->setToolTip(QStringLiteral("Salvar"));
    b_detalhe->hide();
    b_imprime->hide();

    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(12, 16, 12, 12);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(10);

    Label1 = new QLabel(QStringLiteral("Formato"), panel);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cxComboFormaExportar = new QComboBox(panel);
    cxComboFormaExportar->setObjectName(QStringLiteral("cxComboFormaExportar"));
    cxComboFormaExportar->addItems({QStringLiteral("Excel"), QStringLiteral("PDF")});
    cxComboFormaExportar->setFixedWidth(219);
    Label1->setBuddy(cxComboFormaExportar);

    Label11 = new QLabel(QStringLiteral("Caminho"), panel);
    Label11->setObjectName(QStringLiteral("Label11"));
    Label11->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caminho = new QLineEdit(panel);
    caminho->setObjectName(QStringLiteral("caminho"));
    caminho->setFixedWidth(331);
    Label11->setBuddy(caminho);
    b_arquivo = new QToolButton(panel);
    b_arquivo->setObjectName(QStringLiteral("b_arquivo"));
    b_arquivo->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    b_arquivo->setAutoRaise(true);
    connect(b_arquivo, &QToolButton::clicked, this, [this] { guarded([this] { b_arquivoClick(b_arquivo); }); });

    grid->addWidget(Label1, 0, 0);
    grid->addWidget(cxComboFormaExportar, 0, 1, Qt::AlignLeft);
    grid->addWidget(Label11, 1, 0);
    grid->addWidget(caminho, 1, 1);
    grid->addWidget(b_arquivo, 1, 2, Qt::AlignLeft);
    // Column 3 and row 2 hold no widget. They take up the spare space, so the fields stay together
    // at the top left when the window grows.
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(2, 1);
    body()->addWidget(panel, 1);

    SaveDialog1 = new QFileDialog(this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile accepts a name that does not exist yet, which a new export needs.
    SaveDialog1->setFileMode(QFileDialog::AnyFile);
    SaveDialog1->setDefaultSuffix(QStringLiteral("xlsx"));
    // Overwriting is the export's own question (PDF) or its rule (Excel).
    SaveDialog1->setOption(QFileDialog::DontConfirmOverwrite, true);

    resize(489, 168);
}

void TF_RelatorioExportar::showEvent(QShowEvent* event)
{
    TF_Consult_Form5::showEvent(event);
    // Each show starts again at Excel, while the path typed before is left as it was.
    cxComboFormaExportar->setCurrentIndex(0);
}

void TF_RelatorioExportar::b_arquivoClick(QObject*)
{
    // Cancelling leaves the typed path untouched. The emptiness test has to come before
    // constFirst(), which needs at least one element.
    if (SaveDialog1->exec() == QDialog::Accepted && !SaveDialog1->selectedFiles().isEmpty())
        caminho->setText(SaveDialog1->selectedFiles().constFirst());
}

bool TF_RelatorioExportar::B_LocalizaClick(QObject* sender)
{
    // The base form goes first: when it returns false, neither the path nor the data is looked at.
    if (!TF_Consult_Form5::B_LocalizaClick(sender))
        return false;
    const QString path = caminho->text();
    // Trimming serves this test alone, so a path of blanks counts as empty while any other goes on
    // as typed.
    if (path.trimmed().isEmpty()) {
        mensagem(MessageKind::Information,
                 QStringLiteral("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"));
        caminho->setFocus();
        return false;
    }
    // Index 1 is PDF by the order of addItems in the constructor; any other index falls to Excel.
    // Reordering the items means changing this test.
    if (cxComboFormaExportar->currentIndex() == 1) {
        // Either source may be null, so the one for the chosen format is checked before it is
        // dereferenced.
        if (!ppRelatorio) {
            mensagem(MessageKind::Information, QStringLiteral("Esta tela não tem relatório para exportar em PDF."));
            return false;
        }
        exportar_pdf(*ppRelatorio, path + QStringLiteral(".pdf"));
    } else {
        if (!Q_Registro) {
            mensagem(MessageKind::Information, QStringLiteral("Esta tela não tem dados para exportar em Excel."));
            return false;
        }
        exportar_excel2(*Q_Registro, path);
    }
    return true;
}

void exportar_relatorio(Query* Q_Registro, report::Report* ppRelatorio, QWidget* parent)
{
    // The unique_ptr frees the dialog on return or on a throw, instead of leaving it to its parent
    // until the parent dies.
    const auto dialog = std::make_unique<TF_RelatorioExportar>(parent);
    dialog->Q_Registro = Q_Registro;
    dialog->ppRelatorio = ppRelatorio;
    dialog->exec();
}

} // namespace korva
