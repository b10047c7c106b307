/*
 * Shows a report in a dialog with a toolbar, a viewer, a status line and a context menu. Showing
 * the window gives the page box the focus, and its first entry starts the generation of the
 * report; leaving the box or pressing Enter in it goes to the typed page. The viewer reports page
 * and status changes back by signals, which refresh the box and the status line. Keys pressed in
 * the box or on the page pass through one event filter, and menu items for printing and closing
 * press the toolbar buttons, so both ways share one path.
 */
#include "preview/preview_window.h"

#include "controls/numedit.h"
#include "messages/exception_handler.h"
#include "report_engine/report.h"
#include "report_engine/viewer.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace korva {

// The destructor clears this pointer when it refers to the window being destroyed.
TF_Preview* F_Preview = nullptr;

namespace {

const QColor kNavy(0, 0, 128);

// Sets two roles because buttons draw their text with ButtonText and labels with WindowText.
void paintNavy(QWidget* widget)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::ButtonText, kNavy);
    p.setColor(QPalette::WindowText, kNavy);
    widget->setPalette(p);
}

void makeBold(QWidget* widget)
{
    QFont f = widget->font();
    f.setBold(true);
    widget->setFont(f);
}

QToolButton* toolbarButton(QWidget* parent, const QString& name, const QString& caption, const QString& hint,
                           const QIcon& glyph)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolTip(hint);
    button->setIcon(glyph);
    button->setIconSize(QSize(24, 24));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    // A click must not take the focus: the page box or the viewer keeps it, and the box does not
    // count as left.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(65, 50);
    makeBold(button);
    paintNavy(button);
    return button;
}

// "1234" from 1234, "1E20" from 1e20: the box's value as text, read back as
// an integer; a text that is not one is an error for the exception dialog.
int pageFromValue(double value)
{
    // The C locale writes a point and no grouping. 3 gives "3" and passes; 2.5 and 3000000000 are
    // refused, the second because it does not fit an int.
    const QString text = QLocale::c().toString(value, 'g', 15).toUpper();
    bool ok = false;
    const int page = text.toInt(&ok);
    if (!ok)
        throw std::runtime_error("'" + text.toStdString() + "' não é um valor inteiro válido");
    return page;
}

} // namespace

TF_Preview::TF_Preview(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Preview"));
    setWindowTitle(QStringLiteral("Visualização"));
    // A dialog does not have these two buttons on every platform unless they are asked for.
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    setSizeGripEnabled(true);
    resize(1000, 700);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Creates ToolBar1 and the controls inside it, so it has to run before the layout and the
    // connections below use them.
    buildToolbar();
    column->addWidget(ToolBar1);

    ppViewer1 = new report::ReportViewer(this);
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    // A click on the page takes the keys for its total lines (Up, Down,
    // Enter); the page keys of the go-to-page box still work there.
    ppViewer1->setFocusPolicy(Qt::StrongFocus);
    // Errors the viewer hands over go to the same handler as the rest of the module's.
    ppViewer1->setErrorHandler([](const std::exception& e) { handleException(e); });
    column->addWidget(ppViewer1, 1);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(15);
    auto* statusRow = new QHBoxLayout(Panel1);
    statusRow->setContentsMargins(4, 0, 4, 0);
    L_Status = new QLabel(QStringLiteral("..."), Panel1);
    L_Status->setObjectName(QStringLiteral("L_Status"));
    makeBold(L_Status);
    QPalette black = L_Status->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    L_Status->setPalette(black);
    statusRow->addWidget(L_Status);
    column->addWidget(Panel1);

    buildPopupMenu();

    // Connected after the controls have their first values, so filling them in does not run the
    // handlers.
    connect(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });
    connect(B_Imprime, &QToolButton::clicked, this, [this] { B_ImprimeClick(); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
    connect(NumEdit1, &TNumEdit::entered, this, [this] { NumEdit1Enter(); });
    connect(NumEdit1, &TNumEdit::exited, this, [this] { NumEdit1Exit(); });
    // activated comes from the user's choice, even of the entry already shown, and not from
    // setCurrentIndex(). Resetting the box in FormShow() therefore leaves the viewer's zoom alone.
    connect(AdrockComboBox1, &QComboBox::activated, this, [this] { AdrockComboBox1Change(); });
    connect(ppViewer1, &report::ReportViewer::pageChanged, this, [this] { ppViewer1PageChange(); });
    connect(ppViewer1, &report::ReportViewer::statusChanged, this, [this] { ppViewer1StatusChange(); });
    connect(ppViewer1, &report::ReportViewer::lineActivated, this, [this](const report::LineRows& line, double yMm) {
        // Looked up at the moment of the click, so the opener may be set after the window is
        // built. Without one the click does nothing.
        if (lineOpener_)
            guarded([&] { lineOpener_(line, yMm); });
    });
    // The filters let eventFilter() see the keys before the box and the viewer handle them.
    NumEdit1->installEventFilter(this);
    ppViewer1->installEventFilter(this);
    setTabOrder(NumEdit1, AdrockComboBox1);
    setTabOrder(AdrockComboBox1, ppViewer1);
}

TF_Preview::~TF_Preview()
{
    // Another window may have taken the global pointer meanwhile; then it has to stay.
    if (F_Preview == this)
        F_Preview = nullptr;
}

void TF_Preview::buildToolbar()
{
    ToolBar1 = new QFrame(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setFixedHeight(55);
    ToolBar1->setFrameShape(QFrame::NoFrame);
    auto* column = new QVBoxLayout(ToolBar1);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(2, 2, 2, 0);
    row->setSpacing(2);
    column->addLayout(row, 1);
    auto* bottomEdge = new QFrame(ToolBar1);
    bottomEdge->setFrameShape(QFrame::HLine);
    bottomEdge->setFrameShadow(QFrame::Sunken);
    column->addWidget(bottomEdge);

    // The ampersand makes the next letter the button's Alt shortcut.
    B_Sair = toolbarButton(ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                           QStringLiteral("Fechar a janela"), style()->standardIcon(QStyle::SP_DialogCloseButton));
    B_Imprime = toolbarButton(
        ToolBar1, QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"), QStringLiteral("Imprimir o relatório"),
        QIcon::fromTheme(QStringLiteral("document-print"), style()->standardIcon(QStyle::SP_DialogSaveButton)));
    ToolButton7 = new QFrame(ToolBar1);
    ToolButton7->setObjectName(QStringLiteral("ToolButton7"));
    ToolButton7->setFrameShape(QFrame::VLine);
    ToolButton7->setFrameShadow(QFrame::Sunken);

    Panel2 = titledBox(QStringLiteral("Panel2"), QStringLiteral("Label2"), QStringLiteral("Paginação"), Label2);
    auto* paging = new QHBoxLayout;
    paging->setSpacing(1);
    SpeedButton3 = pageButton(Panel2, QStringLiteral("SpeedButton3"), QStringLiteral("Primeira página"),
                              QStyle::SP_MediaSkipBackward);
    SpeedButton4 = pageButton(Panel2, QStringLiteral("SpeedButton4"), QStringLiteral("Página anterior"),
                              QStyle::SP_MediaSeekBackward);
    NumEdit1 = new TNumEdit(Panel2);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1->setToolTip(QStringLiteral("Ir para a página ..."));
    NumEdit1->setFixedSize(34, 24);
    // Page numbers are whole; pageFromValue() refuses a value with decimals.
    NumEdit1->setDecimals(0);
    NumEdit1->setShowSeparator(true);
    NumEdit1->setAlignment(Qt::AlignCenter);
    NumEdit1->setValue(1);
    makeBold(NumEdit1);
    SpeedButton5 = pageButton(Panel2, QStringLiteral("SpeedButton5"), QStringLiteral("Próxima página"),
                              QStyle::SP_MediaSeekForward);
    SpeedButton6 = pageButton(Panel2, QStringLiteral("SpeedButton6"), QStringLiteral("Última página"),
                              QStyle::SP_MediaSkipForward);
    // The casts give the list one element type, which the loop needs.
    for (QWidget* w :
         {static_cast<QWidget*>(SpeedButton3), static_cast<QWidget*>(SpeedButton4), static_cast<QWidget*>(NumEdit1),
          static_cast<QWidget*>(SpeedButton5), static_cast<QWidget*>(SpeedButton6)})
        paging->addWidget(w);
    // The cast relies on titledBox() having given the frame a QVBoxLayout; another layout there
    // would break it.
    static_cast<QVBoxLayout*>(Panel2->layout())->addLayout(paging);

    Panel3 = titledBox(QStringLiteral("Panel3"), QStringLiteral("Label3"), QStringLiteral("Zoom"), Label3);
    AdrockComboBox1 = new QComboBox(Panel3);
    AdrockComboBox1->setObjectName(QStringLiteral("AdrockComboBox1"));
    AdrockComboBox1->setToolTip(QStringLiteral("Zoom"));
    AdrockComboBox1->setEditable(false);
    AdrockComboBox1->setFixedWidth(124);
    AdrockComboBox1->addItems(zoomEntries());
    Panel3->layout()->addWidget(AdrockComboBox1);

    // Kept for addToolbarButton(), which inserts into this row later.
    toolbarRow_ = row;
    row->addWidget(B_Sair);
    row->addWidget(B_Imprime);
    row->addWidget(ToolButton7);
    row->addWidget(Panel2);
    row->addWidget(Panel3);
    // Takes the spare width, so the controls stay together at the left.
    row->addStretch(1);
}

QToolButton* TF_Preview::addToolbarButton(const QString& name, const QString& caption, const QString& hint,
                                          const std::function<void()>& action)
{
    QToolButton* button = toolbarButton(
        ToolBar1, name, caption, hint,
        QIcon::fromTheme(QStringLiteral("x-office-spreadsheet"), style()->standardIcon(QStyle::SP_FileIcon)));
    // toolbarButton() fixes the width at 65. A longer caption widens it: a text of 90 pixels gives
    // 102.
    button->setFixedWidth(std::max(button->width(), button->fontMetrics().horizontalAdvance(caption) + 12));
    // Goes directly after the print button, so the newest comes first: adding A and then B shows B
    // before A.
    toolbarRow_->insertWidget(toolbarRow_->indexOf(B_Imprime) + 1, button);
    // The lambda holds its own copy of the action, so the caller's function object may go away
    // after this call.
    connect(button, &QToolButton::clicked, this, [action] { guarded(action); });
    return button;
}

// Builds a frame with a caption on top and hands the caption back through `label`, for the caller
// to keep in its member. The caller then adds its controls to the frame's layout, below the
// caption.
QFrame* TF_Preview::titledBox(const QString& name, const QString& labelName, const QString& title, QLabel*& label)
{
    auto* box = new QFrame(ToolBar1);
    box->setObjectName(name);
    box->setFrameShape(QFrame::StyledPanel);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(4, 1, 4, 2);
    column->setSpacing(1);
    label = new QLabel(title, box);
    label->setObjectName(labelName);
    paintNavy(label);
    column->addWidget(label);
    return box;
}

// `glyph` is a QStyle::StandardPixmap value passed as an int.
QToolButton* TF_Preview::pageButton(QWidget* parent, const QString& name, const QString& hint, int glyph)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setIcon(style()->standardIcon(QStyle::StandardPixmap(glyph)));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(25, 25);
    return button;
}

void TF_Preview::buildPopupMenu()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Makes a menu entry whose shortcut and click both run the given method through guarded().
    auto item = [this](const QString& name, const QString& text, const QKeySequence& keys,
                       void (TF_Preview::*handler)()) {
        QAction* action = PopupMenu1->addAction(text);
        action->setObjectName(name);
        action->setShortcut(keys);
        // The keys work whichever control of the window has the focus.
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action); // the shortcut works without opening the menu
        connect(action, &QAction::triggered, this, [this, handler] { guarded([&] { (this->*handler)(); }); });
        return action;
    };
    Imprime1 = item(QStringLiteral("Imprime1"), QStringLiteral("Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P),
                    &TF_Preview::Imprime1Click);
    PopupMenu1->addSeparator();
    Irparapgina1 = item(QStringLiteral("Irparapgina1"), QStringLiteral("Ir para página ..."),
                        QKeySequence(Qt::CTRL | Qt::Key_G), &TF_Preview::Irparapgina1Click);
    Zoom1 = item(QStringLiteral("Zoom1"), QStringLiteral("Zoom"), QKeySequence(Qt::CTRL | Qt::Key_Z),
                 &TF_Preview::Zoom1Click);
    PopupMenu1->addSeparator();
    // The shortcut takes Escape before the dialog's own key handling, so the key leaves by the
    // same path as the button.
    Sair1 =
        item(QStringLiteral("Sair1"), QStringLiteral("Sair"), QKeySequence(Qt::Key_Escape), &TF_Preview::Sair1Click);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in the window's coordinates, while popup() wants those of the screen.
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });
}

// AdrockComboBox1Change() refers to the first three entries by position, so their order must stay.
// Entries after them must be a whole number followed by one '%' character, because the handler
// cuts off the last character and reads the rest.
const QStringList& TF_Preview::zoomEntries()
{
    static const QStringList entries{QStringLiteral("Largura da Página"),
                                     QStringLiteral("Página Inteira"),
                                     QStringLiteral("Tamanho Normal"),
                                     QStringLiteral("10%"),
                                     QStringLiteral("25%"),
                                     QStringLiteral("50%"),
                                     QStringLiteral("75%"),
                                     QStringLiteral("100%"),
                                     QStringLiteral("150%")};
    return entries;
}

void TF_Preview::setReport(report::Report& report) { ppViewer1->setReport(&report); }

// The report is set before exec(), because showing the window moves the focus to the page box and
// so starts the generation. Returns the dialog's result once the window closes.
int TF_Preview::Execute(report::Report& report)
{
    setReport(report);
    setWindowState(windowState() | Qt::WindowMaximized);
    return exec();
}

void TF_Preview::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Runs before the focus moves: it clears Executed, and the entry into the box that follows
    // then generates the report. In the other order a second showing would find the flag still set
    // and skip it.
    FormShow();
    NumEdit1->setFocus(Qt::OtherFocusReason);
}

void TF_Preview::FormShow()
{
    Executed = false;
    AdrockComboBox1->setCurrentIndex(0); // the viewer already fits the page width
}

// Generates the report on the first entry into the page box after the window is shown; later
// entries return at once.
void TF_Preview::NumEdit1Enter()
{
    if (Executed)
        return;
    ppViewer1->generate();
    // Set after the generation, so an exception from it leaves the flag clear and the next entry
    // tries again.
    Executed = true;
}

// Goes to the page typed in the box. Runs when the box is left and, through NumEdit1KeyDown(), on
// Enter; a value that is no whole number raises its error inside guarded().
void TF_Preview::NumEdit1Exit()
{
    guarded([this] { ppViewer1->gotoPage(pageFromValue(NumEdit1->value())); });
}

bool TF_Preview::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == NumEdit1 && event->type() == QEvent::ShortcutOverride) {
        // Ctrl+Z belongs to the window's menu, not to the box's undo.
        auto* key = static_cast<QKeyEvent*>(event);
        // Qt asks the focused control first whether it wants a key that is also a shortcut.
        // Stopping the question here keeps the box from claiming Ctrl+Z, so the Zoom entry gets
        // it.
        if (key->matches(QKeySequence::Undo))
            return true;
    }
    if (watched == ppViewer1 && event->type() == QEvent::KeyPress) {
        // With the focus on the page, Enter, Up and Down select and open lines there, while in the
        // page box the same keys go to a page or scroll. The remaining keys act alike in both
        // places.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Up || key == Qt::Key_Down)
            return false; // the viewer's: its total lines
        // Stays false when the handler throws before returning, so the key is then not reported as
        // handled.
        bool handled = false;
        guarded([&] { handled = NumEdit1KeyDown(static_cast<QKeyEvent*>(event)); });
        return handled;
    }
    if (watched == NumEdit1 && event->type() == QEvent::KeyPress) {
        bool handled = false;
        guarded([&] { handled = NumEdit1KeyDown(static_cast<QKeyEvent*>(event)); });
        return handled;
    }
    return QDialog::eventFilter(watched, event);
}

// Moves by scroll bar steps, positive values down and to the right. The scroll bars keep the value
// inside their range, so a move past the edge stops there.
void TF_Preview::scrollBy(int vertical, int horizontal)
{
    QScrollBar* v = ppViewer1->verticalScrollBar();
    QScrollBar* h = ppViewer1->horizontalScrollBar();
    v->setValue(v->value() + vertical * v->singleStep());
    h->setValue(h->value() + horizontal * h->singleStep());
}

// Returns true for the keys it uses, which then do not reach the control. In the page box Home,
// End and the arrows therefore move the page and not the text cursor; digits fall to the default
// case and are typed as usual.
bool TF_Preview::NumEdit1KeyDown(QKeyEvent* event)
{
    // Keys of the numeric block carry an extra modifier. Without removing it, Ctrl+End typed there
    // would not count as Ctrl alone.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool ctrlAlone = modifiers == Qt::ControlModifier;
    QScrollBar* v = ppViewer1->verticalScrollBar();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: NumEdit1Exit(); return true;
    case Qt::Key_PageDown:
        // Scrolls ten steps at a time until the bottom, then turns to the top of the next page. A
        // page that fits the view has a maximum of 0, so the first press already turns it.
        if (v->value() >= v->maximum()) {
            ppViewer1->nextPage();
            v->setValue(0);
        } else {
            scrollBy(10, 0);
        }
        return true;
    case Qt::Key_PageUp:
        // The mirror of Page Down: from the top it turns to the prior page and shows its bottom,
        // so reading backwards goes on without a gap.
        if (v->value() <= 0) {
            ppViewer1->priorPage();
            // The maximum is read after the page has changed, not before.
            v->setValue(v->maximum());
        } else {
            scrollBy(-10, 0);
        }
        return true;
    case Qt::Key_End:
        // With Ctrl the key goes to the last page, without it to the bottom of the current one.
        if (ctrlAlone)
            ppViewer1->lastPage();
        else
            v->setValue(v->maximum());
        return true;
    case Qt::Key_Home:
        if (ctrlAlone)
            ppViewer1->firstPage();
        else
            v->setValue(0);
        return true;
    case Qt::Key_Down: scrollBy(1, 0); return true;
    case Qt::Key_Up: scrollBy(-1, 0); return true;
    case Qt::Key_Right: scrollBy(0, 1); return true;
    case Qt::Key_Left: scrollBy(0, -1); return true;
    default: return false;
    }
}

void TF_Preview::AdrockComboBox1Change()
{
    // Works by the text shown: the first three entries have their own settings, and the others are
    // read as a percentage, "75%" losing its last character and giving 75.
    const QString chosen = AdrockComboBox1->currentText();
    const QStringList& entries = zoomEntries();
    if (chosen == entries[0])
        ppViewer1->setZoomSetting(report::ReportViewer::Zoom::PageWidth);
    else if (chosen == entries[1])
        ppViewer1->setZoomSetting(report::ReportViewer::Zoom::WholePage);
    else if (chosen == entries[2])
        ppViewer1->setZoomPercentage(100);
    else if (entries.contains(chosen))
        ppViewer1->setZoomPercentage(QStringView(chosen).chopped(1).toInt());
    // Back to the page box, so the next keys turn pages and do not change the zoom.
    NumEdit1->setFocus(Qt::OtherFocusReason);
}

// Keeps the box at the page on view, however it was reached. Leaving the box untouched then goes
// to the page already shown.
void TF_Preview::ppViewer1PageChange() { NumEdit1->setValue(ppViewer1->absolutePageNo()); }

void TF_Preview::ppViewer1StatusChange() { L_Status->setText(ppViewer1->statusText()); }

// The four paging buttons leave the page box alone; its number follows through the viewer's
// pageChanged signal.
void TF_Preview::SpeedButton3Click() { ppViewer1->firstPage(); }

void TF_Preview::SpeedButton4Click() { ppViewer1->priorPage(); }

void TF_Preview::SpeedButton5Click() { ppViewer1->nextPage(); }

void TF_Preview::SpeedButton6Click() { ppViewer1->lastPage(); }

void TF_Preview::B_ImprimeClick()
{
    guarded([this] { ppViewer1->print(); });
}

// Closing the dialog also ends the exec() in Execute().
void TF_Preview::B_SairClick() { close(); }

// Pressing the button instead of calling its handler means that a disabled button blocks the menu
// entry and Ctrl+P too.
void TF_Preview::Imprime1Click() { B_Imprime->click(); }

// Moves the focus and nothing more; the jump follows when the user presses Enter or leaves the
// box.
void TF_Preview::Irparapgina1Click() { NumEdit1->setFocus(Qt::ShortcutFocusReason); }

// Taking the focus from the page box counts as leaving it, so a page typed there is shown first.
void TF_Preview::Zoom1Click() { AdrockComboBox1->setFocus(Qt::ShortcutFocusReason); }

// Goes through the button, so Escape, the menu entry and the click all close the window alike.
void TF_Preview::Sair1Click() { B_Sair->click(); }

} // namespace korva
