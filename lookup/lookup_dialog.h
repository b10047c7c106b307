#pragma once
// What every lookup dialog has: the caption "Pesquisa ", the toolbar with OK
// and Cancela, the statement on "Data_Base" and a grid of its rows, the
// context menu (search F3, OK Enter, Cancela Esc) and those keys.

#include "forms/toolbar.h"

#include "data/variant.h"

#include <QDialog>

#include <memory>

class QAction;
class QLineEdit;
class QMenu;
class QTableView;
class QToolButton;
class QVBoxLayout;

namespace korva {

class Query;
class QueryModel;

// Whether a lookup shows its search bar.
enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

class LookupDialog : public QDialog {
    Q_OBJECT
public:
    ~LookupDialog() override;

    // The dialog's statement, made on first use (the data module must exist).
    Query& query();

    // Settings the oldest dialog reads; the others take theirs as arguments.
    int ResultField = 1;
    bool WordSearch = false;
    QWidget* TableForm = nullptr;

    Toolbar* Panel_ToolBar;
    QToolButton* B_OK;
    QToolButton* B_Cancela;
    QMenu* PopupMenu1;
    QAction* Localizar1; // the search command (F3); its caption per dialog
    QAction* OK1;
    QAction* Cancela1;

    void B_OKClick(QObject* sender);
    void B_CancelaClick(QObject* sender);

protected:
    LookupDialog(const QString& objectName, const QString& searchCommand, QWidget* parent);

    QVBoxLayout* body() const { return body_; }
    // The grid showing `model`'s rows: read-only, whole rows selected, the
    // form's menu, a double click confirms.
    QTableView* makeGrid(const QString& objectName, QueryModel* model);
    QTableView* grid() const { return grid_; }
    QueryModel* model() const { return model_; }

    // Opens the statement again; the grid follows, also when it fails.
    void reopen();
    // After every opening of the statement.
    virtual void afterOpen() {}
    // Closes the statement; the grid empties.
    void closeQuery();

    // The grid's current row, or -1 when it has no rows.
    int currentRow() const;
    // Shows the dialog modally; true when it closed with OK on a row, the
    // statement then standing on that row.
    bool execOnConfirmedRow();
    // Makes the first row current.
    void goToFirstRow();

    // `box` searches on Enter and shows a menu with `command` (Enter).
    void setSearchBox(QLineEdit* box, const QString& command);
    // The search of the dialog (F3, its button, Enter in the search box).
    virtual void search() {}
    // Enter in the search box; the default searches.
    virtual void searchFromBox() { search(); }
    // OK, Enter, a double click: the dialog closes with OK.
    virtual void confirm();
    virtual void gridDoubleClicked();

    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showMenu(QWidget* owner, const QPoint& at);

    QVBoxLayout* body_;
    std::unique_ptr<Query> query_;
    QTableView* grid_ = nullptr;
    QueryModel* model_ = nullptr;
    QLineEdit* searchBox_ = nullptr;
};

} // namespace korva
