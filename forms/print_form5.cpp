#include "forms/print_form5.h"

#include "forms/exception_handler.h"

#include "data/data_module.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextEdit>

namespace korva {

const std::vector<TranslationRow>& printForm5TranslationRows()
{
    static const std::vector<TranslationRow> rows{
        {QStringLiteral("B_Visualiza"), QStringLiteral("Caption"), QStringLiteral("&Visualiza"), QStringLiteral("&Ver"), QStringLiteral("&View")},
        {QStringLiteral("B_Imprime"), QStringLiteral("Caption"), QStringLiteral("&Imprime"), QStringLiteral("&Imprime"), QStringLiteral("&Print")},
        {QStringLiteral("B_Envia"), QStringLiteral("Caption"), QStringLiteral("&Envia"), QStringLiteral("&Envia"), QStringLiteral("&Send")},
        {QStringLiteral("B_Sair"), QStringLiteral("Caption"), QStringLiteral("&Sair"), QStringLiteral("&Salir"), QStringLiteral("E&xit")},
        {QStringLiteral("B_Visualiza"), QStringLiteral("Hint"), QStringLiteral("Exibir o relatório em vídeo"), QStringLiteral("Vea el informe en video"), QStringLiteral("View the report on video")},
        {QStringLiteral("B_Imprime"), QStringLiteral("Hint"), QStringLiteral("Imprimir o relatório"), QStringLiteral("Imprimir el informe"), QStringLiteral("Print the report")},
        {QStringLiteral("B_Envia"), QStringLiteral("Hint"), QStringLiteral("Enviar E-mail"), QStringLiteral("Enviar correo"), QStringLiteral("Send E-mail")},
        {QStringLiteral("B_Sair"), QStringLiteral("Hint"), QStringLiteral("Fechar a janela"), QStringLiteral("Cierre la ventana"), QStringLiteral("Close the window")},
    };
    return rows;
}

const TranslationTable& TF_Print_Form5::translations() const
{
    static const TranslationTable table = [] {
        TranslationTable t;
        t.add({QString(), QStringLiteral("Caption"), QStringLiteral("Relatorio"), QStringLiteral("Reporte"), QStringLiteral("Report")});
        t.add(printForm5TranslationRows());
        return t;
    }();
    return table;
}

void TF_Print_Form5::showEvent(QShowEvent* event)
{
    if (!followsLanguage_ && DataModule_Library) {
        followsLanguage_ = true;
        translations().follow(this, DataModule_Library->siLangDispatcher_Main);
    }
    QDialog::showEvent(event);
}

void TF_Print_Form5::keyPressEvent(QKeyEvent* event)
{
    // Report windows close with Sair only, never with Esc.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

TF_Print_Form5::TF_Print_Form5(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Print_Form5"));
    setWindowTitle(QStringLiteral("Relatorio"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowTitleHint);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* toolbar = new Toolbar(this);
    const QStyle* st = style();
    B_Visualiza = toolbar->addButton(QStringLiteral("B_Visualiza"), QStringLiteral("&Visualiza"),
                                     QStringLiteral("Exibir o relatório em vídeo"),
                                     st->standardIcon(QStyle::SP_FileDialogContentsView));
    B_Imprime = toolbar->addButton(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                                   QStringLiteral("Imprimir o relatório"),
                                   QIcon::fromTheme(QStringLiteral("document-print"), st->standardIcon(QStyle::SP_DialogSaveButton)));
    B_Exportar = toolbar->addButton(QStringLiteral("B_Exportar"), QStringLiteral("E&xportar"), QStringLiteral("Exportar"),
                                    st->standardIcon(QStyle::SP_DriveFDIcon));
    B_Envia = toolbar->addButton(QStringLiteral("B_Envia"), QStringLiteral("&Envia"), QStringLiteral("Enviar E-mail"),
                                 st->standardIcon(QStyle::SP_ArrowForward));
    B_Sair = toolbar->addButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"),
                                st->standardIcon(QStyle::SP_DialogCloseButton));
    toolbar->addDivider(QStringLiteral("ToolButton1"));
    B_Exportar->hide();
    B_Envia->hide();
    outer->addWidget(toolbar);

    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("ClientArea"));
    area->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    body_ = new QVBoxLayout(area);
    body_->setContentsMargins(0, 0, 0, 0);
    body_->setSpacing(0);
    outer->addWidget(area, 1);

    connect(B_Visualiza, &QToolButton::clicked, this, [this] { ExecutaVisualizaFilho(B_Visualiza); });
    connect(B_Imprime, &QToolButton::clicked, this, [this] { ExecutaImprimeFilho(B_Imprime); });
    connect(B_Sair, &QToolButton::clicked, this, [this] { guarded([this] { B_SairClick(B_Sair); }); });

    // Key preview: the window sees Enter before the focused control.
    qApp->installEventFilter(this);
}

TF_Print_Form5::~TF_Print_Form5() = default;

void TF_Print_Form5::B_VisualizaClick(QObject*) {}
void TF_Print_Form5::B_ImprimeClick(QObject*) {}
void TF_Print_Form5::B_SairClick(QObject*) { close(); }

void TF_Print_Form5::ExecutaVisualizaFilho(QObject* sender)
{
    runGuarded(EventoVisualizaFilho, false, sender);
}

void TF_Print_Form5::ExecutaImprimeFilho(QObject* sender)
{
    runGuarded(EventoImprimeFilho, true, sender);
}

bool TF_Print_Form5::leaveActiveControl()
{
    leaveCancelled_ = false;
    if (QWidget* focused = focusWidget(); focused && focused->hasFocus())
        focused->clearFocus();
    return !leaveCancelled_;
}

void TF_Print_Form5::runGuarded(const std::function<void(QObject*)>& handler, bool imprime, QObject* sender)
{
    if (!leaveActiveControl() || BotaoClicado)
        return;
    BotaoClicado = true;
    guarded([&] {
        if (handler)
            handler(sender);
        else if (imprime)
            B_ImprimeClick(sender);
        else
            B_VisualizaClick(sender);
    });
    BotaoClicado = false;
}

bool TF_Print_Form5::enterKey(QWidget* focused)
{
    if (qobject_cast<QPlainTextEdit*>(focused) || qobject_cast<QTextEdit*>(focused))
        return false;  // a new line in a memo
    if (auto* grid = qobject_cast<QAbstractItemView*>(focused)) {
        const QModelIndex current = grid->currentIndex();
        if (current.isValid() && grid->model()) {
            const int columns = grid->model()->columnCount(current.parent());
            const int next = current.column() + 1 < columns ? current.column() + 1 : 0;
            grid->setCurrentIndex(current.sibling(current.row(), next));
        }
        return false;  // the key goes on to the grid
    }
    focusNextChild();
    return true;
}

bool TF_Print_Form5::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || !widget || widget->window() != this ||
        widget != QApplication::focusWidget())
        return QDialog::eventFilter(watched, event);
    return enterKey(widget);
}

} // namespace korva
