/*
 * Builds the frame that lookup dialogs share and runs their statement behind a grid. Buttons, menu
 * entries, keys and double clicks lead into a few virtual methods, so a derived dialog changes
 * search, searchFromBox or confirm in one place. The statement is made on first use and the model
 * is handed over by makeGrid, which must run before reopen. execOnConfirmedRow shows the dialog
 * and leaves the statement on the chosen row for the caller to read.
 */
#include "lookup/lookup_dialog.h"

#include "forms/toolbar_icons.h"
#include "forms/window_font.h"
#include "messages/exception_handler.h"
#include "query_views/query_model.h"

#include "data/query.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace korva {

LookupDialog::LookupDialog(const QString& objectName, const QString& searchCommand, QWidget* parent) : QDialog(parent)
{
    setObjectName(objectName);
    setWindowTitle(QStringLiteral("Pesquisa "));
    setFont(windowFont());
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    Panel_ToolBar = new Toolbar(this);
    B_OK = Panel_ToolBar->addButton(QStringLiteral("B_OK"), QStringLiteral("&OK"), QString(),
                                    toolbarIcon(ToolbarGlyph::Ok));
    B_Cancela = Panel_ToolBar->addButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), QString(),
                                         toolbarIcon(ToolbarGlyph::Cancela));
    Panel_ToolBar->addDivider(QStringLiteral("ToolButton3"));
    outer->addWidget(Panel_ToolBar);
    body_ = new QVBoxLayout;
    body_->setContentsMargins(0, 0, 0, 0);
    body_->setSpacing(0);
    outer->addLayout(body_, 1);
    connect(B_OK, &QToolButton::clicked, this, [this] { guarded([this] { B_OKClick(B_OK); }); });
    connect(B_Cancela, &QToolButton::clicked, this, [this] { guarded([this] { B_CancelaClick(B_Cancela); }); });

    // The keys are the dialog's own (keyPressEvent); the menu only shows them.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Localizar1 = PopupMenu1->addAction(searchCommand);
    Localizar1->setObjectName(QStringLiteral("Localizar1"));
    Localizar1->setShortcut(QKeySequence(Qt::Key_F3));
    PopupMenu1->addSeparator();
    OK1 = PopupMenu1->addAction(QStringLiteral("OK"));
    OK1->setObjectName(QStringLiteral("OK1"));
    OK1->setShortcut(QKeySequence(Qt::Key_Return));
    Cancela1 = PopupMenu1->addAction(QStringLiteral("Cancela"));
    Cancela1->setObjectName(QStringLiteral("Cancela1"));
    Cancela1->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(Localizar1, &QAction::triggered, this, [this] { guarded([this] { search(); }); });
    connect(OK1, &QAction::triggered, this, [this] { guarded([this] { B_OKClick(OK1); }); });
    connect(Cancela1, &QAction::triggered, this, [this] { guarded([this] { B_CancelaClick(Cancela1); }); });
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) { showMenu(this, at); });
}

// Members are destroyed before the base class deletes the child widgets, so query_ goes while the
// grid still exists; the model has to let go of it first.
LookupDialog::~LookupDialog()
{
    // The grid must not read the statement while both go.
    if (model_)
        model_->setQuery(nullptr);
}

// This and makeGrid can run in either order: whichever comes second joins the statement to the
// model. Without the step here, a grid made first would stay without a statement.
Query& LookupDialog::query()
{
    if (!query_) {
        query_ = std::make_unique<Query>(QStringLiteral("Data_Base"));
        if (model_)
            model_->setQuery(query_.get());
    }
    return *query_;
}

QTableView* LookupDialog::makeGrid(const QString& objectName, QueryModel* model)
{
    model_ = model;
    if (query_)
        model_->setQuery(query_.get());
    grid_ = new QTableView(this);
    grid_->setObjectName(objectName);
    grid_->setModel(model_);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setAlternatingRowColors(false);
    // Rows are the font's height plus 6 pixels, so a font 15 pixels high gives rows of 21.
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->horizontalHeader()->setHighlightSections(false);
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the menu position in its viewport's coordinates, so the viewport, not
    // the grid, is passed for the mapping to the screen.
    connect(grid_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { showMenu(grid_->viewport(), at); });
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this] { guarded([this] { gridDoubleClicked(); }); });
    return grid_;
}

void LookupDialog::showMenu(QWidget* owner, const QPoint& at) { PopupMenu1->popup(owner->mapToGlobal(at)); }

void LookupDialog::reopen()
{
    Query& q = query();
    q.close();
    {
        // The guard refreshes the grid when the inner block ends, also when open throws, so the
        // grid never keeps showing rows of the closed statement. After an exception afterOpen is
        // not reached; on success it runs with the grid already refreshed.
        const auto refreshGrid = qScopeGuard([this] { model_->refresh(); });
        q.open();
    }
    afterOpen();
}

void LookupDialog::closeQuery()
{
    if (query_)
        query_->close();
    if (model_)
        model_->refresh();
}

// When there are rows but none is current, the first one counts: with three rows and no current
// index the result is 0, so OK without a selection still yields a row.
int LookupDialog::currentRow() const
{
    if (!model_ || model_->rowCount() == 0)
        return -1;
    const int row = grid_ ? grid_->currentIndex().row() : -1;
    return row >= 0 ? row : 0;
}

// The statement has to stay open after the dialog closes, because the caller reads the row from
// it; closeQuery is left to the caller. The grid's row number is used directly as the statement's
// position.
bool LookupDialog::execOnConfirmedRow()
{
    if (exec() != QDialog::Accepted)
        return false;
    const int row = currentRow();
    if (row < 0)
        return false;
    query().moveTo(static_cast<std::size_t>(row));
    return true;
}

void LookupDialog::goToFirstRow()
{
    if (!grid_ || model_->rowCount() == 0)
        return;
    // Looks for the first visible column to hold the current cell: with columns 0 and 1 hidden it
    // stops at 2. The bound keeps it on the last column if all are hidden.
    int column = 0;
    while (column < model_->columnCount() - 1 && grid_->isColumnHidden(column))
        ++column;
    grid_->setCurrentIndex(model_->index(0, column));
    grid_->selectRow(0);
}

// The box's Enter key is caught by eventFilter, which compares against searchBox_, so one box at a
// time is served. The menu entry leads to the same searchFromBox.
void LookupDialog::setSearchBox(QLineEdit* box, const QString& command)
{
    searchBox_ = box;
    box->installEventFilter(this);
    auto* menu = new QMenu(box);
    menu->setObjectName(QStringLiteral("PopupMenu2"));
    QAction* action = menu->addAction(command);
    action->setObjectName(QStringLiteral("Localizar2"));
    action->setShortcut(QKeySequence(Qt::Key_Return));
    connect(action, &QAction::triggered, this, [this] { guarded([this] { searchFromBox(); }); });
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(box, &QWidget::customContextMenuRequested, this,
            [menu, box](const QPoint& at) { menu->popup(box->mapToGlobal(at)); });
}

void LookupDialog::B_OKClick(QObject*) { confirm(); }

void LookupDialog::B_CancelaClick(QObject*) { reject(); }

void LookupDialog::confirm() { accept(); }

void LookupDialog::gridDoubleClicked() { confirm(); }

// Enter and Escape are taken here rather than by QDialog, so they pass through the same handlers
// as the buttons and the menu. F3 is swallowed even while Localizar1 is disabled, without
// searching.
void LookupDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: guarded([this] { B_OKClick(OK1); }); return;
    case Qt::Key_Escape: guarded([this] { B_CancelaClick(Cancela1); }); return;
    case Qt::Key_F3:
        if (Localizar1->isEnabled())
            guarded([this] { search(); });
        return;
    default: QDialog::keyPressEvent(event);
    }
}

bool LookupDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == searchBox_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            guarded([this] { searchFromBox(); });
            // Stops Enter here; a line edit would otherwise let it travel on to the dialog, where
            // keyPressEvent takes it as OK and would close the dialog instead of searching.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace korva
